// SPDX-License-Identifier: LicenseRef-QEB
// Where a text is drawn, word by word, against the pixels the painter really puts down.
#include "ReportTestSupport.h"

#include "platform/report/DrawnText.h"
#include "platform/report/ReportPainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace qeb::report;
using namespace qeb::report::test;

namespace {

// Five twips a pixel.
constexpr double kDrawnTextDpi = 288;
constexpr double kTwipsPerPixel = 1440 / kDrawnTextDpi;

const char kDrawnTexts[] = R"({
  "name": "rptDrawn", "margins": 0, "sections": [
    {"kind": "detail", "name": "Section1", "height": 6000, "elements": [
      {"kind": "label", "name": "lblLeft", "left": 100, "top": 100, "width": 3000,
       "height": 300, "caption": "Jayaprakash  Gopal"},
      {"kind": "label", "name": "lblRight", "left": 100, "top": 500, "width": 3000,
       "height": 300, "caption": "Rs. 12,345.00 ", "align": "right"},
      {"kind": "label", "name": "lblCentre", "left": 100, "top": 900, "width": 3000,
       "height": 300, "caption": "Licencing Authority ", "align": "center", "bold": true},
      {"kind": "label", "name": "lblWraps", "left": 100, "top": 1300, "width": 1500,
       "height": 1000, "caption": "many  short words that wrap onto the lines of a box"},
      {"kind": "label", "name": "lblLines", "left": 100, "top": 2400, "width": 3000,
       "height": 700, "caption": "First line\r\nSecond line\nthird", "size": 10},
      {"kind": "label", "name": "lblWide", "left": 100, "top": 3200, "width": 1000,
       "height": 300, "caption": "MMMMMMMMMMMMMMMMMMMM", "wordWrap": false},
      {"kind": "label", "name": "lblCutBelow", "left": 100, "top": 3600, "width": 1500,
       "height": 300, "caption": "words that wrap onto lines the box has no room for"},
      {"kind": "label", "name": "lblLow", "left": 100, "top": 4000, "width": 3000,
       "height": 120, "caption": "jagged gypsy"},
      {"kind": "label", "name": "lblCentreWide", "left": 100, "top": 4400, "width": 1000,
       "height": 300, "caption": "WWWWWWWWWWWWWW", "wordWrap": false, "align": "center"},
      {"kind": "label", "name": "lblJustified", "left": 3300, "top": 100, "width": 2000,
       "height": 1200, "caption": "a few words set out to both edges of the box",
       "align": "justify"}]}
  ]})";

/// The texts as the runtime places them, except that the three too long for their boxes are
/// held in their boxes, in the layout's size, and cut there: the runtime never does that (it
/// gives such a text room or a smaller size), but a cut must be seen where it happens.
RenderedDocument drawnTexts()
{
    Report report = reportFromJson(kDrawnTexts);
    report.bindPrintStub(QStringLiteral("X"), QStringLiteral("x"));
    RenderedDocument doc = report.render(a4(report), fixedNow());
    const int layoutFont = doc.find(QStringLiteral("lblLeft"))->font;
    const struct
    {
        const char *name;
        QRect box;
    } cutBoxes[] = {{"lblWide", {100, 3200, 1000, 300}},
                    {"lblCutBelow", {100, 3600, 1500, 300}},
                    {"lblCentreWide", {100, 4400, 1000, 300}}};
    for (PlacedItem &item : doc.items) {
        for (const auto &cut : cutBoxes) {
            if (item.name != QLatin1String(cut.name))
                continue;
            item.rect = cut.box;
            item.font = layoutFont;
            item.breaksWords = false;
            item.clip = true;
        }
    }
    return doc;
}

// The pixels the painter puts down for one item alone.
QImage paintedAlone(const RenderedDocument &doc, const PlacedItem &item)
{
    RenderedDocument alone = doc;
    alone.items = {item};
    QImage page(int(doc.pageSize.width() / kTwipsPerPixel),
                int(doc.pageSize.height() / kTwipsPerPixel), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    ReportPainter::paintPage(painter, alone, 1, kDrawnTextDpi);
    return page;
}

QRectF inPixels(const QRectF &twips)
{
    return QRectF(twips.topLeft() / kTwipsPerPixel, twips.size() / kTwipsPerPixel);
}

TEST(DrawnText, WordsStandWhereThePainterPutsTheirInk)
{
    const RenderedDocument doc = drawnTexts();
    for (const char *name : {"lblLeft", "lblRight", "lblCentre", "lblWraps", "lblLines",
                             "lblWide", "lblCutBelow", "lblLow", "lblCentreWide",
                             "lblJustified"}) {
        SCOPED_TRACE(name);
        const auto item = doc.find(QString::fromLatin1(name));
        ASSERT_TRUE(item.has_value());
        const DrawnText drawn = DrawnText::of(*item, doc.fonts[item->font]);
        ASSERT_FALSE(drawn.words().empty());
        const QImage page = paintedAlone(doc, *item);

        // Every inked pixel belongs to a shown word (a pixel of antialiasing around it).
        int inked = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) > 160)
                    continue;
                ++inked;
                const bool inAWord = std::any_of(
                    drawn.words().begin(), drawn.words().end(), [&](const DrawnWord &w) {
                        return inPixels(w.shown).adjusted(-1.5, -1.5, 1.5, 1.5).contains(
                            QPointF(x + 0.5, y + 0.5));
                    });
                ASSERT_TRUE(inAWord) << "ink at " << x << "," << y << " outside every word";
            }
        }
        EXPECT_GT(inked, 0);
        // And every shown word has ink where it is said to be.
        for (const DrawnWord &word : drawn.words()) {
            if (word.shown.isEmpty())
                continue;
            const QRect r = inPixels(word.shown).toAlignedRect();
            int dark = 0;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x)
                    dark += qGray(page.pixel(x, y)) < 128;
            }
            EXPECT_GT(dark, 0) << word.text.toStdString();
            // The ink reaches the box's edges: the box is no wider than the word.
            EXPECT_LT(word.shown.width(), 1.2 * QFontMetricsF(doc.fonts[item->font])
                                                     .horizontalAdvance(word.text) + 40)
                << word.text.toStdString();
        }
    }
}

TEST(DrawnText, LinesAndWordsFollowTheLayoutOfTheBox)
{
    const RenderedDocument doc = drawnTexts();
    auto drawn = [&](const char *name) {
        const auto item = doc.find(QString::fromLatin1(name));
        return DrawnText::of(*item, doc.fonts[item->font]);
    };
    auto texts = [](const DrawnText &d) {
        QStringList words;
        for (const DrawnWord &w : d.words())
            words << QStringLiteral("%1@%2").arg(w.text).arg(w.line);
        return words.join(QLatin1Char(' '));
    };
    EXPECT_EQ(texts(drawn("lblLeft")), QStringLiteral("Jayaprakash@0 Gopal@0"));
    EXPECT_EQ(texts(drawn("lblLines")), QStringLiteral("First@0 line@0 Second@1 line@1 third@2"));
    EXPECT_GT(drawn("lblWraps").words().back().line, 1);

    // Right-aligned: the trailing blank stands at the box's right edge, the last word before it.
    const auto rightItem = doc.find(QStringLiteral("lblRight"));
    const double blank =
        QFontMetricsF(doc.fonts[rightItem->font]).horizontalAdvance(QLatin1Char(' '));
    EXPECT_NEAR(drawn("lblRight").words().back().ink.right(), 3100 - blank, 15);
    // Centred: as much room on either side.
    const DrawnText centre = drawn("lblCentre");
    const double leftRoom = centre.words().front().ink.left() - 100;
    const double rightRoom = 3100 - centre.words().back().ink.right();
    EXPECT_NEAR(leftRoom, rightRoom, 80);
}

TEST(DrawnText, ABoxCutsWhatCrossesItButAlwaysShowsAFirstLine)
{
    const RenderedDocument doc = drawnTexts();
    const struct
    {
        const char *name;
        bool cut;
    } cases[] = {
        {"lblLeft", false},     {"lblRight", false},     {"lblCentre", false},
        {"lblWraps", false},    {"lblLines", false},     {"lblJustified", false},
        {"lblWide", true},      {"lblCutBelow", true},   {"lblCentreWide", true},
        // One line in a box lower than the line: shown whole, descenders and all.
        {"lblLow", false},
    };
    for (const auto &c : cases) {
        const auto item = doc.find(QString::fromLatin1(c.name));
        ASSERT_TRUE(item.has_value()) << c.name;
        EXPECT_EQ(DrawnText::of(*item, doc.fonts[item->font]).cut(), c.cut) << c.name;
    }

    // The lines below a cut box's foot are not drawn at all.
    const auto below = doc.find(QStringLiteral("lblCutBelow"));
    const DrawnText cutBelow = DrawnText::of(*below, doc.fonts[below->font]);
    EXPECT_TRUE(cutBelow.words().front().shownWhole());
    EXPECT_TRUE(cutBelow.words().back().shown.isEmpty());

    // The low box's descenders reach below it, and the painter puts them there.
    const auto low = doc.find(QStringLiteral("lblLow"));
    const QImage page = paintedAlone(doc, *low);
    const int boxFoot = int((low->rect.bottom() + 1) / kTwipsPerPixel);
    bool inkBelow = false;
    for (int y = boxFoot + 2; y < boxFoot + 20 && !inkBelow; ++y) {
        for (int x = 0; x < page.width() && !inkBelow; ++x)
            inkBelow = qGray(page.pixel(x, y)) < 128;
    }
    EXPECT_TRUE(inkBelow);
}

TEST(DrawnText, TextsOverlapOnlyWhereTheirInkMeets)
{
    // A paragraph with a run of blanks and a value placed over the run; a second value that
    // lands on the paragraph's words.
    Report report = reportFromJson(R"({
      "name": "rptOverlay", "margins": 0, "sections": [
        {"kind": "detail", "name": "Section1", "height": 2000, "elements": [
          {"kind": "label", "name": "lblPara", "left": 0, "top": 0, "width": 6000,
           "height": 600, "caption": "Sri                                  was issued notice"},
          {"kind": "label", "name": "lblInRun", "left": 500, "top": 0, "width": 1500,
           "height": 250, "caption": "RAMEN DAS"},
          {"kind": "label", "name": "lblOnWords", "left": 2500, "top": 0, "width": 1500,
           "height": 250, "caption": "BHUPEN KALITA"},
          {"kind": "label", "name": "lblBelow", "left": 2500, "top": 300, "width": 1500,
           "height": 250, "caption": "BHUPEN KALITA"}]}
      ]})");
    report.bindPrintStub(QStringLiteral("X"), QStringLiteral("x"));
    const RenderedDocument doc = report.render(a4(report), fixedNow());
    auto drawn = [&](const char *name) {
        const auto item = doc.find(QString::fromLatin1(name));
        return DrawnText::of(*item, doc.fonts[item->font]);
    };
    const DrawnText para = drawn("lblPara");
    EXPECT_FALSE(para.overlaps(drawn("lblInRun")));
    EXPECT_TRUE(para.overlaps(drawn("lblOnWords")));
    EXPECT_TRUE(drawn("lblOnWords").overlaps(para));
    EXPECT_FALSE(para.overlaps(drawn("lblBelow")));
    const std::vector<DrawnWord> over = drawn("lblOnWords").wordsOver(para);
    ASSERT_FALSE(over.empty());
    EXPECT_EQ(over.front().text, QStringLiteral("BHUPEN"));
}

} // namespace
