// SPDX-License-Identifier: LicenseRef-QEB
// The activity and periodical windows over the fixture's month: the group-wise and user-wise
// lists and printouts, and the periodical collection; every footer is the sum of its lines.
#include "tests/reports/enforcement/EnfReportFixture.h"

#include "platform/ui/DatePicker.h"
#include "platform/ui/ReportListView.h"
#include "reports/enforcement/EnfActivityForm.h"
#include "reports/enforcement/EnfReportWindows.h"
#include "reports/enforcement/frmEnfRptPrdColl.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "tests/support/NamedKeys.h"
#include "tests/support/WidgetHelpers.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <tuple>

namespace qeb::enforcementreports::test {
namespace {

class ActivityReports : public EnfReportFixture
{
protected:
    void period(const QDate &from, const QDate &to)
    {
        child<ui::DatePicker>("DTPicker1")->setDate(from);
        child<ui::DatePicker>("DTPicker2")->setDate(to);
    }
    QStringList listRow(int row, int columns)
    {
        QStringList out;
        for (int c = 0; c < columns; ++c)
            out << child<ui::ReportListView>("ListView1")->text(row, c);
        return out;
    }
    int listRows() { return child<ui::ReportListView>("ListView1")->topLevelItemCount(); }
    const report::RenderedDocument &lastPreview()
    {
        EXPECT_FALSE(m_previews.empty());
        return m_previews.back().document;
    }
    /// Each footer label equals the sum of its detail field.
    void expectFootersAddUp(const report::RenderedDocument &doc,
                            const std::vector<std::pair<const char *, const char *>> &pairs)
    {
        for (const auto &[label, field] : pairs) {
            SCOPED_TRACE(label);
            EXPECT_DOUBLE_EQ(printed(doc, QString::fromLatin1(label)).toDouble(),
                             columnSum(doc, QString::fromLatin1(field)));
        }
    }
};

TEST_F(ActivityReports, GroupWiseListsGroupsAndSuoMotoLinesPerDay)
{
    open(new EnfActivityForm(EnfActivityReport::By::Group));
    period(day(5), day(6));
    click("cmdShow");
    ASSERT_EQ(listRows(), 4) << messageTexts().join(QLatin1Char('|')).toStdString();
    // 'NA' and no group read NG; a group whose taxes are all empty shows 0 and adds 0.
    EXPECT_EQ(listRow(0, 9), (QStringList{"MVI", "05.03.2001", "1", "100", "50", "0", "20", "40", "210"}));
    EXPECT_EQ(listRow(1, 9), (QStringList{"MVI(Suo-moto)", "05.03.2001", "1", "0", "700", "0", "0", "40", "740"}));
    EXPECT_EQ(listRow(2, 9), (QStringList{"NG", "05.03.2001", "2", "0", "30", "0", "0", "80", "110"}));
    EXPECT_EQ(listRow(3, 9), (QStringList{"POLICE", "06.03.2001", "1", "200", "0", "150", "0", "40", "390"}));
    auto *list = child<ui::ReportListView>("ListView1");
    EXPECT_EQ(list->topLevelItem(3)->data(0, Qt::UserRole), QStringLiteral("4A"));
    // "Service Fees" stands to the right, heading and figures.
    EXPECT_TRUE(list->headerItem()->textAlignment(7) & Qt::AlignRight);
    EXPECT_TRUE(list->topLevelItem(0)->textAlignment(7) & Qt::AlignRight);

    click("cmdPrint");
    ASSERT_EQ(m_previews.size(), 1u);
    const report::RenderedDocument &doc = lastPreview();
    EXPECT_EQ(printed(doc, "Label1"), QStringLiteral("ENFORCEMENT  -   GROUP  WISE   REPORT"));
    EXPECT_EQ(printed(doc, "Label4"), QStringLiteral("Enf. Group"));
    EXPECT_EQ(column(doc, "Text1"), (QStringList{"MVI", "MVI(Suo-moto)", "NG", "POLICE"}));
    EXPECT_EQ(column(doc, "Text3"), (QStringList{"100.00", "", "", "200.00"}));
    EXPECT_EQ(printed(doc, "lblTotal"), QStringLiteral("1450.00"));
    EXPECT_EQ(printed(doc, "lblTotRcpt"), QString());
    EXPECT_FALSE(doc.landscape);
    expectFootersAddUp(doc, {{"lblTax", "Text3"}, {"lblPenalty", "Text4"}, {"lblFees", "Text5"},
                             {"lblFine", "Text6"}, {"lblService", "Text8"}, {"lblTotal", "Text7"}});
}

TEST_F(ActivityReports, UserWisePrintsItsOwnHeadingAndCountsEveryCase)
{
    // A group-wise run first: the user-wise printout still shows the stored captions.
    open(new EnfActivityForm(EnfActivityReport::By::Group));
    period(day(5), day(6));
    click("cmdPrint");
    open(new EnfActivityForm(EnfActivityReport::By::User));
    period(day(5), day(6));
    click("cmdShow");
    ASSERT_EQ(listRows(), 4);
    // A user without a USERS row is listed under the id; ordinary and suo-moto apart.
    EXPECT_EQ(listRow(0, 8), (QStringList{"GHOSTU", "1", "200", "0", "150", "0", "40", "390"}));
    EXPECT_EQ(listRow(1, 8), (QStringList{"MOHAN SAIKIA", "1", "0", "0", "0", "0", "40", "40"}));
    EXPECT_EQ(listRow(2, 8), (QStringList{"SYSTEM ADMINISTRATOR", "2", "100", "80", "0", "20", "80", "280"}));
    EXPECT_EQ(listRow(3, 8), (QStringList{"SYSTEM ADMINISTRATOR", "1", "0", "700", "0", "0", "40", "740"}));

    click("cmdPrint");
    const report::RenderedDocument &doc = lastPreview();
    EXPECT_EQ(doc.title, QStringLiteral("E N F O R C E M E N T    -    P E R I O D I C A L    "
                                        "C O L L E C T I O N    R E P O R T    ::"));
    EXPECT_EQ(printed(doc, "Label1"), QStringLiteral("ENFORCEMENT  -   USER  WISE   REPORT"));
    EXPECT_EQ(printed(doc, "Label4"), QStringLiteral("DEAL_CD"));
    EXPECT_EQ(printed(doc, "lblTotRcpt"), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(columnSum(doc, "Text2"), 5);
    // A sum of nothing prints 0.00 on the user-wise lines (GHOSTU, MOHAN SAIKIA, then the
    // administrator's ordinary and suo-moto lines).
    EXPECT_EQ(column(doc, "Text3"), (QStringList{"200.00", "0.00", "100.00", "0.00"}));
    EXPECT_EQ(column(doc, "Text4"), (QStringList{"0.00", "0.00", "80.00", "700.00"}));
    EXPECT_EQ(column(doc, "Text5"), (QStringList{"150.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(column(doc, "Text6"), (QStringList{"0.00", "0.00", "20.00", "0.00"}));
    expectFootersAddUp(doc, {{"lblTax", "Text3"}, {"lblPenalty", "Text4"}, {"lblFees", "Text5"},
                             {"lblFine", "Text6"}, {"lblService", "Text8"}, {"lblTotal", "Text7"}});

    // With a USERS row that holds no name, the user's line shows the empty name.
    exec(QStringLiteral("INSERT INTO users (user_id) VALUES ('GHOSTU')"));
    click("cmdShow");
    QList<QStringList> lines;
    for (int row = 0; row < listRows(); ++row)
        lines << listRow(row, 8);
    EXPECT_TRUE(lines.contains(QStringList{"", "1", "200", "0", "150", "0", "40", "390"}));
    EXPECT_FALSE(lines.contains(QStringList{"GHOSTU", "1", "200", "0", "150", "0", "40", "390"}));

    // A suo-moto case whose figures equal the user's ordinary line: two equal lines, not one.
    exec(QStringLiteral(
        "INSERT INTO tpx_enforcement_trans (enf_no, regn_no, service_fee, sl_date, payment_stat,"
        " receipt_no, enf_officer, user_cd, receipt_dt, cashier_cd, approved) VALUES"
        " ('E502', 'DK000 0508', 40, '2001-03-02', 'Y', 'X508', 'P. BORA', 'CLERK1',"
        "  '2001-03-05', 'CASHIER2', 'Y')"));
    click("cmdShow");
    const QStringList mohan{"MOHAN SAIKIA", "1", "0", "0", "0", "0", "40", "40"};
    int mohanLines = 0;
    for (int row = 0; row < listRows(); ++row)
        mohanLines += listRow(row, 8) == mohan ? 1 : 0;
    EXPECT_EQ(mohanLines, 2);
}

TEST_F(ActivityReports, ReversedOrEmptyPeriodsShowTheirMessages)
{
    open(new EnfActivityForm(EnfActivityReport::By::Group));
    period(day(5), day(6));
    click("cmdShow");
    period(day(7), day(6));
    click("cmdShow");
    EXPECT_EQ(listRows(), 0);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Starting Date can not be greater than End date... "));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    period(day(7), day(7));
    click("cmdPrint");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There are no data for the given date."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_TRUE(m_previews.empty());
}

TEST_F(ActivityReports, PeriodicalLinesPerDateOfficerAndCashierWithTheirTotals)
{
    open(new frmEnfRptPrdColl);
    period(day(5), day(6));
    click("cmdShow");
    ASSERT_EQ(listRows(), 3);
    EXPECT_EQ(listRow(0, 10), (QStringList{"05.03.2001", "P. BORA", "CASHIER2", "1", "0.00", "0.00",
                                           "0.00", "0.00", "40.00", "40.00"}));
    EXPECT_EQ(listRow(1, 10), (QStringList{"05.03.2001", "R. DAS", "CASHIER1", "3", "100.00",
                                           "780.00", "0.00", "20.00", "120.00", "1020.00"}));
    EXPECT_EQ(listRow(2, 10), (QStringList{"06.03.2001", "", "GHOST", "1", "200.00", "0.00",
                                           "150.00", "0.00", "40.00", "390.00"}));
    click("cmdPrint");
    click("cmdPrint");
    ASSERT_EQ(m_previews.size(), 2u);
    const report::RenderedDocument &doc = lastPreview();
    EXPECT_EQ(printed(doc, "lblFrDt"), QStringLiteral("05-Mar-2001"));
    // Printed twice, the totals start from nothing each time.
    EXPECT_EQ(printed(doc, "lblCollection"), QStringLiteral("1450.00"));
    EXPECT_EQ(printed(doc, "lblCNT"), QStringLiteral("5"));
    expectFootersAddUp(doc, {{"lblCNT", "Text4"}, {"lblTax", "Text5"}, {"lblPen", "Text6"},
                             {"lblFees", "Text7"}, {"lblFINE", "Text8"}, {"lblService", "Text9"},
                             {"lblCollection", "Text10"}});

    period(day(6), day(5));
    click("cmdShow");
    EXPECT_EQ(listRows(), 0);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("FROM Date should be less than TO Date. "));
    EXPECT_EQ(focused(), child<QWidget>("DTPicker1"));
}

TEST_F(ActivityReports, PeriodicalDatePickersTakeTypedDigits)
{
    open(new frmEnfRptPrdColl);
    period(day(1), day(1));
    // The clerk clicks into each date's day and types the date whole.
    for (const auto &[name, typed, date] :
         {std::tuple{"DTPicker1", "05032001", day(5)}, std::tuple{"DTPicker2", "06032001", day(6)}}) {
        auto *text = child<ui::DatePicker>(name)->findChild<QLineEdit *>();
        const int digit = QFontMetrics(text->font()).horizontalAdvance(QLatin1Char('0'));
        qeb::test::clickThroughWindow(text, QPoint(3 + digit, text->height() / 2));
        QTest::keyClicks(focused(), QString::fromLatin1(typed));
        EXPECT_EQ(child<ui::DatePicker>(name)->date(), date) << name;
    }
    click("cmdShow");
    EXPECT_EQ(listRows(), 3);
}

// The area's keys: Enter moves on only from the boxes a window names and Esc does nothing,
// but for the date window, which sees every key first, and the user-wise report, which names
// no key: there Enter moves on from every control and Esc closes it. The user-wise,
// performance and date-and-group reports show the focused box light green, the others none.
TEST_F(ActivityReports, EnterMovesOnOnlyWhereAWindowSaysAndEscClosesOnlyWhereItNamesNoKey)
{
    registerEnforcementReportWindows();
    struct Case
    {
        const char *window;
        QStringList moves;               ///< Enter moves on from these, {"*"}: from every control
        std::vector<const char *> stays; ///< and stays in these (as in every other control)
        bool escCloses;
        /// An option of a group given the focus first: Tab (and so the sweep) reaches only the
        /// option of its group that last had it; nullptr: none.
        const char *option = nullptr;
        bool officeLook = false;
    };
    const Case cases[] = {
        {"frmEnfGrRpt", {}, {"DTPicker1", "DTPicker2"}, false},
        {"frmEnfUsrRpt", {QStringLiteral("*")}, {}, true, nullptr, true},
        {"frmEnfRptPrdColl", {}, {"DTPicker1"}, false},
        {"frmReportEnforcementAllUsr", {"cboCashier"}, {"DTPicker1"}, false},
        {"frmEnfPerformanceRep", {"mskFromDate", "mskToDate", "cboGroup"},
         {"optEnfType_0", "optReportType_1", "optConsFormat_0"}, false, nullptr, true},
        {"frmEnfRepGrpDate", {"mskFromDate", "mskToDate", "cboGroup"},
         {"optEnfType_1", "optTaxColl_0"}, false, "optEnfType_1", true},
        {"frmRptDate:EnfGrWise", {QStringLiteral("*")}, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *window =
            open(ui::WindowRegistry::instance().showModeless(QString::fromLatin1(c.window), {}));
        ASSERT_NE(window, nullptr);
        if (c.option)
            child<QRadioButton>(c.option)->setFocus(Qt::OtherFocusReason);
        for (const char *name : c.stays) {
            auto *control = child<QWidget>(name);
            ASSERT_NE(control, nullptr) << name;
            EXPECT_TRUE(qeb::test::takesFocus(window, control)) << name;
        }
        qeb::test::expectEnterMovesOnFrom(
            qobject_cast<ui::Form *>(window), c.moves, c.escCloses,
            c.officeLook ? std::optional(ui::Form::defaultFocusColour()) : std::nullopt);
        EXPECT_EQ(m_messages.count(), 0) << messageTexts().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(ActivityReports, WindowsOpenByTheirNamesWithTheMenuCaption)
{
    registerEnforcementReportWindows();
    // The date window opens under the name of each menu item's output.
    QStringList names = {"frmEnfGrRpt", "frmEnfUsrRpt", "frmEnfRptPrdColl",
                         "frmRptDate:EnfGrWise", "frmRptDate:CategoryWiseCumalative",
                         "frmEnfPerformanceRep", "frmEnfRepGrpDate", "frmRpt"};
    names << QStringLiteral("frmReportEnforcementAllUsr");
    for (const QString &window : names) {
        const QByteArray name = window.toLatin1();
        SCOPED_TRACE(name.constData());
        EXPECT_EQ(shell::MenuCatalogue::instance().windowNames().contains(window),
                  window != QLatin1String("frmRpt"));
        QWidget *shown = ui::WindowRegistry::instance().showModeless(
            window, {QStringLiteral("Caption From The Menu"), {}, {}});
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->objectName(), window);
        if (window != QLatin1String("frmRpt")) {
            EXPECT_EQ(shown->windowTitle(), QStringLiteral("Caption From The Menu"));
        }
        EXPECT_EQ(m_messages.count(), 0) << messageTexts().join(QLatin1Char('|')).toStdString();
        delete shown;
    }
}

} // namespace
} // namespace qeb::enforcementreports::test
