// SPDX-License-Identifier: LicenseRef-QEB
// The receipt reprint and the marking of a collected card for a second print.
#include "tests/desks/dlcard/DlCardFixture.h"

#include "desks/dlcard/DlFeeDeskGateway.h"
#include "desks/dlcard/DlReprintMarkGateway.h"
#include "desks/dlcard/FlexGrid.h"
#include "desks/dlcard/frmCardcashPelorinReprint.h"
#include "desks/dlcard/frmDLReprint.h"
#include "desks/dlcard/frmDLquery.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "tests/support/WidgetHelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace qeb::dlcard::test {
namespace {

// Exercises receipt reprinting and reprint marking, through their windows and directly through the
// gateway, on one paid application held in the database. A reprint looks the receipt up by
// application number and prints it again. Marking needs a handover row for that number and then
// renames the number in both tables, after which lookups by the plain number miss. Tests that
// expect a mark to succeed therefore insert the handover row first. Results are read from the
// tables, the printed documents and the messages collected in m_messages.
const QString kDlNo = QStringLiteral("DV07 20010005001");

/// Takes the fee of application 5001 at the desk: receipt A1042.
class Reprints : public DlCardFixture
{
protected:
    void SetUp() override
    {
        DlCardFixture::SetUp();
        const auto receipt =
            DlFeeDeskGateway(db::cnnMain(), QStringLiteral("pelorin"))
                .generate(QStringLiteral("PAYER"),
                          {{QStringLiteral("5001"), QStringLiteral("BARNALI MEDHI"), kDlNo}}, 50,
                          QStringLiteral("CASHIER1"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on
        // receipt A1042 and on 5001 being paid.
        ASSERT_EQ(receipt.receiptNo, QStringLiteral("A1042"));
    }
    // Writes the handover row directly, with the application number as a parameter and the licence
    // number fixed to kDlNo. Without such a row mark() answers NotHandedOver.
    void handOver(const QString &appNo)
    {
        exec(QStringLiteral("INSERT INTO pelorin.tpx_dl_handover (lot_no, lot_dt, app_no, dl_no,"
                            " collectby) VALUES ('L9', current_date, ?, ?, 'CASHIER1')"),
             {appNo, kDlNo});
    }
    DlReprintMarkGateway marks()
    {
        return DlReprintMarkGateway(db::cnnMain(), QStringLiteral("pelorin"));
    }
};

TEST_F(Reprints, ReprintPrintsTheStoredReceiptMarkedAsReprinted)
{
    frmCardcashPelorinReprint window;
    ASSERT_TRUE(showActive(&window));
    auto *appNo = child<QLineEdit>(&window, "txtRecptNo");
    auto *generate = child<QPushButton>(&window, "cmdGenerate");
    EXPECT_FALSE(generate->isEnabled());
    appNo->setFocus();
    QTest::keyClicks(appNo, QStringLiteral("5001"));
    QTest::keyClick(appNo, Qt::Key_Return);
    EXPECT_EQ(child<QLineEdit>(&window, "txtDlno")->text(), kDlNo);
    EXPECT_EQ(child<QLineEdit>(&window, "txtName")->text(), QStringLiteral("BARNALI MEDHI"));
    ASSERT_TRUE(generate->isEnabled());
    qeb::test::clickThroughWindow(generate);
    ASSERT_EQ(printedFiles().size(), 1);
    ASSERT_EQ(m_printed.size(), 1u);
    const report::RenderedDocument &doc = m_printed.back();
    EXPECT_EQ(doc.find(QStringLiteral("lblRcptNo"))->text, QStringLiteral("A1042 (Reprinted)"));
    EXPECT_EQ(doc.find(QStringLiteral("lblApNo"))->text, QStringLiteral("5001"));
    EXPECT_EQ(doc.find(QStringLiteral("lblFeesAMT"))->text, QStringLiteral("Rs.50/- only"));
    EXPECT_EQ(doc.findAll(QStringLiteral("Text1")).size(), 2u);
    // Printing empties the boxes but leaves the button clickable, which the second click below
    // relies on.
    EXPECT_TRUE(appNo->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(&window, "txtFees")->text().isEmpty());

    // The emptied box finds nothing.
    qeb::test::clickThroughWindow(generate);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No record found."));
    EXPECT_EQ(printedFiles().size(), 1);
}

TEST_F(Reprints, ReprintFindsNothingForAnUnknownOrMarkedApplication)
{
    frmCardcashPelorinReprint window;
    ASSERT_TRUE(showActive(&window));
    auto *appNo = child<QLineEdit>(&window, "txtRecptNo");
    appNo->setFocus();
    QTest::keyClicks(appNo, QStringLiteral("5099"));
    QTest::keyClick(appNo, Qt::Key_Return);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No record found."));
    // A miss clears the box, so the digits typed next give 5001 and not 50995001.
    EXPECT_TRUE(appNo->text().isEmpty());
    handOver(QStringLiteral("5001"));
    // The mark stores the number as 5001\R, so a lookup of plain 5001 misses although the fee was
    // paid.
    ASSERT_EQ(marks().mark(QStringLiteral("5001")), DlReprintMarkGateway::Result::Marked);
    QTest::keyClicks(appNo, QStringLiteral("5001"));
    QTest::keyClick(appNo, Qt::Key_Return);
    EXPECT_EQ(m_messages.count(), 2);
    EXPECT_FALSE(child<QPushButton>(&window, "cmdGenerate")->isEnabled());
}

TEST_F(Reprints, MarkingRenamesBothTablesAndFreesThePlainNumber)
{
    // The fee is paid but no handover row exists yet, so the mark is refused.
    EXPECT_EQ(marks().mark(QStringLiteral("5001")), DlReprintMarkGateway::Result::NotHandedOver);
    handOver(QStringLiteral("5001"));
    // The spaces around the number are dropped before it is compared.
    EXPECT_EQ(marks().mark(QStringLiteral(" 5001 ")), DlReprintMarkGateway::Result::Marked);
    EXPECT_EQ(scalar(QStringLiteral("SELECT app_no FROM pelorin.tpx_40")).toString(),
              QStringLiteral("5001\\R"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT app_no FROM pelorin.tpx_dl_handover")).toString(),
              QStringLiteral("5001\\R"));
    // Plain 5001 no longer occurs as a paid number, so the fee desk accepts the application again.
    EXPECT_EQ(DlFeeDeskGateway(db::cnnMain(), QStringLiteral("pelorin"))
                  .checkApplication(QStringLiteral("5001"))
                  .check,
              DlFeeDeskGateway::Check::Accepted);
    // A second mark looks for plain 5001, finds only 5001\R and refuses, so the suffix is not
    // added twice.
    EXPECT_EQ(marks().mark(QStringLiteral("5001")), DlReprintMarkGateway::Result::NotHandedOver);
}

TEST_F(Reprints, MarkThatDoesNotFitLeavesBothTablesUnchanged)
{
    exec(QStringLiteral("UPDATE pelorin.tpx_40 SET app_no = '123456789'"));
    handOver(QStringLiteral("123456789"));
    // With the suffix, 123456789 grows from nine to eleven characters, which the database refuses,
    // while 5001 grows to six and fits. Both tables are read back because a rename kept in only
    // one would separate the fee from its handover.
    EXPECT_THROW(marks().mark(QStringLiteral("123456789")), db::DbError);
    EXPECT_EQ(scalar(QStringLiteral("SELECT app_no FROM pelorin.tpx_dl_handover")).toString(),
              QStringLiteral("123456789"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT app_no FROM pelorin.tpx_40")).toString(),
              QStringLiteral("123456789"));
}

// A typed "%" matches any run and "_" any one character; a backslash and a quote are themselves.
TEST_F(Reprints, SearchTakesTypedWildcards)
{
    // Each text is matched anywhere in the stored values DV07 20010005001 and BARNALI MEDHI. In
    // 2001%5001 the % covers 000, in 20_10005001 the _ covers one 0, and in _ARN it takes the B.
    // The text 0\5001 finds nothing because its backslash would have to occur in the number; read
    // as an escape it would match 05001 and find the row. The lone quote gives no match and no
    // database error.
    const struct
    {
        const char *dlNo;
        const char *name;
        int found;
    } cases[] = {
        {"0005001", "AR", 1},  {"%", "AR", 1},        {"2001%5001", "%", 1},
        {"20_10005001", "BARN", 1}, {"0005001", "_ARN", 1}, {"0005001", "_RUP", 0},
        {"0\\5001", "AR", 0}, {"'", "A", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(marks().search(QString::fromLatin1(c.dlNo), QString::fromLatin1(c.name))
                      .recordCount(),
                  c.found)
            << c.dlNo << " / " << c.name;
    }
}

TEST_F(Reprints, MarkingWindowSearchesPicksAndMarks)
{
    handOver(QStringLiteral("5001"));
    frmDLReprint window;
    ASSERT_TRUE(showActive(&window));
    auto *search = child<QPushButton>(&window, "Command1");
    auto *results = child<QTableWidget>(&window, "MSHFlexGrid3");
    auto *classes = child<QTableWidget>(&window, "MSHFlexGrid1");
    auto *apn = child<QLineEdit>(&window, "APN");
    auto *reprint = child<QPushButton>(&window, "Reprint");
    EXPECT_EQ(apn->text(), QStringLiteral("APPNO"));

    // Before any search the stored text is no handed-over application.
    qeb::test::clickThroughWindow(reprint);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("License is not handover from the Vendor."));
    qeb::test::clickThroughWindow(search);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter DL No."));
    child<QLineEdit>(&window, "DLNO")->setText(QStringLiteral("0005001"));
    qeb::test::clickThroughWindow(search);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter Name."));
    child<QLineEdit>(&window, "DLNM")->setText(QStringLiteral("NOBODY"));
    qeb::test::clickThroughWindow(search);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Records Retreived"));
    // An empty result still gives two rows, the heading and one blank line, so the row count
    // cannot tell a miss from a single hit.
    EXPECT_EQ(flexRows(results), 2);
    EXPECT_TRUE(apn->text().isEmpty());

    child<QLineEdit>(&window, "DLNM")->setText(QStringLiteral("AR"));
    qeb::test::clickThroughWindow(search);
    ASSERT_EQ(flexRows(results), 2);
    // The cell text settles what the count of two cannot. flexText counts the heading as row 0, so
    // the first hit is row 1 here but row 0 in the QTableWidget calls below.
    EXPECT_EQ(flexText(results, 1, 0), QStringLiteral("5001"));
    results->setCurrentCell(0, 0);
    // setCurrentCell does not send cellClicked, so the signal is emitted by hand to make the pick.
    emit results->cellClicked(0, 0);
    EXPECT_EQ(apn->text(), QStringLiteral("5001"));
    EXPECT_EQ(child<QLineEdit>(&window, "DLN")->text(), kDlNo);
    EXPECT_EQ(flexHeaders(classes), QStringLiteral("DL Number|Category"));
    EXPECT_EQ(flexRows(classes), 3);

    // Earlier steps have left messages behind, so the mark is judged by the increase.
    const int before = m_messages.count();
    qeb::test::clickThroughWindow(reprint);
    ASSERT_EQ(m_messages.count(), before + 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("DL Card Info.Has Been Re-collected!!!"));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Exclamation);
    EXPECT_TRUE(apn->text().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT app_no FROM pelorin.tpx_dl_handover")).toString(),
              QStringLiteral("5001\\R"));
}

// A search that fails leaves no earlier pick behind for REPRINT to mark.
TEST_F(Reprints, AFailedSearchForgetsTheEarlierPick)
{
    handOver(QStringLiteral("5001"));
    frmDLReprint window;
    ASSERT_TRUE(showActive(&window));
    auto *results = child<QTableWidget>(&window, "MSHFlexGrid3");
    auto *apn = child<QLineEdit>(&window, "APN");
    child<QLineEdit>(&window, "DLNO")->setText(QStringLiteral("0005001"));
    child<QLineEdit>(&window, "DLNM")->setText(QStringLiteral("AR"));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "Command1"));
    ASSERT_EQ(flexRows(results), 2);
    results->setCurrentCell(0, 0);
    emit results->cellClicked(0, 0);
    ASSERT_EQ(apn->text(), QStringLiteral("5001"));

    // Renaming the table makes the search's query fail. The name is put back before the next
    // assertion, since a failed ASSERT returns from the test and would leave the table renamed.
    exec(QStringLiteral("ALTER TABLE pelorin.tpx_40 RENAME TO tpx_40_away"));
    qeb::test::clickThroughWindow(child<QPushButton>(&window, "Command1"));
    exec(QStringLiteral("ALTER TABLE pelorin.tpx_40_away RENAME TO tpx_40"));
    ASSERT_FALSE(m_messages.messages().isEmpty());
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    // Were the old 5001 still here, Reprint would mark a row that the latest search never showed.
    EXPECT_TRUE(apn->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(&window, "DLN")->text().isEmpty());
}

TEST_F(Reprints, EnterOnAFocusedButtonPressesIt)
{
    frmDLReprint marking;
    ASSERT_TRUE(showActive(&marking));
    auto *search = child<QPushButton>(&marking, "Command1");
    search->setFocus();
    const int before = m_messages.count();
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_EQ(m_messages.count(), before + 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter DL No."));
    auto *reprint = child<QPushButton>(&marking, "Reprint");
    reprint->setFocus();
    QTest::keyClick(reprint, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("License is not handover from the Vendor."));
    marking.close();

    frmDLquery view;
    ASSERT_TRUE(showActive(&view));
    // Only the number is filled in; this window searches without asking for a name, unlike the
    // marking window.
    child<QLineEdit>(&view, "DLNO")->setText(QStringLiteral("NOSUCH"));
    auto *find = child<QPushButton>(&view, "Command1");
    find->setFocus();
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Records Retreived"));
}

} // namespace
} // namespace qeb::dlcard::test
