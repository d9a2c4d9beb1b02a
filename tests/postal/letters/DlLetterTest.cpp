// SPDX-License-Identifier: LicenseRef-QEB
// The DL forwarding letter: checks and the log row, by inward number and by manual receipt.
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "postal/letters/DlLetterPrinter.h"
#include "postal/letters/PostalDlLetterGateway.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowFixture.h"

namespace qeb::postal::test::dlletter {
namespace {

using Mode = PostalDlLetterGateway::Mode;
using Source = PostalDlLetterGateway::Source;
using Refusal = PostalDlLetterGateway::Refusal;

struct DlCase
{
    const char *name;
    Mode mode;
    Source source;
    const char *typed;
    Refusal refusal;
    const char *memo;
    /// The log row written: "ref_no|o_name|add1|add3|pincd|flag", empty for none.
    const char *row;
};

void PrintTo(const DlCase &c, std::ostream *os)
{
    *os << c.name;
}

class DlLetter : public qeb::test::WindowFixture, public ::testing::WithParamInterface<DlCase>
{
protected:
    PostalDlLetterGateway gateway()
    {
        return PostalDlLetterGateway(db::cnnMain(), qeb::test::TestDatabase::dlSchema(),
                                     QStringLiteral("pelorinkms"));
    }
};

TEST_P(DlLetter, ChecksAndLogs)
{
    const DlCase &c = GetParam();
    int printed = 0;
    const PostalDlLetterGateway::Letter letter =
        gateway().log(QString::fromLatin1(c.typed), c.mode, c.source, QStringLiteral("CASHIER1"),
                      [&printed](const PostalDlLetterGateway::Letter &) {
                          ++printed;
                          return print::PrintResult::printed();
                      });
    EXPECT_EQ(letter.refusal, c.refusal);
    EXPECT_EQ(letter.memoNo, QString::fromLatin1(c.memo));
    EXPECT_EQ(printed, c.refusal == Refusal::None && c.mode == Mode::First ? 1 : 0);
    EXPECT_EQ(scalarText("SELECT ref_no || '|' || o_name || '|' || add1 || '|' || add3 || '|'"
                         " || pincd || '|' || coalesce(flag, '') FROM tpx_postal_letter"
                         " WHERE memo_no = ? AND type = 'DL'",
                         {letter.memoNo}),
              QString::fromLatin1(c.row));
}

INSTANTIATE_TEST_SUITE_P(
    Letters, DlLetter,
    ::testing::Values(
        DlCase{"Blank", Mode::First, Source::Inward, "  ", Refusal::Empty, "", ""},
        DlCase{"LeadingZeros", Mode::First, Source::Inward, "005101", Refusal::None, "5101",
               "DV07 20215105101|MIRA DEKA|HOUSE 4|KELMORE|781001|N"},
        DlCase{"FlowPending", Mode::First, Source::Inward, "5102", Refusal::FlowPending, "5102",
               ""},
        DlCase{"FeeNotPaid", Mode::Reprint, Source::Inward, "5103", Refusal::WrongNumber, "5103",
               ""},
        DlCase{"NotANumber", Mode::First, Source::Inward, "X5101", Refusal::WrongNumber, "0", ""},
        DlCase{"FirstLetterDropsCommasAndStars", Mode::First, Source::Inward, "5104",
               Refusal::None, "5104",
               "DV07 20245105104|ANIL O'NEIL|FLAT 2  BLOCK C|KELMORE|781003|N"},
        DlCase{"ReprintKeepsCommas", Mode::Reprint, Source::Inward, "5104", Refusal::None, "5104",
               "DV07 20245105104|ANIL O'NEIL|FLAT 2, BLOCK C|KELMORE|781003|"},
        DlCase{"ManualLicence", Mode::Reprint, Source::ManualReceipt, " PX000001 ",
               Refusal::None, "PX000001", "DV07 M0001|RITA KALITA|HOUSE 9|KELMORE|781004|"},
        DlCase{"ManualReceiptUnknown", Mode::Reprint, Source::ManualReceipt, "PX9'",
               Refusal::WrongNumber, "PX9'", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DlLetter, ReprintKeepsTheSameDaySerialAndTheFirstWindowRefusesIt)
{
    const PostalDlLetterGateway::Letter first = gateway().log(
        QStringLiteral("5101"), Mode::First, Source::Inward, QStringLiteral("CASHIER1"),
        [](const PostalDlLetterGateway::Letter &) { return print::PrintResult::printed(); });
    ASSERT_EQ(first.refusal, Refusal::None);
    EXPECT_EQ(gateway()
                  .log(QStringLiteral("5101"), Mode::First, Source::Inward,
                       QStringLiteral("CASHIER1"))
                  .refusal,
              Refusal::AlreadyPrinted);
    const PostalDlLetterGateway::Letter again = gateway().log(
        QStringLiteral("5101"), Mode::Reprint, Source::Inward, QStringLiteral("ADMIN"));
    EXPECT_EQ(again.refusal, Refusal::None);
    EXPECT_EQ(again.serial, first.serial);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter WHERE memo_no = '5101'"), 1);

    // A manual-licence letter always draws a new serial.
    const PostalDlLetterGateway::Letter manual = gateway().log(
        QStringLiteral("PX000001"), Mode::Reprint, Source::ManualReceipt, QStringLiteral("ADMIN"));
    EXPECT_NE(manual.serial, first.serial);

    exec(QStringLiteral("UPDATE tpx_postal_letter SET print_date = current_date - 1"));
    EXPECT_EQ(gateway()
                  .log(QStringLiteral("5101"), Mode::Reprint, Source::Inward,
                       QStringLiteral("ADMIN"))
                  .refusal,
              Refusal::AlreadyPrinted);
}

TEST_F(DlLetter, AFailedFirstPrintLogsNothing)
{
    EXPECT_ANY_THROW(gateway().log(QStringLiteral("5101"), Mode::First, Source::Inward,
                                   QStringLiteral("CASHIER1"),
                                   [](const PostalDlLetterGateway::Letter &) {
                                       print::PrintResult failed;
                                       failed.error = QStringLiteral("paper jam");
                                       return failed;
                                   }));
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter WHERE memo_no = '5101'"), 0);
}

} // namespace
} // namespace qeb::postal::test::dlletter

namespace qeb::postal::test::dlletter {
namespace {

TEST_F(DlLetter, ManualLicenceLetterShowsItsOwnSerialAndTheStoredClosingLines)
{
    const PostalDlLetterGateway::Letter letter = gateway().log(
        QStringLiteral("PX000001"), Mode::Reprint, Source::ManualReceipt, QStringLiteral("ADMIN"));
    ASSERT_EQ(letter.refusal, Refusal::None);
    const report::RenderedDocument doc =
        fillDlLetter(letter, Source::ManualReceipt).render();
    EXPECT_EQ(doc.find(QStringLiteral("lblslno"))->text, QStringLiteral("SL NO : ") + letter.serial);
    EXPECT_EQ(doc.find(QStringLiteral("Label4"))->text, QStringLiteral("Motor Vehicles Department"));
    EXPECT_EQ(doc.find(QStringLiteral("lblHead5"))->text, QStringLiteral("Registering Authority"));
    EXPECT_EQ(doc.find(QStringLiteral("lblVechno"))->text,
              QStringLiteral("The Motor Vehicles Department takes pleasure in sending you the"
                             " Driving License of you, License No. DV07 M0001 enclosed"));
    EXPECT_EQ(doc.find(QStringLiteral("Text1"))->text, QStringLiteral("PX000001"));
    EXPECT_EQ(doc.find(QStringLiteral("Text4"))->text, QStringLiteral("KELMORE 781004"));
}

// Two licences under one inward number print two pages; each page names its own licence.
TEST(DlLetterPages, EachPageNamesItsOwnLicence)
{
    PostalDlLetterGateway::Letter letter;
    letter.serial = QStringLiteral("DL/26/3");
    letter.day = QDate(2026, 12, 16);
    letter.heading.head2 = QStringLiteral("District Transport Office");
    for (const char *dlNo : {"DV07 L0001", "DV07 L0002"}) {
        PostalDlLetterGateway::Row row;
        row.inwardNo = QStringLiteral("1001");
        row.dlNo = QString::fromLatin1(dlNo);
        letter.rows.push_back(row);
    }
    const struct
    {
        Source source;
        const char *sentence;
    } cases[] = {
        {Source::Inward, "The District Transport Office takes pleasure in sending you the Driving"
                         " License of you, License No. %1 enclosed herewith."},
        {Source::ManualReceipt, "The Motor Vehicles Department takes pleasure in sending you the"
                                " Driving License of you, License No. %1 enclosed"},
    };
    for (const auto &c : cases) {
        const std::vector<report::PlacedItem> sentences =
            fillDlLetter(letter, c.source).render().findAll(QStringLiteral("lblVechno"));
        ASSERT_EQ(sentences.size(), 2u);
        for (int page = 0; page < 2; ++page)
            EXPECT_EQ(sentences.at(page).text,
                      QString::fromLatin1(c.sentence).arg(letter.rows.at(page).dlNo));
    }
}

} // namespace
} // namespace qeb::postal::test::dlletter
