// SPDX-License-Identifier: LicenseRef-QEB
// The page setup of every printout (margins, fixed paper and orientation) against the rule,
// read through the layout reader from the resources the areas compile in; and the two stored
// layouts of the RC card desk that nothing fills.
#include "tests/layouts/CompiledLayouts.h"

#include "platform/report/PageSetup.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportLayout.h"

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
using qeb::layouts::test::CompiledLayout;
using qeb::layouts::test::compiledLayouts;
using qeb::layouts::test::entryOf;
using qeb::layouts::test::layoutTestName;

namespace {

// The rule (docs/HOUSE.md, "Margins of a layout"): a form on pre-printed stationery takes
// margins 0; a printout on plain paper keeps every margin off the sheet's edge and at most the
// engine's 1440; margins a description states are those numbers. Paper and orientation are the
// printer's and the program's unless the layout fixes them. Every layout that departs from the
// plain-paper rule is named below, once, with its reason.

/// Forms on pre-printed stationery: each label places a value into the sheet's space for it, so
/// positions count from the sheet's corner and the printer's own settings put the sheet in place.
struct PreprintedForm
{
    const char *layout;
    const char *stationery;
};

const PreprintedForm kPreprintedForms[] = {
    {"counter/rptDupReport", "the duplicate tax token"},
    {"enforcement/rptEnfCollection", "the enforcement fee receipt"},
    {"rccard/rptRCreceipt", "the RC card fee slip"},
    {"tax/rptTAXreceipt", "the miscellaneous collection receipt"},
    {"tax/rptTaxRcptPrint", "the arrear tax receipt"},
    {"vehiclerecord/rptRCPrint", "the registration certificate"},
};

/// Margins a description states that the plain-paper rule would not give.
struct StatedMargins
{
    const char *layout;
    QMargins margins;
    const char *why;
};

const StatedMargins kStatedMargins[] = {
    {"postal/rptRCApprovalAddrToken", {440, 200, 500, 0},
     "the address-sticker sheet's own margins"},
};

enum class Turn { Program, Portrait, Landscape };

constexpr QSize kA4(11906, 16838);

/// Paper or orientation a layout fixes, with the reason.
struct FixedPage
{
    const char *layout;
    /// Portrait, in twips; empty: the printer's.
    QSize paper;
    Turn turn;
    const char *why;
};

const char kVehicleA4[] =
    "the area lays these vehicle statements out for A4 whatever the printer holds";

const FixedPage kFixedPages[] = {
    {"enquiry/drptNewDWiseAppRcpt", {}, Turn::Portrait, "its description prints it portrait"},
    {"vehicle/TempCertificate", kA4, Turn::Program, kVehicleA4},
    {"vehicle/TempTax", kA4, Turn::Program, kVehicleA4},
    {"vehicle/UserWiseFeeCol", kA4, Turn::Program, kVehicleA4},
    {"vehicle/UserWiseTaxCol", kA4, Turn::Program, kVehicleA4},
    {"vehicle/drptDynaClsWise", kA4, Turn::Program, kVehicleA4},
    {"vehicle/drptFitnessReport", kA4, Turn::Program, kVehicleA4},
    {"vehicle/drptRegClassDTL", kA4, Turn::Program, kVehicleA4},
    {"vehicle/drptRegClassSUM", kA4, Turn::Program, kVehicleA4},
    {"vehicle/drptSeriesWiseDtl", kA4, Turn::Program, kVehicleA4},
    {"vehicle/drptSrsWiseTotal", kA4, Turn::Program, kVehicleA4},
    {"vehicle/rptTempDt", kA4, Turn::Program, kVehicleA4},
    {"vehiclerecord/rptRCPrint", QSize(12240, 17325), Turn::Program,
     "the registration certificate's own sheet"},
};

ReportLayout readLayout(const char *area, const char *name)
{
    return ReportLayout::fromFile(
        ReportLayout::resourcePath(QString::fromLatin1(area), QString::fromLatin1(name)));
}

/// The least margin that keeps plain paper's text off the sheet's edge.
constexpr int kLeastPlainMargin = 360;

class LayoutPage : public ::testing::TestWithParam<CompiledLayout>
{
};

TEST_P(LayoutPage, MarginsPaperAndOrientationFollowTheRule)
{
    const CompiledLayout &which = GetParam();
    const ReportLayout layout = which.read();
    EXPECT_EQ(layout.name, which.name) << "the layout's name is its file's";

    const QMargins m = layout.margins;
    if (const PreprintedForm *form = entryOf(kPreprintedForms, which.key())) {
        EXPECT_EQ(m, QMargins(0, 0, 0, 0)) << "pre-printed: " << form->stationery;
    } else if (const StatedMargins *stated = entryOf(kStatedMargins, which.key())) {
        EXPECT_EQ(m, stated->margins) << stated->why;
    } else {
        // Plain paper: text off the sheet's edge, never more than the engine's own margins.
        for (const int side : {m.left(), m.top(), m.right(), m.bottom()}) {
            EXPECT_GE(side, kLeastPlainMargin) << "margins " << ::testing::PrintToString(m);
            EXPECT_LE(side, 1440) << "margins " << ::testing::PrintToString(m);
        }
    }

    // The paper: the layout's own where it fixes one, else whatever the printer holds.
    const FixedPage *fixed = entryOf(kFixedPages, which.key());
    const QSize letter(12240, 15840);
    const QSize paper = PageSetup::forLayout(layout, QPageSize(QPageSize::Letter),
                                             QPageLayout::Portrait)
                            .pageTwips();
    if (fixed && !fixed->paper.isEmpty()) {
        EXPECT_EQ(paper, fixed->paper) << fixed->why;
    } else {
        EXPECT_FALSE(layout.paper.has_value()) << "fixes its paper without a reason named here";
        EXPECT_EQ(paper, letter);
    }

    // The orientation: fixed by the layout, or the program's for the run.
    const QPageLayout::Orientation landscapeProgram =
        PageSetup::forLayout(layout, QPageSize(QPageSize::A4), QPageLayout::Landscape).orientation;
    switch (fixed ? fixed->turn : Turn::Program) {
    case Turn::Program:
        EXPECT_FALSE(layout.orientation.has_value())
            << "fixes its orientation without a reason named here";
        EXPECT_EQ(landscapeProgram, QPageLayout::Landscape);
        break;
    case Turn::Portrait:
        EXPECT_EQ(landscapeProgram, QPageLayout::Portrait) << fixed->why;
        break;
    case Turn::Landscape:
        EXPECT_EQ(landscapeProgram, QPageLayout::Landscape) << fixed->why;
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPrintout, LayoutPage, ::testing::ValuesIn(compiledLayouts()),
                         [](const ::testing::TestParamInfo<CompiledLayout> &info) {
                             return layoutTestName(info.param);
                         });

TEST(LayoutPages, TheNamedDeparturesAreCompiledLayouts)
{
    QSet<QString> compiled;
    for (const CompiledLayout &layout : compiledLayouts())
        compiled.insert(layout.key());
    for (const PreprintedForm &e : kPreprintedForms)
        EXPECT_TRUE(compiled.contains(QLatin1String(e.layout))) << e.layout;
    for (const StatedMargins &e : kStatedMargins)
        EXPECT_TRUE(compiled.contains(QLatin1String(e.layout))) << e.layout;
    for (const FixedPage &e : kFixedPages)
        EXPECT_TRUE(compiled.contains(QLatin1String(e.layout))) << e.layout;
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
