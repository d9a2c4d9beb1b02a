// SPDX-License-Identifier: LicenseRef-QEB
// The permit forwarding letter windows.
#include "app/Globals.h"
#include "postal/letters/frmPostalOfferLetter.h"
#include "postal/letters/frmPostalOfferLetterReprint.h"
#include "tests/postal/PostalFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace qeb::postal::test {
namespace {

class PermitLetter : public PostalFixture
{
protected:
    void SetUp() override
    {
        PostalFixture::SetUp();
        exec(QStringLiteral("DELETE FROM tpx_postal_letter"));
        useLetterHeading();
    }
    void print(QWidget &window, const QString &typed)
    {
        auto *box = child<QLineEdit>(&window, "txtReceiptNo");
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, typed);
        qeb::test::clickThroughWindow(child<QPushButton>(&window, "cmdPrint"));
    }
    QString pmtRows()
    {
        return scalarText("SELECT string_agg(slno || ',' || memo_no || ',' || ref_no || ','"
                          " || print_by || ',' || add3 || ',' || pincd, ';') FROM tpx_postal_letter"
                          " WHERE type = 'PMT'");
    }
};

// The colours and fonts the letter windows are drawn in.
TEST_F(PermitLetter, BothWindowsWearTheirColoursAndFonts)
{
    const QColor back(0x6A, 0xA6, 0x9A);
    frmPostalOfferLetter letter;
    frmPostalOfferLetterReprint reprint;
    for (QWidget *window : std::initializer_list<QWidget *>{&letter, &reprint}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(window->palette().color(QPalette::Window),
                  window == &letter ? back : QColor(0xAB, 0xAB, 0xAB));
        auto *frame = child<QGroupBox>(window, "Frame1");
        EXPECT_EQ(frame->palette().color(QPalette::Window), back);
        EXPECT_EQ(frame->palette().color(QPalette::WindowText), QColor(0xC0, 0xFF, 0xC0));
        EXPECT_TRUE(frame->font().bold());
        EXPECT_EQ(frame->font().family(), QStringLiteral("Verdana"));
        auto *label = child<QLabel>(window, "Label1");
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x00));
        auto *box = child<QLineEdit>(window, "txtReceiptNo");
        EXPECT_TRUE(box->font().bold());
        EXPECT_EQ(box->font().pointSizeF(), 12);
        for (const char *name : {"cmdPrint", "cmdExit"}) {
            auto *button = child<QPushButton>(window, name);
            EXPECT_EQ(button->palette().color(QPalette::Button), QColor(0x80, 0x80, 0x80));
            EXPECT_TRUE(button->font().bold());
            EXPECT_EQ(button->font().pointSizeF(), 8.25);
        }
    }
}

TEST_F(PermitLetter, RefusesWithItsMessages)
{
    exec(QStringLiteral("INSERT INTO pmtfee (recp_no, veh_no, fee_pur) VALUES"
                        " ('PP000009', 'DK000 0006', 200)"));
    exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, print_date)"
                        " VALUES ('RC/26/3', 'RC', 'PP000009', current_date - 1)"));
    struct Case
    {
        const char *typed;
        const char *message;
    };
    const Case cases[] = {{"", "Wrong Receipt No"},
                          {"PL000001", "Wrong Receipt No"},
                          {"PP000002", "Criteria Mismatch"},
                          {"PP000009", "This Forwarding Lettter Already Generated"}};
    frmPostalOfferLetter window;
    ASSERT_TRUE(qeb::test::showActive(&window));
    for (const Case &c : cases) {
        print(window, QString::fromLatin1(c.typed));
        ASSERT_GT(m_messages.count(), 0) << c.typed;
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message)) << c.typed;
    }
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(pmtRows(), QString());
}

TEST_F(PermitLetter, PrintsEveryPermitBodyAndKeepsTheSerialOnTheSameDay)
{
    // Another letter type under the same number neither refuses nor lends its serial.
    exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, print_date) VALUES"
                        " ('RC/' || to_char(current_date, 'YY') || '/8', 'RC', 'PP000001',"
                        " current_date), ('PMT/' || to_char(current_date, 'YY') || '/4', 'PMT',"
                        " 'OTHER', current_date)"));
    const auto pmtRowsOfPP1 = [this] {
        return scalarText("SELECT string_agg(slno || ',' || memo_no || ',' || ref_no || ','"
                          " || print_by || ',' || add3 || ',' || pincd, ';')"
                          " FROM tpx_postal_letter WHERE type = 'PMT' AND memo_no = 'PP000001'");
    };
    frmPostalOfferLetterReprint window;
    ASSERT_TRUE(qeb::test::showActive(&window));
    print(window, QStringLiteral("pp000001"));
    ASSERT_EQ(m_printed.size(), 1u);
    const report::RenderedDocument &doc = m_printed.back();
    const QString serial = QStringLiteral("PMT/%1/5").arg(m_yy);
    EXPECT_EQ(doc.find(QStringLiteral("lblslno"))->text, QStringLiteral("SL NO : ") + serial);
    EXPECT_EQ(doc.find(QStringLiteral("lblMemoNo"))->text, QStringLiteral("PP000001"));
    EXPECT_EQ(doc.findAll(QStringLiteral("Text3")).size(), 2u);
    // Each body names its own permit.
    const std::vector<report::PlacedItem> sentences = doc.findAll(QStringLiteral("lblSec1Head1"));
    ASSERT_EQ(sentences.size(), 2u);
    for (const auto &[body, permit] : {std::pair{0, "PMT/DK/0601"}, std::pair{1, "PMT/DK/0602"}})
        EXPECT_EQ(sentences.at(body).text,
                  QStringLiteral("The Motor Vehicles Department takes pleasure in sending you the"
                                 " Permit of you, Permit No. %1 enclosed herewith.")
                      .arg(QLatin1String(permit)));
    const QString owner = scalarText("SELECT city || '|' || pincode FROM owner"
                                     " WHERE regn_no = 'DK000 0006'");
    EXPECT_EQ(doc.find(QStringLiteral("Text6"))->text, owner.section('|', 0, 0)
                                                          + QStringLiteral("  ")
                                                          + owner.section('|', 1));
    // One log row, for the first permit, the city and PIN code kept apart.
    EXPECT_EQ(pmtRowsOfPP1(), serial + QStringLiteral(",PP000001,PMT/DK/0601,CASHIER1,")
                             + owner.section('|', 0, 0) + QLatin1Char(',')
                             + owner.section('|', 1));
    EXPECT_EQ(child<QLineEdit>(&window, "txtReceiptNo")->text(), QStringLiteral("PP000001"));

    app::globals().strCurrentUser = QStringLiteral("ADMIN");
    print(window, QStringLiteral("PP000001"));
    ASSERT_EQ(m_printed.size(), 2u);
    EXPECT_EQ(m_printed.back().find(QStringLiteral("lblslno"))->text,
              QStringLiteral("SL NO : ") + serial);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter WHERE memo_no = 'PP000001'"
                    " AND type = 'PMT' AND print_by = 'ADMIN'"),
              1);
    EXPECT_EQ(count("SELECT count(*) FROM tpx_postal_letter WHERE memo_no = 'PP000001'"), 2);
}

} // namespace
} // namespace qeb::postal::test
