// SPDX-License-Identifier: LicenseRef-QEB
// The forwarding-letter reprint from the keyboard: refusals, each type's letter and row, a
// second reprint of the day, and what a failure leaves.
#include "app/DayText.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "platform/print/PrintResult.h"
#include "postal/reprint/PostalReprintGateway.h"
#include "tests/postal/PostalFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <vector>

namespace qeb::postal::test {
namespace {

// Drives the reprint window by keyboard and click and compares three results: the messages shown,
// the rendered letters, and the rows stored with flag 'R'. The fixture first narrows the letter
// table so that the next serials are known, then opens the window and reads the heading texts that
// the expected letters are built from. Window tests type a number, print, and then look at the
// recorded pages and the database. The last test leaves the window out and calls the gateway on
// several connections at once, to check that serials stay unique and without gaps.
const QString kRow = QStringLiteral(
    "SELECT concat_ws('|', slno, type, memo_no, ref_no, to_char(print_date, 'YYYY-MM-DD'),"
    " print_by, o_name, add1, add2, add3, coalesce(pincd, '<null>'), flag)"
    " FROM tpx_postal_letter WHERE flag = 'R' ORDER BY slno");

// The tests share one open window and the expected heading texts. Rows written by one print stay
// for the next within the same test, so expectations there build on each other.
class PostalReprintWindowTest : public PostalFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first, because the statements below need its database and
        // the window needs its set-up.
        PostalFixture::SetUp();
        // Serials follow this area's letters alone.
        exec(QStringLiteral("DELETE FROM tpx_postal_letter WHERE ref_no NOT IN ('DR023 0001',"
                            " 'DR023 0002', 'PMT/DR/2301', 'DV07 20225230101')"));
        // History is emptied as well, so each test starts with the four kept numbers as its only
        // past letters.
        exec(QStringLiteral("DELETE FROM tpx_postal_letter_hist"));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its window.
        ASSERT_NE(openWindow("frmPostalReprint"), nullptr);
        // The expected texts come from the same heading row that the letter prints, so the tests
        // hold whatever wording the test data has.
        const db::Recordset h =
            query(QStringLiteral("SELECT head1, head2, print_desc FROM print_head WHERE sno = 6"));
        m_head1 = h.text(QStringLiteral("head1"));
        m_head2 = h.text(QStringLiteral("head2"));
        m_desc = h.text(QStringLiteral("print_desc"));
    }
    /// Types @p text into the number box, Enter, and Print.
    void print(const QString &text)
    {
        // The box is emptied first because a refused or failed reprint leaves its number there.
        // The text goes in key by key, so the window's own handling of typed input, such as
        // turning it into capitals, takes part in the test.
        QLineEdit *box = child("txtRcptNo");
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
    }
    QStringList reprintRows()
    {
        // Holds one string for each reprint, fields joined by '|'. concat_ws leaves out NULL
        // arguments, which is why the query spells out a missing pincd as '<null>'; without that,
        // the flag would move up one place unnoticed.
        QStringList rows;
        db::Recordset rs = query(kRow);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            rows << rs.value(0).toString();
        return rows;
    }
    // ISO form, to match the 'YYYY-MM-DD' that the row query gives for print_date. The letters
    // themselves show the day through app::toDayText.
    QString today() const { return m_today.toString(Qt::ISODate); }
    // The heading values of row 6, filled by SetUp before any test builds its expected labels.
    QString m_head1;
    QString m_head2;
    QString m_desc;
};

TEST_F(PostalReprintWindowTest, RefusalsTellTheOperatorAndChangeNothing)
{
    // What is typed, what the box then shows, and the one message expected. The first two differ
    // where the window changes letters to capitals but keeps leading blanks.
    struct Case
    {
        QString typed;
        QString shown;
        QString message;
    };
    // Covers blank input, a number that is not found, a near miss, and a known number without a
    // letter to reprint. The last has a leading blank and still gets past the look-up, so trimming
    // applies to the search and not to the box.
    const std::vector<Case> cases = {
        {QStringLiteral("   "), QStringLiteral("   "),
         QStringLiteral("Enter RC or DL or Permit No")},
        {QStringLiteral("dr023 9999"), QStringLiteral("DR023 9999"),
         QStringLiteral("Wrong RC/DL/Permit No")},
        // The look-up compares the trimmed text exactly.
        {QStringLiteral("DR023 001"), QStringLiteral("DR023 001"),
         QStringLiteral("Wrong RC/DL/Permit No")},
        {QStringLiteral(" dr023 0002"), QStringLiteral(" DR023 0002"),
         QStringLiteral("No Postal Letter Printed Yet!")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Cleared for each case, so that the count of one below belongs to this case alone.
        m_messages.clear();
        QLineEdit *box = child("txtRcptNo");
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, c.typed);
        // Enter moves on to Print and keeps the text.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(focused(), child<QWidget>("cmdGen"));
        qeb::test::clickThroughWindow(child<QPushButton>("cmdGen"));
        // Fatal on purpose: the checks below read the last message, which must exist.
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text.toStdString(), c.message.toStdString());
        EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
        EXPECT_EQ(m_messages.last().title, QString(ui::kApplicationTitle));
        EXPECT_EQ(box->text(), c.shown);
        // The focus is back in the box with the number selected from its start over its
        // trimmed length, so typing replaces it.
        EXPECT_EQ(focused(), box);
        // The length is that of the trimmed text, but counting starts at the first character of
        // the box. For " DR023 0002" that is 10 of 11 characters, so the selection is " DR023
        // 000". For three blanks it is 0, and nothing is selected.
        EXPECT_EQ(box->selectedText(), c.shown.left(c.shown.trimmed().size()));
    }
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(reprintRows(), QStringList());
}

TEST_F(PostalReprintWindowTest, EachTypePrintsItsLetterWithTheSerialAndLogsItsRow)
{
    // The labels pair a control of the printed letter with its expected text. The row is a pattern
    // in which %1 is the serial and %2 the ISO date.
    struct Case
    {
        QString number;
        QString serial;
        std::vector<std::pair<const char *, QString>> labels;
        QString row;
    };
    const QString day = app::toDayText(m_today);
    // Each type counts its own serials, so the three cases start at 952, 954 and 953. Letter and
    // row differ in commas: the letter prints "HOUSE 5, LANE 2", while the row holds "HOUSE 5
    // LANE 2" with two blanks, since the comma became one blank beside the existing one.
    const std::vector<Case> cases = {
        {QStringLiteral("DR023 0001"), serial("RC", 952),
         {{"lblslno", QStringLiteral("SL NO : %1/R").arg(serial("RC", 952))},
          {"lblDate", QStringLiteral("Dated : ") + day},
          {"lblhead1", m_head1},
          {"lblhead2", m_head2},
          {"lblHead", m_head2},
          {"lblHead5", m_desc},
          {"lblVechno", QStringLiteral("The %1 takes pleasure in sending you the Registration"
                                       " Certificate of your vehicle No. DR023 0001 enclosed"
                                       " herewith.")
                            .arg(m_head2)},
          {"Label24", QStringLiteral("%1, %2, %3 within seven days from receive of the Card.")
                          .arg(m_head1, m_head2, m_desc)},
          // The latest letter's lines: its comma kept, "NA" for the missing line.
          {"Text1", QStringLiteral("PR230001")}, {"Text5", QStringLiteral("ANIL SARMA")},
          {"Text2", QStringLiteral("HOUSE 5, LANE 2")}, {"Text3", QStringLiteral("NA")},
          {"Text4", QStringLiteral("KELMORE")}},
         QStringLiteral("%1|RC|PR230001|DR023 0001|%2|CASHIER1|ANIL SARMA|HOUSE 5  LANE 2|NA"
                        "|KELMORE|<null>|R")},
        {QStringLiteral("DV07 20225230101"), serial("DL", 954),
         {{"lblslno", QStringLiteral("SL NO : %1/R").arg(serial("DL", 954))},
          {"lblDate", QStringLiteral("Dated : ") + day},
          {"lblVechno", QStringLiteral("The %1 takes pleasure in sending you the Driving License"
                                       " of you, License No. DV07 20225230101 enclosed herewith.")
                            .arg(m_head2)},
          {"Text1", QStringLiteral("52381")}, {"Text5", QStringLiteral("SIMA D'SOUZA")},
          {"Text2", QStringLiteral("FLAT 2, BLOCK C")}, {"Text3", QStringLiteral("WARD 9")},
          {"Text4", QStringLiteral("781009")}},
         QStringLiteral("%1|DL|52381|DV07 20225230101|%2|CASHIER1|SIMA D'SOUZA|FLAT 2  BLOCK C"
                        "|WARD 9|NA|781009|R")},
        {QStringLiteral("PMT/DR/2301"), serial("PMT", 953),
         {{"lblslno", QStringLiteral("SL NO : %1/R").arg(serial("PMT", 953))},
          {"lblRptDate", day},
          {"lblMemoNo", QStringLiteral("PR230002")},
          {"lblHead1", m_head1},
          {"lblHead2", m_head2},
          {"lblHead3", m_desc},
          {"lblSec1Head1", QStringLiteral("The %1 takes pleasure in sending you the Permit of you,"
                                          " Permit No. PMT/DR/2301 enclosed herewith.")
                               .arg(m_head2)},
          {"lblBHead1", QStringLiteral("%1 ,%2 ,%3 within seven days from receive of the Permit.")
                            .arg(m_head1, m_head2, m_desc)},
          {"Text3", QStringLiteral("KAMAL BORA")}, {"Text5", QStringLiteral("MARKET ROAD, EAST")},
          {"Text6", QStringLiteral("NA")}},
         QStringLiteral("%1|PMT|PR230002|PMT/DR/2301|%2|CASHIER1|KAMAL BORA|SHOP 3"
                        "|MARKET ROAD  EAST|KELMORE|NA|R")},
    };
    // Collects the expected rows over all cases. Every pass compares the whole set, so a reprint
    // that altered an earlier row would fail too.
    QStringList rows;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        m_printed.clear();
        m_messages.clear();
        // Typed in small letters, while the labels and the row expect capitals.
        print(c.number.toLower());
        ASSERT_EQ(m_printed.size(), 1u);
        EXPECT_EQ(m_printed.back().pageCount, 1);
        for (const auto &[name, text] : c.labels)
            EXPECT_EQ(printed(lastPrinted(), name).toStdString(), text.toStdString()) << name;
        // The stored serial carries no "/R".
        rows << c.row.arg(c.serial, today());
        // Each row begins with its serial, so sorting the strings gives the order of the query's
        // ORDER BY slno.
        rows.sort();
        EXPECT_EQ(reprintRows().join(QLatin1Char('\n')).toStdString(),
                  rows.join(QLatin1Char('\n')).toStdString());
        // A finished reprint empties the box, unlike a refusal or a failure, which keep the
        // number.
        EXPECT_EQ(child("txtRcptNo")->text(), QString());
        // Only what became of the job: the file it was written to.
        for (const auto &m : m_messages.messages())
            EXPECT_TRUE(m.text.startsWith(QStringLiteral("The printout was saved as")))
                << m.text.toStdString();
    }
}

TEST_F(PostalReprintWindowTest, ASecondReprintOfTheDayReadsTheReprintRow)
{
    // The permit is printed first so that it already has a row of today when the second half of
    // the test adds another beside it.
    print(QStringLiteral("PMT/DR/2301"));
    print(QStringLiteral("DR023 0001"));
    print(QStringLiteral("DR023 0001"));
    ASSERT_EQ(m_printed.size(), 3u);
    // Today's row is the first reprint's: blanks for its comma; the serial goes on from today's.
    EXPECT_EQ(printed(lastPrinted(), "lblslno").toStdString(),
              QStringLiteral("SL NO : %1/R").arg(serial("RC", 953)).toStdString());
    // Two blanks instead of the comma show that the text came from the stored reprint row and not
    // from the older letter, which still has "HOUSE 5, LANE 2".
    EXPECT_EQ(printed(lastPrinted(), "Text2").toStdString(), "HOUSE 5  LANE 2");
    EXPECT_EQ(printed(lastPrinted(), "Text3").toStdString(), "NA");
    // Both reprints of the day stay as separate rows; the second does not replace the first.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter"
                                   " WHERE ref_no = 'DR023 0001' AND flag = 'R'"
                                   " AND memo_no = 'PR230001' AND print_date = ?"),
                    {m_today}),
              2);
    // Two permit rows of the latest day print two letter bodies; the new row copies the first.
    exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date,"
                        " o_name, add1, add2, add3, flag) VALUES ('PMT/X/1', 'PMT', 'PR230002',"
                        " 'PMT/DR/2301', ?, 'SECOND BODY', 'A', 'B', 'C', 'R')"),
         {m_today});
    print(QStringLiteral("PMT/DR/2301"));
    EXPECT_EQ(m_printed.back().pageCount, 2);
    // The permit's first reprint took 953, so this one takes 954; the inserted 'PMT/X/1' does not
    // disturb the count. The name shows that the row was copied from the first body and not from
    // 'SECOND BODY'.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_postal_letter"
                                   " WHERE ref_no = 'PMT/DR/2301' AND slno = ?"
                                   " AND o_name = 'KAMAL BORA'"),
                    {serial("PMT", 954)}),
              1);
}

TEST_F(PostalReprintWindowTest, AFailureLeavesNoRowAndKeepsTheNumber)
{
    // An empty message marks the case whose print is made to fail. It switches the print folder
    // below and limits the check to the kind of message, as the text is not fixed here.
    struct Case
    {
        const char *what;
        QString number;
        QString setUp;
        QString undo;
        QString message;
    };
    // Gives a number a letter of a type that has no layout, so the reprint gets past the look-up
    // and stops at the type.
    exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no, ref_no, print_date)"
                        " VALUES ('XX/00/1', 'XX', 'M1', 'DR023 0003', DATE '2000-04-10')"));
    // The heading row is moved to another sno and back instead of being deleted, so its contents
    // survive the case. The window has been open since SetUp, so this case also needs the heading
    // to be looked up at print time.
    const std::vector<Case> cases = {
        {"failed print", QStringLiteral("DR023 0001"), {}, {}, {}},
        {"no letter heading", QStringLiteral("DR023 0001"),
         QStringLiteral("UPDATE print_head SET sno = 60 WHERE sno = 6"),
         QStringLiteral("UPDATE print_head SET sno = 6 WHERE sno = 60"),
         QStringLiteral("The letter heading (PRINT_HEAD, SNO 6) is missing: nothing was printed"
                        " or logged.")},
        {"unknown type", QStringLiteral("DR023 0003"), {}, {},
         QStringLiteral("The letter of this number has the type \"XX\", none of RC, DL and PMT:"
                        " nothing was printed or logged.")},
    };
    const QByteArray printDir = qgetenv("QEB_PRINT_DIR");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.setUp.isEmpty())
            exec(c.setUp);
        // No folder can be created under /proc, so the print job fails.
        if (c.message.isEmpty())
            qputenv("QEB_PRINT_DIR", "/proc/qeb-no-print-folder");
        m_messages.clear();
        print(c.number);
        // Folder and heading are restored before the first fatal check. The environment belongs to
        // the whole process, so leaving the test early with the bad folder set would make later
        // tests fail as well.
        qputenv("QEB_PRINT_DIR", printDir);
        if (!c.undo.isEmpty())
            exec(c.undo);
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(m_messages.last().text.toStdString(), c.message.toStdString());
        }
        EXPECT_EQ(reprintRows(), QStringList());
        EXPECT_EQ(child("txtRcptNo")->text(), c.number);
        // An open transaction on the shared connection would keep its locks and draw later
        // statements into it, so a failure has to end it.
        EXPECT_FALSE(db::cnnMain().inTransaction());
    }
    // Nothing was taken: the next reprint gets the first serial.
    print(QStringLiteral("DR023 0001"));
    // One row in all, with serial 952, shows that the three failures used up no number. The '|'
    // after the serial makes the match exact instead of a mere prefix.
    EXPECT_EQ(reprintRows().size(), 1);
    EXPECT_TRUE(reprintRows().constFirst().startsWith(serial("RC", 952) + QLatin1Char('|')));
}

TEST_F(PostalReprintWindowTest, ReprintsAtOnceOnSeveralConnectionsGetUniqueSerials)
{
    // Four reprints of the RC number and two of the permit, mixed so that calls for the same
    // number and type compete for the next serial.
    const QStringList numbers = {QStringLiteral("DR023 0001"), QStringLiteral("DR023 0001"),
                                 QStringLiteral("PMT/DR/2301"), QStringLiteral("DR023 0001"),
                                 QStringLiteral("PMT/DR/2301"), QStringLiteral("DR023 0001")};
    // Each call builds its own gateway on the connection it is handed. The print step only reports
    // success, so the test is about numbering and storing and needs no printer or window.
    atOnce(int(numbers.size()), [&numbers](db::Connection &cnn, int i) {
        const PostalReprintGateway::Reprint r = PostalReprintGateway(cnn).reprint(
            numbers.at(i), QStringLiteral("USER%1").arg(i),
            [](const PostalReprintGateway::Reprint &) { return print::PrintResult::printed(); });
        EXPECT_EQ(r.refusal, PostalReprintGateway::Refusal::None);
    });
    // Two permits give 953 and 954, four RC reprints give 952 to 955. Which call gets which serial
    // is left open, so only the set is compared.
    QStringList expected{serial("PMT", 953), serial("PMT", 954)};
    for (int n = 952; n <= 955; ++n)
        expected << serial("RC", n);
    expected.sort();
    QStringList stored;
    db::Recordset rs = query(QStringLiteral("SELECT slno FROM tpx_postal_letter WHERE flag = 'R'"
                                            " ORDER BY slno"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        stored << rs.text(QStringLiteral("slno"));
    // Comparing the full sorted list catches a repeated serial, a skipped one and a lost row
    // alike.
    EXPECT_EQ(stored.join(QLatin1Char(' ')).toStdString(),
              expected.join(QLatin1Char(' ')).toStdString());
}

} // namespace
} // namespace qeb::postal::test
