// SPDX-License-Identifier: LicenseRef-QEB
// The licence cashiers' receipt books: allotment, surrender, both windows.
#include "tests/desks/dlcard/DlCardFixture.h"

#include "app/ReceiptBookService.h"
#include "desks/dlcard/DlCardOnlyGateway.h"
#include "desks/dlcard/DlReceiptBookGateway.h"
#include "desks/dlcard/frmDLReceiptMaster.h"
#include "desks/dlcard/frmReceiptMasterPelorin.h"
#include "desks/dlcard/frmReceiptSkipPelorin.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ReportListView.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WidgetHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <atomic>
#include <optional>

namespace qeb::dlcard::test {
namespace {

using Gateway = DlReceiptBookGateway;
using Result = Gateway::Result;

class ReceiptBooks : public DlCardFixture
{
protected:
    Gateway books(Gateway::Mode mode = Gateway::Mode::Desk)
    {
        return Gateway(db::cnnMain(), QStringLiteral("pelorin"), mode);
    }
    Result allot(const char *user, const char *book, const char *start, const char *end,
                 Gateway::Mode mode = Gateway::Mode::Desk)
    {
        return books(mode).allot({QString::fromLatin1(user), QString::fromLatin1(book),
                                  QString::fromLatin1(start), QString::fromLatin1(end),
                                  QString::fromLatin1(start)},
                                 QStringLiteral("ADMIN"));
    }
    /// STATUS and END_NO of the book @p slno, joined.
    QString statusAndEnd(int slno)
    {
        return scalar(QStringLiteral("SELECT status || end_no FROM"
                                     " pelorin.tpx_carduserreceipt_pelorin WHERE slno = ?"),
                      {slno})
            .toString();
    }
    int bookCount()
    {
        return scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_carduserreceipt_pelorin"))
            .toInt();
    }
};

TEST_F(ReceiptBooks, AllotmentStoresNumbersWithoutLeadingZeros)
{
    EXPECT_EQ(allot("CASHIER2", "B7", "042", "0100"), Result::Allotted);
    db::Recordset row = query(QStringLiteral("SELECT * FROM pelorin.tpx_carduserreceipt_pelorin"
                                             " WHERE usr = 'CASHIER2'"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.integer(QStringLiteral("slno")), 2);
    EXPECT_EQ(row.text(QStringLiteral("start_no")), QStringLiteral("42"));
    EXPECT_EQ(row.text(QStringLiteral("end_no")), QStringLiteral("100"));
    EXPECT_EQ(row.text(QStringLiteral("current_no")), QStringLiteral("042"));
    EXPECT_EQ(row.text(QStringLiteral("status")), QStringLiteral("R"));
    EXPECT_EQ(row.text(QStringLiteral("user_id")), QStringLiteral("ADMIN"));
    EXPECT_EQ(row.date(QStringLiteral("issue_dt")), db::cnnMain().serverToday());
}

TEST_F(ReceiptBooks, FirstRowOfAnEmptyTableGetsSerialOne)
{
    exec(QStringLiteral("DELETE FROM pelorin.tpx_carduserreceipt_pelorin"));
    EXPECT_EQ(allot("CASHIER2", "B7", "1", "1"), Result::AllottedFirst);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT slno FROM pelorin.tpx_carduserreceipt_pelorin")).toInt(), 1);
}

struct RangeCase
{
    const char *name;
    const char *user;
    const char *book;
    const char *start;
    const char *end;
    Result expected;
    const char *current = nullptr; ///< the start when not given
};

class RangeCheck : public ReceiptBooks, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(RangeCheck, RefusesEveryOverlapAndEveryReceiptTextOfAnotherBook)
{
    // Book A1 1..100 runs for CASHIER1 (fixture); add a closed A2 101..200.
    exec(QStringLiteral("INSERT INTO pelorin.tpx_carduserreceipt_pelorin (slno, usr, book_no,"
                        " status, current_no, start_no, end_no) VALUES (2, 'ADMIN', 'A2', 'C',"
                        " '200', '101', '200')"));
    const RangeCase &c = GetParam();
    EXPECT_EQ(books().allot({QString::fromUtf8(c.user), QString::fromUtf8(c.book),
                             QString::fromUtf8(c.start), QString::fromUtf8(c.end),
                             QString::fromUtf8(c.current ? c.current : c.start)},
                            QStringLiteral("ADMIN")),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Allotment, RangeCheck,
    ::testing::Values(RangeCase{"BlankUser", "", "A3", "1", "2", Result::BlankUser},
                      RangeCase{"BlankBook", "CASHIER2", " ", "1", "2", Result::BlankBook},
                      RangeCase{"BlankStart", "CASHIER2", "A3", "", "2", Result::BlankStart},
                      RangeCase{"BlankEnd", "CASHIER2", "A3", "1", "", Result::BlankEnd},
                      RangeCase{"StartAfterEnd", "CASHIER2", "A3", "9", "8",
                                Result::StartAfterEnd},
                      // The boxes take digits alone: any other number is refused as a blank
                      // box.
                      RangeCase{"StartNotDigits", "CASHIER2", "A3", "1A", "2", Result::BlankStart},
                      RangeCase{"StartSigned", "CASHIER2", "A3", "+1", "2", Result::BlankStart},
                      RangeCase{"EndWithAPoint", "CASHIER2", "A3", "1", "2.0", Result::BlankEnd},
                      RangeCase{"EndNegative", "CASHIER2", "A3", "1", "-2", Result::BlankEnd},
                      RangeCase{"EndBeyondAnyNumber", "CASHIER2", "A3", "1",
                                "99999999999999999999", Result::BlankEnd},
                      RangeCase{"CurrentNotDigits", "CASHIER2", "A3", "1", "9",
                                Result::BlankCurrent, "1X"},
                      RangeCase{"CurrentInOtherDigits", "CASHIER2", "A3", "1", "9",
                                Result::BlankCurrent, "\xef\xbc\x91"},
                      RangeCase{"RunningBook", "CASHIER1", "A3", "1", "9", Result::RunningBook},
                      // The master's own refusals come before that of a current number below
                      // the start.
                      RangeCase{"CurrentBelowStart", "CASHIER2", "A3", "5", "9",
                                Result::CurrentBelowStart, "4"},
                      RangeCase{"StartAfterEndBeforeCurrentBelowStart", "CASHIER2", "A3", "9",
                                "8", Result::StartAfterEnd, "4"},
                      RangeCase{"RunningBookBeforeCurrentBelowStart", "CASHIER1", "A3", "5", "9",
                                Result::RunningBook, "4"},
                      RangeCase{"StartInsideBeforeCurrentBelowStart", "CASHIER2", "A2", "150",
                                "250", Result::StartIssued, "120"},
                      RangeCase{"EndInside", "CASHIER2", "A2", "50", "101",
                                Result::EndIssued},
                      RangeCase{"StartInside", "CASHIER2", "A2", "150", "250",
                                Result::StartIssued},
                      RangeCase{"Encloses", "CASHIER2", "A2", "50", "300", Result::RangeIssued},
                      RangeCase{"Beyond", "CASHIER2", "A2", "201", "300", Result::Allotted},
                      // A book may have given any number below its current one, since its row
                      // does not keep where it started: a range below A2's is refused, and so
                      // is A20, whose A2001..A2099 A2 may have given.
                      RangeCase{"Below", "CASHIER2", "A2", "1", "50", Result::RangeIssued},
                      RangeCase{"LongerBookBelowTheStart", "CASHIER2", "A20", "1", "99",
                                Result::ReceiptTextsCollide},
                      RangeCase{"OtherBook", "CASHIER2", "A3", "101", "200", Result::Allotted},
                      RangeCase{"OneReceipt", "CASHIER2", "A3", "7", "7", Result::Allotted},
                      // A1 gives A1001..A1100: "A" 1000..2000 would give A1042 a second
                      // time, and so would "A10" 01..50.
                      RangeCase{"ShorterBookCollides", "CASHIER2", "A", "1000", "2000",
                                Result::ReceiptTextsCollide},
                      RangeCase{"LongerBookCollides", "CASHIER2", "A10", "01", "50",
                                Result::ReceiptTextsCollide},
                      RangeCase{"ShorterBookApart", "CASHIER2", "A", "1", "9", Result::Allotted},
                      RangeCase{"LongerBookApart", "CASHIER2", "A10", "1", "9",
                                Result::Allotted}),
    [](const auto &info) { return std::string(info.param.name); });

// The end number becomes the current one, in the width of the book's texts (1..100: 057).
TEST_F(ReceiptBooks, SurrenderClosesAtTheCurrentNumber)
{
    exec(QStringLiteral("UPDATE pelorin.tpx_carduserreceipt_pelorin SET current_no = '57'"));
    EXPECT_TRUE(books().surrender(1));
    db::Recordset row = query(QStringLiteral("SELECT * FROM pelorin.tpx_carduserreceipt_pelorin"));
    EXPECT_EQ(row.text(QStringLiteral("status")), QStringLiteral("C"));
    EXPECT_EQ(row.text(QStringLiteral("end_no")), QStringLiteral("057"));
    EXPECT_EQ(row.text(QStringLiteral("current_no")), QStringLiteral("57"));
    EXPECT_FALSE(books().surrender(99));
    EXPECT_FALSE(books(Gateway::Mode::LicenceOnly).surrender(99));
}

// A book used up at 99 and surrendered stores END_NO 100: its texts keep their two digits for
// the check, so no later book gives A101..A199 again.
TEST_F(ReceiptBooks, UsedUpBookSurrenderedKeepsTheWidthOfItsTexts)
{
    exec(QStringLiteral("DELETE FROM pelorin.tpx_carduserreceipt_pelorin"));
    ASSERT_EQ(allot("CASHIER1", "A1", "1", "99"), Result::AllottedFirst);
    app::ReceiptBookRules deskRules;
    deskRules.schema = QStringLiteral("pelorin");
    deskRules.table = QStringLiteral("TPX_CARDUSERRECEIPT_PELORIN");
    deskRules.closing = app::ReceiptBookRules::Closing::Never;
    app::ReceiptBookService desk(db::cnnMain(), deskRules);
    QStringList given;
    for (;;) {
        db::Transaction tx(db::cnnMain());
        const std::optional<app::IssuedReceipt> issued = desk.take(QStringLiteral("CASHIER1"));
        if (!issued)
            break;
        given << issued->receiptNo();
        tx.commit();
    }
    ASSERT_EQ(given.size(), 99);
    EXPECT_EQ(given.first(), QStringLiteral("A101"));
    EXPECT_EQ(given.last(), QStringLiteral("A199"));
    EXPECT_TRUE(books().surrender(1));
    EXPECT_EQ(statusAndEnd(1), QStringLiteral("C100"));

    EXPECT_EQ(allot("CASHIER2", "A10", "1", "9"), Result::ReceiptTextsCollide);
    EXPECT_EQ(allot("CASHIER2", "A", "100", "199"), Result::ReceiptTextsCollide);
    EXPECT_EQ(allot("CASHIER2", "A1", "50", "60"), Result::StartIssued);
    EXPECT_EQ(allot("CASHIER2", "A2", "1", "9"), Result::Allotted);
    EXPECT_EQ(bookCount(), 2);
}

// A book kept with its current number below its start (as an older master allotted it): the
// licence-only desk gives A1030 and A1031, and the master then refuses A10 30..31, which would
// give those texts again, while the book runs and after its surrender; so too a range of A1
// below its start.
TEST_F(ReceiptBooks, NumbersGivenBelowTheStartStayTheBooks)
{
    exec(QStringLiteral("UPDATE pelorin.tpx_carduserreceipt_pelorin SET start_no = '101',"
                        " end_no = '150', current_no = '030' WHERE slno = 1"));
    DlCardOnlyGateway desk(db::cnnMain(), QStringLiteral("pelorin"));
    QStringList given;
    for (const char *application : {"5005", "5010"}) {
        const auto fee = desk.takeFee(QString::fromLatin1(application), QStringLiteral("60"),
                                      QStringLiteral("CASHIER1"));
        ASSERT_TRUE(fee);
        given << fee->receiptNo;
    }
    EXPECT_EQ(given, (QStringList{"A1030", "A1031"}));
    EXPECT_EQ(allot("CASHIER2", "A10", "30", "31"), Result::ReceiptTextsCollide);
    EXPECT_EQ(allot("CASHIER2", "A1", "20", "40"), Result::RangeIssued);
    EXPECT_TRUE(books().surrender(1));
    EXPECT_EQ(statusAndEnd(1), QStringLiteral("C032"));
    EXPECT_EQ(allot("CASHIER2", "A10", "30", "31"), Result::ReceiptTextsCollide);
    EXPECT_EQ(allot("CASHIER2", "A1", "20", "40"), Result::RangeIssued);
    EXPECT_EQ(bookCount(), 1);
    // Above every number the book holds or reached, its book number is free again.
    EXPECT_EQ(allot("CASHIER2", "A1", "151", "200"), Result::Allotted);
}

// A surrendered book gave nothing from its current number on, whichever master surrendered it
// (the licence-only one keeps its end, the desk's makes the end its current number): either
// master allots that rest again, but not a number the book gave.
TEST_F(ReceiptBooks, TheRestOfASurrenderedBookIsAllottedAgain)
{
    using Mode = Gateway::Mode;
    const struct
    {
        const char *name;
        Mode surrenderedAt;
        Mode allottedAt;
        const char *start; ///< of A1 ..100 for a cashier of the master
        Result expected;
    } cases[] = {
        {"surrendered at the licence-only master, the rest allotted there", Mode::LicenceOnly, Mode::LicenceOnly, "42",
         Result::Allotted},
        {"surrendered at the licence-only master, the rest allotted at the desk's", Mode::LicenceOnly, Mode::Desk, "42",
         Result::Allotted},
        {"surrendered at the desk's master, the rest allotted there", Mode::Desk, Mode::Desk, "42", Result::Allotted},
        {"surrendered at the desk's master, the rest allotted at the licence-only one", Mode::Desk, Mode::LicenceOnly,
         "42", Result::Allotted},
        {"surrendered at the licence-only master, a number it gave", Mode::LicenceOnly, Mode::LicenceOnly, "41",
         Result::StartIssued},
        {"surrendered at the desk's master, a number it gave", Mode::Desk, Mode::Desk, "41", Result::StartIssued},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's A1 1..100 of CASHIER1 at 42, written back in its width.
        exec(QStringLiteral("DELETE FROM pelorin.tpx_carduserreceipt_pelorin WHERE slno <> 1"));
        exec(QStringLiteral("UPDATE pelorin.tpx_carduserreceipt_pelorin SET status = 'R', end_no = '100',"
                            " current_no = '042'"));
        ASSERT_TRUE(books(c.surrenderedAt).surrender(1));
        const QString cashier = c.allottedAt == Mode::Desk ? QStringLiteral("CASHIER2") : QStringLiteral("MANJU NATH");
        EXPECT_EQ(books(c.allottedAt)
                      .allot({cashier, QStringLiteral("A1"), QString::fromLatin1(c.start), QStringLiteral("100"),
                              QString::fromLatin1(c.start)},
                             QStringLiteral("ADMIN")),
                  c.expected);
    }
}

// A surrender keeps the width of the book's texts, also when its current number was stored
// without zeros (the master stores a first number so, an older desk every number): a later
// book is weighed against the texts the book gave (A1001..A1041 in three digits), not against
// those of a narrower book (A101..A141), which refused books that repeat none of its texts
// and let through one that repeats them all.
TEST_F(ReceiptBooks, ASurrenderedBookKeepsTheWidthOfItsTexts)
{
    const struct
    {
        const char *name;
        const char *current; ///< of the fixture's A1 1..100 when it is surrendered
        const char *end;     ///< its END_NO after the surrender
        const char *book;    ///< then allotted to another cashier
        const char *start;
        const char *last;
        Result expected;
    } cases[] = {
        {"never drawn, a book its texts do not read into", "1", "001", "A", "1", "99", Result::Allotted},
        {"drawn to 42, a book its texts do not read into", "42", "042", "A10", "1", "9", Result::Allotted},
        {"drawn to 42, a book that repeats its texts", "42", "042", "A10", "1", "41", Result::ReceiptTextsCollide},
        {"drawn to 42, a book that reads past its texts", "42", "042", "A10", "42", "99", Result::Allotted},
        {"drawn to 42 written with zeros, a book that repeats its texts", "042", "042", "A10", "1", "41",
         Result::ReceiptTextsCollide},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM pelorin.tpx_carduserreceipt_pelorin WHERE slno <> 1"));
        exec(QStringLiteral("UPDATE pelorin.tpx_carduserreceipt_pelorin SET status = 'R', end_no = '100',"
                            " current_no = ?"),
             {QString::fromLatin1(c.current)});
        ASSERT_TRUE(books().surrender(1));
        EXPECT_EQ(statusAndEnd(1), QStringLiteral("C") + QString::fromLatin1(c.end));
        EXPECT_EQ(allot("CASHIER2", c.book, c.start, c.last), c.expected);
    }
}

TEST_F(ReceiptBooks, LicenceOnlyModeKeepsTypedNumbersAndNeedsARegisteredCashier)
{
    const auto mode = Gateway::Mode::LicenceOnly;
    const auto allotFrom = [this, mode](const char *book, const char *start, const char *end,
                                        const char *current) {
        return books(mode).allot({QStringLiteral("MANJU NATH"), QString::fromLatin1(book),
                                  QString::fromLatin1(start), QString::fromLatin1(end),
                                  QString::fromLatin1(current)},
                                 QStringLiteral("ADMIN"));
    };
    EXPECT_EQ(allot("DIPEN DUTTA", "L1", "050", "101", mode), Result::NotACashier);
    // The master's own refusals come before that of a current number below the start.
    EXPECT_EQ(books(mode).allot({QStringLiteral("DIPEN DUTTA"), QStringLiteral("L1"),
                                 QStringLiteral("050"), QStringLiteral("101"),
                                 QStringLiteral("020")},
                                QStringLiteral("ADMIN")),
              Result::NotACashier);
    // Any range is taken, but not a current number below the start, nor numbers another book
    // may have given.
    EXPECT_EQ(allotFrom("L1", "050", "101", "020"), Result::CurrentBelowStart);
    EXPECT_EQ(allot("MANJU NATH", "A", "1000", "2000", mode), Result::ReceiptTextsCollide);
    EXPECT_EQ(allotFrom("L1", "101", "050", "200"), Result::Allotted);
    db::Recordset row = query(QStringLiteral("SELECT * FROM pelorin.tpx_carduserreceipt_pelorin"
                                             " WHERE usr = 'MANJU NATH'"));
    EXPECT_EQ(row.text(QStringLiteral("start_no")), QStringLiteral("101"));
    EXPECT_EQ(row.text(QStringLiteral("end_no")), QStringLiteral("050"));
    EXPECT_EQ(row.text(QStringLiteral("current_no")), QStringLiteral("200"));
    EXPECT_EQ(allot("MANJU NATH", "L2", "1", "2", mode), Result::RunningBook);
    EXPECT_EQ(allotFrom("L2", "5", "9", "1"), Result::RunningBook);
    EXPECT_TRUE(books(mode).surrender(2));
    EXPECT_EQ(statusAndEnd(2), QStringLiteral("C050"));
    EXPECT_TRUE(books(mode).cashiers().contains(QStringLiteral("MANJU NATH")));
    EXPECT_TRUE(books().cashiers().contains(QStringLiteral("CASHIER2")));
}

TEST_F(ReceiptBooks, TwoAdministratorsAtOnceGiveOneCashierOneBook)
{
    constexpr int kAdmins = 4;
    std::atomic<int> allotted{0};
    atOnce(kAdmins, [&allotted](db::Connection &cnn, int a) {
        const Result result =
            Gateway(cnn, QStringLiteral("pelorin"), Gateway::Mode::Desk)
                .allot({QStringLiteral("CASHIER2"), QStringLiteral("B%1").arg(a),
                        QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("1")},
                       QStringLiteral("ADMIN"));
        if (result == Result::Allotted)
            ++allotted;
    });
    EXPECT_EQ(allotted.load(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(DISTINCT slno) = count(*) FROM"
                                    " pelorin.tpx_carduserreceipt_pelorin"))
                  .toBool(),
              true);
}

class ReceiptMasterWindow : public DlCardFixture
{
protected:
    template <typename Window>
    void open()
    {
        window = std::make_unique<Window>();
        ASSERT_TRUE(showActive(window.get()));
        list = child<ui::ReportListView>(window.get(), "LIST_VIEW_GRID");
        save = child<QPushButton>(window.get(), "cmdSave");
        user = child<QComboBox>(window.get(), "txtUsr");
        book = child<QLineEdit>(window.get(), "txtBookNo");
        start = child<QLineEdit>(window.get(), "txtstartNo");
        end = child<QLineEdit>(window.get(), "txtEndNo");
        current = child<QLineEdit>(window.get(), "txtCurNo");
    }
    void chooseAllotment()
    {
        qeb::test::clickThroughWindow(child<QRadioButton>(window.get(), "optAllotmentReceipt"));
    }
    void clickRow(int row, bool twice)
    {
        list->setCurrentItem(list->topLevelItem(row));
        emit list->itemClicked(list->topLevelItem(row), 0);
        if (twice)
            emit list->itemDoubleClicked(list->topLevelItem(row), 0);
    }

    void moveOverList()
    {
        const QPoint at(5, 5);
        QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
    }

    std::unique_ptr<ui::Form> window;
    ui::ReportListView *list = nullptr;
    QPushButton *save = nullptr;
    QComboBox *user = nullptr;
    QLineEdit *book = nullptr;
    QLineEdit *start = nullptr;
    QLineEdit *end = nullptr;
    QLineEdit *current = nullptr;
};

TEST_F(ReceiptMasterWindow, OpensOnTheSurrenderViewAndSurrendersARunningBook)
{
    open<frmDLReceiptMaster>();
    EXPECT_TRUE(child<QRadioButton>(window.get(), "optSurReceipt")->isChecked());
    EXPECT_FALSE(save->isVisible());
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->text(0, 0), QStringLiteral("1 "));
    EXPECT_EQ(list->text(0, 6), QStringLiteral("R"));
    // Moving the mouse over the list shows the tip of the selected running row.
    EXPECT_TRUE(list->toolTip().isEmpty());
    list->setCurrentItem(list->topLevelItem(0));
    moveOverList();
    EXPECT_EQ(list->toolTip(), QStringLiteral("Double Click to Surrender"));
    clickRow(0, true);
    EXPECT_EQ(list->toolTip(), QStringLiteral("Double Click to Surrender"));
    ASSERT_TRUE(save->isVisible());
    EXPECT_EQ(save->text(), QStringLiteral("Surrender"));
    qeb::test::clickThroughWindow(save);
    EXPECT_FALSE(save->isVisible());
    EXPECT_EQ(list->text(0, 6), QStringLiteral("C"));
    // The end number is the current 42 in the width of the book's texts.
    EXPECT_EQ(list->text(0, 4), QStringLiteral("042"));
    // The reloaded list has no row selected: no tip.
    moveOverList();
    EXPECT_TRUE(list->toolTip().isEmpty());
    // A closed row offers no surrender.
    clickRow(0, true);
    EXPECT_FALSE(save->isVisible());
    EXPECT_EQ(m_messages.count(), 0);
}

TEST_F(ReceiptMasterWindow, LayoutShowsEveryColumnAndKeepsTheOptionsCompact)
{
    open<frmDLReceiptMaster>();
    ASSERT_TRUE(list->isVisible());
    EXPECT_LE(list->header()->length(), list->viewport()->width());
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);

    // The option frame keeps its height when the allotment view replaces the list.
    auto *options = child<QGroupBox>(window.get(), "Frame1");
    const int height = options->height();
    chooseAllotment();
    QApplication::processEvents();
    window->layout()->activate();
    EXPECT_EQ(options->height(), height);
}

TEST_F(ReceiptMasterWindow, AllotsFromTheStartNumberAndRefusesARunningCashier)
{
    open<frmDLReceiptMaster>();
    chooseAllotment();
    EXPECT_EQ(save->text(), QStringLiteral("&Save"));
    EXPECT_TRUE(child<QGroupBox>(window.get(), "frameAllotment")->isVisible());
    user->setCurrentText(QStringLiteral("CASHIER2"));
    book->setFocus();
    QTest::keyClicks(book, QStringLiteral("b7"));
    EXPECT_EQ(book->text(), QStringLiteral("B7"));
    start->setFocus();
    QTest::keyClicks(start, QStringLiteral("0042"));
    QTest::keyClick(start, Qt::Key_Tab);
    EXPECT_EQ(current->text(), QStringLiteral("42"));
    EXPECT_FALSE(current->isEnabled());
    end->setText(QStringLiteral("100"));
    qeb::test::clickThroughWindow(save);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Receipts Has Been Alloted "));
    EXPECT_TRUE(book->text().isEmpty());
    EXPECT_EQ(user->currentText(), QStringLiteral("CASHIER2"));

    book->setText(QStringLiteral("B8"));
    start->setText(QStringLiteral("1"));
    end->setText(QStringLiteral("5"));
    current->setText(QStringLiteral("1"));
    qeb::test::clickThroughWindow(save);
    EXPECT_TRUE(m_messages.last().text.startsWith(QStringLiteral("Further Receipt Can not be")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_carduserreceipt_pelorin"))
                  .toInt(),
              2);
}

// The box takes four characters and the receipt numbers as many digits as are typed; BOOK_NO
// holds three: the database refuses the row, and the window shows its error (critical, "QEB")
// with nothing written.
TEST_F(ReceiptMasterWindow, ABookNumberLongerThanItsColumnIsRefusedByTheDatabase)
{
    open<frmDLReceiptMaster>();
    chooseAllotment();
    user->setCurrentText(QStringLiteral("CASHIER2"));
    book->setFocus();
    QTest::keyClicks(book, QStringLiteral("abcde"));
    EXPECT_EQ(book->text(), QStringLiteral("ABCD"));
    start->setFocus();
    QTest::keyClicks(start, QStringLiteral("123456789012"));
    EXPECT_EQ(start->text(), QStringLiteral("123456789012"));
    start->setText(QStringLiteral("1"));
    end->setText(QStringLiteral("5"));
    current->setText(QStringLiteral("1"));
    qeb::test::clickThroughWindow(save);
    ASSERT_GT(m_messages.count(), 0);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("too long")))
        << m_messages.last().text.toStdString();
    EXPECT_EQ(book->text(), QStringLiteral("ABCD"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_carduserreceipt_pelorin"))
                  .toInt(),
              1);
    // So is a receipt number of more digits than its column holds.
    book->setText(QStringLiteral("ABC"));
    end->setText(QStringLiteral("12345678901"));
    qeb::test::clickThroughWindow(save);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pelorin.tpx_carduserreceipt_pelorin"))
                  .toInt(),
              1);
    end->setText(QStringLiteral("5"));
    qeb::test::clickThroughWindow(save);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Receipts Has Been Alloted "));
}

TEST_F(ReceiptMasterWindow, LicenceOnlyWindowStartsAfreshAfterAllotment)
{
    open<frmReceiptMasterPelorin>();
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("USERNAME"));
    chooseAllotment();
    user->setCurrentText(QStringLiteral("MANJU NATH"));
    book->setText(QStringLiteral("L1"));
    start->setText(QStringLiteral("050"));
    end->setText(QStringLiteral("101"));
    current->setText(QStringLiteral("020"));
    qeb::test::clickThroughWindow(save);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Current No Can Not Be Less Than Start No!"));
    current->setText(QStringLiteral("060"));
    qeb::test::clickThroughWindow(save);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Receipts Has Been Alloted "));
    qeb::test::clickThroughWindow(child<QRadioButton>(window.get(), "optSurReceipt"));
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(user->currentIndex(), -1);
    EXPECT_FALSE(save->isVisible());
    // Any row offers "Surrender"; it sets only the status and the list stays.
    clickRow(1, true);
    EXPECT_EQ(save->text(), QStringLiteral("Surrender"));
    qeb::test::clickThroughWindow(save);
    EXPECT_EQ(scalar(QStringLiteral("SELECT status || end_no FROM"
                                    " pelorin.tpx_carduserreceipt_pelorin WHERE slno = 2"))
                  .toString(),
              QStringLiteral("C101"));
    EXPECT_EQ(list->text(1, 6), QStringLiteral("R"));
}

// Through the licence-only window: the running book surrendered at 42, its rest is allotted
// to another cashier.
TEST_F(ReceiptMasterWindow, LicenceOnlyWindowAllotsTheRestOfASurrenderedBook)
{
    exec(QStringLiteral("UPDATE pelorin.tpx_carduserreceipt_pelorin SET current_no = '042' WHERE slno = 1"));
    open<frmReceiptMasterPelorin>();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    const QModelIndex row = list->indexFromItem(list->topLevelItem(0));
    qeb::test::clickRowThroughWindow(list, row);
    qeb::test::doubleClickThroughWindow(list->viewport(), list->visualRect(row).center());
    ASSERT_EQ(save->text(), QStringLiteral("Surrender"));
    qeb::test::clickThroughWindow(save);
    ASSERT_EQ(scalar(QStringLiteral("SELECT status || end_no || '/' || current_no FROM"
                                    " pelorin.tpx_carduserreceipt_pelorin WHERE slno = 1"))
                  .toString(),
              QStringLiteral("C100/042"));

    chooseAllotment();
    user->setCurrentText(QStringLiteral("MANJU NATH"));
    for (auto [box, typed] : {std::pair{book, "a1"}, {start, "042"}, {end, "100"}, {current, "042"}}) {
        qeb::test::clickThroughWindow(box);
        QTest::keyClicks(box, QString::fromLatin1(typed));
    }
    EXPECT_EQ(book->text(), QStringLiteral("A1"));
    qeb::test::clickThroughWindow(save);
    ASSERT_GT(m_messages.count(), 0);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Receipts Has Been Alloted "));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(usr || ' ' || book_no || ' ' || start_no || '-' || end_no"
                                    " || ' ' || current_no || ' ' || status, ', ' ORDER BY slno)"
                                    " FROM pelorin.tpx_carduserreceipt_pelorin"))
                  .toString(),
              QStringLiteral("CASHIER1 A1 1-100 042 C, MANJU NATH A1 042-100 042 R"));
}

TEST_F(ReceiptMasterWindow, LicenceOnlySurrenderBeforeAnyClickChangesNothingSilently)
{
    // A running book under serial 0, which an empty serial must not reach.
    exec(QStringLiteral("INSERT INTO pelorin.tpx_carduserreceipt_pelorin (slno, usr, book_no,"
                        " status, current_no, start_no, end_no) VALUES (0, 'MANJU NATH', 'L0',"
                        " 'R', '1', '1', '9')"));
    open<frmReceiptMasterPelorin>();
    ASSERT_GE(list->topLevelItemCount(), 1);
    const QString books = QStringLiteral("SELECT string_agg(slno || status || end_no, ','"
                                         " ORDER BY slno) FROM pelorin.tpx_carduserreceipt_pelorin");
    const QString before = scalar(books).toString();
    // A row made current from the keyboard, then double-clicked: no row was clicked.
    list->setCurrentItem(list->topLevelItem(0));
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    ASSERT_EQ(save->text(), QStringLiteral("Surrender"));
    const qint64 statements = db::cnnMain().statementCount();
    qeb::test::clickThroughWindow(save);
    EXPECT_EQ(db::cnnMain().statementCount(), statements);
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(scalar(books).toString(), before);
    EXPECT_FALSE(save->isVisible());
}

// A surrender the database refuses: the card desk's master says nothing, as its reloaded list
// shows the book still running; the licence-only master, whose list stays as it was, shows
// the error.
TEST_F(ReceiptMasterWindow, FailedSurrenderIsToldOnlyWhereTheListDoesNotShowIt)
{
    m_db.adminExec("ALTER TABLE pelorin.tpx_carduserreceipt_pelorin ADD CONSTRAINT stays_running"
                   " CHECK (status <> 'C') NOT VALID");
    const QString status =
        QStringLiteral("SELECT status FROM pelorin.tpx_carduserreceipt_pelorin WHERE slno = 1");

    open<frmDLReceiptMaster>();
    clickRow(0, true);
    ASSERT_EQ(save->text(), QStringLiteral("Surrender"));
    qeb::test::clickThroughWindow(save);
    EXPECT_EQ(m_messages.count(), 0) << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(scalar(status).toString(), QStringLiteral("R"));
    EXPECT_EQ(list->text(0, 6), QStringLiteral("R"));
    EXPECT_FALSE(save->isVisible());

    open<frmReceiptMasterPelorin>();
    clickRow(0, true);
    ASSERT_EQ(save->text(), QStringLiteral("Surrender"));
    qeb::test::clickThroughWindow(save);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("stays_running")))
        << m_messages.last().text.toStdString();
    EXPECT_EQ(scalar(status).toString(), QStringLiteral("R"));
}

TEST_F(ReceiptMasterWindow, LicenceOnlySkipWindowChangesNothing)
{
    frmReceiptSkipPelorin skip;
    ASSERT_TRUE(showActive(&skip));
    const qint64 before = db::cnnMain().statementCount();
    qeb::test::clickThroughWindow(child<QPushButton>(&skip, "cmdIncr"));
    EXPECT_EQ(db::cnnMain().statementCount(), before);
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_TRUE(child<QLineEdit>(&skip, "txtCurrent")->text().isEmpty());
    qeb::test::clickThroughWindow(child<QPushButton>(&skip, "cmdexit"));
    EXPECT_FALSE(skip.isVisible());
}

} // namespace
} // namespace qeb::dlcard::test
