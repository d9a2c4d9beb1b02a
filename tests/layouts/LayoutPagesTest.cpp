// SPDX-License-Identifier: LicenseRef-QEB
// The page setup of every printout (margins, report width, fixed paper and orientation), read
// through the layout reader from the resources the areas compile in; and the two stored
// layouts of the RC card desk that nothing fills.
#include "platform/report/PageSetup.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportLayout.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QMargins &m, std::ostream *os)
{
    *os << '{' << m.left() << ", " << m.top() << ", " << m.right() << ", " << m.bottom() << '}';
}

inline void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QSize &s, std::ostream *os)
{
    *os << s.width() << 'x' << s.height();
}

using namespace qeb::report;

namespace {

/// Where a printout's margins come from (docs/HOUSE.md, "Layouts").
enum class Basis {
    /// Its description gives them: those numbers.
    Stated,
    /// Its description says the layout sets none: the engine's 1440 on every side.
    EngineDefault,
    /// A pre-printed form whose place on the sheet is the printer's: 0, so its positions count
    /// from the sheet's corner.
    Sheet,
    /// Left to us: margins that keep a plain-paper printout's text off the sheet's edge.
    Chosen,
};

enum class Turn { Program, Portrait, Landscape };

constexpr QMargins all(int m) { return QMargins(m, m, m, m); }
constexpr QSize kA4(11906, 16838);

struct PageCase
{
    const char *area;
    const char *name;
    Basis basis;
    /// Stated and Chosen only; the other two bases imply theirs.
    QMargins margins;
    /// Report width in twips, 0 where the layout gives none.
    int width;
    /// The paper the layout fixes, portrait, in twips; empty: the printer's.
    QSize paper = {};
    Turn turn = Turn::Program;
};

void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << c.area << '/' << c.name;
}

QMargins expectedMargins(const PageCase &c)
{
    switch (c.basis) {
    case Basis::EngineDefault:
        return all(1440);
    case Basis::Sheet:
        return all(0);
    case Basis::Stated:
    case Basis::Chosen:
        break;
    }
    return c.margins;
}

// clang-format off
const PageCase kPages[] = {
    // Margins stated with the printout.
    {"access", "MenuAccess", Basis::Stated, all(1440), 8595},
    {"access", "UserAccess", Basis::Stated, all(1440), 7590},
    {"access", "drptMenuWiseUserQEB", Basis::Stated, all(1440), 8760},
    {"access", "drptPelorinMenuAccess", Basis::Stated, all(1440), 7635},
    {"access", "drptUserAccessQEB", Basis::Stated, all(1440), 7575},
    {"app", "rptConsolidated", Basis::Stated, all(1440), 7860},
    {"counter", "rptAllVehReport", Basis::Stated, {700, 1440, 700, 1440}, 9075},
    {"counter", "rptFitInfo", Basis::Stated, all(1440), 8970},
    {"counter", "rptNewVehReport", Basis::Stated, all(1440), 9300},
    {"dlcard", "DataReport1", Basis::Stated, all(1440), 9315},
    {"dlcard", "rptConsolidatedPelorin", Basis::Stated, all(1440), 7920},
    {"dlcard", "rptDetailsDL", Basis::Stated, all(1440), 8235},
    {"enforcement", "drptEnfRcptPrint", Basis::Stated, {500, 1440, 500, 1440}, 9435},
    {"rccard", "rptDetailsRC", Basis::Stated, all(1440), 8235},
    {"tax", "rptAdditionalArrearOfTax", Basis::Stated, all(1440), 8976},
    {"enquiry", "drptNewDWiseAppRcpt", Basis::Stated, all(1440), 8794, {}, Turn::Portrait},
    {"enquiry", "rptRCActivation", Basis::Stated, all(1440), 7845},
    {"postal", "rptRCApprovalAddrToken", Basis::Stated, {440, 200, 500, 0}, 10680},
    {"cash", "drptAccountHead", Basis::Stated, all(1440), 10260},
    {"vehicle", "drGoodsPermitReportShow", Basis::Stated, all(1440), 15885},
    {"vehicle", "drptNewRegnDwiseApp", Basis::Stated, all(1440), 8671},
    {"vehicle", "rptNewRegnDtls", Basis::Stated, all(1440), 8791},
    {"vehicle", "rptNewRegnSeries", Basis::Stated, all(1440), 6570},
    {"vehicle", "rptReportBot", Basis::Stated, all(1440), 7845},
    {"forms", "SalesOfForms", Basis::Stated, all(1440), 6855},
    {"forms", "UserWiseSales", Basis::Stated, all(1440), 8784},
    {"forms", "UserWiseStock", Basis::Stated, all(1440), 0},
    {"vehiclerecord", "rptVehParticular", Basis::Stated, all(1440), 8190},

    // The layout sets no margins of its own.
    {"tax", "rptLifetimeTax", Basis::EngineDefault, {}, 11088},
    {"tax", "rptTaxAddArrear", Basis::EngineDefault, {}, 11088},
    {"enquiry", "rptMeterPtr", Basis::EngineDefault, {}, 11235},

    // Pre-printed forms placed by the printer.
    {"counter", "rptDupReport", Basis::Sheet, {}, 11085},
    {"enforcement", "rptEnfCollection", Basis::Sheet, {}, 9840},
    {"rccard", "rptRCreceipt", Basis::Sheet, {}, 11280},
    {"tax", "rptTAXreceipt", Basis::Sheet, {}, 11235},
    {"tax", "rptTaxRcptPrint", Basis::Sheet, {}, 11088},
    {"vehiclerecord", "rptRCPrint", Basis::Sheet, {}, 12240, QSize(12240, 17325)},

    // Ours: mostly chosen so that the report width fits an A4 page.
    {"dlcard", "rptDLreceipt", Basis::Chosen, all(720), 11235},
    {"dlcard", "rptDLreceiptTEMP", Basis::Chosen, {720, 720, 360, 720}, 10785},
    {"enforcement", "EnfOfficerList", Basis::Chosen, all(1440), 9000},
    {"enforcement", "rptEnfCollectionIndividual", Basis::Chosen, all(1440), 8640},
    {"forms", "SalesFormReceipt", Basis::Chosen, all(1440), 0},
    {"forms", "UserWiseSales1", Basis::Chosen, all(1440), 0},
    {"forms", "drptFormSales", Basis::Chosen, all(1440), 0},
    {"rccard", "rptConsolidated1", Basis::Chosen, all(1440), 7920},
    {"rccard", "rptDLreceipt", Basis::Chosen, all(1440), 11235},
    {"tax", "rptArrearTaxCollectionDeptWise", Basis::Chosen, all(1440), 7805},
    {"tax", "rptConTaxReport", Basis::Chosen, all(720), 10272},
    {"tax", "rptDetailsTAX", Basis::Chosen, all(1440), 8940},
    {"tax", "rptDetailsTAXARREAR", Basis::Chosen, all(1440), 8070},
    {"tax", "rptDiffLifetimeDay", Basis::Chosen, all(1440), 8940},
    {"tax", "rptDtlTaxReport", Basis::Chosen, all(720), 9600},
    {"enquiry", "SmartCardReport", Basis::Chosen, all(1440), 9390},
    {"postal", "RptRcActivationDate", Basis::Chosen, all(1440), 9270},
    {"postal", "drForwardLetter", Basis::Chosen, all(1440), 10845},
    {"postal", "drpDLForwardingLtr", Basis::Chosen, all(1440), 11000},
    {"postal", "drpRcForwardingLtr", Basis::Chosen, all(1440), 11000},
    {"postal", "rptCardReturn", Basis::Chosen, all(1440), 10080},
    {"postal", "rptRCFLetterPrntStatus", Basis::Chosen, all(1440), 11385},
    {"cash", "drptRegnNoWiseReport", Basis::Chosen, all(1440), 9936},
    {"cash", "drptTrnsWiseDtl", Basis::Chosen, all(1440), 8064},
    {"cash", "rptCollMVIFee", Basis::Chosen, all(1440), 7500},
    {"cash", "rptFeeRcpCnt", Basis::Chosen, all(1440), 4700},
    {"cash", "rptSectionWiseCash", Basis::Chosen, all(720), 10320},
    {"cash", "rptUserWiseCash", Basis::Chosen, all(720), 10200},
    {"enforcementreports", "CategoryWiseCumalative", Basis::Chosen, all(720), 9600},
    {"enforcementreports", "drptEnfDtGroupwiseTotal", Basis::Chosen, all(600), 8480},
    {"enforcementreports", "drptEnfGroupwiseTotal", Basis::Chosen, all(600), 9120},
    {"enforcementreports", "drptEnfPerformanceDtl", Basis::Chosen, all(600), 14840},
    {"enforcementreports", "drptEnfRepGrpDate", Basis::Chosen, all(600), 14860},
    {"enforcementreports", "rptEnfCollectionAll", Basis::Chosen, all(720), 10300},
    {"enforcementreports", "rptEnfCollectionGrWise", Basis::Chosen, all(720), 10300},
    {"enforcementreports", "rptEnfPrdColl", Basis::Chosen, all(720), 10310},
    {"enforcementreports", "rptEnfUsrWise", Basis::Chosen, all(720), 10400},
    {"licence", "UserRptDetail", Basis::Chosen, all(1440), 8640},
    {"licence", "UserRptSummary", Basis::Chosen, all(1440), 8640},
    {"licence", "drDLNoWiseVerLetter", Basis::Chosen, all(1080), 8505},
    {"licence", "drLetter3", Basis::Chosen, all(1080), 8502},
    {"licence", "drpDlTransWiseDtl", Basis::Chosen, all(1440), 8640},
    {"licence", "drptAppvLL", Basis::Chosen, all(720), 8794},
    {"licence", "drptDLActivationLog", Basis::Chosen, all(1440), 13536},
    {"licence", "drptDLBacklog", Basis::Chosen, all(1080), 9720},
    {"licence", "drptLrnrAppRcpt", Basis::Chosen, all(720), 10512},
    {"licence", "rptDLApprovalReport", Basis::Chosen, all(1440), 8640},
    {"licence", "rptDLFeesConsReport", Basis::Chosen, all(1440), 12960},
    {"licence", "rptDLNoticeNT", Basis::Chosen, all(720), 8726},
    {"licence", "rptDLNoticeTR", Basis::Chosen, all(720), 8726},
    {"licence", "rptDrivingSchoolDeatils", Basis::Chosen, all(1440), 8640},
    {"licence", "rptPL_NPL", Basis::Chosen, all(1440), 8640},
    {"taxreports", "TaxRefundReport", Basis::Chosen, all(540), 10800},
    {"taxreports", "drptArTaxAllCashier", Basis::Chosen, all(540), 10800},
    {"taxreports", "rptAdArrUserWiseCons", Basis::Chosen, all(540), 10800},
    {"taxreports", "rptAddArrTaxUsrWiseDtl", Basis::Chosen, all(540), 10800},
    {"taxreports", "rptArTaxDept", Basis::Chosen, all(540), 10800},
    {"taxreports", "rptConLifetimeReport", Basis::Chosen, all(540), 10800},
    {"taxreports", "rptDiffLifetimeReport", Basis::Chosen, all(540), 10800},
    {"taxreports", "rptRdTax", Basis::Chosen, all(540), 10800},
    {"taxreports", "rptTaxExamp", Basis::Chosen, all(540), 10800},
    {"taxreports", "rptTaxPending", Basis::Chosen, all(540), 10800},
    {"vehicle", "TempCertificate", Basis::Chosen, all(1440), 8200, kA4},
    {"vehicle", "TempTax", Basis::Chosen, all(1080), 9600, kA4},
    {"vehicle", "UserWiseFeeCol", Basis::Chosen, all(1080), 9600, kA4},
    {"vehicle", "UserWiseTaxCol", Basis::Chosen, all(1080), 9600, kA4},
    {"vehicle", "drptApprovalPending", Basis::Chosen, all(1440), 9000},
    {"vehicle", "drptDetailVeh", Basis::Chosen, all(1440), 12100},
    {"vehicle", "drptDynaClsWise", Basis::Chosen, all(1080), 9600, kA4},
    {"vehicle", "drptFitnessReport", Basis::Chosen, all(720), 15000, kA4},
    {"vehicle", "drptRegClassDTL", Basis::Chosen, all(1080), 9600, kA4},
    {"vehicle", "drptRegClassSUM", Basis::Chosen, all(1080), 9600, kA4},
    {"vehicle", "drptSeriesWiseDtl", Basis::Chosen, all(720), 15000, kA4},
    {"vehicle", "drptSrsWiseTotal", Basis::Chosen, all(1080), 9600, kA4},
    {"vehicle", "rptAllReport", Basis::Chosen, all(1440), 5760},
    {"vehicle", "rptTempBulk", Basis::Chosen, all(1440), 8700},
    {"vehicle", "rptTempDt", Basis::Chosen, all(1080), 9600, kA4},
    {"vehicle", "rptTotNewVehCl", Basis::Chosen, all(1440), 8640},
    {"vehicle", "rptTotNewVehManu", Basis::Chosen, all(1440), 9504},
    {"vehiclerecord", "rptForm24", Basis::Chosen, all(720), 10800},
};
// clang-format on

ReportLayout readLayout(const char *area, const char *name)
{
    return ReportLayout::fromFile(
        ReportLayout::resourcePath(QString::fromLatin1(area), QString::fromLatin1(name)));
}

class LayoutPage : public ::testing::TestWithParam<PageCase>
{
};

TEST_P(LayoutPage, MarginsWidthPaperAndOrientationAreTheLayoutsOwn)
{
    const PageCase &c = GetParam();
    const ReportLayout layout = readLayout(c.area, c.name);
    EXPECT_EQ(layout.name, QString::fromLatin1(c.name));
    EXPECT_EQ(layout.margins, expectedMargins(c));
    EXPECT_EQ(layout.width, c.width);
    if (c.basis == Basis::Chosen) {
        // A margin of our own choosing never puts plain paper's text on the sheet's edge.
        const QMargins m = layout.margins;
        EXPECT_GE(std::min({m.left(), m.top(), m.right(), m.bottom()}), 360);
    }

    // The paper: the layout's own where it fixes one, else whatever the printer holds.
    const QSize letter(12240, 15840);
    const PageSetup page =
        PageSetup::forLayout(layout, QPageSize(QPageSize::Letter), QPageLayout::Portrait);
    const QSize paper = page.pageTwips();
    if (c.paper.isEmpty()) {
        EXPECT_FALSE(layout.paper.has_value());
        EXPECT_EQ(paper, letter);
    } else {
        EXPECT_EQ(paper, c.paper);
    }

    // The orientation: fixed by the layout, or the program's for the run.
    const QPageLayout::Orientation landscapeProgram =
        PageSetup::forLayout(layout, QPageSize(QPageSize::A4), QPageLayout::Landscape).orientation;
    switch (c.turn) {
    case Turn::Program:
        EXPECT_FALSE(layout.orientation.has_value());
        EXPECT_EQ(landscapeProgram, QPageLayout::Landscape);
        break;
    case Turn::Portrait:
        EXPECT_EQ(landscapeProgram, QPageLayout::Portrait);
        break;
    case Turn::Landscape:
        EXPECT_EQ(landscapeProgram, QPageLayout::Landscape);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPrintout, LayoutPage, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase> &info) {
                             return std::string(info.param.area) + "_" + info.param.name;
                         });

TEST(LayoutPages, EveryCompiledLayoutHasItsPageSetupDecided)
{
    QSet<QString> listed;
    for (const PageCase &c : kPages)
        listed.insert(QStringLiteral("%1/%2").arg(QLatin1String(c.area), QLatin1String(c.name)));

    QSet<QString> compiled;
    QDirIterator it(QStringLiteral(":/layouts"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        compiled.insert(file.dir().dirName() + QLatin1Char('/') + file.completeBaseName());
    }
    for (const QString &layout : compiled)
        EXPECT_TRUE(listed.contains(layout)) << layout.toStdString() << " has no row above";
    for (const QString &layout : listed)
        EXPECT_TRUE(compiled.contains(layout)) << layout.toStdString() << " is not compiled in";
}

// Where a value lands on the sheet: its place in the band plus the margins, so a form whose
// margins are the engine's prints an inch right of and below one placed by the printer.
struct PlacedCase
{
    const char *area;
    const char *name;
    const char *control;
    QPoint onSheet;
};

void PrintTo(const PlacedCase &c, std::ostream *os)
{
    *os << c.area << '/' << c.name << '.' << c.control;
}

class FormOnSheet : public ::testing::TestWithParam<PlacedCase>
{
};

TEST_P(FormOnSheet, ValueLandsAtItsPlaceOnTheSheet)
{
    const PlacedCase &c = GetParam();
    Report form = Report::fromResource(QString::fromLatin1(c.area), QString::fromLatin1(c.name));
    form.setCaption(QString::fromLatin1(c.control), QStringLiteral("VALUE"));
    form.bindPrintStub(QStringLiteral("Receipt"), QStringLiteral("Print Tax Receipt"));
    const PageSetup page =
        PageSetup::forLayout(form.layout(), QPageSize(QPageSize::A4), QPageLayout::Portrait);
    const RenderedDocument doc = form.render(page, QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    ASSERT_EQ(doc.pageCount, 1);
    const auto value = doc.find(QString::fromLatin1(c.control));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->text, QStringLiteral("VALUE"));
    EXPECT_EQ(value->rect.topLeft(), c.onSheet);
}

INSTANTIATE_TEST_SUITE_P(
    Receipts, FormOnSheet,
    ::testing::Values(PlacedCase{"tax", "rptTaxAddArrear", "lblRTOName", {1440 + 2640, 1440 + 288}},
                      PlacedCase{"tax", "rptLifetimeTax", "lblRTOName", {1440 + 1488, 1440 + 240}},
                      PlacedCase{"counter", "rptDupReport", "lblChallanNo", {1152, 1152}},
                      PlacedCase{"rccard", "rptRCreceipt", "lblRTOName", {864, 144}}),
    [](const ::testing::TestParamInfo<PlacedCase> &info) { return std::string(info.param.name); });

// The stored layouts of the RC card desk that no window fills.

const LayoutElement *element(const LayoutSection &section, const char *name)
{
    for (const LayoutElement &e : section.elements) {
        if (e.name == QLatin1String(name))
            return &e;
    }
    return nullptr;
}

TEST(StoredLayouts, ConsolidatedVariantCarriesTotalsAndSignaturesButNoHeadingOrWords)
{
    const ReportLayout layout = readLayout("rccard", "rptConsolidated1");
    EXPECT_EQ(layout.caption, QStringLiteral("Consolidated Cash Collection Report :"));
    EXPECT_EQ(layout.width, 7920);
    ASSERT_EQ(layout.sections.size(), 3u);
    EXPECT_EQ(layout.sections[0].kind, SectionKind::PageHeader);
    EXPECT_EQ(layout.sections[0].name, QStringLiteral("Section2"));
    EXPECT_EQ(layout.sections[0].height, 4245);
    EXPECT_EQ(layout.sections[1].kind, SectionKind::Detail);
    EXPECT_EQ(layout.sections[1].height, 0);
    EXPECT_EQ(layout.sections[2].kind, SectionKind::PageFooter);
    EXPECT_EQ(layout.sections[2].height, 0);
    EXPECT_TRUE(layout.sections[1].elements.empty());
    EXPECT_TRUE(layout.sections[2].elements.empty());

    const LayoutSection &header = layout.sections[0];
    const struct
    {
        const char *name;
        const char *caption;
    } fixed[] = {
        {"Label1", "Cosolidated Account Statement For Drovania Transport Dept."},
        {"lblCaption", "Receipt of Fees For Registration Certificate Card"},
        {"Label2", "Dealing Assistant :"},
        {"Label3", "Dated On :"},
        {"Label4", "Total No. Of Receipts :"},
        {"can111", "Total Amount Collected :"},
        {"Label8", "Rs."},
        {"Label6", "Signature of Dealing Assistant"},
        {"Label11", "Signature of Cashier / H.C."},
        {"Label7", "Signature of Authority"},
    };
    for (const auto &f : fixed) {
        const LayoutElement *label = element(header, f.name);
        ASSERT_TRUE(label) << f.name;
        EXPECT_EQ(label->kind, ElementKind::Label) << f.name;
        EXPECT_EQ(label->caption, QString::fromLatin1(f.caption)) << f.name;
    }
    EXPECT_TRUE(element(header, "can111")->grows);
    for (const char *filled : {"lbluser", "lblDatedon", "lblreceiptCount", "lblCashCollection"})
        EXPECT_TRUE(element(header, filled)) << filled;
    for (const char *line : {"Line4", "Line7", "Line5"}) {
        ASSERT_TRUE(element(header, line)) << line;
        EXPECT_EQ(element(header, line)->kind, ElementKind::Line) << line;
    }
    EXPECT_FALSE(element(header, "lblRTOName")) << "no office heading";
    EXPECT_FALSE(element(header, "lblInWords")) << "no amount in words";
    // "Rs." stands on the total's line, before it.
    EXPECT_EQ(element(header, "Label8")->top, element(header, "lblCashCollection")->top);
    EXPECT_LT(element(header, "Label8")->left, element(header, "lblCashCollection")->left);

    Report statement(layout);
    statement.setCaption(QStringLiteral("Section2"), QStringLiteral("lbluser"),
                         QStringLiteral("CASH1"));
    statement.setCaption(QStringLiteral("Section2"), QStringLiteral("lblCashCollection"),
                         QStringLiteral("1500"));
    EXPECT_THROW(statement.setCaption(QStringLiteral("lblRTOName"), QStringLiteral("x")),
                 ReportError);
    statement.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    const RenderedDocument doc = statement.render(
        PageSetup::forLayout(layout, QPageSize(QPageSize::A4), QPageLayout::Portrait));
    EXPECT_EQ(doc.pageCount, 1);
    EXPECT_EQ(doc.find(QStringLiteral("lbluser"))->text, QStringLiteral("CASH1"));
    EXPECT_EQ(doc.find(QStringLiteral("lblCashCollection"))->text, QStringLiteral("1500"));
}

TEST(StoredLayouts, LicenceReceiptLineHasEachCaptionAboveItsValueAndARuleBelow)
{
    const ReportLayout layout = readLayout("rccard", "rptDLreceipt");
    EXPECT_EQ(layout.caption, QStringLiteral("Details Cash Collection Report (DL) :"));
    EXPECT_EQ(layout.width, 11235);
    ASSERT_EQ(layout.sections.size(), 1u);
    const LayoutSection &line = layout.sections[0];
    EXPECT_EQ(line.kind, SectionKind::Detail);
    EXPECT_EQ(line.name, QStringLiteral("Section1"));
    EXPECT_EQ(line.height, 750);

    const struct
    {
        const char *caption;
        const char *text;
        const char *value;
    } columns[] = {
        {"Label1", "Rcpt. No.", "lblRcptNo"}, {"Label2", "Appl No.", "lblapp"},
        {"Label3", "DL No.", "lblDLNO"},      {"Label4", "Fees (Rs.)", "lblFees"},
        {"Label5", "D A", "lbluser"},         {"Label6", "Date", "lblDatedon"},
    };
    const LayoutElement *rule = element(line, "Line1");
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->kind, ElementKind::Line);
    int previousLeft = -1;
    for (const auto &c : columns) {
        const LayoutElement *caption = element(line, c.caption);
        const LayoutElement *value = element(line, c.value);
        ASSERT_TRUE(caption && value) << c.caption;
        EXPECT_EQ(caption->caption, QString::fromLatin1(c.text));
        EXPECT_EQ(caption->left, value->left) << c.value;
        EXPECT_LT(caption->top + caption->height, value->top + 1) << c.value;
        EXPECT_LT(value->top + value->height, rule->top + 1) << c.value;
        EXPECT_GT(caption->left, previousLeft) << "columns run left to right";
        previousLeft = caption->left;
    }

    Report receipt(layout);
    receipt.setCaption(QStringLiteral("lblRcptNo"), QStringLiteral("B120099"));
    receipt.setCaption(QStringLiteral("lblFees"), QStringLiteral("200"));
    receipt.bindPrintStub(QStringLiteral("DL"), QStringLiteral("Print DL Info"));
    const RenderedDocument doc = receipt.render(
        PageSetup::forLayout(layout, QPageSize(QPageSize::A4), QPageLayout::Portrait));
    EXPECT_EQ(doc.pageCount, 1);
    EXPECT_EQ(doc.find(QStringLiteral("lblRcptNo"))->text, QStringLiteral("B120099"));
    EXPECT_EQ(doc.find(QStringLiteral("Label4"))->text, QStringLiteral("Fees (Rs.)"));
}

} // namespace
