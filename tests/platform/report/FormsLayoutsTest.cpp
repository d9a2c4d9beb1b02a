// SPDX-License-Identifier: LicenseRef-QEB
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace qeb::report;
using namespace qeb::report::test;

namespace {

// The three day reports of the Forms menu: margins of 1440 on every side,
// so a control's place on paper is its place in the band plus 1440.
constexpr int kMargin = 1440;

// Captions set by the caller and rows bound by column name come together on one page. Expected
// places are sums of band heights, so a change to a band's height in the layout file moves all
// that stands below it here.
TEST(FormsLayouts, SalesOfFormsPlacesHeaderRowsAndGrandTotal)
{
    Report report = sourceReport(QStringLiteral("desks/forms/layouts/SalesOfForms.json"));
    report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblRTO"),
                      QStringLiteral("RTO NORTH, DROVANIA"));
    report.setCaption(QStringLiteral("Section2"), QStringLiteral("userid"),
                      QStringLiteral("CASH1/Cashier One"));
    // The grand total is a label's caption that the caller supplies, 50 + 25 from the rows below;
    // the layout does not add it up.
    report.setCaption(QStringLiteral("Section5"), QStringLiteral("lblgrandtotal"),
                      QStringLiteral("75.00"));
    // The second row's price (30) differs from its amount (25), so a text box bound to the wrong
    // one of the two columns shows up in the checks on Text3 and Text4.
    report.setData(ReportData({"DEAL_CD", "FORMNO", "unit", "totalamunt", "unitprice", "comments"},
                              {{"CASH1", "F20", 2, 50, 25, "Cashier One"},
                               {"CASH1", "F29", 1, 25, 30, "Cashier One"}}));
    const RenderedDocument doc = report.render(a4(report), fixedNow());
    ASSERT_EQ(doc.pageCount, 1);

    // Report header (90) first, then the page header.
    const int header = kMargin + 90;
    EXPECT_EQ(doc.find(QStringLiteral("lblRTO"))->rect, QRect(kMargin, header + 288, 5907, 240));
    EXPECT_EQ(doc.find(QStringLiteral("userid"))->text, QStringLiteral("CASH1/Cashier One"));
    EXPECT_EQ(doc.find(QStringLiteral("Label3"))->text, QStringLiteral("Usit Price"));

    // The page header band is 1215 high, so the first row stands at 1440 + 90 + 1215 = 2745 and
    // the second, 285 lower, at 3030.
    const int detail = header + 1215;
    const auto prices = doc.findAll(QStringLiteral("Text3"));
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0].text, QStringLiteral("25.00"));
    EXPECT_EQ(prices[0].rect, QRect(kMargin + 3168, detail, 1440, 240));
    EXPECT_EQ(prices[1].top(), detail + 285);
    EXPECT_EQ(prices[0].alignment, Qt::AlignRight);
    EXPECT_EQ(doc.findAll(QStringLiteral("Text2"))[0].alignment, Qt::AlignHCenter);
    EXPECT_EQ(doc.findAll(QStringLiteral("Text4"))[1].text, QStringLiteral("25.00"));

    const auto total = doc.find(QStringLiteral("lblgrandtotal"));
    EXPECT_EQ(total->text, QStringLiteral("75.00"));
    // Two rows of 285 end at 3315; the label lies 288 further down, at 3603.
    EXPECT_EQ(total->top(), detail + 2 * 285 + 288);
}

TEST(FormsLayouts, UserWiseSalesFormatsCountAndAmounts)
{
    Report report = sourceReport(QStringLiteral("desks/forms/layouts/UserWiseSales.json"));
    report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblRepDate"),
                      QStringLiteral("05-Mar-2024"));
    report.setData(ReportData({"DEAL_CD", "FORM_NO", "CNT", "AMNT", "RATE"},
                              {{"CASH2", "F20", 3, 75, 25}}));
    const RenderedDocument doc = report.render(a4(report), fixedNow());
    EXPECT_EQ(doc.find(QStringLiteral("lblRepDate"))->rect,
              QRect(kMargin + 7344, kMargin + 864, 1440, 285));
    // The count prints as a bare whole number, while the rate and the amount below get two
    // decimals.
    EXPECT_EQ(doc.find(QStringLiteral("Text4"))->text, QStringLiteral("3"));
    EXPECT_EQ(doc.find(QStringLiteral("Text5"))->text, QStringLiteral("25.00"));
    EXPECT_EQ(doc.find(QStringLiteral("Text6"))->text, QStringLiteral("75.00"));
    EXPECT_EQ(doc.find(QStringLiteral("Text2"))->top(), kMargin + 1770);
}

// Sixty rows are enough to run onto a second page, which lets the page number and the footer's
// place be checked.
TEST(FormsLayouts, UserWiseStockNumbersItsPagesAtTheFoot)
{
    Report report = sourceReport(QStringLiteral("desks/forms/layouts/UserWiseStock.json"));
    QVector<ReportData::Row> rows;
    // Ten forms to each user, U0 to U5; the stock i % 7 starts at 0, which must print as "0" and
    // not as blank.
    for (int i = 0; i < 60; ++i)
        rows.push_back({QStringLiteral("U%1").arg(i / 10), QStringLiteral("F%1").arg(i), i % 7});
    report.setData(ReportData({"DEAL_CD", "FORM_NO", "CNT"}, rows));
    const RenderedDocument doc = report.render(a4(report), fixedNow());
    // Fatal, because the lookup on page 2 below is dereferenced unchecked.
    ASSERT_EQ(doc.pageCount, 2);
    EXPECT_EQ(doc.find(QStringLiteral("Label4"))->text,
              QStringLiteral("User Wise Forms Stock Report"));
    EXPECT_EQ(doc.find(QStringLiteral("Label5"), 2)->text, QStringLiteral("2"));
    // The footer band, 615 high, ends at the bottom margin: 16838 - 1440 - 615 + 288 = 15071.
    EXPECT_EQ(doc.find(QStringLiteral("Label5"), 1)->top(), 16838 - kMargin - 615 + 288);
    EXPECT_EQ(doc.findAll(QStringLiteral("Text3"))[0].text, QStringLiteral("0")) << "zero stock";
    // One item for each row: the page break neither drops nor repeats any.
    EXPECT_EQ(doc.findAll(QStringLiteral("Text1")).size(), 60u);
}

} // namespace
