// SPDX-License-Identifier: LicenseRef-QEB
#include "ReportTestSupport.h"

#include "platform/db/Recordset.h"
#include "platform/report/DrawnText.h"
#include "platform/report/ReportError.h"

#include <gtest/gtest.h>

using namespace qeb::report;
using namespace qeb::report::test;

namespace {

// Renders the receipt layout and checks where its labels land, what they say and when they are
// left out. One table gives the name, rectangle and value of the labels: the fixture fills the
// report from it, and the tests compare the rendered document with the same rows. Captions,
// visibility and bound data are state of the report that a render reads, so a test makes its
// changes first and renders after.
struct ReceiptLabel
{
    const char *name;
    // The four numbers go unconverted into a QRect that must equal the rendered one exactly, so
    // they are in the document's own units. lblRTOName starts at 864 and spans 10224, up to 864 +
    // 10224 = 11088.
    int left;
    int top;
    int width;
    int height;
    // Both the caption that is set and the text that is expected. An empty value, as for
    // lblremark, is not set, so the layout's own caption must be blank for the comparison to hold.
    const char *value;
};

// Positions as the receipt stationery expects them.
const ReceiptLabel kLabels[] = {
    {"lblRTOName", 864, 144, 10224, 435, "REGIONAL TRANSPORT OFFICE, NORTH"},
    {"lblGRNo", 864, 720, 2592, 288, "GR123456"},
    {"lblYrofMfc", 6480, 1008, 2016, 285, "2019"},
    {"lblRegNo", 864, 1152, 2589, 285, "KA01AB1234"},
    {"lblDtReg", 6480, 1296, 2016, 288, "05.03.2019"},
    {"lblchesisNo", 864, 1440, 2592, 288, "CH998877"},
    {"lblRegVUpto", 6480, 1584, 2013, 285, "04.03.2034"},
    {"lblEngNo", 864, 1728, 2595, 300, "EN554433"},
    {"lblCuCap", 6480, 1872, 2016, 300, "1197"},
    {"lblNmr", 8496, 1872, 2736, 288, "RAVI KUMAR"},
    {"lblVehCl", 864, 2016, 4896, 291, "MOTOR CAR"},
    {"lblSeatCap", 6480, 2160, 2016, 285, "5"},
    {"lblGRNoCP", 8496, 2160, 1008, 300, "GR123456"},
    {"lblRegNoCP", 9792, 2160, 1440, 285, "KA01AB1234"},
    {"lblMaker", 864, 2304, 2592, 288, "MARUTI"},
    {"lblLdWt", 6480, 2448, 2013, 300, "1500"},
    {"lblAudio", 7056, 2448, 432, 285, "Y"},
    {"lblModel", 864, 2592, 2589, 300, "SWIFT VXI"},
    {"lblUnLdWt", 6480, 2736, 2016, 288, "1000"},
    {"lblFnCr", 864, 2880, 2589, 300, "STATE BANK"},
    {"lblAc", 6480, 3024, 432, 285, "Y"},
    {"lblVedio", 7488, 3024, 576, 285, "N"},
    {"lblPurpose", 9072, 3024, 1872, 720, "RC Card Fee 200"},
    {"lblcolour", 864, 3168, 2592, 288, "WHITE"},
    {"lblfuel", 6480, 3312, 2013, 300, "PETROL"},
    {"lblNm", 864, 3456, 3744, 288, "RAVI KUMAR"},
    {"lblFNm", 864, 3744, 3744, 276, "MOHAN KUMAR"},
    {"lblSlipDate", 9072, 3744, 1152, 240, "05-Mar-2024"},
    {"lblSlipTime", 10224, 3744, 720, 240, "02:07 PM"},
    {"lblAdd", 864, 4032, 3744, 432, "12 MG ROAD BANGALORE 560001"},
    {"lblRcptNoCP", 9072, 4176, 1872, 288, "RC0010000123"},
    {"lblremark", 864, 4464, 3735, 285, ""},
    {"Label1", 864, 4896, 1008, 240, "05-Mar-2024"},
    {"Label2", 1872, 4896, 864, 240, "02:07 PM"},
    {"lblRcptNo", 2880, 4896, 2736, 288, "RC0010000123"},
};

class ReceiptTest : public ::testing::Test
{
protected:
    // Call this before render(): a document shows the captions the report had when it was
    // rendered.
    void fill()
    {
        for (const ReceiptLabel &label : kLabels) {
            if (*label.value)
                receipt.setCaption(QStringLiteral("Section1"), QString::fromUtf8(label.name),
                                   QString::fromUtf8(label.value));
        }
        // The labels print once per bound row, and this binds the row for the one sheet. With
        // nothing bound they do not appear, whatever their captions.
        receipt.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    }
    // Builds a new document from the report's present state on each call, so a test can render,
    // change the report and compare the two. The fixed clock keeps date and time text the same on
    // every run.
    RenderedDocument render() const { return receipt.render(a4(receipt), fixedNow()); }

    // GoogleTest makes a new fixture for each test, so the layout is loaded afresh and captions or
    // hidden labels do not carry over.
    Report receipt = sourceReport(QStringLiteral("desks/rccard/layouts/rptRCreceipt.json"));
};

TEST_F(ReceiptTest, EveryValueLandsInItsLabelAtItsPlace)
{
    // The loop below checks just what the table holds, so a row lost from it would pass unnoticed
    // without this count.
    ASSERT_EQ(std::size(kLabels), 35u);
    fill();
    const RenderedDocument doc = render();
    EXPECT_EQ(doc.pageCount, 1);
    for (const ReceiptLabel &label : kLabels) {
        SCOPED_TRACE(label.name);
        const auto item = doc.find(QString::fromUtf8(label.name));
        // Must be an ASSERT: the lines below dereference the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(item->text, QString::fromUtf8(label.value));
        EXPECT_EQ(item->page, 1);
        EXPECT_EQ(item->section, QStringLiteral("Section1"));
        EXPECT_EQ(item->rect, QRect(label.left, label.top, label.width, label.height));
        // find() gives back a single item, so a label printed twice would show up only in this
        // count.
        EXPECT_EQ(doc.findAll(QString::fromUtf8(label.name)).size(), 1u) << "one sheet";
    }
}

TEST_F(ReceiptTest, DesignCaptionsAreNamesAndTokens)
{
    // Binds the row without calling fill(), so the captions stay as the layout has them.
    receipt.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    const RenderedDocument doc = render();
    EXPECT_EQ(doc.find(QStringLiteral("lblRegNo"))->text, QStringLiteral("lblRegNo"));
    // Label1 holds a token that becomes the date of the fixed clock, 5 March 2024. fill() replaces
    // the token with a caption of its own, "05-Mar-2024".
    EXPECT_EQ(doc.find(QStringLiteral("Label1"))->text, QStringLiteral("05.03.2024"));
    // 14:07:09 comes out on the twelve-hour clock with seconds and no leading zero, unlike the
    // "02:07 PM" that fill() sets.
    EXPECT_EQ(doc.find(QStringLiteral("Label2"))->text, QStringLiteral("2:07:09 PM"));
    EXPECT_EQ(doc.find(QStringLiteral("lblSlipDate"))->text, QString());
}

// On the stationery every value keeps its printed place: an address too long for its box, a
// box the layout lets grow, is set smaller in it and moves nothing.
TEST_F(ReceiptTest, ALongAddressIsSetSmallerAndMovesNothing)
{
    fill();
    // The yardstick for the comparison, so it has to be rendered before the address changes.
    const RenderedDocument plain = render();
    receipt.setCaption(QStringLiteral("Section1"), QStringLiteral("lblAdd"),
                       QStringLiteral("FLAT 12, SECOND FLOOR, LAKSHMI NILAYA, 4TH CROSS, "
                                      "MALLESHWARAM WEST, BANGALORE NORTH TALUK 560003"));
    const RenderedDocument grown = render();

    const auto add = grown.find(QStringLiteral("lblAdd"));
    ASSERT_TRUE(add.has_value());
    EXPECT_EQ(add->rect, plain.find(QStringLiteral("lblAdd"))->rect);
    // An item's font is an index into the font list of its own document, so each index is looked
    // up in the document it came from.
    EXPECT_LT(grown.fonts[add->font].pixelSize(), plain.fonts[plain.find(QStringLiteral("lblAdd"))->font].pixelSize());
    // A smaller font alone does not prove that the text fits, so the drawn text must also lose
    // nothing.
    EXPECT_FALSE(DrawnText::of(*add, grown.fonts[add->font]).cut());
    // lblAdd ends at 4032 + 432 = 4464, exactly where lblremark starts, so a box that grew
    // downwards would push or overlap its neighbour.
    for (const ReceiptLabel &label : kLabels) {
        SCOPED_TRACE(label.name);
        EXPECT_EQ(grown.find(QString::fromUtf8(label.name))->rect,
                  plain.find(QString::fromUtf8(label.name))->rect);
    }
}

TEST_F(ReceiptTest, NamesIgnoreCaseAndMisprintsAreErrors)
{
    receipt.setCaption(QStringLiteral("section1"), QStringLiteral("LBLREGNO"), QStringLiteral("X"));
    EXPECT_EQ(receipt.caption(QStringLiteral("Section1"), QStringLiteral("lblRegNo")),
              QStringLiteral("X"));
    // Without a section the label is looked up by its name alone, again ignoring case.
    receipt.setCaption(QStringLiteral("lblengno"), QStringLiteral("E1"));
    EXPECT_EQ(receipt.caption(QStringLiteral("Section1"), QStringLiteral("lblEngNo")),
              QStringLiteral("E1"));
    EXPECT_THROW(receipt.setCaption(QStringLiteral("Section1"), QStringLiteral("lblRegNum"),
                                    QStringLiteral("X")),
                 ReportError);
    // The label exists, but not under this section name: a wrong section is an error too and does
    // not fall back to a search by label.
    EXPECT_THROW(receipt.setCaption(QStringLiteral("Section2"), QStringLiteral("lblRegNo"),
                                    QStringLiteral("X")),
                 ReportError);
    EXPECT_THROW(receipt.setVisible(QStringLiteral("Section1"), QStringLiteral("nope"), false),
                 ReportError);
}

TEST_F(ReceiptTest, HiddenLabelIsNotPrinted)
{
    fill();
    receipt.setVisible(QStringLiteral("Section1"), QStringLiteral("lblFnCr"), false);
    const RenderedDocument doc = render();
    EXPECT_FALSE(doc.find(QStringLiteral("lblFnCr")).has_value());
    // "STATE BANK" is the value of no other label, so its absence from the page text proves that
    // the hidden one was not drawn.
    EXPECT_FALSE(doc.pageText(1).contains(QStringLiteral("STATE BANK")));
    receipt.setVisible(QStringLiteral("Section1"), QStringLiteral("lblFnCr"), true);
    EXPECT_TRUE(render().find(QStringLiteral("lblFnCr")).has_value());
}

TEST_F(ReceiptTest, TheBandPrintsOncePerBoundRow)
{
    fill();
    // Replaces the row that fill() bound. The captions are still set, so the empty result comes
    // from the missing data.
    receipt.setData(ReportData());
    EXPECT_TRUE(render().findAll(QStringLiteral("lblRegNo")).empty()) << "nothing bound";

    // The reprint binds its one-row query result instead of the stub.
    receipt.setData(qeb::db::Recordset({QStringLiteral("RCPT_NO")}, {{QStringLiteral("GR1")}}));
    EXPECT_EQ(render().findAll(QStringLiteral("lblRegNo")).size(), 1u);
}

} // namespace
