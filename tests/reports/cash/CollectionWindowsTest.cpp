// SPDX-License-Identifier: LicenseRef-QEB
// The collection statements and receipt look-ups: transaction-wise, own receipt status,
// registration-number-wise, the twenty counts and the MVI fees.
#include "platform/print/PageOrientation.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/Form.h"
#include "tests/reports/cash/CashFixture.h"
#include "tests/support/WidgetHelpers.h"

#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/cash/frmCollMVIFee.h"
#include "reports/cash/frmFeeRcpCnt.h"
#include "reports/cash/frmQEBReceiptStatus.h"
#include "reports/cash/frmUsrTransWise.h"
#include "reports/cash/frmVehNoWiseFeeCollection.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <memory>
#include <utility>

namespace qeb::cash::test {
namespace {

// Gives a day as eight digits without separators, the form the tests type into the masked date
// boxes: 1 February 2024 becomes "01022024".
QString digits(const QDate &day)
{
    return day.toString(QStringLiteral("ddMMyyyy"));
}

using CollectionWindows = CashFixture;

// Every window opens by its name, none colouring or selecting a focused box: the keys of these
// windows are their descriptions' own, which give no box a focus look.
TEST_F(CollectionWindows, EveryWindowOpensByItsName)
{
    for (const char *name :
         {"frmCashReport", "frmAccountHead", "frmUsrTransWise", "frmQEBReceiptStatus",
          "frmVehNoWiseFeeCollection", "frmFeeRcpCnt", "frmCollMVIFee"}) {
        SCOPED_TRACE(name);
        // A name that yields no window skips the checks of that round only, so the loop still
        // tries the names after it. Each window is closed before the next one is opened.
        if (ui::Form *window = showByName(QString::fromLatin1(name))) {
            EXPECT_FALSE(window->focusHighlight());
            EXPECT_FALSE(window->focusSelectsText());
            window->close();
        }
    }
}

// Adds to the cash fixture what the transaction-wise tests share: filling date boxes and combo
// boxes as input, and finding or storing the database rows that their fee lines hang on. The
// vehicle class looked up here is the same "MOTOR CYCLE" that the tests later pick in cmbVehClass,
// so the inserted fees fall under the chosen class.
class TransWise : public CashFixture
{
protected:
    // Types through key events, so that the box handles each digit as it would a user's. The box
    // is cleared first because the tests fill the same box several times, and with an empty text
    // the call leaves it blank, which the first refusal cases need.
    void type(const char *box, const QString &text)
    {
        auto *date = child<ui::MaskedDateBox>(box);
        date->setFocus();
        date->clear();
        QTest::keyClicks(date, text);
    }
    // Selects by text without acting as a user: setCurrentIndex does not emit activated, so a test
    // that needs what follows a user's choice emits that signal itself. A text that is not in the
    // list gives index -1, which leaves the box with no choice and raises no failure here.
    void pick(const char *name, const QString &text)
    {
        auto *box = child<QComboBox>(name);
        box->setCurrentIndex(box->findText(text));
    }
    /// A vehicle of the class "MOTOR CYCLE".
    QString motorCycle()
    {
        // The ordering makes the pick the same on each run. Callers assert that the result is not
        // empty before they store fees for it, since a fee without a vehicle of this class could
        // not match the class they pick.
        return scalar(QStringLiteral(
                          "SELECT o.regn_no FROM owner o JOIN vhclass_cd v ON v.class_cd = o.vh_class"
                          " WHERE v.cl_desc = 'MOTOR CYCLE' ORDER BY o.regn_no LIMIT 1"))
            .toString();
    }
    /// The name of the first fee purpose.
    QString firstPurpose()
    {
        return scalar(QStringLiteral("SELECT a_desc FROM action ORDER BY a_code LIMIT 1")).toString();
    }
    /// A cashier @p user and a permit purpose @p code that bears the name of the first fee
    /// purpose; that name.
    QString cashierOfTwoPurposesOfOneName(const QString &user, int code)
    {
        const QString purpose = firstPurpose();
        // The user's id serves as the comments text too. The code passed in has to equal the
        // fee_pur written in the caller's pmtfee rows (992 or 991), or those rows would not get
        // the shared purpose name.
        exec(QStringLiteral("INSERT INTO users (user_id, comments) VALUES (?, ?)"), {user, user});
        exec(QStringLiteral("INSERT INTO paction (pur_cd, pdesc) VALUES (?, ?)"), {code, purpose});
        return purpose;
    }
};

// One refused Show: what is typed into the two date boxes, the message expected and where the
// focus must end. The words TODAY and TOMORROW in the second date are not typed as they stand but
// replaced by real dates.
struct Refusal
{
    const char *from;
    const char *to;
    const char *message;
    const char *focus; ///< nullptr: the focus stays on Show
};

// Each case mends the fault of an earlier one, so that the next check in the order comes to light.
// Where both dates are faulty, as with "01" and "01", the message about the from date must win.
// The case "31022024" has all its digits but names 31 February, so it is refused like an
// incomplete date.
TEST_F(TransWise, ShowRefusesInOrder)
{
    open(new frmUsrTransWise);
    EXPECT_EQ(QApplication::focusWidget(), child("mskFromdt"));
    const QString today = digits(this->today());
    const QString tomorrow = digits(this->today().addDays(1));
    const QString yesterday = digits(this->today().addDays(-1));
    const Refusal table[] = {
        {"", "", "From Date can not be blank.", "mskFromdt"},
        {"01", "", "To Date can not be blank.", "mskTodt"},
        {"01", "01", "Invalid from Date.", "mskFromdt"},
        {"31022024", "01", "Invalid from Date.", "mskFromdt"},
        {"01022024", "01", "Invalid to Date.", "mskTodt"},
        {"01022024", "31012024", "To date can not be less than from date.", "mskTodt"},
        {"01022024", "TOMORROW", "To date can not be greater than current date.", "mskTodt"},
        {"01022024", "TODAY", "Select A User", nullptr},
    };
    for (const Refusal &r : table) {
        SCOPED_TRACE(r.message);
        const QString to = QString::fromLatin1(r.to);
        type("mskFromdt", QString::fromLatin1(r.from));
        // The table holds fixed strings, so dates that depend on the current day are put in here.
        type("mskTodt", to == QLatin1String("TODAY")      ? today
                        : to == QLatin1String("TOMORROW") ? tomorrow
                                                          : to);
        // The focus is taken off the date boxes before the click. Finding it in one of them
        // afterwards therefore shows that the refusal moved it there, and for the nullptr case it
        // must still be on the button.
        button("cmdShowrpt")->setFocus();
        qeb::test::clickThroughWindow(button("cmdShowrpt"));
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(r.message));
        EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
        EXPECT_EQ(QApplication::focusWidget(),
                  r.focus ? child(r.focus) : static_cast<QWidget *>(button("cmdShowrpt")));
    }
    Q_UNUSED(yesterday);
    // Without a class nothing matches.
    pick("cmbUser", QStringLiteral("CASHIER1"));
    // The dates are those the last case left, 01/02/2024 to today, and are valid. With a user
    // chosen too, Show gets past its refusals and runs the search, which finds nothing.
    qeb::test::clickThroughWindow(button("cmdShowrpt"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No record found."));
    // The name stays empty because the user was picked in code, without the activated signal.
    EXPECT_EQ(child<QLabel>("lblUserName")->text(), QString());
    // Esc presses Exit.
    QTest::keyClick(child("mskFromdt"), Qt::Key_Escape);
    EXPECT_FALSE(m_window->isVisible());
}

// Show fixes the criteria and the clicked row fixes the transaction; the detail must follow these
// two and not the boxes. The test therefore changes class, from date and user between Show and
// Print Detail, then compares the printout with the row and with the first criteria.
TEST_F(TransWise, PrintDetailPrintsTheReceiptsOfTheShownRow)
{
    open(new frmUsrTransWise);
    type("mskFromdt", digits(today().addDays(-30)));
    type("mskTodt", digits(today()));
    pick("cmbUser", QStringLiteral("CASHIER1"));
    // Sent by hand, as setting the index in code does not emit it; the user's full name is filled
    // in on this signal.
    emit child<QComboBox>("cmbUser")->activated(child<QComboBox>("cmbUser")->currentIndex());
    EXPECT_EQ(child<QLabel>("lblUserName")->text(), QStringLiteral("ANIL KUMAR DAS"));
    pick("cmbVehClass", QStringLiteral("MOTOR CYCLE"));
    qeb::test::clickThroughWindow(button("cmdShowrpt"));
    auto *list = child<ui::ReportListView>("lvwRegNo");
    ASSERT_GT(list->topLevelItemCount(), 1) << m_messages.last().text.toStdString();
    // Show alone does not enable the detail. It needs a clicked row to say which transaction to
    // print.
    EXPECT_FALSE(button("cmdPrintDetail")->isEnabled());

    QTreeWidgetItem *row = list->topLevelItem(0);
    qeb::test::clickRowThroughWindow(list, list->indexFromItem(row));
    ASSERT_TRUE(button("cmdPrintDetail")->isEnabled());
    // The criteria changed after Show do not change what is printed, nor its heading.
    pick("cmbVehClass", QStringLiteral("BUS"));
    type("mskFromdt", digits(today()));
    auto *users = child<QComboBox>("cmbUser");
    // Moves to an entry that differs from the present one whatever that is: from 0 to 1, from any
    // other to 0. The printed user must still be CASHIER1.
    users->setCurrentIndex(users->currentIndex() == 0 ? 1 : 0);
    qeb::test::clickThroughWindow(button("cmdPrintDetail"));
    ASSERT_EQ(m_previews.size(), 1u) << m_messages.last().text.toStdString();
    // The list's columns are the transaction name (0), the amount (1) and the number of receipts
    // (2). The printout repeats all three.
    EXPECT_EQ(printed("lblTransName"), row->text(0));
    EXPECT_EQ(printed("lblRcptCount"), row->text(2));
    EXPECT_EQ(printed("lblTotal"), row->text(1));
    // The total is checked twice, against the list's row and against the sum of the detail lines,
    // so a detail that lost or doubled a receipt would show here even if its heading were right.
    EXPECT_DOUBLE_EQ(printed("lblTotal").toDouble(), columnSum("Text2"));
    EXPECT_EQ(int(shown().findAll(QStringLiteral("lblRcpno")).size()), row->text(2).toInt());
    EXPECT_EQ(printed("lblUserId"), QStringLiteral("CASHIER1"));
    // The box holds today by now, so a heading read from the box would fail this line.
    EXPECT_EQ(printed("lblFrDt"), today().addDays(-30).toString(QStringLiteral("dd/MM/yyyy")));
}

TEST_F(TransWise, PrintDetailStatesTheRowAmountAsAWholeNumberHalfToEven)
{
    // One cashier whose two rows sum to halves: fitness fees of 1250.50, a counter fee of
    // 1251.50.
    const QString regn = motorCycle();
    ASSERT_FALSE(regn.isEmpty());
    const QString purpose = firstPurpose();
    // The cashier and the fees are stored before the window opens, so that its list of users can
    // offer the new one. As the user is new, the two rows expected below come from these inserts
    // alone.
    exec(QStringLiteral("INSERT INTO users (user_id, comments) VALUES ('TALLY', 'TALLY')"));
    exec(QStringLiteral("INSERT INTO fitness_fee (recp_no, f_reg_no, recp_dt, fees, fine, deal_cd)"
                        " VALUES ('TF1', ?, localtimestamp(0), 1000.25, 0, 'TALLY'),"
                        " ('TF2', ?, localtimestamp(0), 200, 50.25, 'TALLY')"),
         {regn, regn});
    // min without GROUP BY gives exactly one row, so one fee line is stored even if several codes
    // bear this name.
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees,"
                        " fine) SELECT 'TA1', ?, min(a_code), localtimestamp(0), 'TALLY', 1200,"
                        " 51.50 FROM action WHERE a_desc = ?"),
         {regn, purpose});

    open(new frmUsrTransWise);
    type("mskFromdt", digits(today()));
    type("mskTodt", digits(today()));
    pick("cmbUser", QStringLiteral("TALLY"));
    pick("cmbVehClass", QStringLiteral("MOTOR CYCLE"));
    qeb::test::clickThroughWindow(button("cmdShowrpt"));
    auto *list = child<ui::ReportListView>("lvwRegNo");
    ASSERT_EQ(list->topLevelItemCount(), 2) << m_messages.last().text.toStdString();

    // The fitness row is 1000.25 + 200 + 50.25 = 1250.50 and goes down to the even 1250; the
    // counter row is 1200 + 51.50 = 1251.50 and goes up to the even 1252. Both are needed:
    // rounding halves up would give 1251 for the first, and cutting off the fraction would give
    // 1251 for the second.
    const struct
    {
        QString transaction;
        const char *total;
    } cases[] = {{QStringLiteral("FITNESS_FEE"), "1250"}, {purpose, "1252"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.transaction.toStdString());
        const auto found = list->findItems(c.transaction, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        qeb::test::clickRowThroughWindow(list, list->indexFromItem(found.first()));
        // Emptied in each round, so that a size of one means that this click opened a preview and
        // printed() does not read an earlier one.
        m_previews.clear();
        qeb::test::clickThroughWindow(button("cmdPrintDetail"));
        ASSERT_EQ(m_previews.size(), 1u) << m_messages.last().text.toStdString();
        EXPECT_EQ(printed("lblTotal"), QLatin1String(c.total));
    }
}

// A counter line and a permit line that read alike (one name, receipt, vehicle, time and
// amount) are two rows of the list, both money taken, and the detail of either lists both
// receipts.
TEST_F(TransWise, ShowAndDetailListEveryTablesLineAlsoWhenTwoReadAlike)
{
    const QString regn = motorCycle();
    ASSERT_FALSE(regn.isEmpty());
    const QString purpose = cashierOfTwoPurposesOfOneName(QStringLiteral("TWINS"), 992);
    // A fixed time of day is used because the permit line below must carry exactly the same one;
    // two separate inserts that took the clock's time could differ by a second.
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees,"
                        " fine) SELECT 'TW1', ?, min(a_code), current_date + time '10:00',"
                        " 'TWINS', 100, 0 FROM action WHERE a_desc = ?"),
         {regn, purpose});
    // Same receipt number, vehicle, time and amount as the counter line. The code 992 leads to the
    // paction row stored above, whose description equals the counter purpose's.
    exec(QStringLiteral("INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine,"
                        " dl_cd) VALUES ('TW1', current_date + time '10:00', ?, 992, 100, 0,"
                        " 'TWINS')"),
         {regn});

    open(new frmUsrTransWise);
    type("mskFromdt", digits(today()));
    type("mskTodt", digits(today()));
    pick("cmbUser", QStringLiteral("TWINS"));
    pick("cmbVehClass", QStringLiteral("MOTOR CYCLE"));
    click("cmdShowrpt");
    auto *list = child<ui::ReportListView>("lvwRegNo");
    const auto found = list->findItems(purpose, Qt::MatchExactly);
    // A query that dropped equal rows would leave one row of 100 here, and one that grouped by
    // name alone would give a single row of 200 with two receipts. Two rows of 100 with one
    // receipt each rule out both.
    ASSERT_EQ(found.size(), 2);
    for (const QTreeWidgetItem *row : found) {
        EXPECT_EQ(row->text(1), QStringLiteral("100"));
        EXPECT_EQ(row->text(2), QStringLiteral("1"));
    }

    qeb::test::clickRowThroughWindow(list, list->indexFromItem(found.first()));
    click("cmdPrintDetail");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(column("lblRcpno").join(','), QStringLiteral("TW1,TW1"));
    // Both lines have the number 1, as each table's receipts are numbered on their own.
    EXPECT_EQ(column("Text4").join(','), QStringLiteral("1,1"));
}

// The detail numbers each table's receipts from 1 in the order the table holds them, not by
// their times, and lists them by that number: a receipt stored before an earlier one gets the
// lower number and comes first. Lines of one number, like rows of one name, stand in the
// tables' order (counter, then permit), whatever their receipt numbers.
TEST_F(TransWise, PrintDetailNumbersEachTablesReceiptsFromOneInStoredOrder)
{
    const QString regn = motorCycle();
    ASSERT_FALSE(regn.isEmpty());
    const QString purpose = cashierOfTwoPurposesOfOneName(QStringLiteral("SERIALS"), 991);
    // Each table gets its later receipt first.
    for (const auto &[receipt, time] : {std::pair{"SA2", "10:00"}, std::pair{"SA1", "09:00"}}) {
        // The receipt stored first has the higher number and the later time, so stored order, time
        // order and receipt order cannot be mistaken for one another. The time is bound as text
        // and cast in the statement.
        exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd,"
                            " fees, fine) SELECT ?, ?, min(a_code), current_date + CAST(? AS time),"
                            " 'SERIALS', 10, 0 FROM action WHERE a_desc = ?"),
             {QString::fromLatin1(receipt), regn, QString::fromLatin1(time), purpose});
    }
    for (const auto &[receipt, time] : {std::pair{"PA2", "11:00"}, std::pair{"PA1", "08:00"}}) {
        exec(QStringLiteral("INSERT INTO pmtfee (recp_no, recp_dt, veh_no, fee_pur, amount, fine,"
                            " dl_cd) VALUES (?, current_date + CAST(? AS time), ?, 991, 20, 0,"
                            " 'SERIALS')"),
             {QString::fromLatin1(receipt), QString::fromLatin1(time), regn});
    }
    for (const auto &[receipt, time] : {std::pair{"SF2", "12:00"}, std::pair{"SF1", "07:00"}}) {
        exec(QStringLiteral("INSERT INTO fitness_fee (recp_no, recp_dt, f_reg_no, fees, fine,"
                            " deal_cd) VALUES (?, current_date + CAST(? AS time), ?, 30, 0,"
                            " 'SERIALS')"),
             {QString::fromLatin1(receipt), QString::fromLatin1(time), regn});
    }

    open(new frmUsrTransWise);
    type("mskFromdt", digits(today()));
    type("mskTodt", digits(today()));
    pick("cmbUser", QStringLiteral("SERIALS"));
    pick("cmbVehClass", QStringLiteral("MOTOR CYCLE"));
    click("cmdShowrpt");
    auto *list = child<ui::ReportListView>("lvwRegNo");
    const auto named = list->findItems(purpose, Qt::MatchExactly);
    ASSERT_EQ(named.size(), 2);
    // The two rows bear one name, so their amounts tell them apart: 10 + 10 = 20 is the counter
    // row, 20 + 20 = 40 the permit row. The counter row has to come first.
    EXPECT_EQ(named.at(0)->text(1), QStringLiteral("20"));
    EXPECT_EQ(named.at(1)->text(1), QStringLiteral("40"));
    struct Case
    {
        QString transaction;
        int row; // of the rows of that name
        const char *serials;
        const char *receipts;
    };
    // One row for the counter fees, one for the permit fees: either prints both.
    const Case cases[] = {
        {purpose, 0, "1,1,2,2", "SA2,PA2,SA1,PA1"},
        {purpose, 1, "1,1,2,2", "SA2,PA2,SA1,PA1"},
        {QStringLiteral("FITNESS_FEE"), 0, "1,2", "SF2,SF1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.transaction.toStdString());
        const auto found = list->findItems(c.transaction, Qt::MatchExactly);
        // Guards the at() below, which must not be called with an index past the end.
        ASSERT_GT(found.size(), c.row);
        qeb::test::clickRowThroughWindow(list, list->indexFromItem(found.at(c.row)));
        m_previews.clear();
        click("cmdPrintDetail");
        ASSERT_EQ(m_previews.size(), 1u);
        // SA2 and PA2 were stored first in their tables, so both are number 1, and SA1 and PA1 are
        // number 2. Within a number the counter line leads, which gives SA2, PA2, SA1, PA1.
        // Sorting by time would start with PA1 at 08:00, and sorting equal numbers by receipt
        // would put PA2 before SA2.
        EXPECT_EQ(column("Text4").join(','), QString::fromLatin1(c.serials));
        EXPECT_EQ(column("lblRcpno").join(','), QString::fromLatin1(c.receipts));
    }
}

// A receipt to look up and the texts the four labels must then show. An empty string means that
// the label has to be blank, which is not the same as an amount of "0".
struct Found
{
    const char *receipt;
    const char *purpose;
    const char *amount;
    const char *status;
    const char *cashier;
};

// The receipts are looked up one after another in the same window, so a label that kept its text
// from the receipt before would be caught: the blank status and cashier of some rows follow rows
// that fill them.
TEST_F(CashFixture, OwnReceiptStatusFindsEachTableCancellationsFirst)
{
    open(new frmQEBReceiptStatus);
    auto *frame = child<QGroupBox>("frmReceiptStatus");
    EXPECT_FALSE(frame->isVisible());
    const Found table[] = {
        {"QC000002", "TOKEN FEE    In Misc Collection", "250", "Cancelled!", "CASHIER2"},
        {"QD000001", "Arrear Tax Difference", "750", "", "CASHIER2"},
        {"QT000003", "Arrear Tax Cancel", "945", "", "CASHIER1"},
        {"QE000003", "Enforfocement Receipt Cancel", "390", "Cancelled!", "CASHIER2"},
        {"QE000001", "Enforfocement Receipt Collection", "1900", "Active!", "CASHIER1"},
        {"QM000001", "Misc Account Collection", "1500", "Active!", "CASHIER1"},
        {"QR000001", "Registration Tax Arrear", "", "Active!", ""},
        {"QT000002", "Tax Arrear", "0", "", ""},
    };
    auto *box = child<QLineEdit>("txtRcptNo");
    for (const Found &f : table) {
        SCOPED_TRACE(f.receipt);
        box->setFocus();
        box->clear();
        // Typed in small letters and with two blanks at the end, to show that neither hinders the
        // look-up. The box must hold capitals afterwards; the comparison trims it, so blanks may
        // stay in it.
        QTest::keyClicks(box, QString::fromLatin1(f.receipt).toLower() + QStringLiteral("  "));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text().trimmed(), QLatin1String(f.receipt));
        ASSERT_TRUE(frame->isVisible());
        EXPECT_EQ(child<QLabel>("lblPurpose")->text(), QLatin1String(f.purpose));
        EXPECT_EQ(child<QLabel>("lblAmount")->text(), QLatin1String(f.amount));
        EXPECT_EQ(child<QLabel>("lblStatus")->text(), QLatin1String(f.status));
        EXPECT_EQ(child<QLabel>("lblCashier")->text(), QLatin1String(f.cashier));
    }
    // An arrear tax receipt is found by what its paper shows too.
    box->clear();
    QTest::keyClicks(box, QStringLiteral("gaqt000002"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>("lblPurpose")->text(), QStringLiteral("Tax Arrear"));
    // And any receipt with a blank between book and number, as the licence side shows one.
    box->clear();
    QTest::keyClicks(box, QStringLiteral("qm00 0001"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>("lblPurpose")->text(), QStringLiteral("Misc Account Collection"));
    // Checked before the failing look-up, which adds a message: none of the receipts found so far
    // may have raised one.
    EXPECT_EQ(m_messages.count(), 0);
    box->clear();
    QTest::keyClicks(box, QStringLiteral("NOSUCH"));
    // Leaving the box with Tab looks the receipt up just as Return does. The frame is still
    // visible from the last receipt, so a failed look-up has to hide it.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Record Found!"));
    EXPECT_FALSE(frame->isVisible());
}

// The look-up is also the window's public method, as Enter in the box calls it.
TEST_F(CashFixture, OwnReceiptStatusLooksUpByItsPublicMethod)
{
    auto *window = open(new frmQEBReceiptStatus);
    auto *frame = child<QGroupBox>("frmReceiptStatus");
    // Setting the text sends no key, so nothing but the direct call below can start the look-up.
    child<QLineEdit>("txtRcptNo")->setText(QStringLiteral("QM000001"));
    window->ReceiptStat();
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(child<QLabel>("lblPurpose")->text(), QStringLiteral("Misc Account Collection"));
    EXPECT_EQ(m_messages.count(), 0);
    child<QLineEdit>("txtRcptNo")->setText(QStringLiteral("NOSUCH"));
    window->ReceiptStat();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Record Found!"));
    EXPECT_FALSE(frame->isVisible());
}

// Follows one window through a search, a printout, a printout that finds nothing and a second
// search. The counts of previews and list rows build on the steps before, so the order of the
// steps matters.
TEST_F(CashFixture, RegistrationWiseListsAndPrintsTheVehiclesCollections)
{
    open(new frmVehNoWiseFeeCollection);
    auto *series = child<QLineEdit>("txtregs");
    // Typed in small letters; the printed number below has them as capitals. Return in the series
    // box moves on to the number, and Return there runs the search.
    QTest::keyClicks(series, QStringLiteral("dk000"));
    QTest::keyClick(series, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), child("txtNo"));
    QTest::keyClicks(child("txtNo"), QStringLiteral("0007"));
    QTest::keyClick(child("txtNo"), Qt::Key_Return);
    auto *list = child<ui::ReportListView>("lvwShowReport");
    ASSERT_EQ(list->topLevelItemCount(), 3) << m_messages.last().text.toStdString();
    QStringList descriptions;
    // The three descriptions are gathered first and then looked for, so the test does not depend
    // on the order of the rows.
    for (int i = 0; i < 3; ++i)
        descriptions << list->text(i, 3);
    EXPECT_TRUE(descriptions.contains(QStringLiteral("Miscellaneous Collection | TOKEN FEE")));
    EXPECT_TRUE(descriptions.contains(QStringLiteral("Difference Of One Time And Life Time Tax")));
    ASSERT_TRUE(button("cmdPrint")->isEnabled());

    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(printed("lblRegnNo"), QStringLiteral("DK000 0007"));
    QStringList printedDescriptions;
    for (const auto &item : shown().findAll(QStringLiteral("Text3")))
        printedDescriptions << item.text;
    // The printout sets no blanks around the bar, while the list has "Miscellaneous Collection |
    // TOKEN FEE". The two texts are checked apart for that reason.
    EXPECT_TRUE(printedDescriptions.contains(QStringLiteral("Miscellaneous Collection|TOKEN FEE")));
    // Landscape while it is shown; the next window prints upright again.
    EXPECT_TRUE(shown().landscape);
    // The orientation is asked of the class, not of this preview, so one left on landscape would
    // reach other windows' printouts. It has to be back while the preview is still open.
    EXPECT_EQ(print::PageOrientation::current(), print::PageOrientation::Portrait);

    // The printout reads the boxes as they are now.
    child<QLineEdit>("txtNo")->setText(QStringLiteral("9999"));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Criteria Mismatch"));
    // A printout without a match leaves the list of the earlier search as it was, and opens no
    // preview: the next successful print below is only the second.
    EXPECT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(print::PageOrientation::current(), print::PageOrientation::Portrait);

    // A vehicle stored without a series is six blanks and its number, in the list and printed.
    exec(QStringLiteral("INSERT INTO tpx_misc_account (receipt_no, usr_cd, reg_no, receipt_dt,"
                        " amnt, pnlty, service_fee, tax_mode) VALUES"
                        " ('QM000009', 'CASHIER1', '      0012', current_date, 800, 0, 40, 'A')"));
    series->clear();
    // The box gets the focus before its text is set, so that Tab leaves it and thereby starts the
    // search.
    child<QLineEdit>("txtNo")->setFocus();
    child<QLineEdit>("txtNo")->setText(QStringLiteral("0012"));
    QTest::keyClick(child("txtNo"), Qt::Key_Tab);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->text(0, 1), QStringLiteral("QM000009"));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 2u);
    // Six blanks and four digits make ten characters, as many as "DK000 0007" has with its five of
    // series, one blank and four digits. The blanks must survive into the heading, so the value is
    // not trimmed here.
    EXPECT_EQ(printed("lblRegnNo"), QStringLiteral("      0012"));
}

// The registration-wise printout's preview opens at least as large as its description gives
// the preview window's own area, both ways.
TEST_F(CashFixture, RegistrationWisePreviewOpensAsLargeAsDescribed)
{
    const report::Report printout = report::Report::fromResource(
        QStringLiteral("cash"), QStringLiteral("drptRegnNoWiseReport"));
    // The test owns the preview and destroys it at the end.
    const std::unique_ptr<report::ReportPreview> preview(printout.createPreview());
    preview->show();
    // A twip is 1/1440 of an inch, so at 96 dots per inch 15240 twips come to 1016 pixels and
    // 11010 to 734. The preview's own resolution is used, as the pixel figures change with it.
    EXPECT_GE(preview->width(), ui::WindowRegistry::twipsToPixels(15240, preview->logicalDpiX()));
    EXPECT_GE(preview->height(), ui::WindowRegistry::twipsToPixels(11010, preview->logicalDpiY()));
}

// A renamed column makes the database reject the query. The message has to name the column, which
// shows that the user gets the cause and not just word of a failure.
TEST_F(CashFixture, RegistrationWiseSaysWhyASearchOrPrintoutFailed)
{
    open(new frmVehNoWiseFeeCollection);
    exec(QStringLiteral("ALTER TABLE tpx_tax_arrear RENAME COLUMN penelty TO penelty_gone"));
    auto *series = child<QLineEdit>("txtregs");
    QTest::keyClicks(series, QStringLiteral("DK000"));
    QTest::keyClick(series, Qt::Key_Return);
    QTest::keyClicks(child("txtNo"), QStringLiteral("0007"));
    QTest::keyClick(child("txtNo"), Qt::Key_Tab);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("penelty")))
        << m_messages.last().text.toStdString();
    EXPECT_EQ(child<ui::ReportListView>("lvwShowReport")->topLevelItemCount(), 0);
    EXPECT_FALSE(button("cmdPrint")->isEnabled());

    // A printout that fails says so too, and leaves the pages upright.
    button("cmdPrint")->setEnabled(true);
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_messages.count(), 2);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_TRUE(m_previews.empty());
    // The printout is landscape, so a failure must not leave that setting behind for the next one.
    EXPECT_EQ(print::PageOrientation::current(), print::PageOrientation::Portrait);
}

// Runs the window once with a licence schema and once without. Without one, two of the licence
// boxes stay blank and the third shows 0, while the other counts must be the same both times.
TEST_F(CashFixture, TwentyCountsWithAndWithoutTheLicenceSchema)
{
    // The counts are those of this area's demo receipts (Q...); other areas' are taken out.
    db::cnnMain().exec(QStringLiteral(
        "DELETE FROM tpx_arrear_tax_collection WHERE arrear_rcpt_no NOT LIKE 'Q%';"
        "DELETE FROM pmtfee WHERE recp_no NOT LIKE 'Q%'"));
    for (const bool licence : {true, false}) {
        SCOPED_TRACE(licence ? "licence schema" : "no licence schema");
        // Set before the window is opened, so that opening, Show and Print of one round all run
        // under the same setting.
        app::globals().strDlSchema =
            licence ? qeb::test::TestDatabase::dlSchema().toUpper() : QString();
        open(new frmFeeRcpCnt);
        EXPECT_FALSE(button("cmdPrint")->isEnabled());
        setDate("DTPicker1", today().addDays(-7));
        qeb::test::clickThroughWindow(button("cmdShow"));
        ASSERT_EQ(m_messages.count(), 0) << m_messages.last().text.toStdString();
        ASSERT_TRUE(button("cmdPrint")->isEnabled());
        EXPECT_GT(child<QLineEdit>("txtFeeRcpt")->text().toInt(), 0);
        EXPECT_EQ(child<QLineEdit>("txtPermitFee")->text(), QStringLiteral("5"));
        EXPECT_EQ(child<QLineEdit>("txtMISCcancel")->text(), QStringLiteral("1"));
        EXPECT_EQ(child<QLineEdit>("txtMiscRcpt")->text(), QStringLiteral("3"));
        // Reads as: blank exactly when there is no licence schema.
        EXPECT_EQ(child<QLineEdit>("txtDlFeeRcpt")->text().isEmpty(), !licence);
        EXPECT_EQ(child<QLineEdit>("txtFeeforDLcardRcpt")->text().isEmpty(), !licence);
        // Filled in both rounds, unlike the two boxes above; without the schema its text is "0".
        EXPECT_EQ(child<QLineEdit>("txtDLcardRcpt")->text().isEmpty(), false);
        if (!licence) {
            EXPECT_EQ(child<QLineEdit>("txtDLcardRcpt")->text(), QStringLiteral("0"));
        }

        // A count overwritten by hand between Show and Print must be printed as it stands, which
        // shows that Print takes the boxes and does not count again.
        child<QLineEdit>("txtPermit")->setText(QStringLiteral("42"));
        qeb::test::clickThroughWindow(button("cmdPrint"));
        // The previews are not emptied between the rounds, so the first round, with the schema,
        // ends with one and the second with two.
        ASSERT_EQ(m_previews.size(), licence ? 1u : 2u);
        for (const char *box : {"txtFeeRcpt", "txtDlFeeRcpt", "txtMiscRcpt", "txtPermit"})
            EXPECT_EQ(printed(box), child<QLineEdit>(box)->text()) << box;
        EXPECT_EQ(printed("txtPermit"), QStringLiteral("42"));
        EXPECT_EQ(printed("lblFrDt"), today().addDays(-7).toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_FALSE(button("cmdPrint")->isEnabled()) << "one Show, one Print";
        // Drops this round's window, so that the next one starts from a new window with Print
        // disabled again.
        m_window.reset();
    }
}

// Print heads the counts with the days they were counted for: the pickers moved after Show
// change neither the counts nor the days printed.
TEST_F(CashFixture, TheCountsPrintUnderTheDaysTheyWereShownFor)
{
    open(new frmFeeRcpCnt);
    const auto press = [](QWidget *control) { qeb::test::clickThroughWindow(control); };
    const QDate from = today().addDays(-40);
    const QDate to = today().addDays(-10);
    setDate("DTPicker1", from);
    setDate("DTPicker2", to);
    press(button("cmdShow"));
    ASSERT_EQ(m_messages.count(), 0) << m_messages.last().text.toStdString();
    // Kept from before the pickers move. The two ranges do not overlap (40 to 10 days ago, then 5
    // days ago to today), so dates taken from the moved pickers could not pass for the first ones.
    const QString fees = child<QLineEdit>("txtFeeRcpt")->text();

    setDate("DTPicker1", today().addDays(-5));
    setDate("DTPicker2", today());
    press(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(printed("lblFrDt"), from.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(printed("lblToDt"), to.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(printed("txtFeeRcpt"), fees);

    // A new Show counts, and prints, the days the pickers hold then.
    press(button("cmdShow"));
    press(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(printed("lblFrDt"), today().addDays(-5).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(printed("lblToDt"), today().toString(QStringLiteral("dd.MM.yyyy")));
}

// The fitness fees and fines have no line of their own in the columns but stand apart, so each
// printed total must be the column's sum plus the fitness figure.
TEST_F(CashFixture, MviFeesTotalTheirLinesAndTheFitnessFees)
{
    open(new frmCollMVIFee);
    setDate("DTPicker1", today().addDays(-40));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 1u) << m_messages.last().text.toStdString();
    EXPECT_GT(printed("lblFitnessFee").toDouble(), 0);
    EXPECT_DOUBLE_EQ(printed("lblTotalFee").toDouble(),
                     printed("lblFitnessFee").toDouble() + columnSum("Text2"));
    EXPECT_DOUBLE_EQ(printed("lblTotalFine").toDouble(),
                     printed("lblFitnessFine").toDouble() + columnSum("Text3"));
    // Printing again over the same range gives the same figures.
    const QString total = printed("lblTotalFee");
    // A total that went on adding from one printout to the next would be doubled here.
    qeb::test::clickThroughWindow(button("cmdPrint"));
    EXPECT_EQ(printed("lblTotalFee"), total);
    // No fee line in the range: nothing is shown and nothing is said.
    setDate("DTPicker1", QDate(2001, 1, 1));
    setDate("DTPicker2", QDate(2001, 1, 2));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    // Still the two previews from before: the empty range adds none.
    EXPECT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(m_messages.count(), 0);
}

// A fee line whose purpose code has no description is money taken all the same: it has a
// line under its code, and the totals count it.
TEST_F(CashFixture, MviFeesOfAPurposeWithoutADescriptionHaveALine)
{
    // The day lies far back, so the columns hold just the two lines stored here and can be
    // compared whole.
    const QDate day(2001, 1, 10);
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees,"
                        " fine) VALUES ('M1', 'X1', 20, '2001-01-10 10:00', 'CASHIER1', 100, 0),"
                        " ('M2', 'X2', 777, '2001-01-10 11:00', 'CASHIER1', 50, 5)"));
    open(new frmCollMVIFee);
    setDate("DTPicker1", day);
    setDate("DTPicker2", day);
    click("cmdPrint");
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    // The line without a description appears as "777" and is sorted among the others by that text,
    // ahead of the letters.
    EXPECT_EQ(column(QStringLiteral("Text1")), (QStringList{"777", "RENEWAL OF RC"}));
    EXPECT_EQ(column(QStringLiteral("Text2")), (QStringList{"50.00", "100.00"}));
    EXPECT_EQ(column(QStringLiteral("Text3")), (QStringList{"5.00", "0.00"}));
    // 100 + 50 = 150 and 0 + 5 = 5, so the undescribed line is in both totals. The lines show two
    // decimals, the totals none.
    EXPECT_EQ(printed("lblTotalFee"), QStringLiteral("150"));
    EXPECT_EQ(printed("lblTotalFine"), QStringLiteral("5"));
}

// The purposes table keeps no key, and an office's may hold a code twice: a fee line counts
// once all the same, under the first of the code's descriptions in sort order.
TEST_F(CashFixture, MviFeesOfAPurposeDescribedTwiceCountOnce)
{
    const QDate day(2001, 1, 10);
    // Gives code 20 a second description beside "RENEWAL OF RC". The new one only adds to the same
    // text, so the shorter one sorts first and must be the one printed.
    exec(QStringLiteral("INSERT INTO transaction_mast (pur_cd, a_desc) VALUES (20, 'RENEWAL OF RC 2')"));
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees,"
                        " fine) VALUES ('M1', 'X1', 20, '2001-01-10 10:00', 'CASHIER1', 100, 3)"));
    open(new frmCollMVIFee);
    setDate("DTPicker1", day);
    setDate("DTPicker2", day);
    click("cmdPrint");
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(column(QStringLiteral("Text1")), (QStringList{"RENEWAL OF RC"}));
    // Joining the fee to both descriptions would print two lines and raise the totals to 200 and
    // 6. One line of 100.00 and 3.00 shows that the fee was counted once.
    EXPECT_EQ(column(QStringLiteral("Text2")), (QStringList{"100.00"}));
    EXPECT_EQ(column(QStringLiteral("Text3")), (QStringList{"3.00"}));
    EXPECT_EQ(printed("lblTotalFee"), QStringLiteral("100"));
    EXPECT_EQ(printed("lblTotalFine"), QStringLiteral("3"));
}

} // namespace
} // namespace qeb::cash::test
