// SPDX-License-Identifier: LicenseRef-QEB
#include "ReportTestSupport.h"

#include "platform/report/DrawnText.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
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

/// Texts too long for their boxes: a one-line box that keeps its line, wrapping words and a
/// word wider than its box; each with a label just below it in its column.
QByteArray longTexts(bool fixedPlaces)
{
    return QStringLiteral(R"({
      "name": "rptBoxes", "margins": 0, "fixedPlaces": %1, "sections": [
        {"kind": "detail", "name": "Section1", "height": 4000, "elements": [
          {"kind": "label", "name": "lblFits", "width": 2880, "height": 300,
           "caption": "Short"},
          {"kind": "label", "name": "lblLow", "top": 400, "width": 2880, "height": 100,
           "caption": "One line in a low box"},
          {"kind": "label", "name": "lblWide", "top": 600, "width": 720, "height": 300,
           "caption": "WWWWWW", "wordWrap": false},
          {"kind": "label", "name": "lblWraps", "top": 1000, "width": 720, "height": 300,
           "caption": "short words that wrap"},
          {"kind": "label", "name": "lblUnderWraps", "top": 1300, "width": 720, "height": 300,
           "caption": "under"},
          {"kind": "label", "name": "lblRight", "top": 1700, "width": 720, "height": 300,
           "caption": "WWWWWW", "wordWrap": false, "align": "right"},
          {"kind": "text", "name": "txtEngine", "field": "ENGINE", "top": 2100, "width": 720,
           "height": 300, "align": "center"},
          {"kind": "label", "name": "lblUnderEngine", "top": 2400, "width": 720, "height": 300,
           "caption": "under"},
          {"kind": "label", "name": "lblGrows", "top": 2800, "width": 720, "height": 300,
           "caption": "words that wrap onto lines", "grows": true},
          {"kind": "label", "name": "lblPage", "top": 3600, "width": 2880, "height": 300,
           "caption": "Page %p of %P"}]}
      ]})")
        .arg(fixedPlaces ? QStringLiteral("true") : QStringLiteral("false"))
        .toUtf8();
}

// No text is cut by its box. On plain paper a text too long for its box takes more lines,
// a word wider than the box broken where the box ends, and its box grows, moving down what
// lies below it by what the blank under it cannot hold; a box that keeps its text on one line
// sets it smaller. Where every text keeps its place and box (pre-printed stationery), it is
// set smaller until it fits, in a box the layout lets grow too.
TEST_F(PaintTest, NoTextIsCutByItsBox)
{
    const QString engine = QStringLiteral("END00000000000120");
    for (const bool fixedPlaces : {false, true}) {
        SCOPED_TRACE(fixedPlaces ? "fixed places" : "plain paper");
        Report report(ReportLayout::fromJson(longTexts(fixedPlaces)));
        report.setData(ReportData({QStringLiteral("ENGINE")}, {{engine}}));
        const RenderedDocument doc = report.render(a4(report), fixedNow());
        const int baseFont = doc.find(QStringLiteral("lblFits"))->font;
        const struct
        {
            const char *name;
            QRect box;        ///< as the layout places it
            bool smaller;     ///< set in a smaller size
            bool grows;       ///< its box grew
            int blankUnder;   ///< blank space under the box before the next one
        } cases[] = {
            {"lblFits", {0, 0, 2880, 300}, false, false, 100},
            {"lblLow", {0, 400, 2880, 100}, false, false, 100},
            {"lblWide", {0, 600, 720, 300}, true, false, 100},
            {"lblWraps", {0, 1000, 720, 300}, fixedPlaces, !fixedPlaces, 0},
            {"lblRight", {0, 1700, 720, 300}, true, false, 100},
            {"txtEngine", {0, 2100, 720, 300}, fixedPlaces, !fixedPlaces, 0},
            {"lblGrows", {0, 2800, 720, 300}, fixedPlaces, !fixedPlaces, 500},
            {"lblPage", {0, 3600, 2880, 300}, false, false, 100},
        };
        int pushed = 0;
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            const auto item = doc.find(QString::fromLatin1(c.name));
            ASSERT_TRUE(item.has_value());
            EXPECT_FALSE(item->clip);
            EXPECT_FALSE(DrawnText::of(*item, doc.fonts[item->font]).cut());
            const QRect box = c.box.translated(0, pushed);
            EXPECT_EQ(item->rect.topLeft(), box.topLeft());
            EXPECT_EQ(item->rect.width(), box.width());
            if (c.grows)
                EXPECT_GT(item->rect.height(), box.height());
            else
                EXPECT_EQ(item->rect.height(), box.height());
            EXPECT_EQ(doc.fonts[item->font].pixelSize() < doc.fonts[baseFont].pixelSize(),
                      c.smaller);
            pushed += std::max(0, item->rect.height() - c.box.height() - c.blankUnder);
        }
        EXPECT_EQ(doc.find(QStringLiteral("txtEngine"))->text, engine);
        // The label under a long text stays right under it: pushed down by as much as the
        // text's box grew on plain paper, in its place on the form.
        const struct
        {
            const char *above;
            const char *under;
        } columns[] = {{"lblWraps", "lblUnderWraps"}, {"txtEngine", "lblUnderEngine"}};
        for (const auto &column : columns) {
            const auto above = doc.find(QString::fromLatin1(column.above));
            const auto under = doc.find(QString::fromLatin1(column.under));
            EXPECT_EQ(under->top(), above->top() + above->height()) << column.under;
        }

        // What the painter puts down stays inside the boxes.
        QImage page(doc.pageSize.width() / 10, doc.pageSize.height() / 10, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            ReportPainter::paintPage(painter, doc, 1, 144);
        }
        for (const char *name : {"lblWide", "lblRight", "txtEngine", "lblWraps"}) {
            const QRect box = doc.find(QString::fromLatin1(name))->rect;
            // Pixels of a tenth of the twips: a pixel's margin around the box.
            const QRect pixels(box.left() / 10 - 1, box.top() / 10 - 1, box.width() / 10 + 3,
                               box.height() / 10 + 3);
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.right() + 1; x < pixels.right() + 40; ++x)
                    EXPECT_GT(qGray(page.pixel(x, y)), 160)
                        << name << " inks past its box at " << x << "," << y;
            }
        }
    }
}

// A text that keeps its place is set smaller only down to a size read at a glance: one too long
// for its box even at that size takes more lines at it, and its box grows over what lies below,
// whether the box wraps or keeps its text on one line.
TEST_F(PaintTest, AFixedTextIsNeverSetTooSmallToRead)
{
    const QString address = QStringLiteral(
        "FLAT 12 SECOND FLOOR SUNRISE APARTMENTS NEAR OLD BUS STAND MAIN ROAD WARD 7 TARNLEY");
    Report report = reportFromJson(R"({
      "name": "rptForm", "margins": 0, "fixedPlaces": true, "sections": [
        {"kind": "detail", "name": "Section1", "height": 2000, "elements": [
          {"kind": "text", "name": "txtWraps", "field": "ADDR", "width": 1440, "height": 240},
          {"kind": "label", "name": "lblUnderWraps", "top": 240, "width": 1440, "height": 240,
           "caption": "under"},
          {"kind": "text", "name": "txtOneLine", "field": "ADDR", "left": 2880, "width": 1440,
           "height": 240, "wordWrap": false},
          {"kind": "label", "name": "lblUnderOneLine", "left": 2880, "top": 240, "width": 1440,
           "height": 240, "caption": "under"}]}
      ]})");
    report.setData(ReportData({QStringLiteral("ADDR")}, {{address}}));
    const RenderedDocument doc = report.render(a4(report), fixedNow());
    const struct
    {
        const char *name;
        const char *under;
        int left;
    } cases[] = {{"txtWraps", "lblUnderWraps", 0}, {"txtOneLine", "lblUnderOneLine", 2880}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto item = doc.find(QString::fromLatin1(c.name));
        ASSERT_TRUE(item.has_value());
        const QFont &font = doc.fonts[item->font];
        // Fonts are sized in twips: twenty to the point.
        EXPECT_EQ(font.pixelSize(), ReportEngine::kLeastReadableSize);
        EXPECT_EQ(item->text, address);
        EXPECT_FALSE(DrawnText::of(*item, font).cut());
        EXPECT_EQ(item->rect.topLeft(), QPoint(c.left, 0));
        EXPECT_GT(item->rect.height(), 240);
        EXPECT_EQ(doc.find(QString::fromLatin1(c.under))->top(), item->top() + item->height());
    }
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
                              int(item->alignment) | Qt::AlignTop | Qt::TextWordWrap,
                              DrawnText::drawnText(*item, doc.fonts[item->font]))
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

// A page whose items reach past its body, the paper within its margins, across or down (a
// report wider than its paper, a row taller than a page), prints shrunk into the body towards its
// top left corner, so nothing enters a margin; a box a few twips past it keeps its text inside.
TEST(PaintFit, APageLargerThanItsBodyShrinksIntoIt)
{
    const QRect body(1440, 1440, 11906 - 2 * 1440, 16838 - 2 * 1440);
    const struct
    {
        const char *label;
        QRect item;
        double factor;
        /// The document's own scale, a report wider than its page's body laid out taller.
        double scale = 1.0;
    } cases[] = {
        {"fits", {1440, 1440, 9000, 13000}, 1.0},
        {"fills the body", body, 1.0},
        {"less than a point past it", {1440, 1440, body.width() + 19, body.height() + 19}, 1.0},
        {"wider", {1440, 1440, 12000, 1000}, body.width() / 12000.0},
        {"wider than the body only", {1440, 1440, 9500, 1000}, body.width() / 9500.0},
        {"taller", {1440, 1440, 1000, 16000}, body.height() / 16000.0},
        {"taller than the body only", {1440, 2000, 1000, 13800}, body.height() / (560.0 + 13800)},
        {"both, the tighter fit", {1440, 1440, 12000, 16000}, body.width() / 12000.0},
        {"at the document's scale", {1440, 1440, 12000, 18000}, 0.75, 0.75},
        {"past the body at the document's scale", {1440, 1440, 12000, 20000},
         body.height() / 20000.0, 0.75},
        {"narrower than the rest of the document", {1440, 1440, 1000, 1000}, 0.75, 0.75},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        RenderedDocument doc;
        doc.pageSize = QSize(11906, 16838);
        doc.margins = QMargins(1440, 1440, 1440, 1440);
        doc.scale = c.scale;
        doc.pageCount = 1;
        PlacedItem item;
        item.kind = ElementKind::Rectangle;
        item.page = 1;
        item.rect = c.item;
        doc.items.push_back(item);
        // A label that prints nothing takes no room.
        PlacedItem empty;
        empty.page = 1;
        empty.rect = QRect(1440, 1440, 20000, 20000);
        doc.items.push_back(empty);
        EXPECT_DOUBLE_EQ(ReportPainter::fitFactor(doc, 1), c.factor);
        const QRectF onPaper = ReportPainter::pageTransform(doc, 1).mapRect(QRectF(c.item));
        // The body's top left corner stays where it is.
        EXPECT_EQ(ReportPainter::pageTransform(doc, 1).map(QPointF(body.topLeft())),
                  QPointF(body.topLeft()));
        if (c.factor < 1) {
            EXPECT_GE(onPaper.left(), body.left() - 0.001);
            EXPECT_GE(onPaper.top(), body.top() - 0.001);
            EXPECT_LE(onPaper.right(), body.left() + body.width() + 0.001);
            EXPECT_LE(onPaper.bottom(), body.top() + body.height() + 0.001);
        }
    }
}

} // namespace
