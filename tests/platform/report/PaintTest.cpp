// SPDX-License-Identifier: LicenseRef-QEB
#include "ReportTestSupport.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

using namespace qeb::report;
using namespace qeb::report::test;

namespace {

QByteArray shapesLayout(const QString &image)
{
    return QStringLiteral(R"({
      "name": "rptShapes", "margins": 0, "sections": [
        {"kind": "detail", "name": "Section1", "height": 3000, "elements": [
          {"kind": "rectangle", "name": "shpBox", "left": 1440, "top": 1440, "width": 1440,
           "height": 720, "lineWidth": 30},
          {"kind": "roundedRectangle", "name": "shpRound", "left": 3600, "top": 1440,
           "width": 1440, "height": 720},
          {"kind": "line", "name": "Line1", "left": 0, "top": 2880, "width": 5760},
          {"kind": "image", "name": "imgLogo", "left": 5760, "top": 0, "width": 720,
           "height": 720, "image": "%1"},
          {"kind": "label", "name": "lblBoxed", "left": 0, "top": 0, "width": 1440,
           "height": 300, "caption": "boxed", "border": true}]},
        {"kind": "reportFooter", "name": "Section5", "height": 300, "visible": false,
         "elements": [
          {"kind": "label", "name": "lblHidden", "width": 1440, "height": 300,
           "caption": "never"}]}
      ]})")
        .arg(image)
        .toUtf8();
}

class PaintTest : public ::testing::Test
{
protected:
    PaintTest()
    {
        QImage logo(16, 16, QImage::Format_RGB32);
        logo.fill(Qt::black);
        logo.save(logoPath);
    }
    QTemporaryDir dir;
    QString logoPath = dir.filePath(QStringLiteral("logo.png"));
};

TEST_F(PaintTest, LinesShapesAndImagesArePlacedAndPainted)
{
    Report report(ReportLayout::fromJson(shapesLayout(logoPath)));
    report.bindPrintStub(QStringLiteral("X"), QStringLiteral("x"));
    const RenderedDocument doc = report.render(a4(report), fixedNow());
    EXPECT_EQ(doc.find(QStringLiteral("shpBox"))->rect, QRect(1440, 1440, 1440, 720));
    EXPECT_EQ(doc.find(QStringLiteral("shpRound"))->kind, ElementKind::RoundedRectangle);
    EXPECT_EQ(doc.find(QStringLiteral("Line1"))->rect, QRect(0, 2880, 5760, 0));
    EXPECT_EQ(doc.find(QStringLiteral("imgLogo"))->image, 0);
    EXPECT_FALSE(doc.find(QStringLiteral("lblHidden")).has_value()) << "hidden section";

    // At 144 dpi one inch is 144 pixels.
    QImage page(doc.pageSize.width() / 10, doc.pageSize.height() / 10, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        ReportPainter::paintPage(painter, doc, 1, 144);
    }
    auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(144, 180)) << "left edge of the rectangle";
    EXPECT_FALSE(dark(216, 180)) << "inside the rectangle";
    EXPECT_TRUE(dark(300, 288)) << "the rule";
    EXPECT_TRUE(dark(612, 36)) << "the image";
    EXPECT_FALSE(dark(700, 700));
}

TEST_F(PaintTest, OnlyATextThatWouldCrossItsBoxIsClipped)
{
    Report report = reportFromJson(R"({
      "name": "rptBoxes", "margins": 0, "sections": [
        {"kind": "detail", "name": "Section1", "height": 3000, "elements": [
          {"kind": "label", "name": "lblFits", "width": 2880, "height": 300,
           "caption": "Short"},
          {"kind": "label", "name": "lblLow", "top": 400, "width": 2880, "height": 100,
           "caption": "One line in a low box"},
          {"kind": "label", "name": "lblWide", "top": 600, "width": 720, "height": 300,
           "caption": "WWWWWWWWWWWWWWWW", "wordWrap": false},
          {"kind": "label", "name": "lblWraps", "top": 1000, "width": 720, "height": 300,
           "caption": "many short words that wrap onto lines the box has no room for"},
          {"kind": "label", "name": "lblRight", "top": 1400, "width": 720, "height": 300,
           "caption": "WWWWWWWWWWWWWWWW", "wordWrap": false, "align": "right"},
          {"kind": "label", "name": "lblGrows", "top": 1800, "width": 720, "height": 300,
           "caption": "many short words that wrap onto lines the box grows to", "grows": true},
          {"kind": "label", "name": "lblPage", "top": 2600, "width": 2880, "height": 300,
           "caption": "Page %p of %P"}]}
      ]})");
    report.bindPrintStub(QStringLiteral("X"), QStringLiteral("x"));
    const RenderedDocument doc = report.render(a4(report), fixedNow());
    const struct
    {
        const char *name;
        bool clipped;
    } cases[] = {{"lblFits", false},  {"lblLow", false},   {"lblWide", true}, {"lblWraps", true},
                 {"lblRight", true},  {"lblGrows", false}, {"lblPage", false}};
    for (const auto &c : cases) {
        const auto item = doc.find(QString::fromLatin1(c.name));
        ASSERT_TRUE(item.has_value()) << c.name;
        EXPECT_EQ(item->clip, c.clipped) << c.name;
    }

    // What crosses the box is cut off at its edge; a text that fits is drawn whole.
    QImage page(doc.pageSize.width() / 10, doc.pageSize.height() / 10, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        ReportPainter::paintPage(painter, doc, 1, 144);
    }
    auto inkInRow = [&](int y, int fromX, int toX) {
        for (int x = fromX; x < toX; ++x) {
            if (qGray(page.pixel(x, y)) < 160)
                return true;
        }
        return false;
    };
    // lblWide: its box ends at 720 twips, 72 pixels; row 70 twips below its top.
    EXPECT_TRUE(inkInRow(67, 0, 72));
    EXPECT_FALSE(inkInRow(67, 74, 400));
    EXPECT_TRUE(inkInRow(7, 0, 60)) << "the short text";
}

TEST_F(PaintTest, AGrowingTextIsAsHighAsItsLaidOutLines)
{
    // Short texts are measured without a layout; each must come out as high as Qt lays it out.
    Report report = reportFromJson(R"({
      "name": "rptGrows", "margins": 0, "sections": [
        {"kind": "detail", "name": "Section1", "height": 3000, "elements": [
          {"kind": "label", "name": "lblShort", "width": 2880, "height": 10, "grows": true,
           "caption": "Short"},
          {"kind": "label", "name": "lblAccents", "top": 400, "width": 2880, "height": 10,
           "grows": true, "caption": "j\u00c4g \u00e9t\u00e9 ", "size": 14},
          {"kind": "label", "name": "lblNearlyFull", "top": 800, "width": 720, "height": 10,
           "grows": true, "caption": "WWWWW"},
          {"kind": "label", "name": "lblOtherScript", "top": 1200, "width": 2880,
           "height": 10, "grows": true, "caption": "\u0928\u092e\u0938\u094d\u0924\u0947"},
          {"kind": "label", "name": "lblWraps", "top": 1600, "width": 720, "height": 10,
           "grows": true, "caption": "many short words that wrap onto lines"}]}
      ]})");
    report.bindPrintStub(QStringLiteral("X"), QStringLiteral("x"));
    const RenderedDocument doc = report.render(a4(report), fixedNow());
    for (const char *name : {"lblShort", "lblAccents", "lblNearlyFull", "lblOtherScript",
                             "lblWraps"}) {
        const auto item = doc.find(QString::fromLatin1(name));
        ASSERT_TRUE(item.has_value()) << name;
        const QFontMetricsF metrics(doc.fonts[item->font]);
        const double laidOut =
            metrics
                .boundingRect(QRectF(0, 0, item->rect.width(), 1e7),
                              int(item->alignment) | Qt::AlignTop | Qt::TextWordWrap, item->text)
                .height();
        EXPECT_EQ(item->rect.height(), int(std::ceil(laidOut))) << name;
    }
    EXPECT_GT(doc.find(QStringLiteral("lblWraps"))->rect.height(),
              doc.find(QStringLiteral("lblShort"))->rect.height());
}

TEST_F(PaintTest, MissingImageIsAnError)
{
    Report report(ReportLayout::fromJson(shapesLayout(dir.filePath(QStringLiteral("no.png")))));
    report.bindPrintStub(QStringLiteral("X"), QStringLiteral("x"));
    EXPECT_THROW(report.render(a4(report), fixedNow()), ReportError);
}

} // namespace
