// SPDX-License-Identifier: LicenseRef-QEB
// The activation-date licence stickers: selection, questions, confirmation, Exit and Reset.
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/MaskedDateBox.h"
#include "postal/letters/PostalDlLetterGateway.h"
#include "postal/reprint/PostalReprintStickerGateway.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestDatabase.h"
#include "tests/postal/StickerWindowFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QLabel>

#include <vector>

namespace qeb::postal::test {
namespace {

const QString kOnePage = QStringLiteral(
    "\r\n\r\nIt Is Going To Print 1 Page/s.But Page May Not Contain 12 Records.Do You Want To Proceed?");
const QString kPrint = QStringLiteral("\r\n\r\nPrint Successfully? ");
const QString kPrinted = QStringLiteral("\r\n\r\nPrinted Successfully?");

class DlActivationStickerTest : public StickerWindowFixture
{
protected:
    void SetUp() override
    {
        StickerWindowFixture::SetUp();
        // Only this area's activations, and a log whose latest licence day is today, at 41.
        exec(QStringLiteral("DELETE FROM pelorin.dl_ia_to_be WHERE dlnumber IS NULL"
                            " OR dlnumber NOT LIKE 'DV07 2023%'"));
        exec(QStringLiteral("DELETE FROM tpx_postal_letter WHERE type = 'DL'"
                            " AND ref_no NOT LIKE 'DV07 2023%'"));
        exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date,"
                            " flag) VALUES (?, 'DL', '1', 'X', ?, 'N')"),
             {serial(41), m_today});
    }
    QString serial(int n) const { return QStringLiteral("DL/%1/%2").arg(m_yy).arg(n); }
    void range(int fromBack, int toBack)
    {
        child<ui::MaskedDateBox>("mskFromDate")->setDate(m_today.addDays(-fromBack));
        child<ui::MaskedDateBox>("mskToDate")->setDate(m_today.addDays(-toBack));
    }
    /// @p n more licences activated five days ago, pushed, with fee 110.
    void addLicences(int n)
    {
        exec(QStringLiteral(
                 "WITH s AS (SELECT g, 'DV07 2023' || (9000000 + g) AS dlno, 53000 + g AS inw"
                 "  FROM generate_series(1, ?) g),"
                 " i AS (INSERT INTO pelorin.inward (inwardno, inchassisno, inscno, indt)"
                 "  SELECT inw, dlno, 900000 + inw, current_date - 30 FROM s),"
                 " p AS (INSERT INTO pelorin.payfees (scrutinyno, scrutinyslno, fetrcd)"
                 "  SELECT 900000 + inw, 1, 110 FROM s),"
                 " l AS (INSERT INTO pelorin.ddlicense (dlinwardno, dlno, dlname, dlpadd1, dlpadd3,"
                 "  dlppincd) SELECT inw, dlno, 'HOLDER ' || g, 'HOUSE ' || g, 'KELMORE', '781060'"
                 "  FROM s),"
                 " f AS (INSERT INTO pelorin.dl_info (dlnumber, dlimgseqno, datepushed)"
                 "  SELECT dlno, 1, current_date - 6 FROM s)"
                 " INSERT INTO pelorin.dl_ia_to_be (dlno, dlnumber, dlvaldate)"
                 "  SELECT dlno, dlno, current_date - 5 + time '12:00' FROM s"),
             {n});
    }
    qint64 logged()
    {
        return count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter WHERE type = 'DL'"
                                    " AND ref_no LIKE 'DV07 2023%' AND print_date = ?"),
                     {m_today});
    }
};

TEST_F(DlActivationStickerTest, SelectsActivatedLicencesWithPushedDataAndFee110NotYetStickered)
{
    PostalReprintStickerGateway gateway(db::cnnMain());
    struct Case
    {
        int fromBack;
        int toBack;
        QStringList numbers;
    };
    // 0301 has no pushed data, 0401 no fee of code 110, 0501 its sticker; 0601 moved since its
    // sticker. The same day in both boxes takes that day's activations, late ones too.
    const std::vector<Case> cases = {
        {12, 10, {"DV07 20235230101", "DV07 20235230201", "DV07 20235230601"}},
        {11, 11, {"DV07 20235230201"}},
        {10, 12, {}},
        {9, 0, {}},
    };
    for (const Case &c : cases) {
        QStringList numbers;
        for (const Sticker &s :
             gateway.dlActivations(QStringLiteral("pelorin"), m_today.addDays(-c.fromBack),
                                   m_today.addDays(-c.toBack)))
            numbers << s.refNo;
        EXPECT_EQ(numbers, c.numbers) << c.fromBack << ".." << c.toBack;
    }
    const QVector<Sticker> first =
        gateway.dlActivations(QStringLiteral("pelorin"), m_today.addDays(-12), m_today.addDays(-12));
    ASSERT_EQ(first.size(), 1);
    // Stars of the name become blanks, in the sticker and in the log's values.
    EXPECT_EQ(first[0].oName, QStringLiteral("MOHAN LAL"));
    EXPECT_EQ(first[0].memoNo, QStringLiteral("52301"));
    EXPECT_EQ(first[0].address,
              QStringLiteral(" \nDV07 20235230101\nMOHAN LAL\nHOUSE 31\n\nKELMORE-781041\nPhone: "));
    // The log row of another application of the licence keeps nothing out.
    exec(QStringLiteral("UPDATE tpx_postal_letter SET memo_no = '52399' WHERE ref_no = 'DV07 20235230501'"));
    EXPECT_EQ(gateway.dlActivations(QStringLiteral("pelorin"), m_today.addDays(-10), m_today.addDays(-10))
                  .size(),
              2);
}

TEST_F(DlActivationStickerTest, OneSheetAsksTwiceAndPrintsAgainUntilYes)
{
    ASSERT_NE(openWindow("frmDLActivationAddrToken"), nullptr);
    EXPECT_EQ(button("cmdPrint")->text(), QStringLiteral("Print Activation Date Wise DL Postal Address"));
    EXPECT_TRUE(child<QLabel>("lblNoOfPages")->text().isEmpty());
    range(12, 10);
    for (bool yes : {true, true, false, false, true})
        m_messages.answer(yes);
    clickPrint();
    EXPECT_EQ(questions(), (QStringList{kOnePage, kOnePage, kPrint, kPrinted, kPrinted}));
    // Printed three times, the same sheet with the same serials, logged once.
    ASSERT_EQ(m_printed.size(), 3u);
    EXPECT_EQ(box(0, 1, "Text1"),
              QStringLiteral("No: %1   \nDV07 20235230101\nMOHAN LAL\nHOUSE 31\n\nKELMORE-781041\nPhone: ")
                  .arg(serial(42)));
    EXPECT_EQ(box(2, 1, "Text1"), box(0, 1, "Text1"));
    // The third sticker stands in the box of dtl3, the fourth place is empty.
    EXPECT_EQ(box(2, 1, "Text7"), box(0, 1, "Text7"));
    EXPECT_FALSE(box(0, 1, "Text7").isEmpty());
    EXPECT_TRUE(box(0, 1, "Text8").isEmpty());
    EXPECT_EQ(serials(QStringLiteral("ref_no LIKE 'DV07 2023%' AND print_date = ?"), {m_today}),
              (QStringList{serial(42), serial(43), serial(44)}));
    EXPECT_EQ(scalarText(QStringLiteral(
                  "SELECT memo_no || '|' || o_name || '|' || add1 || '|' || coalesce(add2, '') || '|'"
                  " || add3 || '|' || pincd || '|' || flag || '|' || print_by FROM tpx_postal_letter"
                  " WHERE slno = ?"),
                         {serial(42)}),
              QStringLiteral("52301|MOHAN LAL|HOUSE 31||KELMORE|781041|N|CASHIER1"));
    EXPECT_EQ(button("cmdPrint")->text(), QStringLiteral("Print"));
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    EXPECT_TRUE(button("cmdReset")->isEnabled());
    EXPECT_EQ(child<QLabel>("lblNoOfPages")->text(), QStringLiteral("0"));
    // Stickered as they stand: Reset, and the same days find nothing.
    qeb::test::clickThroughWindow(button("cmdReset"));
    EXPECT_TRUE(button("cmdPrint")->isEnabled());
    clickPrint();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Data Found."));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
}

TEST_F(DlActivationStickerTest, ExitAfterTheFirstOfThreeSheetsLogsThatSheetOnly)
{
    addLicences(27);
    ASSERT_NE(openWindow("frmDLActivationAddrToken"), nullptr);
    range(12, 5);
    m_messages.answer(true);
    m_messages.answer(true);
    enterOnPrint();
    EXPECT_EQ(questions(), (QStringList{question(3), kPrint}));
    EXPECT_EQ(button("cmdPrint")->text(), QStringLiteral("Print Next"));
    EXPECT_TRUE(button("cmdPrint")->isEnabled());
    // Print keeps the focus, so the next Enter prints the next sheet and does not exit.
    EXPECT_EQ(focused(), printButton());
    EXPECT_FALSE(button("cmdReset")->isEnabled());
    EXPECT_EQ(child<QLabel>("lblNoOfPages")->text(), QStringLiteral("2"));
    EXPECT_EQ(logged(), 12);
    qeb::test::clickThroughWindow(button("cmdExit"));
    EXPECT_EQ(logged(), 12);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending")), 0);

    // The next run over the same days takes the other eighteen and numbers on.
    ASSERT_NE(openWindow("frmDLActivationAddrToken"), nullptr);
    range(12, 5);
    m_messages.clear();
    m_messages.answer(true);
    m_messages.answer(true);
    clickPrint();
    EXPECT_EQ(questions(), (QStringList{question(2), kPrint}));
    m_messages.answer(true);
    m_messages.answer(true);
    clickPrint();
    EXPECT_EQ(questions().at(2), kOnePage);
    EXPECT_EQ(logged(), 30);
    QStringList expected;
    for (int n = 42; n < 72; ++n)
        expected << serial(n);
    EXPECT_EQ(serials(QStringLiteral("ref_no LIKE 'DV07 2023%' AND print_date = ?"), {m_today}),
              expected);
}

TEST_F(DlActivationStickerTest, RefusalsAndDeclinesWriteNothing)
{
    struct Case
    {
        const char *name;
        QString from;
        QString to;
        std::vector<bool> answers;
        QStringList messages;
        bool printEnabled;
        bool resetEnabled;
        const char *focus;
    };
    const QString from = m_today.addDays(-12).toString(QStringLiteral("dd/MM/yyyy"));
    const QString to = m_today.addDays(-10).toString(QStringLiteral("dd/MM/yyyy"));
    const QString refusal = QStringLiteral("Please Insert A Valid Date. ! ");
    const std::vector<Case> cases = {
        {"blank from", QString(), to, {}, {refusal}, true, true, "mskFromDate"},
        {"half-typed to", from, QStringLiteral("12/0"), {}, {refusal}, true, true, "mskToDate"},
        {"no licence", to, from, {}, {QStringLiteral("No Data Found.")}, true, false, nullptr},
        {"run declined", from, to, {false}, {kOnePage}, true, false, nullptr},
        // The last-page warning declined stops the window: only Exit is left.
        {"last page declined", from, to, {true, false}, {kOnePage, kOnePage}, false, false, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openWindow("frmDLActivationAddrToken"), nullptr);
        child<ui::MaskedDateBox>("mskFromDate")->setText(c.from);
        child<ui::MaskedDateBox>("mskToDate")->setText(c.to);
        m_messages.clear();
        for (bool yes : c.answers)
            m_messages.answer(yes);
        clickPrint();
        EXPECT_EQ(messageTexts(), c.messages);
        EXPECT_EQ(button("cmdPrint")->isEnabled(), c.printEnabled);
        EXPECT_EQ(button("cmdReset")->isEnabled(), c.resetEnabled);
        if (c.focus) {
            EXPECT_EQ(focused(), child<QWidget>(c.focus));
        }
        EXPECT_TRUE(m_printed.empty());
        EXPECT_EQ(logged(), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending")), 0);
    }
}

// The sheet counts as printed only once the operator says so: when the print again after a No
// fails, none of its stickers stays logged, and the next run prints them under the same serials.
TEST_F(DlActivationStickerTest, ASheetWhosePrintAgainFailsAfterANoIsNotLogged)
{
    addLicences(12);
    ASSERT_NE(openWindow("frmDLActivationAddrToken"), nullptr);
    range(12, 5);
    failPrintsAfter(1);
    for (bool yes : {true, false})
        m_messages.answer(yes);
    click("cmdPrint");
    EXPECT_EQ(questions(), (QStringList{question(2), kPrint}));
    EXPECT_EQ(m_printed.size(), 2u);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Plain);
    EXPECT_EQ(logged(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending")), 0);
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    click("cmdExit");

    // A later sheet: it waits to be printed again, and the first stays logged.
    qputenv("QEB_PRINT_DIR", m_printDir.path().toLocal8Bit());
    m_printed.clear();
    ASSERT_NE(openWindow("frmDLActivationAddrToken"), nullptr);
    range(12, 5);
    failPrintsAfter(2);
    for (bool yes : {true, true, true, false})
        m_messages.answer(yes);
    click("cmdPrint");
    ASSERT_EQ(m_printed.size(), 1u);
    const QString firstSheet = box(0, 1, "Text1");
    EXPECT_TRUE(firstSheet.startsWith(QStringLiteral("No: %1 ").arg(serial(42))));
    click("cmdPrint");
    EXPECT_EQ(m_printed.size(), 3u);
    EXPECT_EQ(logged(), 12);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending")), 3);
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    click("cmdExit");

    // The next run over the same days takes the three again, numbered on from the log.
    report::Report::setPrintRecorder(
        [this](const report::RenderedDocument &doc, const QString &) { m_printed.push_back(doc); });
    qputenv("QEB_PRINT_DIR", m_printDir.path().toLocal8Bit());
    ASSERT_NE(openWindow("frmDLActivationAddrToken"), nullptr);
    range(12, 5);
    m_messages.clear();
    for (bool yes : {true, true, true})
        m_messages.answer(yes);
    click("cmdPrint");
    EXPECT_EQ(questions(), (QStringList{kOnePage, kOnePage, kPrint}));
    EXPECT_EQ(logged(), 15);
    QStringList expected;
    for (int n = 42; n < 57; ++n)
        expected << serial(n);
    EXPECT_EQ(serials(QStringLiteral("ref_no LIKE 'DV07 2023%' AND print_date = ?"), {m_today}),
              expected);
}

// While the question waits, a licence of the sheet gets its letter again at another desk by
// the same clerk: the letter keeps the sticker's serial and replaces its row. When the print
// again then fails, the sheet leaves the log, but the letter's row stays: it was printed.
TEST_F(DlActivationStickerTest, AWithdrawnSheetLeavesALetterWrittenUnderItsSerialLogged)
{
    addLicences(12);
    useLetterHeading();
    ASSERT_NE(openWindow("frmDLActivationAddrToken"), nullptr);
    range(12, 5);
    PostalDlLetterGateway::Letter letter;
    report::Report::setPrintRecorder([this, &letter](const report::RenderedDocument &doc,
                                                     const QString &) {
        m_printed.push_back(doc);
        if (m_printed.size() != 2)
            return;
        letter = PostalDlLetterGateway(db::cnnMain(), qeb::test::TestDatabase::dlSchema(),
                                       QStringLiteral("pelorinkms"))
                     .log(QStringLiteral("53001"), PostalDlLetterGateway::Mode::Reprint,
                          PostalDlLetterGateway::Source::Inward, QStringLiteral("CASHIER1"));
        failEveryPrint();
    });
    for (bool yes : {true, false})
        m_messages.answer(yes);
    click("cmdPrint");
    ASSERT_EQ(m_printed.size(), 2u);
    ASSERT_EQ(letter.refusal, PostalDlLetterGateway::Refusal::None);
    // The letter kept the serial of its inward number's sticker, the sheet's fourth.
    EXPECT_TRUE(box(0, 1, "Text8").startsWith(QStringLiteral("No: %1   \nDV07 20239000001\n")
                                                  .arg(serial(45))))
        << box(0, 1, "Text8").toStdString();
    EXPECT_EQ(letter.serial, serial(45));
    EXPECT_EQ(scalarText(QStringLiteral("SELECT string_agg(slno || '|' || coalesce(flag, '')"
                                        " || '|' || print_by, ';') FROM tpx_postal_letter"
                                        " WHERE type = 'DL' AND print_date = ?"
                                        " AND ref_no LIKE 'DV07 2023%'"),
                         {m_today}),
              letter.serial + QStringLiteral("||CASHIER1"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_sticker_pending")), 0);
}

TEST_F(DlActivationStickerTest, AFailedSheetStopsTheWindowAndLogsNothingOfIt)
{
    ASSERT_NE(openWindow("frmDLActivationAddrToken"), nullptr);
    range(12, 10);
    // A print folder that cannot be made: every job fails.
    failEveryPrint();
    m_messages.answer(true);
    m_messages.answer(true);
    clickPrint();
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Plain);
    EXPECT_EQ(logged(), 0);
    EXPECT_FALSE(button("cmdPrint")->isEnabled());
    EXPECT_FALSE(button("cmdReset")->isEnabled());
}

} // namespace
} // namespace qeb::postal::test
