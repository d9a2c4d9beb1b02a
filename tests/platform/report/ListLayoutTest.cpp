// SPDX-License-Identifier: LicenseRef-QEB
#include "ReportTestSupport.h"

#include "platform/db/Recordset.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPainter.h"

#include <gtest/gtest.h>

using namespace qeb::report;
using namespace qeb::report::test;

namespace {

const char *kListLayout = R"({
  "name": "rptTestList", "caption": "Collections", "margins": 1440,
  "sections": [
    {"kind": "reportHeader", "name": "Section4", "height": 500, "elements": [
      {"kind": "label", "name": "lblTitle", "left": 0, "top": 0, "width": 6000, "height": 400,
       "caption": "Collections of the day", "size": 12, "bold": true}]},
    {"kind": "pageHeader", "name": "Section2", "height": 600, "elements": [
      {"kind": "label", "name": "lblHead", "left": 0, "top": 0, "width": 3000, "height": 300,
       "caption": "Receipt"},
      {"kind": "line", "name": "Line1", "left": 0, "top": 500, "width": 9000}]},
    {"kind": "detail", "name": "Section1", "height": 300, "elements": [
      {"kind": "text", "name": "txtNo", "field": "RCPT", "left": 0, "top": 0, "width": 2000,
       "height": 300},
      {"kind": "text", "name": "txtAmt", "field": "AMT", "left": 4000, "top": 0, "width": 2000,
       "height": 300, "align": "right", "format": "0.00"}]},
    {"kind": "pageFooter", "name": "Section3", "height": 400, "elements": [
      {"kind": "label", "name": "lblPage", "left": 6000, "top": 100, "width": 2400,
       "height": 240, "caption": "Page %p of %P", "align": "right"}]},
    {"kind": "reportFooter", "name": "Section5", "height": 400, "elements": [
      {"kind": "label", "name": "lblTotal", "left": 2000, "top": 0, "width": 1800,
       "height": 300, "caption": "Total :"},
      {"kind": "text", "name": "fnSum", "field": "AMT", "function": "sum", "format": "0.00",
       "left": 4000, "top": 0, "width": 2000, "height": 300, "align": "right"},
      {"kind": "text", "name": "fnCount", "field": "AMT", "function": "count",
       "left": 0, "top": 0, "width": 1000, "height": 300},
      {"kind": "text", "name": "fnMin", "field": "AMT", "function": "min", "format": "0.00",
       "left": 6000, "top": 0, "width": 1000, "height": 300},
      {"kind": "text", "name": "fnMax", "field": "AMT", "function": "max", "format": "0.00",
       "left": 7000, "top": 0, "width": 1000, "height": 300}]}
  ]})";

ReportData listRows(int count)
{
    QVector<ReportData::Row> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')), QVariant(i * 1.25)});
    return ReportData({QStringLiteral("RCPT"), QStringLiteral("AMT")}, rows);
}

class ListTest : public ::testing::Test
{
protected:
    RenderedDocument render() const { return list.render(a4(list), fixedNow()); }
    Report list = reportFromJson(kListLayout);
};

TEST_F(ListTest, ManyRowsFlowOverPagesUnderARepeatedHeader)
{
    list.setData(listRows(100));
    const RenderedDocument doc = render();
    // A4 is 16838 twips high: page 1 holds 41 rows under the titles, later pages 43.
    ASSERT_EQ(doc.pageCount, 3);

    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const auto head = doc.find(QStringLiteral("lblHead"), page);
        ASSERT_TRUE(head.has_value());
        EXPECT_EQ(head->top(), page == 1 ? 1440 + 500 : 1440);
        EXPECT_EQ(doc.find(QStringLiteral("lblPage"), page)->text,
                  QStringLiteral("Page %1 of 3").arg(page));
        EXPECT_EQ(doc.find(QStringLiteral("lblPage"), page)->top(), 16838 - 1440 - 400 + 100);
    }
    EXPECT_EQ(doc.find(QStringLiteral("lblTitle"))->page, 1);
    EXPECT_EQ(doc.findAll(QStringLiteral("lblTitle")).size(), 1u);

    const auto numbers = doc.findAll(QStringLiteral("txtNo"));
    ASSERT_EQ(numbers.size(), 100u);
    int previousPage = 1;
    int previousTop = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(numbers[i].text, QStringLiteral("R%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        EXPECT_LE(numbers[i].rect.bottom(), 16838 - 1440 - 400) << "above the page footer";
        if (numbers[i].page == previousPage) {
            EXPECT_GT(numbers[i].top(), previousTop);
        }
        previousPage = numbers[i].page;
        previousTop = numbers[i].top();
    }
    EXPECT_EQ(numbers[41].page, 2);
    EXPECT_EQ(numbers[41].top(), 1440 + 600) << "first row of page 2 under the header";
}

// A list wider than its page's body prints shrunk into it across, and its pages are laid out
// as much taller: each page is filled down to its footer, which stands at the body's foot, and
// every page prints at the one scale.
TEST(WideList, FillsEachPageDownToItsFooter)
{
    QString json = QString::fromLatin1(kListLayout);
    json.replace(QStringLiteral(R"("name": "Line1", "left": 0, "top": 500, "width": 9000)"),
                 QStringLiteral(R"("name": "Line1", "left": 0, "top": 500, "width": 12000)"));
    Report list = reportFromJson(json.toUtf8().constData());
    list.setData(listRows(100));
    const RenderedDocument doc = list.render(a4(list), fixedNow());
    const QRectF body(1440, 1440, 11906 - 2 * 1440, 16838 - 2 * 1440);
    const double scale = body.width() / 12000;
    ASSERT_EQ(doc.pageCount, 2);
    const auto numbers = doc.findAll(QStringLiteral("txtNo"));
    ASSERT_EQ(numbers.size(), 100u);
    for (int page = 1; page <= doc.pageCount; ++page) {
        SCOPED_TRACE(page);
        EXPECT_DOUBLE_EQ(ReportPainter::fitFactor(doc, page), scale);
        const QTransform onPaper = ReportPainter::pageTransform(doc, page);
        // The footer's band ends at the body's foot, 60 twips under its label.
        const QRectF footer = onPaper.mapRect(QRectF(doc.find(QStringLiteral("lblPage"), page)->rect));
        EXPECT_NEAR(footer.bottom() + 60 * scale, body.bottom(), 1.0);
        for (const PlacedItem &item : doc.items) {
            if (item.page != page)
                continue;
            const QRectF printed = onPaper.mapRect(QRectF(item.rect));
            EXPECT_GE(printed.left(), body.left() - 0.01) << item.name.toStdString();
            EXPECT_GE(printed.top(), body.top() - 0.01) << item.name.toStdString();
            EXPECT_LE(printed.right(), body.right() + 0.01) << item.name.toStdString();
            EXPECT_LE(printed.bottom(), body.bottom() + 0.01) << item.name.toStdString();
        }
    }
    // The first page holds rows down to less than a row above its footer.
    const PlacedItem *lastOfPage1 = nullptr;
    for (const PlacedItem &row : numbers) {
        if (row.page == 1)
            lastOfPage1 = &row;
    }
    ASSERT_TRUE(lastOfPage1);
    const QTransform page1 = ReportPainter::pageTransform(doc, 1);
    const double gap = page1.mapRect(QRectF(doc.find(QStringLiteral("lblPage"), 1)->rect)).top()
                       - 100 * scale - page1.mapRect(QRectF(lastOfPage1->rect)).bottom();
    EXPECT_GE(gap, 0);
    EXPECT_LT(gap, 300 * scale);
    EXPECT_EQ(doc.find(QStringLiteral("fnSum"))->text, QStringLiteral("6312.50"));
}

TEST_F(ListTest, ReportFooterFunctionsCoverEveryRow)
{
    const ReportData data = listRows(100);
    list.setData(data);
    double sum = 0;
    for (const auto &row : data.rows())
        sum += row[1].toDouble();
    const RenderedDocument doc = render();
    const auto total = doc.find(QStringLiteral("fnSum"));
    ASSERT_TRUE(total.has_value());
    EXPECT_EQ(total->text, QString::number(sum, 'f', 2));
    EXPECT_EQ(total->text, QStringLiteral("6312.50"));
    EXPECT_EQ(total->page, 3);
    EXPECT_EQ(doc.find(QStringLiteral("fnCount"))->text, QStringLiteral("100"));
    EXPECT_EQ(doc.find(QStringLiteral("fnMin"))->text, QStringLiteral("1.25"));
    EXPECT_EQ(doc.find(QStringLiteral("fnMax"))->text, QStringLiteral("125.00"));
}

TEST_F(ListTest, NoRowsGivesOnePageWithHeadersAndZeroTotals)
{
    list.setData(listRows(0));
    const RenderedDocument doc = render();
    EXPECT_EQ(doc.pageCount, 1);
    EXPECT_EQ(doc.find(QStringLiteral("lblPage"))->text, QStringLiteral("Page 1 of 1"));
    EXPECT_EQ(doc.find(QStringLiteral("fnSum"))->text, QStringLiteral("0.00"));
}

TEST_F(ListTest, BindsARecordset)
{
    qeb::db::Recordset rs({QStringLiteral("rcpt"), QStringLiteral("amt")},
                          {{QStringLiteral("A1"), 10}, {QStringLiteral("A2"), QVariant()}});
    list.setData(rs);
    const RenderedDocument doc = render();
    EXPECT_EQ(doc.findAll(QStringLiteral("txtNo")).size(), 2u);
    EXPECT_EQ(doc.findAll(QStringLiteral("txtAmt"))[1].text, QString()) << "null prints empty";
    EXPECT_EQ(doc.find(QStringLiteral("fnSum"))->text, QStringLiteral("10.00"));
}

TEST_F(ListTest, MissingColumnAndTextBoxCaptionAreErrors)
{
    list.setData(ReportData({QStringLiteral("RCPT")}, {{QStringLiteral("A")}}));
    EXPECT_THROW(render(), ReportError);
    EXPECT_THROW(list.setCaption(QStringLiteral("Section1"), QStringLiteral("txtNo"),
                                 QStringLiteral("x")),
                 ReportError);
}

const char *kGroupedLayout = R"({
  "name": "rptTestGroups", "margins": 1440,
  "sections": [
    {"kind": "groupHeader", "name": "GroupHeader1", "group": "USR", "height": 300,
     "keepTogether": true, "elements": [
      {"kind": "text", "name": "txtUser", "field": "USR", "width": 2000, "height": 300}]},
    {"kind": "detail", "name": "Section1", "height": 300, "elements": [
      {"kind": "text", "name": "txtAmt", "field": "AMT", "left": 3000, "width": 2000,
       "height": 300, "format": "0.00"}]},
    {"kind": "groupFooter", "name": "GroupFooter1", "group": "usr", "height": 300,
     "elements": [
      {"kind": "text", "name": "fnGroupSum", "field": "AMT", "function": "sum",
       "format": "0.00", "left": 3000, "width": 2000, "height": 300},
      {"kind": "text", "name": "fnGroupCount", "field": "AMT", "function": "count",
       "width": 1000, "height": 300}]},
    {"kind": "reportFooter", "name": "Section5", "height": 300, "elements": [
      {"kind": "text", "name": "fnSum", "field": "AMT", "function": "sum", "format": "0.00",
       "left": 3000, "width": 2000, "height": 300}]}
  ]})";

TEST(GroupedList, EachGroupFooterSumsItsOwnRows)
{
    Report report = reportFromJson(kGroupedLayout);
    report.setData(ReportData({QStringLiteral("USR"), QStringLiteral("AMT")},
                              {{QStringLiteral("ANU"), 10}, {QStringLiteral("ANU"), 20},
                               {QStringLiteral("ANU"), 30.5}, {QStringLiteral("BALU"), 5},
                               {QStringLiteral("BALU"), 40}}));
    const RenderedDocument doc = report.render(a4(report), fixedNow());

    const auto users = doc.findAll(QStringLiteral("txtUser"));
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].text, QStringLiteral("ANU"));
    EXPECT_EQ(users[1].text, QStringLiteral("BALU"));
    const auto sums = doc.findAll(QStringLiteral("fnGroupSum"));
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0].text, QStringLiteral("60.50"));
    EXPECT_EQ(sums[1].text, QStringLiteral("45.00"));
    EXPECT_EQ(doc.findAll(QStringLiteral("fnGroupCount"))[0].text, QStringLiteral("3"));
    EXPECT_EQ(doc.findAll(QStringLiteral("fnGroupCount"))[1].text, QStringLiteral("2"));
    EXPECT_EQ(doc.find(QStringLiteral("fnSum"))->text, QStringLiteral("105.50"));

    // Header, three rows, footer, then the next group's header.
    const auto amounts = doc.findAll(QStringLiteral("txtAmt"));
    EXPECT_EQ(users[0].top() + 300, amounts[0].top());
    EXPECT_EQ(amounts[2].top() + 300, sums[0].top());
    EXPECT_EQ(sums[0].top() + 300, users[1].top());
}

} // namespace

namespace {

TEST(GroupedList, GroupFooterBreakingAfterPutsEachGroupOnItsOwnPage)
{
    QByteArray json(kGroupedLayout);
    json.replace(R"("group": "usr", "height": 300,)",
                 R"("group": "usr", "height": 300, "pageBreakAfter": true,)");
    Report report(ReportLayout::fromJson(json));
    report.setData(ReportData({QStringLiteral("USR"), QStringLiteral("AMT")},
                              {{QStringLiteral("ANU"), 10}, {QStringLiteral("BALU"), 5},
                               {QStringLiteral("CHINNU"), 7}}));
    const RenderedDocument doc = report.render(a4(report), fixedNow());
    // The break after the last group also puts the report footer on a page of its own.
    ASSERT_EQ(doc.pageCount, 4);
    const auto users = doc.findAll(QStringLiteral("txtUser"));
    ASSERT_EQ(users.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(users[size_t(i)].page, i + 1);
        EXPECT_EQ(users[size_t(i)].top(), 1440);
    }
    EXPECT_EQ(doc.find(QStringLiteral("fnSum"))->page, 4);
    EXPECT_EQ(doc.find(QStringLiteral("fnSum"))->text, QStringLiteral("22.00"));
}

} // namespace

namespace {

/// A certificate of @p rows caption and value rows 300 apart, a paragraph that grows under
/// them and a foot of the date and the signatory, the whole framed when @p framed, and
/// @p blankBelow twips of blank under its foot; margins 1440 and a page header 600 high, so
/// each A4 page's body holds 13358 twips of it (less a page footer 300 high, with one). Its
/// texts in @p points (the layout's default without). @p before: sections (JSON) that come
/// between the page header and the certificate.
ReportLayout certificateLayout(int rows, bool framed, int blankBelow = 0, double points = 0,
                               bool pageFooter = false, const QString &before = {})
{
    QString elements;
    for (int r = 0; r < rows; ++r)
        elements += QStringLiteral(R"({"kind": "label", "name": "lblCap%1", "left": 0, "top": %2,
            "width": 2000, "height": 300, "caption": "Item %1 :"},
          {"kind": "label", "name": "lblVal%1", "left": 2200, "top": %2, "width": 3000,
            "height": 300, "caption": "", "grows": true},)")
                        .arg(r)
                        .arg(r * 300);
    const int paragraph = rows * 300;
    elements += QStringLiteral(R"({"kind": "label", "name": "lblNote", "left": 0, "top": %1,
          "width": 8000, "height": 300, "caption": "", "grows": true},
        {"kind": "label", "name": "lblDate", "left": 0, "top": %2, "width": 1000,
          "height": 300, "caption": "Date :"},
        {"kind": "label", "name": "lblSign", "left": 5000, "top": %2, "width": 3000,
          "height": 300, "caption": "Registering Authority"})")
                    .arg(paragraph)
                    .arg(paragraph + 600);
    if (framed)
        elements += QStringLiteral(R"(, {"kind": "rectangle", "name": "shpFrame", "left": 0,
            "top": 0, "width": 8500, "height": %1})")
                        .arg(paragraph + 900);
    const QString font =
        points > 0 ? QStringLiteral(R"("font": {"name": "Arial", "size": %1},)").arg(points)
                   : QString();
    const QString footer = pageFooter ? QStringLiteral(R"(,
        {"kind": "pageFooter", "name": "Section3", "height": 300, "elements": [
          {"kind": "label", "name": "lblPage", "left": 6000, "top": 0, "width": 2000,
           "height": 300, "caption": "Page %p"}]})")
                                      : QString();
    const QString json = QStringLiteral(R"({"name": "rptTall", "margins": 1440, %3 "sections": [
        {"kind": "pageHeader", "name": "Section2", "height": 600, "elements": [
          {"kind": "label", "name": "lblHead", "left": 0, "top": 0, "width": 8000,
           "height": 300, "caption": "CERTIFICATE"}]},%5
        {"kind": "detail", "name": "Section1", "height": %1, "elements": [%2]}%4]})")
                             .arg(paragraph + 900 + blankBelow)
                             .arg(elements, font, footer, before);
    return ReportLayout::fromJson(json.toUtf8(), QStringLiteral("certificate"));
}

Report certificate(int rows, bool framed, int blankBelow = 0, double points = 0,
                   bool pageFooter = false)
{
    return Report(certificateLayout(rows, framed, blankBelow, points, pageFooter));
}

/// Every item of the one page of @p doc lies within the A4 body (margins 1440) as its page
/// prints, shrunk or not.
void expectEachWithinTheBodyAsPrinted(const RenderedDocument &doc)
{
    const QRectF body(1440, 1440, 11906 - 2 * 1440, 16838 - 2 * 1440);
    const QTransform onPaper = ReportPainter::pageTransform(doc, 1);
    for (const PlacedItem &item : doc.items) {
        const QRectF printed = onPaper.mapRect(QRectF(item.rect));
        EXPECT_GE(printed.top(), body.top() - 0.01) << item.name.toStdString();
        EXPECT_LE(printed.bottom(), body.bottom() + 0.01) << item.name.toStdString();
    }
}

/// A text of @p words words, as a long value or paragraph.
QString longText(int words)
{
    QStringList text;
    for (int w = 0; w < words; ++w)
        text << QStringLiteral("BHATTACHARJEE");
    return text.join(QLatin1Char(' '));
}

/// @p report, a certificate, laid out on A4 with a paragraph of @p noteWords words.
RenderedDocument laidOutWithNote(Report report, int noteWords)
{
    report.setCaption(QStringLiteral("lblNote"), longText(noteWords));
    report.bindPrintStub(QStringLiteral("Doc"), QStringLiteral("Certificate"));
    return report.render(a4(report), fixedNow());
}

// A band taller than a page's body (a certificate whose values take more lines than designed)
// prints within the body of every page: the rows that fit stay, and what does not fit, a row
// whole, goes on the next page under its heading.
TEST(TallBand, WhatDoesNotFitAPagesBodyGoesOnTheNextPage)
{
    constexpr int kRows = 40;
    Report report = certificate(kRows, false);
    // A value of three lines and a paragraph of many push the foot far past the first page.
    report.setCaption(QStringLiteral("lblVal3"), longText(9));
    report.setCaption(QStringLiteral("lblNote"), longText(150));
    report.bindPrintStub(QStringLiteral("Doc"), QStringLiteral("Certificate"));
    const RenderedDocument doc = report.render(a4(report), fixedNow());
    ASSERT_EQ(doc.pageCount, 2);
    const QRect body(1440, 1440, 11906 - 2 * 1440, 16838 - 2 * 1440);
    for (const PlacedItem &item : doc.items) {
        EXPECT_TRUE(body.contains(item.rect))
            << item.name.toStdString() << " on page " << item.page;
        EXPECT_EQ(ReportPainter::fitFactor(doc, item.page), 1.0);
    }
    // Each row keeps its caption and value together, in the order of the design.
    int page = 1;
    int top = 0;
    for (int r = 0; r < kRows; ++r) {
        const auto caption = doc.find(QStringLiteral("lblCap%1").arg(r));
        const auto value = doc.find(QStringLiteral("lblVal%1").arg(r));
        ASSERT_TRUE(caption && value) << r;
        EXPECT_EQ(caption->page, value->page) << r;
        EXPECT_EQ(caption->top(), value->top()) << r;
        EXPECT_TRUE(caption->page > page || (caption->page == page && caption->top() > top)) << r;
        page = caption->page;
        top = caption->top();
    }
    // The foot, and the paragraph that pushed it, on the second page: the paragraph first,
    // under the heading.
    const auto note = doc.find(QStringLiteral("lblNote"));
    const auto date = doc.find(QStringLiteral("lblDate"));
    const auto sign = doc.find(QStringLiteral("lblSign"));
    EXPECT_EQ(note->page, 2);
    EXPECT_EQ(doc.find(QStringLiteral("lblHead"), 2)->top(), 1440);
    EXPECT_EQ(note->top(), 1440 + 600);
    EXPECT_EQ(date->page, 2);
    EXPECT_EQ(sign->page, 2);
    EXPECT_EQ(date->top(), sign->top());
    // The paragraph took the blank under it and moved the foot down by the rest.
    EXPECT_EQ(date->top(), note->top() + note->height());
}

// A certificate whose rows fit a page's body, and only the blank under its foot does not,
// prints on that one page whole: the blank is no reason to cut it.
TEST(TallBand, ABlankUnderItsFootIsNoReasonToCutIt)
{
    Report report = certificate(40, false, 1000);
    report.bindPrintStub(QStringLiteral("Doc"), QStringLiteral("Certificate"));
    const RenderedDocument doc = report.render(a4(report), fixedNow());
    EXPECT_EQ(doc.pageCount, 1);
    const QRect body(1440, 1440, 11906 - 2 * 1440, 16838 - 2 * 1440);
    for (const PlacedItem &item : doc.items)
        EXPECT_TRUE(body.contains(item.rect)) << item.name.toStdString();
    EXPECT_EQ(doc.find(QStringLiteral("lblSign"))->page, 1);
    EXPECT_EQ(ReportPainter::fitFactor(doc, 1), 1.0);
}

// A certificate whose foot overflows the page's body by little prints whole on its one page,
// which prints shrunk into its body, the page footer under the foot: no sheet carries its
// signature alone. 42 rows put the date and the signatory 442 twips past the body's foot.
TEST(TallBand, OneOverflowingByLittlePrintsWholeOnItsPageShrunk)
{
    const RenderedDocument doc = laidOutWithNote(certificate(42, false, 0, 0, true), 3);
    ASSERT_EQ(doc.pageCount, 1);
    const double fit = ReportPainter::fitFactor(doc, 1);
    EXPECT_LT(fit, 1.0);
    EXPECT_GE(fit, ReportEngine::kLeastShrink);
    const auto sign = doc.find(QStringLiteral("lblSign"));
    const auto foot = doc.find(QStringLiteral("lblPage"));
    ASSERT_TRUE(sign && foot);
    EXPECT_GE(foot->top(), sign->top() + sign->height());
    expectEachWithinTheBodyAsPrinted(doc);
}

// Where shrinking its page would print its texts below the least readable size (here they are
// set in 5 points already), the certificate is cut; the cut keeps its closing lines together:
// the date and the signatory go on with the paragraph above them, never alone.
TEST(TallBand, CutItKeepsItsClosingLinesTogether)
{
    const RenderedDocument doc = laidOutWithNote(certificate(42, false, 0, 5), 3);
    ASSERT_EQ(doc.pageCount, 2);
    EXPECT_EQ(doc.find(QStringLiteral("lblVal41"))->page, 1);
    EXPECT_EQ(doc.find(QStringLiteral("lblNote"))->page, 2);
    EXPECT_EQ(doc.find(QStringLiteral("lblDate"))->page, 2);
    EXPECT_EQ(doc.find(QStringLiteral("lblSign"))->page, 2);
    EXPECT_EQ(ReportPainter::fitFactor(doc, 1), 1.0);
    EXPECT_EQ(ReportPainter::fitFactor(doc, 2), 1.0);
}

// A form whose texts keep their places (pre-printed stationery) never prints shrunk: each of
// its values would leave its printed space. Overflowing by as little as the certificate above,
// it is cut as any band.
TEST(TallBand, AFormWhoseTextsKeepTheirPlacesNeverPrintsShrunk)
{
    ReportLayout layout = certificateLayout(42, false, 0, 0, true);
    layout.fixedPlaces = true;
    const RenderedDocument doc = laidOutWithNote(Report(std::move(layout)), 3);
    ASSERT_EQ(doc.pageCount, 2);
    for (int page = 1; page <= doc.pageCount; ++page)
        EXPECT_EQ(ReportPainter::fitFactor(doc, page), 1.0) << "page " << page;
    EXPECT_EQ(doc.find(QStringLiteral("lblSign"))->page, 2);
}

// A page prints shrunk only as far as no text on it falls below the least readable size: the
// fine print of a group header kept above the certificate (5 points) keeps the page at its
// size, and the certificate is cut.
TEST(TallBand, NoTextOfAShrunkPageFallsBelowTheLeastReadableSize)
{
    const QString header = QStringLiteral(R"(
        {"kind": "groupHeader", "name": "Section6", "group": "Doc", "keepTogether": true,
         "height": 300, "elements": [
          {"kind": "label", "name": "lblFine", "left": 0, "top": 0, "width": 8000,
           "height": 300, "caption": "Issued under the rules in force", "size": 5}]},)");
    const RenderedDocument doc =
        laidOutWithNote(Report(certificateLayout(41, false, 0, 0, true, header)), 3);
    ASSERT_EQ(doc.find(QStringLiteral("lblFine"))->page, 1);
    for (const PlacedItem &item : doc.items) {
        if (item.prints() && item.font >= 0) {
            EXPECT_GE(doc.fonts[item.font].pixelSize() * ReportPainter::fitFactor(doc, item.page),
                      ReportEngine::kLeastReadableSize - 0.001)
                << item.name.toStdString() << " on page " << item.page;
        }
    }
    EXPECT_EQ(doc.find(QStringLiteral("lblSign"))->page, doc.pageCount);
}

// A band that cannot be cut between its rows (a frame round all of it) and is taller than a
// page's body stays whole on its page, which prints shrunk into its body.
TEST(TallBand, OneThatCannotBeCutPrintsShrunkIntoTheBody)
{
    const RenderedDocument doc = laidOutWithNote(certificate(40, true), 80);
    ASSERT_EQ(doc.pageCount, 1);
    const double fit = ReportPainter::fitFactor(doc, 1);
    EXPECT_LT(fit, 1.0);
    expectEachWithinTheBodyAsPrinted(doc);
}

} // namespace
