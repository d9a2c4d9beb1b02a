// SPDX-License-Identifier: LicenseRef-QEB
// The performance report and the collection by date and group over the fixture's month:
// their criteria checks, the detail lists (landscape) and the consolidated lines with their
// gross figures.
#include "platform/print/PageOrientation.h"
#include "tests/reports/enforcement/EnfReportFixture.h"

#include "reports/enforcement/frmEnfPerformanceRep.h"
#include "reports/enforcement/frmEnfRepGrpDate.h"
#include "tests/support/WidgetHelpers.h"

#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace qeb::enforcementreports::test {
namespace {

// Prints the performance report and the date-and-group report from their windows and compares the
// rendered columns, totals and headings with figures worked out from a few known cases. Each test
// opens a window, fills it through criteria(), and reads the newest preview through print(), so a
// window must be open before either helper is called. The expected sums depend on the fixture's
// cases together with the other-office rows added in SetUp(). The last test feeds bad criteria
// instead and expects a message, the focus on a named control and no preview.
class CollectionReports : public EnfReportFixture
{
protected:
    // The base goes first, as the rows belong to its case SL501. They add 1000 + 300 tax, 100
    // penalty and 40 service fee, 1440 in all. Changing an amount shifts the performance figures
    // 1650, 2390 and 2890, but not the date-and-group ones, which leave these amounts out.
    void SetUp() override
    {
        EnfReportFixture::SetUp();
        // SL501's owner paid road and additional tax at one office, a service fee at another.
        exec(QStringLiteral(
            "INSERT INTO tpx_enf_oth_rto_tax (rtoname, token_no, token_dt, tax_fr, tax_to, amnt,"
            " taxpen, taxtype, sizr_lst_no, op_date) VALUES"
            " ('ARTO DARANG', 'TKA', '2000-12-01', '2000-01-01', '2000-12-31', 1000, 100, 'RDT', 'SL501', '2001-03-05'),"
            " ('ARTO DARANG', 'TKA', '2000-12-01', '2000-01-01', '2000-12-31', 300, 0, 'ADT', 'SL501', '2001-03-05'),"
            " ('RTO RIVERSIDE', 'TKB', '2000-12-02', '2000-01-01', '2000-12-31', 40, 0, 'SRF', 'SL501', '2001-03-05')"));
    }
    // The numbers are the suffixes of the option buttons. For kind, 0 leaves suo-moto cases out, 1
    // takes only those and 2 takes both, while a negative kind keeps the window's own choice. A
    // reportType of 1 is the detail list and 0 the consolidated one; a taxColl of 1 keeps only
    // cases with tax paid at other offices.
    void criteria(const char *group, int kind, int reportType, int taxColl, int format)
    {
        type("mskFromDate", QStringLiteral("01032001"), Qt::Key_Tab);
        type("mskToDate", QStringLiteral("31032001"), Qt::Key_Tab);
        auto *groups = child<QComboBox>("cboGroup");
        groups->setCurrentIndex(groups->findText(QString::fromLatin1(group)));
        if (kind >= 0)
            child<QRadioButton>(QStringLiteral("optEnfType_%1").arg(kind).toLatin1())->setChecked(true);
        child<QRadioButton>(QStringLiteral("optReportType_%1").arg(reportType).toLatin1())->setChecked(true);
        child<QRadioButton>(QStringLiteral("optTaxColl_%1").arg(taxColl).toLatin1())->setChecked(true);
        child<QRadioButton>(QStringLiteral("optConsFormat_%1").arg(format).toLatin1())->setChecked(true);
    }
    const report::RenderedDocument &print()
    {
        qeb::test::clickThroughWindow(child<QPushButton>("cmdPrint"));
        EXPECT_FALSE(m_previews.empty()) << messageTexts().join(QLatin1Char('|')).toStdString();
        // Gives the returned reference something to refer to when there is no preview, as back()
        // on an empty container is undefined. The test then fails on its comparisons instead of
        // crashing.
        static const report::RenderedDocument none;
        return m_previews.empty() ? none : m_previews.back().document;
    }
};

TEST_F(CollectionReports, PerformanceDetailAddsOtherOfficesOncePerCase)
{
    open(new frmEnfPerformanceRep);
    criteria("All Group", -1, 1, 0, 1);
    // The consolidated format has no bearing on a detail list, so its frame is off. criteria() can
    // still set an option there, because setChecked() works on disabled buttons too.
    EXPECT_FALSE(child<QWidget>("frameConsFormat")->isEnabled());
    const report::RenderedDocument &doc = print();
    EXPECT_TRUE(doc.landscape);
    EXPECT_EQ(print::PageOrientation::current(), 1);
    EXPECT_EQ(column(doc, "Text4"), (QStringList{"SL504", "E501", "SL501", "SL502", "SL503"}));
    // The detail prints the group as stored, 'NA' or empty, where the consolidated lines put both
    // cases under NG.
    EXPECT_EQ(column(doc, "Text3"), (QStringList{"POLICE", "MVI", "MVI", "NA", ""}));
    // SL501: its own 100 + 1000 + 300 tax, 50 + 100 penalty, 40 + 40 service fee.
    EXPECT_EQ(column(doc, "Text11").at(2), QStringLiteral("1400"));
    EXPECT_EQ(column(doc, "Text12").at(2), QStringLiteral("150"));
    EXPECT_EQ(column(doc, "Text15").at(2), QStringLiteral("80"));
    // 1400 tax + 150 penalty + 20 fine + 80 service fee = 1650.
    EXPECT_EQ(column(doc, "Text16").at(2), QStringLiteral("1650"));
    EXPECT_EQ(printed(doc, "lblHDR"), QStringLiteral("ENFORCEMENT ENTRY - GROUP AND DATE WISE (Detail)"));
    EXPECT_DOUBLE_EQ(printed(doc, "Sum5").toDouble(), columnSum(doc, "Text16"));
    // The five cases' own 1450 plus the 1440 paid at other offices for SL501. Adding that 1440
    // once per other-office row would overshoot.
    EXPECT_DOUBLE_EQ(printed(doc, "Sum5").toDouble(), 2890);

    // Only cases with tax paid elsewhere, suo-moto excluded: SL501 alone, once.
    criteria("All Group", 0, 1, 1, 1);
    const report::RenderedDocument &other = print();
    EXPECT_EQ(column(other, "Text4"), (QStringList{"SL501"}));
    EXPECT_EQ(printed(other, "lblHDR"),
              QStringLiteral("ENFORCEMENT ENTRY - GROUP AND DATE WISE (Detail) (Non-Suo moto cases)"));
}

TEST_F(CollectionReports, PerformanceConsolidatedGroupsOnTheNgRule)
{
    open(new frmEnfPerformanceRep);
    criteria("All Group", 2, 0, 0, 1);
    const report::RenderedDocument &doc = print();
    EXPECT_FALSE(doc.landscape);
    EXPECT_EQ(column(doc, "Text1"), (QStringList{"MVI", "NG", "POLICE"}));
    EXPECT_EQ(column(doc, "Text3"), (QStringList{"2", "2", "1"}));
    // MVI is E501 with 740 plus SL501 with 1650, other offices included. NG is 70 + 40, from the
    // 'NA' case and the case without a group.
    EXPECT_EQ(column(doc, "Text9"), (QStringList{"2390", "110", "390"}));
    EXPECT_EQ(printed(doc, "lblHDR"),
              QStringLiteral("PREFORMANCE REEPORT OF ENFORCEMENT COLLECTION - GROUP WISE"));
    EXPECT_EQ(printed(doc, "lblRepCriteria"),
              QStringLiteral("ENF. Type-All Cases (Non suo-moto and suo-moto)\r\nENF. Group - All Group"));
    EXPECT_EQ(printed(doc, "lblGrossTotal"), QString());
    EXPECT_DOUBLE_EQ(printed(doc, "Sum6").toDouble(), columnSum(doc, "Text9"));
    EXPECT_DOUBLE_EQ(printed(doc, "Sum0").toDouble(), columnSum(doc, "Text3"));

    // The formats the window had no printout for print by group or by date.
    criteria("All Group", 1, 0, 0, 2);
    const report::RenderedDocument &byDate = print();
    EXPECT_EQ(printed(byDate, "lblFormatName"), QStringLiteral("Rcpt. Date"));
    // Kind 1 leaves only the suo-moto case E501, hence one date and its 740.
    EXPECT_EQ(column(byDate, "Text1"), (QStringList{"05.03.2001"}));
    EXPECT_EQ(column(byDate, "Text8"), (QStringList{"740"}));
}

// The consolidated lines add the cases' exact amounts and make each sum whole, a half going
// away from zero: three taxes of 0.50 print 2, not 3, and the group total is the whole of the
// sum of the sums.
TEST_F(CollectionReports, PerformanceConsolidatedMakesTheSumsWhole)
{
    // The amounts tell the roundings apart. Rounding each tax first would give 1 + 1 + 1 = 3, and
    // rounding halves to even would turn the single 0.50 penalty into 0. The NULL penalties add
    // nothing.
    exec(QStringLiteral(
        "INSERT INTO tpx_enforcement_trans (enf_no, tax_amnt, penalty, payment_stat, receipt_no,"
        " receipt_dt, cashier_cd, enf_category, sl_date) VALUES"
        " ('SL701', 0.50, 0.50, 'Y', 'X701', '2001-03-20', 'CASHIER1', 'HALF', '2001-03-19'),"
        " ('SL702', 0.50, NULL, 'Y', 'X702', '2001-03-20', 'CASHIER1', 'HALF', '2001-03-19'),"
        " ('SL703', 0.50, NULL, 'Y', 'X703', '2001-03-20', 'CASHIER1', 'HALF', '2001-03-19')"));
    open(new frmEnfPerformanceRep);
    criteria("All Group", 2, 0, 0, 1);
    const report::RenderedDocument &doc = print();
    // HALF sorts ahead of MVI, so it is the first line. The test stops here if it is not, since
    // the figures below would belong to another group.
    ASSERT_EQ(column(doc, "Text1").value(0), QStringLiteral("HALF"));
    EXPECT_EQ(column(doc, "Text3").value(0), QStringLiteral("3"));
    EXPECT_EQ(column(doc, "Text4").value(0), QStringLiteral("2")) << "1.50 made whole";
    EXPECT_EQ(column(doc, "Text5").value(0), QStringLiteral("1")) << "0.50 goes away from zero";
    // Adding the printed 2 and 1 would give 3; the exact 1.50 + 0.50 gives 2.
    EXPECT_EQ(column(doc, "Text9").value(0), QStringLiteral("2")) << "the whole of 2.00";
}

TEST_F(CollectionReports, GroupDateDetailPutsEachTotalAfterItsCases)
{
    open(new frmEnfRepGrpDate);
    criteria("All Group", 0, 1, 0, 0);
    const report::RenderedDocument &doc = print();
    EXPECT_TRUE(doc.landscape);
    // Each date prints its cases, a subtotal per group and a total for the day; total lines hold a
    // single space here and the grand total nothing. SL504 is dated 20 February but still falls in
    // the March period, which goes by the receipt date, 6 March.
    EXPECT_EQ(column(doc, "Text1"), (QStringList{"20/02/2001", " ", " ", "01/03/2001", " ", " ",
                                                 "02/03/2001", "02/03/2001", " ", " ", ""}));
    EXPECT_EQ(column(doc, "Text8"),
              (QStringList{"", "Sub Total for POLICE Group", "Total as on", "",
                           "Sub Total for MVI Group", "Total as on", "", "",
                           "Sub Total for NG Group", "Total as on", ""}));
    EXPECT_EQ(column(doc, "Text9").at(1), QStringLiteral("as on 20-Feb-2001"));
    EXPECT_EQ(column(doc, "Text9").last(), QStringLiteral("Grand Total"));
    EXPECT_EQ(column(doc, "Text2").at(6), QStringLiteral("NG"));
    // SL502 has no fine: an empty fine, and its total counts the missing amount as 0.
    EXPECT_EQ(column(doc, "Text13").at(6), QString());
    // The grand total adds the cases only: 390 + 210 + 70 + 40 = 710. The column repeats every
    // amount in its total lines, so columnSum() cannot check it.
    EXPECT_EQ(column(doc, "Text15"),
              (QStringList{"390", "390", "390", "210", "210", "210", "70", "40", "110", "110", "710"}));
    EXPECT_EQ(printed(doc, "lblHDR"),
              QStringLiteral("ENFORCEMENT COLLECTION - GROUP AND DATE WISE (Detail) (Non-Suo moto cases)"));
}

TEST_F(CollectionReports, GroupDateConsolidatedGrossFollowsTheTaxChoiceOnly)
{
    open(new frmEnfRepGrpDate);
    criteria("All Group", 0, 0, 0, 0);
    const report::RenderedDocument &doc = print();
    EXPECT_EQ(printed(doc, "lblFormatName"), QStringLiteral("Group Name"));
    EXPECT_EQ(column(doc, "Text1"), (QStringList{"MVI", "NG", "POLICE"}));
    // MVI is SL501's own 210. Unlike the performance report, this one does not add what was paid
    // at other offices.
    EXPECT_EQ(column(doc, "Text8"), (QStringList{"210", "110", "390"}));
    EXPECT_DOUBLE_EQ(printed(doc, "Sum6").toDouble(), columnSum(doc, "Text8"));
    // The gross figures cover every paid case of the period, suo-moto included.
    EXPECT_EQ(printed(doc, "lblGrossTotal"), QStringLiteral("1450"));
    EXPECT_EQ(printed(doc, "lblTotalRcpt"), QStringLiteral("5"));
    EXPECT_TRUE(printed(doc, "lblRepCriteria").endsWith(QStringLiteral("\r\nReport format: Group wise gross")));

    // Other offices: SL501 counts once though it has three rows elsewhere.
    criteria("MVI", 0, 0, 1, 1);
    const report::RenderedDocument &other = print();
    EXPECT_EQ(printed(other, "lblHDR"), QStringLiteral("ENFORCEMENT COLLECTION - GROUP WISE (Consolidated)"));
    EXPECT_EQ(column(other, "Text1"), (QStringList{"MVI"}));
    EXPECT_EQ(printed(other, "lblTotalRcpt"), QStringLiteral("1"));
    // The case's own 210 once; a plain join with its three other-office rows would make it 630.
    EXPECT_EQ(printed(other, "lblGrossTotal"), QStringLiteral("210"));
}

// One faulty set of criteria with the message it must bring and the control that must then have
// the focus. Dates are the digits as typed: day, month, year.
struct CriteriaCase
{
    const char *name;
    const char *from;
    const char *to;
    const char *group; ///< nullptr: none chosen
    const char *message;
    const char *focus;
};

TEST_F(CollectionReports, PrintChecksTheCriteriaInOrder)
{
    // Worked out at run time so that it stays in the future.
    const QString tomorrow = QLocale::c().toString(QDate::currentDate().addDays(1), QStringLiteral("ddMMyyyy"));
    // The table keeps bare pointers into this array, so it must outlive the loop.
    const QByteArray future = tomorrow.toLatin1();
    // Each row passes the checks that come before the one it fails. The future row uses the same
    // day twice, so it is not reversed as well, and only the last row, whose dates are valid, gets
    // as far as the group.
    const CriteriaCase table[] = {
        {"blank from", "", "05032001", "All Group", "From Date can not be blank.", "mskFromDate"},
        {"blank to", "05032001", "", "All Group", "To Date can not be blank.", "mskToDate"},
        {"half from", "12", "05032001", "All Group", "Invalid from Date.", "mskFromDate"},
        {"impossible to", "05032001", "31022001", "All Group", "Invalid to Date.", "mskToDate"},
        {"future from", future.constData(), future.constData(), "All Group", "From Date can not future date.", "mskFromDate"},
        {"reversed", "06032001", "05032001", "All Group", "From Date can not be greater than to date.", "mskToDate"},
        {"no group", "05032001", "06032001", nullptr, "Please Select Group.", "cboGroup"},
    };
    open(new frmEnfRepGrpDate);
    EXPECT_TRUE(child<QRadioButton>("optEnfType_0")->isChecked());
    for (const CriteriaCase &c : table) {
        SCOPED_TRACE(c.name);
        type("mskFromDate", QString::fromLatin1(c.from), Qt::Key_Tab);
        type("mskToDate", QString::fromLatin1(c.to), Qt::Key_Tab);
        auto *groups = child<QComboBox>("cboGroup");
        // An index of -1 leaves the box with nothing chosen, which is what the last row needs.
        groups->setCurrentIndex(c.group ? groups->findText(QString::fromLatin1(c.group)) : -1);
        qeb::test::clickThroughWindow(child<QPushButton>("cmdPrint"));
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(c.message));
        // Tab has already left both date boxes, so a focus found there was put back by the check.
        EXPECT_EQ(focused(), child<QWidget>(c.focus));
    }
    EXPECT_TRUE(m_previews.empty());
    qeb::test::clickThroughWindow(child<QPushButton>("cmdClear"));
    qeb::test::clickThroughWindow(child<QPushButton>("cmdPrint"));
    // The last row left valid dates and no group, which would ask for the group again. A complaint
    // about the blank From date shows that cmdClear emptied the dates.
    EXPECT_EQ(m_messages.last().text, QStringLiteral("From Date can not be blank."));
}

} // namespace
} // namespace qeb::enforcementreports::test
