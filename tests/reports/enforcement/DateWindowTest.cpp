// SPDX-License-Identifier: LicenseRef-QEB
// The enforcement date window and its three outputs chosen by the menu item that opens it:
// the category-wise cumulative report, the group-wise statement and the daily cash summary.
#include "tests/reports/enforcement/EnfReportFixture.h"

#include "app/Globals.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/enforcement/EnfReportCashSummaryGateway.h"
#include "reports/enforcement/EnfReportWindows.h"
#include "reports/enforcement/frmRptDate.h"
#include "tests/support/WidgetHelpers.h"

#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

namespace qeb::enforcementreports::test {
namespace {

class DateWindow : public EnfReportFixture
{
protected:
    void SetUp() override
    {
        EnfReportFixture::SetUp();
        m_main.setObjectName(QStringLiteral("frmMainMenu"));
        registerEnforcementReportWindows();
    }
    /// Opens the window as the main window's item that sets @p indicator does.
    void openFor(const char *indicator, const QDate &from, const QDate &to)
    {
        openNamed(QStringLiteral("frmRptDate:") + QLatin1String(indicator), from, to);
    }
    /// Opens the registration of the date window named @p name.
    void openNamed(const QString &name, const QDate &from, const QDate &to)
    {
        const auto &specs = rptDateSpecs();
        const auto spec = std::find_if(specs.begin(), specs.end(), [&](const RptDateSpec &s) {
            return s.windowName == name;
        });
        ASSERT_NE(spec, specs.end()) << name.toStdString();
        open(new frmRptDate(*spec));
        child<ui::DatePicker>("DTPicker1")->setDate(from);
        child<ui::DatePicker>("DTPicker2")->setDate(to);
    }
    void ok() { qeb::test::clickThroughWindow(child<QPushButton>("Command1_0")); }

    QWidget m_main;
};

TEST_F(DateWindow, CategoryWiseSumsEveryPaidCase)
{
    openFor("CategoryWiseCumalative", day(5), day(6));
    EXPECT_EQ(child<ui::DatePicker>("DTPicker1")->displayFormat(), QStringLiteral("dd-MMM-yyyy"));
    ok();
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    const report::RenderedDocument &doc = m_previews.back().document;
    // NA and no group fall together as NG; GHOST has no USERS row and has a line under its id,
    // so the money it took is in the grand total.
    EXPECT_EQ(column(doc, "Text1"), (QStringList{"MVI", "NG", "NG", "POLICE"}));
    EXPECT_EQ(column(doc, "Text3"),
              (QStringList{"ANIL KUMAR DAS", "ANIL KUMAR DAS", "RINA BORA", "GHOST"}));
    EXPECT_EQ(column(doc, "Text4"), (QStringList{"950.00", "70.00", "40.00", "390.00"}));
    EXPECT_EQ(printed(doc, "lblGrandTotal"), QStringLiteral("1450.00"));
    EXPECT_DOUBLE_EQ(columnSum(doc, "Text4"), 1450);
    EXPECT_EQ(printed(doc, "lblInWords"),
              QStringLiteral("(RS. One Thousand Four Hundred Fifty Only)"));
    EXPECT_EQ(printed(doc, "lblFromDate"), QStringLiteral("05-03-2001"));
    EXPECT_TRUE(child<QWidget>("Command1_0")->isVisible());

    // No check of the order: a reversed range finds nothing.
    child<ui::DatePicker>("DTPicker1")->setDate(day(7));
    ok();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Data not found "));
    EXPECT_EQ(m_messages.last().title, m_window->windowTitle());
}

// A workstation set to another language still shows the months in English.
TEST_F(DateWindow, MonthNamesAreEnglishWhateverTheWorkstationsLanguage)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    openFor("EnfGrWise", QDate(2001, 3, 5), QDate(2001, 10, 6));
    EXPECT_EQ(child<ui::DatePicker>("DTPicker1")->text(), QStringLiteral("05-Mar-2001"));
    EXPECT_EQ(child<ui::DatePicker>("DTPicker2")->text(), QStringLiteral("06-Oct-2001"));
}

TEST_F(DateWindow, GroupWiseStatementTotalsTheCasesItLists)
{
    openFor("EnfGrWise", day(5), day(6));
    ok();
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    const report::RenderedDocument &doc = m_previews.back().document;
    EXPECT_EQ(column(doc, "Text4"), (QStringList{"E501", "SL501", "SL502", "SL503", "SL504"}));
    EXPECT_EQ(column(doc, "Text1"), (QStringList{"MVI", "MVI", "NG", "NG", "POLICE"}));
    EXPECT_EQ(column(doc, "Text7").last(), QStringLiteral("GHOST"));
    EXPECT_EQ(printed(doc, "lblreceiptCount"), QString::number(column(doc, "Text4").size()));
    EXPECT_EQ(printed(doc, "lblCashCollection"), QStringLiteral("1450"));
    EXPECT_DOUBLE_EQ(columnSum(doc, "Text6"), 1450);
    EXPECT_EQ(printed(doc, "lblInWords"),
              QStringLiteral("(RS. One Thousand Four Hundred Fifty Only)"));
    EXPECT_EQ(printed(doc, "lblCLIST"), QStringLiteral("CANCELLED  RECEIPT.NO. :    R1, R2,"));
    EXPECT_EQ(printed(doc, "lbluser"), QStringLiteral("CASHIER1"));

    child<ui::DatePicker>("DTPicker1")->setDate(day(7));
    ok();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("End date can not be less than Start date........."));
    child<ui::DatePicker>("DTPicker1")->setDate(day(2));
    child<ui::DatePicker>("DTPicker2")->setDate(day(2));
    ok();
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Data Found"));
    EXPECT_EQ(m_previews.size(), 1u);
}

TEST_F(DateWindow, OkProducesTheOutputOfTheItemThatOpenedTheWindow)
{
    // An indicator left on the main window by the item opened last does not decide: each
    // item's window keeps the report it was opened for.
    m_main.setProperty("RptInd", QStringLiteral("CategoryWiseCumalative"));
    openFor("EnfGrWise", day(5), day(6));
    ok();
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(printed(m_previews.back().document, "lblCashCollection"), QStringLiteral("1450"));

    // Opened by its own name, OK produces nothing.
    openNamed(QStringLiteral("frmRptDate"), day(5), day(6));
    EXPECT_EQ(m_window->objectName(), QStringLiteral("frmRptDate"));
    ok();
    EXPECT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_messages.count(), 0) << messageTexts().join(QLatin1Char('|')).toStdString();
}

class CashSummary : public DateWindow
{
protected:
    void SetUp() override
    {
        DateWindow::SetUp();
        // Two days of receipts of each source in March 2001.
        exec(QStringLiteral(
            "INSERT INTO account (recp_no, pur_cd, recp_dt, deal_cd, fees, fine) VALUES"
            " ('A1', 20, '2001-03-05', 'CASHIER1', 300, 10), ('A1', 99, '2001-03-05', 'CASHIER1', 40, 0),"
            " ('A2', 20, '2001-03-06', 'CASHIER1', 200, NULL), ('A3', 39, '2001-03-06', 'CASHIER1', 100, 0),"
            " ('A4', 20, '2001-03-07', 'CASHIER1', 999, 0),"
            " ('A5', NULL, '2001-03-06', 'CASHIER1', 25, 0),"
            " ('A6', 99, '2001-03-06', 'CASHIER1', 40, 5)"));
        exec(QStringLiteral("INSERT INTO rd_tax (recp_no, recp_dt, deal_cd, tax_amt, fine) VALUES"
                            " ('T1', '2001-03-05', 'CASHIER2', 1200, 100)"));
        exec(QStringLiteral(
            "INSERT INTO tpx_misc_account (receipt_no, usr_cd, receipt_dt, amnt, pnlty,"
            " service_fee, tax_mode) VALUES ('M1', 'CASHIER1', '2001-03-05', 500, 50, 40, 'A'),"
            " ('M2', 'CASHIER1', '2001-03-05', 700, 0, 40, 'L'),"
            " ('M3', 'CASHIER1', '2001-03-05', 900, 0, 40, NULL)"));
        exec(QStringLiteral(
            "INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_user_cd, arrear_dt,"
            " feeamount, fineamount, sfeeamount, pfeeamount, cancel) VALUES"
            " ('C1', 'CASHIER1', '2001-03-05', 100, 0, 40, NULL, NULL),"
            " ('C2', 'CASHIER1', '2001-03-06', 200, 5, 40, 20, NULL),"
            " ('C3', 'CASHIER1', '2001-03-06', 800, 0, 40, 20, 'C')"));
        exec(QStringLiteral("INSERT INTO dorumconv.account (recp_no, pur_cd, recp_dt, deal_cd, fees,"
                            " fine) VALUES ('V1', 99, '2001-03-05', 'CASHIER2', 40, 3)"));
        exec(QStringLiteral("INSERT INTO rto.temp_registration (usr_cd, tax_amnt, atax_amnt,"
                            " ptax_amnt, service_fee, receipt_dt) VALUES"
                            " ('CASHIER2', 1000, 200, 30, 40, '2001-03-06')"));
        exec(QStringLiteral("INSERT INTO pelorin.paymast (scrutinyno, padate, pauserid, pacashamt,"
                            " paddamt) SELECT 9001, '2001-03-05', usid, 150, 0"
                            " FROM pelorin.usr ORDER BY usid LIMIT 1"));
        // The licence system's user table holds that user twice: his payment counts once.
        exec(QStringLiteral("INSERT INTO pelorin.usr SELECT * FROM pelorin.usr ORDER BY usid"
                            " LIMIT 1"));
        // A payment taken by a user the licence system's user table lacks.
        exec(QStringLiteral("INSERT INTO pelorin.paymast (scrutinyno, padate, pauserid, pacashamt,"
                            " paddamt) VALUES (9002, '2001-03-06', 'NOUSER', 60, 5)"));
        // And one by a user it holds without a name.
        exec(QStringLiteral("INSERT INTO pelorin.usr (usid) VALUES ('UNNAMED')"));
        exec(QStringLiteral("INSERT INTO pelorin.paymast (scrutinyno, padate, pauserid, pacashamt,"
                            " paddamt) VALUES (9003, '2001-03-05', 'UNNAMED', 70, 0)"));
    }
    /// Head number, cashier and the three amounts of every row, in head order.
    QStringList rows()
    {
        QStringList out;
        const db::Recordset rs = query(QStringLiteral(
            "SELECT srl_no, head, deal_cd, fee_tax, fine, service_fee, sec, recp_dt_from::date AS f,"
            " recp_dt_to::date AS t FROM daily_rep ORDER BY srl_no, deal_cd, fee_tax, fine"));
        for (const auto &row : rs.rows()) {
            EXPECT_EQ(row.at(7).toDate(), day(5));
            EXPECT_EQ(row.at(8).toDate(), day(6));
            out << QStringLiteral("%1 %2 %3 %4 %5").arg(app::valueText(row.at(0)),
                                                      app::valueText(row.at(2)),
                                                      app::valueText(row.at(3)),
                                                      app::valueText(row.at(4)),
                                                      app::valueText(row.at(5)));
        }
        return out;
    }
};

TEST_F(CashSummary, FourteenHeadsByCashierAndDay)
{
    const int count =
        EnfReportCashSummaryGateway(db::cnnMain()).run(day(5), day(6), QStringLiteral("pelorin"));
    const QStringList got = rows();
    EXPECT_EQ(got.size(), count);
    const QString licensee = scalarText(QStringLiteral(
        "SELECT substr(usaname, 1, 10) FROM pelorin.usr ORDER BY usid LIMIT 1"));
    QStringList want = {
        // One registration row per day (purposes 20 and 39, and the line of no purpose,
        // together on the 6th); purpose 99 is the service fee head, with the fine of its lines.
        QStringLiteral("1 CASHIER1 300 10 "), QStringLiteral("1 CASHIER1 325 0 "),
        QStringLiteral("2 CASHIER1 0 0 40"), QStringLiteral("2 CASHIER1 0 5 40"),
        QStringLiteral("3 CASHIER2 1200 100 0"),
        // A payment of a user unknown to the licence system, or known without a name, stands
        // under the user's id.
        QStringLiteral("6 NOUSER 60 5 0"), QStringLiteral("6 %1 150 0 0").arg(licensee),
        QStringLiteral("6 UNNAMED 70 0 0"),
        // Tax mode A is head 9; L and an empty mode are head 8.
        QStringLiteral("8 CASHIER1 1600 0 80"),
        QStringLiteral("9 CASHIER1 500 50 40"),
        QStringLiteral("11 CASHIER2 0 3 40"),
        QStringLiteral("13 CASHIER2 1200 30 40"),
        // Misc: one row for the range, the cancelled receipt left out, the postal fee with
        // the fee.
        QStringLiteral("14 CASHIER1 320 5 80"),
    };
    EXPECT_EQ(got.join(QLatin1Char('|')).toStdString(), want.join(QLatin1Char('|')).toStdString());

    // Without a licence schema head 6 is skipped; a run replaces the last one whole.
    EnfReportCashSummaryGateway(db::cnnMain()).run(day(5), day(6), QString());
    want.removeIf([](const QString &row) { return row.startsWith(QLatin1String("6 ")); });
    EXPECT_EQ(rows().join(QLatin1Char('|')).toStdString(),
              want.join(QLatin1Char('|')).toStdString());
}

TEST_F(CashSummary, TwoRunsAtOnceLeaveOneCompleteSet)
{
    EnfReportCashSummaryGateway(db::cnnMain()).run(day(5), day(6), QStringLiteral("pelorin"));
    const QStringList single = rows();
    atOnce(3, [&](db::Connection &connection, int) {
        for (int i = 0; i < 2; ++i)
            EnfReportCashSummaryGateway(connection).run(day(5), day(6), QStringLiteral("pelorin"));
    });
    EXPECT_EQ(rows().join(QLatin1Char('|')), single.join(QLatin1Char('|')));
}

TEST_F(CashSummary, CashRptFillsTheTableShowsTheCashReportAndCloses)
{
    app::globals().strDlSchema = QStringLiteral("pelorin");
    openFor("CashRpt", day(5), day(6));
    ok();
    EXPECT_GT(count(QStringLiteral("SELECT count(*) FROM daily_rep")), 0);
    QWidget *cash = ui::WindowRegistry::instance().openWindow(QStringLiteral("frmRpt"));
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->windowTitle(), QStringLiteral("Cash Report"));
    EXPECT_FALSE(m_window->isVisible());
    cash->close();

    // An empty range: the table ends empty, no cash report, and the window closes all the same.
    openFor("CashRpt", day(1, 1), day(2, 1));
    ok();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM daily_rep")), 0);
    EXPECT_EQ(ui::WindowRegistry::instance().openWindow(QStringLiteral("frmRpt")), nullptr);
    EXPECT_FALSE(m_window->isVisible());
}

} // namespace
} // namespace qeb::enforcementreports::test
