// SPDX-License-Identifier: LicenseRef-QEB
#include "ReportTestSupport.h"

#include "platform/report/ReportError.h"
#include "platform/report/ReportPainter.h"

#include <QPainter>
#include <gtest/gtest.h>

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

TEST_F(PaintTest, MissingImageIsAnError)
{
    Report report(ReportLayout::fromJson(shapesLayout(dir.filePath(QStringLiteral("no.png")))));
    report.bindPrintStub(QStringLiteral("X"), QStringLiteral("x"));
    EXPECT_THROW(report.render(a4(report), fixedNow()), ReportError);
}

} // namespace
