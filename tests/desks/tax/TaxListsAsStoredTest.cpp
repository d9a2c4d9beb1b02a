// SPDX-License-Identifier: LicenseRef-QEB
// The day statements, the receipt check and the choice lists of the tax windows list their
// rows as the tables give them: rows stored out of number, date or name order stay so.
#include "tests/desks/tax/CollectionFixture.h"

#include "desks/tax/MiscAccountDayReport.h"
#include "desks/tax/MiscDayReport.h"
#include "desks/tax/TaxDayReport.h"
#include "desks/tax/frmConTaxRpt.h"
#include "desks/tax/frmMISCRcptChk.h"
#include "desks/tax/frmTaxModify.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WidgetHelpers.h"
#include "platform/ui/ReportListView.h"

#include <QComboBox>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <utility>

namespace qeb::tax::test {
namespace {

// Compares what the reports, the receipt list and the combo boxes show with a plain SELECT over
// the same rows, to prove that nothing sorts them on the way. A test stores rows in a mixed order,
// or uses data that already lies so, and reads the order back from the server. It first asserts
// that this order differs from the sorted one, since otherwise a listing that sorts would pass as
// well. Only then is the report printed or the window opened and compared. The day below has to
// agree with the DATE '2001-02-03' written in the SQL texts.
const QDate kDay(2001, 2, 3);

// Helpers for both sides of the comparison: the order the table gives, a sorted copy to hold
// against it, and the entries of a combo box.
class ListsAsStored : public CollectionFixture
{
protected:
    /// The first column of @p sql's rows, in the order the server gives them.
    QStringList stored(const QString &sql)
    {
        // The expected order is read from the server and not copied from the INSERT, because SQL
        // promises no order without ORDER BY.
        QStringList texts;
        const db::Recordset rows = query(sql);
        for (const db::Recordset::Row &row : rows.rows())
            texts << row.at(0).toString();
        return texts;
    }
    // Takes its list by value, so the caller's copy keeps the stored order for the comparison that
    // follows.
    static QStringList sorted(QStringList texts)
    {
        texts.sort();
        return texts;
    }
    // Starting at 1 skips a leading entry that comes from no table, such as "All Cashier". A start
    // past the end gives an empty list.
    static QStringList items(const QComboBox *box, int from = 0)
    {
        QStringList texts;
        for (int i = from; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
};

/// A day statement, the rows it lists and the column that prints their numbers.
struct NumberedDetail
{
    // Names the entry in failure messages, since all the statements run in one loop.
    const char *statement;
    const char *rows;   ///< three receipts of CASHIER1 on kDay, stored out of number order
    const char *stored; ///< their numbers as the table gives them
    // Builds the report on the connection it is given. The result may be empty, so the test checks
    // it before rendering.
    std::function<std::optional<report::Report>(db::Connection &)> print;
    // The element of the detail band that holds the number. It differs between reports: RECEIPT_NO
    // in most of these entries, ARREAR_RCPT_NO in the miscellaneous one.
    const char *receiptColumn;
};

TEST_F(ListsAsStored, DayStatementsNumberTheirReceiptsAsTheTableGivesThem)
{
    // Each entry stores its receipts in the order 3, 1, 2. Its query must choose the same rows as
    // the report does, or the two lists could differ for reasons other than order.
    const NumberedDetail statements[] = {
        {"arrear tax day",
         "INSERT INTO tpx_tax_arrear (reg_no, receipt_no, receipt_dt, amount, penelty,"
         " service_fee, usr_cd, switch) VALUES"
         " ('DZ01  0003', 'ZA000003', DATE '2001-02-03', 300, 0, 40, 'CASHIER1', 'P'),"
         " ('DZ01  0001', 'ZA000001', DATE '2001-02-03', 100, 0, 40, 'CASHIER1', 'P'),"
         " ('DZ01  0002', 'ZA000002', DATE '2001-02-03', 200, 0, 40, 'CASHIER1', 'P')",
         "SELECT receipt_no FROM tpx_tax_arrear WHERE usr_cd = 'CASHIER1'"
         " AND receipt_dt = DATE '2001-02-03'",
         [](db::Connection &c) {
             return TaxDayReport(c, QStringLiteral("CASHIER1"), kDay).build(QString(), true);
         },
         "RECEIPT_NO"},
        {"lifetime difference day",
         "INSERT INTO tpx_misc_account (reg_no, receipt_no, receipt_dt, amnt, pnlty,"
         " service_fee, usr_cd, tax_mode) VALUES"
         " ('DZ01  0013', 'ZL000013', DATE '2001-02-03', 1000, 0, 40, 'CASHIER1', 'L'),"
         " ('DZ01  0011', 'ZL000011', DATE '2001-02-03', 1000, 0, 40, 'CASHIER1', 'L'),"
         " ('DZ01  0012', 'ZL000012', DATE '2001-02-03', 1000, 0, 40, 'CASHIER1', 'L')",
         "SELECT receipt_no FROM tpx_misc_account WHERE usr_cd = 'CASHIER1'"
         " AND receipt_dt = DATE '2001-02-03' AND tax_mode = 'L'",
         [](db::Connection &c) {
             // A fixed time is passed, so the call does not depend on the clock of the test run.
             return MiscAccountDayReport(c, QStringLiteral("CASHIER1"), kDay, QStringLiteral("L"))
                 .lifetime(QString(), QDateTime(kDay, QTime(9, 0)));
         },
         "RECEIPT_NO"},
        {"additional arrear day",
         "INSERT INTO tpx_misc_account (reg_no, receipt_no, receipt_dt, amnt, pnlty,"
         " service_fee, usr_cd, tax_mode) VALUES"
         " ('DZ01  0023', 'ZD000023', DATE '2001-02-03', 765, 0, 40, 'CASHIER1', 'A'),"
         " ('DZ01  0021', 'ZD000021', DATE '2001-02-03', 765, 0, 40, 'CASHIER1', 'A'),"
         " ('DZ01  0022', 'ZD000022', DATE '2001-02-03', 765, 0, 40, 'CASHIER1', 'A')",
         "SELECT receipt_no FROM tpx_misc_account WHERE usr_cd = 'CASHIER1'"
         " AND receipt_dt = DATE '2001-02-03' AND tax_mode = 'A'",
         [](db::Connection &c) {
             // The L rows of the entry before are still in tpx_misc_account, for the same cashier
             // and day. Mode A, in the report and in the query alike, keeps them out of this list.
             return MiscAccountDayReport(c, QStringLiteral("CASHIER1"), kDay, QStringLiteral("A"))
                 .additional();
         },
         "RECEIPT_NO"},
        {"miscellaneous day",
         "INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_regn_no,"
         " arrear_user_cd, arrear_dt, head, arrear_amount) VALUES"
         " ('ZM000003', 'DZ01  0033', 'CASHIER1', DATE '2001-02-03', 'IDP', 250),"
         " ('ZM000001', 'DZ01  0031', 'CASHIER1', DATE '2001-02-03', 'Misc.', 100),"
         " ('ZM000002', 'DZ01  0032', 'CASHIER1', DATE '2001-02-03', 'Misc.', 60)",
         "SELECT arrear_rcpt_no FROM tpx_arrear_tax_collection WHERE arrear_user_cd = 'CASHIER1'"
         " AND arrear_dt = DATE '2001-02-03' AND cancel IS NULL",
         [](db::Connection &c) {
             // The inserted rows leave cancel at NULL, which is what the query beside this call
             // selects.
             return MiscDayReport(c, QStringLiteral("CASHIER1"), kDay).detail(QString());
         },
         "ARREAR_RCPT_NO"},
    };
    for (const NumberedDetail &s : statements) {
        SCOPED_TRACE(s.statement);
        exec(QString::fromLatin1(s.rows));
        const QStringList table = stored(QString::fromLatin1(s.stored));
        // The numbers have a fixed width, so sorting them as text is sorting by number: ZA000003,
        // ZA000001, ZA000002 differs from 1, 2, 3. If the server returned them sorted, the test
        // would stop here and prove nothing.
        ASSERT_NE(table, sorted(table)) << "the rows must lie out of receipt order";

        const std::optional<report::Report> printout = s.print(cnn());
        // Asserted because the next line dereferences the optional.
        ASSERT_TRUE(printout);
        const report::RenderedDocument doc = printout->render();
        EXPECT_EQ(column(doc, s.receiptColumn), table);
        EXPECT_EQ(column(doc, "SLNO"),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    }
}

TEST_F(ListsAsStored, DayStatementsListTheCancelledReceiptsAsTheTableGivesThem)
{
    // One live receipt for each statement gives both a day to report on. The cancelled ones share
    // a single table, and ZL000017 stands between two ZA numbers, so the stored order 9, 17, 7 is
    // not the sorted one.
    exec(QStringLiteral(
        "INSERT INTO tpx_tax_arrear (reg_no, receipt_no, receipt_dt, amount, penelty,"
        " service_fee, usr_cd, switch) VALUES"
        " ('DZ01  0001', 'ZA000001', DATE '2001-02-03', 100, 0, 40, 'CASHIER1', 'P');"
        "INSERT INTO tpx_misc_account (reg_no, receipt_no, receipt_dt, amnt, pnlty,"
        " service_fee, usr_cd, tax_mode) VALUES"
        " ('DZ01  0011', 'ZL000011', DATE '2001-02-03', 1000, 0, 40, 'CASHIER1', 'L');"
        "INSERT INTO tpx_can_tax_arrear (reg_no, receipt_no, receipt_dt, amount, penelty,"
        " usr_cd, service_fee) VALUES"
        " ('DZ01  0009', 'ZA000009', DATE '2001-02-03', 100, 0, 'CASHIER1', 40),"
        " ('DZ01  0017', 'ZL000017', DATE '2001-02-03', 1000, 0, 'CASHIER1', 40),"
        " ('DZ01  0007', 'ZA000007', DATE '2001-02-03', 100, 0, 'CASHIER1', 40)"));
    // Builds each entry in the form the report prints, the number, a hyphen and the vehicle:
    // ZA000009-DZ01  0009.
    const QStringList table = stored(QStringLiteral(
        "SELECT receipt_no || '-' || reg_no FROM tpx_can_tax_arrear"
        " WHERE usr_cd = 'CASHIER1' AND receipt_dt = DATE '2001-02-03'"));
    ASSERT_NE(table, sorted(table)) << "the cancelled receipts must lie out of number order";
    const QString cancelled = table.join(QLatin1Char(','));

    const report::RenderedDocument arrear =
        TaxDayReport(cnn(), QStringLiteral("CASHIER1"), kDay).build(QString(), true)->render();
    // The whole list is expected, joined by commas without blanks. The arrear statement names the
    // cancelled ZL receipt too, and the lifetime statement the ZA ones.
    EXPECT_EQ(printed(arrear, QStringLiteral("labelCancelreceipt")), cancelled);
    const report::RenderedDocument lifetime =
        MiscAccountDayReport(cnn(), QStringLiteral("CASHIER1"), kDay, QStringLiteral("L"))
            .lifetime(QString(), QDateTime(kDay, QTime(9, 0)))
            ->render();
    EXPECT_EQ(printed(lifetime, QStringLiteral("labelCancelreceipt")), cancelled);
}

TEST_F(ListsAsStored, HeadWiseStatementPrintsTheHeadsAsTheServerGroupsThem)
{
    // Five heads, none of them in alphabetical order of storing, and one postal fee of 20, on the
    // IDP receipt alone.
    exec(QStringLiteral(
        "INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_regn_no, arrear_user_cd,"
        " arrear_dt, head, arrear_amount, pfeeamount) VALUES"
        " ('ZM000001', 'DZ01  0031', 'CASHIER1', DATE '2001-02-03', 'Permit Fees', 300, 0),"
        " ('ZM000002', 'DZ01  0032', 'CASHIER1', DATE '2001-02-03', 'IDP', 250, 20),"
        " ('ZM000003', 'DZ01  0033', 'CASHIER1', DATE '2001-02-03', 'Lamination Fees', 100, 0),"
        " ('ZM000004', 'DZ01  0034', 'CASHIER1', DATE '2001-02-03', 'Misc.', 60, 0),"
        " ('ZM000005', 'DZ01  0035', 'CASHIER1', DATE '2001-02-03', 'Token Fees', 40, 0)"));
    // The server groups by hashing, as it does for a day of many receipts: its lines come
    // out of head order.
    exec(QStringLiteral("SET enable_sort = off"));
    // The lines are read through the report's own grouping query, as a query written here could be
    // grouped in another order.
    MiscDayReport day(cnn(), QStringLiteral("CASHIER1"), kDay);
    QStringList lines;
    const db::Recordset grouped = day.heads();
    for (const db::Recordset::Row &row : grouped.rows())
        lines << row.at(0).toString();
    // Rendered while sorting is still discouraged, so that the document is made under the same
    // setting as the lines it is compared with.
    const report::RenderedDocument doc =
        day.headWise(QString(), QString(), QString(), QDateTime(kDay, QTime(9, 0))).render();
    // The setting lasts for the session. It is reset before the first assertion, because a failing
    // ASSERT leaves the test at once and would skip a reset placed after it.
    exec(QStringLiteral("RESET enable_sort"));

    ASSERT_NE(lines, sorted(lines)) << "the server must give the heads out of order";
    EXPECT_EQ(column(doc, "Text1"), lines);
    // Six lines come from five heads: the fee in pfeeamount gets a line of its own, Postal Fee.
    // Both sides are sorted here, since this check is about which heads appear and not about their
    // order.
    EXPECT_EQ(sorted(lines), (QStringList{"IDP", "Lamination Fees", "Misc.", "Permit Fees",
                                          "Postal Fee", "Token Fees"}));
    // 300 + 250 + 100 + 60 + 40 = 750, so the postal fee of 20 does not raise the total.
    EXPECT_EQ(printed(doc, QStringLiteral("lblTotal")), QStringLiteral("750"));
}

/// A search of the receipt check and the rows it finds, stored out of day order.
struct CheckSearch
{
    const char *search;
    // Only fills in the search. The loop opens the window before it and presses cmdShow after it,
    // so the boxes it reaches are those of the window just opened.
    std::function<void()> run;
    const char *stored; ///< arrear_dt and the value of the list's column @c shown, as stored
    int shown;
};

TEST_F(ListsAsStored, ReceiptCheckListsTheReceiptsAsTheTableGivesThem)
{
    // Vehicle DZ01  0009 has receipts of the 5th, 3rd and 4th, and number ZM000020 stands on two
    // vehicles, on the 5th and the 3rd. Each search thus finds several rows that are out of day
    // order.
    exec(QStringLiteral(
        "INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_regn_no, arrear_user_cd,"
        " arrear_dt, head, arrear_amount) VALUES"
        " ('ZM000011', 'DZ01  0009', 'CASHIER1', DATE '2001-02-05', 'Misc.', 100),"
        " ('ZM000012', 'DZ01  0009', 'CASHIER2', DATE '2001-02-03', 'Misc.', 100),"
        " ('ZM000010', 'DZ01  0009', 'CASHIER1', DATE '2001-02-04', 'IDP', 250),"
        " ('ZM000020', 'DZ01  0021', 'CASHIER2', DATE '2001-02-05', 'Misc.', 100),"
        " ('ZM000020', 'DZ01  0022', 'CASHIER1', DATE '2001-02-03', 'Misc.', 100)"));
    const CheckSearch searches[] = {
        {"by vehicle",
         [this] {
             // The number is typed in two parts and as a bare 9, yet the rows expected are those
             // stored under DZ01  0009.
             type("txtregs", QStringLiteral("DZ01"), Qt::Key_Tab);
             type("txtNo", QStringLiteral("9"), Qt::Key_Tab);
         },
         "SELECT arrear_dt, arrear_rcpt_no FROM tpx_arrear_tax_collection"
         " WHERE arrear_regn_no = 'DZ01  0009' AND cancel IS NULL",
         2},
        {"by number",
         [this] {
             // The search by number has to be chosen first; the vehicle search above needs no such
             // choice in a newly opened window.
             qeb::test::clickThroughWindow(child<QRadioButton>("optRecpt"));
             type("txtRecptNo", QStringLiteral("ZM000020"), Qt::Key_Tab);
         },
         "SELECT arrear_dt, arrear_regn_no FROM tpx_arrear_tax_collection"
         " WHERE arrear_rcpt_no = 'ZM000020' AND cancel IS NULL",
         0},
    };
    for (const CheckSearch &s : searches) {
        SCOPED_TRACE(s.search);
        // Days and expected texts come from one query, so the order that is checked belongs to the
        // very rows that are compared.
        const db::Recordset rows = query(QString::fromLatin1(s.stored));
        QVector<QDate> days;
        QStringList shown;
        for (const db::Recordset::Row &row : rows.rows()) {
            days << row.at(0).toDate();
            shown << row.at(1).toString();
        }
        // An empty or one-row result counts as sorted and fails here too, so a search cannot pass
        // by finding nothing.
        ASSERT_FALSE(std::is_sorted(days.begin(), days.end()))
            << "the receipts must lie out of day order";

        // Each search gets a new window, so neither the choice nor the boxes of the one before
        // carry over.
        open(new frmMISCRcptChk);
        s.run();
        click("cmdShow");
        auto *list = child<ui::ReportListView>("ListView1");
        QStringList listed;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            listed << list->text(i, s.shown);
        // Compares the complete list, so a missing or extra receipt fails as well as a changed
        // order.
        EXPECT_EQ(listed, shown);
    }
}

// The receipt check shows each value as stored, blanks around it included.
TEST_F(ListsAsStored, ReceiptCheckShowsTextsAsStored)
{
    // The cashier code has a blank behind it, the head and the remark have blanks on both sides.
    // These are the values that trimming anywhere between table and list would change.
    exec(QStringLiteral(
        "INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_regn_no, arrear_user_cd,"
        " arrear_dt, head, remarks, arrear_amount) VALUES"
        " ('ZM000030', 'DZ01  0030', 'CASHIER1 ', DATE '2001-02-05', ' IDP ', ' REF 7 ', 250)"));
    open(new frmMISCRcptChk);
    qeb::test::clickThroughWindow(child<QRadioButton>("optRecpt"));
    type("txtRecptNo", QStringLiteral("ZM000030"), Qt::Key_Tab);
    click("cmdShow");
    auto *list = child<ui::ReportListView>("ListView1");
    // Asserted first, as the checks below all read row 0.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // REGN.NO., RCPT_NO, REMARKS, HEAD, Cashier Code
    for (const auto &[column, text] :
         {std::pair{0, "DZ01  0030"}, std::pair{2, "ZM000030"}, std::pair{3, " REF 7 "},
          std::pair{5, " IDP "}, std::pair{8, "CASHIER1 "}}) {
        // The column number goes into the failure message, because the loop runs this one check
        // for every column.
        EXPECT_EQ(list->text(0, column), QString::fromLatin1(text)) << column;
    }
}

TEST_F(ListsAsStored, ChoiceListsOfferWhatTheTablesHoldInTheirOrder)
{
    // The correction window's categories, each once, as the server gives them.
    const QStringList categories = stored(
        QStringLiteral("SELECT DISTINCT veh_cd FROM tpx_v_code WHERE veh_cd IS NOT NULL"));
    // Relies on the stored categories and on the server returning DISTINCT values unsorted. If
    // either changes, the test stops here and does not pass by chance.
    ASSERT_NE(categories, sorted(categories)) << "the categories must come out of order";
    open(new frmTaxModify);
    EXPECT_EQ(items(child<QComboBox>("Combo1")), categories);

    // The consolidated report's cashiers: "All Cashier", then the users as stored.
    exec(QStringLiteral("INSERT INTO users (user_id) VALUES ('AAUSER')"));
    const QStringList users = stored(QStringLiteral("SELECT user_id FROM users"));
    ASSERT_NE(users, sorted(users)) << "the users must lie out of id order";
    open(new frmConTaxRpt);
    auto *cashiers = child<QComboBox>("cboCashier");
    ASSERT_GT(cashiers->count(), 0);
    EXPECT_EQ(cashiers->itemText(0), QStringLiteral("All Cashier"));
    // The comparison starts behind "All Cashier", which is the window's own entry and not a user.
    EXPECT_EQ(items(cashiers, 1), users);
}

} // namespace
} // namespace qeb::tax::test
