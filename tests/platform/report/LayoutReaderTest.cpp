// SPDX-License-Identifier: LicenseRef-QEB
#include "ReportTestSupport.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportFonts.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace qeb::report;
using namespace qeb::report::test;

namespace {

// What one layout file of the source tree must read as. The fields are plain C strings, so the
// table below can be written as literals; the test turns them into QString.
struct ShippedLayout
{
    const char *path;
    const char *name;
    const char *caption;
    size_t sections;
};

class ShippedLayoutTest : public ::testing::TestWithParam<ShippedLayout>
{
};

// A fault in the file makes the reader throw, which GoogleTest reports as a failure of that
// layout's own case.
TEST_P(ShippedLayoutTest, Loads)
{
    const ShippedLayout p = GetParam();
    const ReportLayout layout = ReportLayout::fromFile(sourcePath(QString::fromUtf8(p.path)));
    EXPECT_EQ(layout.name, QString::fromUtf8(p.name));
    EXPECT_EQ(layout.caption, QString::fromUtf8(p.caption));
    EXPECT_EQ(layout.sections.size(), p.sections);
    EXPECT_FALSE(layout.orientation.has_value()) << "follows the program's orientation";
}

// The layout's name becomes the end of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ShippedLayoutTest,
    ::testing::Values(
        ShippedLayout{"desks/rccard/layouts/rptRCreceipt.json", "rptRCreceipt", "Slip Printing", 1},
        ShippedLayout{"app/layouts/rptConsolidated.json", "rptConsolidated", "", 3},
        ShippedLayout{"desks/forms/layouts/SalesOfForms.json", "SalesOfForms", "Sales Report",
                      5},
        ShippedLayout{"desks/forms/layouts/UserWiseSales.json", "UserWiseSales", "UserWiseSales",
                      5},
        ShippedLayout{"desks/forms/layouts/UserWiseStock.json", "UserWiseStock",
                      "User Wise Stock", 5}),
    [](const auto &info) { return std::string(info.param.name); });

// Names one label by its file and element name; its caption, font and box are read from the layout
// itself, so the check follows edits to the file.
struct FixedTitle
{
    const char *path;
    const char *element;
};

class FixedTitleTest : public ::testing::TestWithParam<FixedTitle>
{
};

// A title that neither grows nor is filled at run time must fit its box on one
// line, or the printout loses its end and shows a sliver of the next line.
TEST_P(FixedTitleTest, FitsOnOneLine)
{
    // Must come before any measuring: without it the widths would be those of whatever font the
    // system puts in Arial's place.
    ReportFonts::ensureArial();
    const FixedTitle p = GetParam();
    const ReportLayout layout = ReportLayout::fromFile(sourcePath(QString::fromUtf8(p.path)));
    // Points into the layout above, which has to stay alive and unchanged while the title is used.
    const LayoutElement *title = nullptr;
    for (const LayoutSection &section : layout.sections) {
        for (const LayoutElement &element : section.elements) {
            if (element.name == QString::fromUtf8(p.element))
                title = &element;
        }
    }
    // Stops here when the element was renamed or removed, before the pointer is used.
    ASSERT_NE(title, nullptr);
    // The font's pixel size is in twips (20 to a point), so its metrics compare directly with the
    // box's width and height.
    const QFontMetricsF metrics(ReportFonts::font(title->font));
    EXPECT_LE(metrics.horizontalAdvance(title->caption), title->width) << title->caption.toStdString();
    EXPECT_LE(metrics.height(), title->height);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, FixedTitleTest,
    ::testing::Values(FixedTitle{"app/layouts/rptConsolidated.json", "Label1"},
                      FixedTitle{"desks/rccard/layouts/rptDetailsRC.json", "Label1"}),
    [](const auto &info) {
        // Both elements are called Label1, so the file's base name tells the cases apart; a second
        // title from the same file would need another naming.
        return QFileInfo(QString::fromUtf8(info.param.path)).baseName().toStdString();
    });

// Property values differ from one another where a mix-up is possible, such as the margins and the
// box 1, 2, 3, 4, so that swapped fields are noticed.
TEST(LayoutReader, ReadsPageAndElementProperties)
{
    const ReportLayout layout = ReportLayout::fromJson(R"({
        "name": "t", "caption": "T", "paper": "Letter", "orientation": "landscape",
        "margins": {"left": 720, "top": 360, "right": 0, "bottom": 100},
        "font": {"name": "Arial", "size": 10},
        "sections": [
          {"kind": "groupHeader", "name": "GH", "group": "USR", "keepTogether": true,
           "font": {"bold": true}, "elements": [
            {"kind": "label", "name": "a", "left": 1, "top": 2, "width": 3, "height": 4,
             "align": "right", "italic": true, "size": 12, "grows": true}]},
          {"kind": "detail", "name": "D", "height": 300, "elements": [
            {"kind": "text", "name": "b", "field": "AMT", "format": "0.00", "border": true},
            {"kind": "roundedRectangle", "name": "c", "radius": 50},
            {"kind": "line", "name": "d", "width": 500, "lineWidth": 30}]},
          {"kind": "groupFooter", "name": "GF", "group": "usr", "elements": [
            {"kind": "text", "name": "s", "field": "AMT", "function": "sum"}]}
        ]})");
    EXPECT_EQ(layout.paper->id(), QPageSize::Letter);
    EXPECT_EQ(*layout.orientation, QPageLayout::Landscape);
    // QMargins takes left, top, right, bottom, the order of the JSON above.
    EXPECT_EQ(layout.margins, QMargins(720, 360, 0, 100));
    const LayoutElement &a = layout.sections[0].elements[0];
    // Fonts are inherited property by property: the element's own 12 wins over the layout's 10,
    // bold comes from its section and italic from itself.
    EXPECT_EQ(a.font.size, 12);
    EXPECT_TRUE(a.font.bold) << "section font";
    EXPECT_TRUE(a.font.italic);
    EXPECT_EQ(a.alignment, Qt::AlignRight);
    EXPECT_TRUE(a.grows);
    EXPECT_EQ(QRect(a.left, a.top, a.width, a.height), QRect(1, 2, 3, 4));
    EXPECT_EQ(layout.sections[1].elements[0].font.size, 10) << "layout font";
    // The bold of the group header's section stays in that section.
    EXPECT_FALSE(layout.sections[1].elements[0].font.bold);
    EXPECT_EQ(layout.sections[1].elements[1].cornerRadius, 50);
    EXPECT_EQ(layout.sections[1].elements[2].lineWidth, 30);
    EXPECT_EQ(layout.sections[2].elements[0].function, Aggregate::Sum);
    // The header's group is "USR" and the footer's "usr": groups, like the section names below,
    // match whatever their case, and the result is an index into the sections.
    EXPECT_EQ(layout.groupFooterFor(QStringLiteral("USR")), 2);
    EXPECT_EQ(layout.sectionIndex(QStringLiteral("gf")), 2);
}

// One faulty layout and the reason expected for its refusal.
struct BadLayout
{
    const char *label;
    const char *json;
    // Only a part of the reader's message, so the wording around it may change.
    const char *message;
};

class BadLayoutTest : public ::testing::TestWithParam<BadLayout>
{
};

// Catches the error by hand instead of using EXPECT_THROW, because its text is checked too. An
// exception of another type leaves the test and fails it.
TEST_P(BadLayoutTest, IsRefusedWithReason)
{
    try {
        // The second argument names the source, and the message must begin with it so that a user
        // can tell which file is at fault.
        ReportLayout::fromJson(QByteArray(GetParam().json), QStringLiteral("bad.json"));
        // Reached only when the reader takes the layout; it records the failure and returns,
        // without passing through the catch.
        FAIL() << "accepted";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(GetParam().message)))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QLatin1String("bad.json")));
    }
}

// Wraps sections in an otherwise valid layout by joining adjacent literals, so the body must be a
// string literal. A raw string is one token, so commas inside it do not split the macro's
// argument.
#define SECTION(body) R"({"name": "x", "sections": [)" body "]}"

// Each entry is meant to fail for its own reason: the unknown function stands in a report footer,
// where functions are allowed, and the misplaced one is a valid "sum". The duplicates differ only
// in case ("a" and "A", "D" and "d"), which shows that names are compared without regard to it;
// the two sections also differ in kind, so the kind does not make a name distinct.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadLayoutTest,
    ::testing::Values(
        BadLayout{"NotJson", "{", "offset"},
        BadLayout{"NoName", R"({"sections": []})", "\"name\" is required"},
        BadLayout{"UnknownProperty", R"({"name": "x", "colour": 1, "sections": []})",
                  "unknown property \"colour\""},
        BadLayout{"MisspeltElementProperty",
                  SECTION(R"({"kind": "detail", "name": "D", "elements": [
                      {"kind": "label", "name": "a", "grow": true}]})"),
                  "unknown property \"grow\""},
        BadLayout{"UnknownSectionKind", SECTION(R"({"kind": "body", "name": "D"})"),
                  "\"kind\" must be one of"},
        BadLayout{"UnknownPaper", R"({"name": "x", "paper": "B9", "sections": []})",
                  "unknown paper"},
        BadLayout{"NegativeTwips",
                  SECTION(R"({"kind": "detail", "name": "D", "height": -5})"),
                  "whole number of twips"},
        BadLayout{"DuplicateElement",
                  SECTION(R"({"kind": "detail", "name": "D", "elements": [
                      {"kind": "label", "name": "a"}, {"kind": "label", "name": "A"}]})"),
                  "two elements are named"},
        BadLayout{"DuplicateSection",
                  SECTION(R"({"kind": "detail", "name": "D"},
                             {"kind": "pageHeader", "name": "d"})"),
                  "two sections are named"},
        BadLayout{"TwoDetails",
                  SECTION(R"({"kind": "detail", "name": "D1"}, {"kind": "detail", "name": "D2"})"),
                  "occurs once"},
        BadLayout{"TextWithoutField",
                  SECTION(R"({"kind": "detail", "name": "D", "elements": [
                      {"kind": "text", "name": "a"}]})"),
                  "needs \"field\""},
        BadLayout{"FunctionInDetail",
                  SECTION(R"({"kind": "detail", "name": "D", "elements": [
                      {"kind": "text", "name": "a", "field": "X", "function": "sum"}]})"),
                  "functions belong"},
        BadLayout{"UnknownFunction",
                  SECTION(R"({"kind": "reportFooter", "name": "F", "elements": [
                      {"kind": "text", "name": "a", "field": "X", "function": "avg"}]})"),
                  "\"function\" must be one of"},
        BadLayout{"GroupWithoutField", SECTION(R"({"kind": "groupHeader", "name": "G"})"),
                  "needs \"group\""},
        BadLayout{"FooterWithoutHeader",
                  SECTION(R"({"kind": "groupFooter", "name": "G", "group": "A"})"),
                  "has no group header"}),
    [](const auto &info) { return std::string(info.param.label); });

// A file that cannot be opened raises the same error type as a faulty one, so callers need only
// one handler.
TEST(LayoutReader, MissingFileIsAnError)
{
    EXPECT_THROW(ReportLayout::fromFile(QStringLiteral("/nonexistent/x.json")), ReportError);
}

// A linker may leave out a static library's resources when nothing refers to them; reading a
// caption from one proves that they were linked in and registered.
TEST(LayoutResources, LayoutInAStaticLibraryIsReachable)
{
    const Report report = Report::fromResource(QStringLiteral("testarea"),
                                               QStringLiteral("ResourceProbe"));
    EXPECT_EQ(report.name(), QStringLiteral("ResourceProbe"));
    EXPECT_EQ(report.caption(QStringLiteral("Section1"), QStringLiteral("lblProbe")),
              QStringLiteral("from a static library"));
}

// The area is the one that the test above loads from, so only the layout's name is unknown.
TEST(LayoutResources, UnknownResourceIsAnError)
{
    EXPECT_THROW(Report::fromResource(QStringLiteral("testarea"), QStringLiteral("Nope")),
                 ReportError);
}

TEST(ReportFonts, ArialResolvesToLiberationSans)
{
    ReportFonts::ensureArial();
    // QFontInfo tells which font is really used, whereas QFont would just repeat the family asked
    // for.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
    ElementFont f;
    f.size = 8.25;
    // 8.25 points at 20 twips each make 165.
    EXPECT_EQ(ReportFonts::font(f).pixelSize(), 165) << "pixel size in twips";
}

} // namespace
