// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/DrawnText.h"

#include "platform/report/RenderedDocument.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace qeb::report {

// Works out, without painting, where each word of a label or text box lands on the page. of()
// takes the flags, the box and the text with its long words broken, runs a QTextLayout over them,
// and records for each word its ink and the part of it that shows. cut(), overlaps() and
// wordsOver() then just compare those rectangles. Item and font must measure in the same units, as
// their numbers are mixed freely.
int DrawnText::flags(const PlacedItem &item)
{
    int flags = int(item.alignment) | Qt::AlignTop;
    if (item.wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

QRectF DrawnText::box(const PlacedItem &item, const QFont &font)
{
    // The line height is rounded to a whole unit: a box 200 high with a line of 228.4 becomes 228
    // high.
    const int line = int(QFontMetricsF(font).height() + 0.5);
    QRect box = item.rect;
    box.setHeight(std::max(box.height(), line));
    return QRectF(box);
}

QString DrawnText::drawnText(const PlacedItem &item, const QFont &font)
{
    if (!item.breaksWords)
        return item.text;
    return withLongWordsBroken(item.text, QFontMetricsF(font), item.rect.width());
}

QString DrawnText::withLongWordsBroken(const QString &text, const QFontMetricsF &metrics,
                                       qreal width)
{
    QString out;
    out.reserve(text.size() + 8);
    for (int start = 0; start < text.size();) {
        // Blanks are copied one by one, so runs of spaces and line feeds already in the text
        // survive.
        if (text.at(start).isSpace()) {
            out += text.at(start++);
            continue;
        }
        int stop = start;
        while (stop < text.size() && !text.at(stop).isSpace())
            ++stop;
        const QString word = text.mid(start, stop - start);
        start = stop;
        if (metrics.horizontalAdvance(word) <= width) {
            out += word;
            continue;
        }
        // Piece by piece, each as long as the box takes, and never less than a character.
        QString piece;
        for (const QChar c : word) {
            // With room for four equal letters, "ABCDEFGHIJ" becomes ABCD, EFGH and IJ. The test
            // for an empty piece keeps a box narrower than one character from putting a line feed
            // before the first.
            if (!piece.isEmpty() && metrics.horizontalAdvance(piece + c) > width) {
                out += piece + QLatin1Char('\n');
                piece.clear();
            }
            piece += c;
        }
        out += piece;
    }
    return out;
}

DrawnText DrawnText::of(const PlacedItem &item, const QFont &font)
{
    DrawnText drawn;
    if (!(item.kind == ElementKind::Label || item.kind == ElementKind::TextBox)
        || item.text.isEmpty())
        return drawn;

    // Laid out as QPainter::drawText lays out a text in a box: a carriage return is a blank,
    // a line feed breaks the line, lines stand on whole units one leading apart, and each
    // line is placed by its own advance.
    const int tf = flags(item);
    const QRectF box = DrawnText::box(item, font);
    QString text = drawnText(item, font);
    for (QChar &c : text) {
        if (c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
    }
    QTextLayout layout(text, font);
    QTextOption option;
    // Right and centered lines are laid out from the left and moved by their advance further down;
    // justifying has to widen the blanks in the layout itself.
    option.setAlignment((tf & Qt::AlignJustify) ? Qt::AlignJustify : Qt::AlignLeft);
    layout.setTextOption(option);
    // Without word wrap the width is so large that line feeds alone break the text.
    const qreal lineWidth = (tf & Qt::TextWordWrap) ? box.width() : qreal(0x01000000);

    const QFontMetricsF metrics(font);
    const qreal leading = metrics.leading();
    qreal height = -leading;
    // A clipping box draws no line below the one that reaches its foot.
    int drawnLines = -1;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        // The line that crosses the foot still counts: in a box 300 high, lines of 200 without
        // leading end at 200 and 400, so two are drawn.
        if (drawnLines < 0 && item.clip && height >= box.height())
            drawnLines = line.lineNumber() + 1;
    }
    layout.endLayout();

    // What the painter shows: the box when it clips, everything otherwise.
    const QRectF shownArea = item.clip ? box : QRectF(-1e9, -1e9, 2e9, 2e9);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal x = box.left();
        if (tf & Qt::AlignRight)
            x += box.width() - advance;
        else if (tf & Qt::AlignHCenter)
            x += (box.width() - advance) / 2;
        const qreal baseline = box.top() + line.y() + line.ascent();
        const bool lineDrawn = drawnLines < 0 || i < drawnLines;
        const int end = line.textStart() + line.textLength();
        for (int start = line.textStart(); start < end;) {
            // The line separators put in above count as blanks too, so they end a word and never
            // join one.
            if (text.at(start).isSpace()) {
                ++start;
                continue;
            }
            int stop = start;
            while (stop < end && !text.at(stop).isSpace())
                ++stop;
            DrawnWord word;
            word.text = text.mid(start, stop - start);
            word.line = i;
            // The tight rectangle is relative to the pen position on the baseline, so it is moved
            // to where the word starts in its line.
            word.ink = metrics.tightBoundingRect(word.text).translated(
                x + line.cursorToX(start), baseline);
            // Otherwise shown stays empty, which makes shownWhole() false and keeps the word out
            // of wordsOver().
            if (lineDrawn)
                word.shown = word.ink.intersected(shownArea);
            drawn.m_words.push_back(word);
            start = stop;
        }
    }
    return drawn;
}

bool DrawnWord::shownWhole() const
{
    // In a box starting at 100, ink starting at 98 is still whole, ink at 97 is not.
    return !shown.isEmpty() && shown.left() <= ink.left() + kInkTolerance
           && shown.top() <= ink.top() + kInkTolerance
           && shown.right() >= ink.right() - kInkTolerance
           && shown.bottom() >= ink.bottom() - kInkTolerance;
}

bool DrawnText::cut() const
{
    // A text without words is not cut.
    return std::any_of(m_words.begin(), m_words.end(),
                       [](const DrawnWord &word) { return !word.shownWhole(); });
}

std::vector<DrawnWord> DrawnText::wordsOver(const DrawnText &other) const
{
    std::vector<DrawnWord> over;
    for (const DrawnWord &word : m_words) {
        if (word.shown.isEmpty())
            continue;
        for (const DrawnWord &theirs : other.m_words) {
            const QRectF common = word.shown.intersected(theirs.shown);
            // The common area must exceed the tolerance both ways: a crossing 50 wide and 1 high
            // does not count.
            if (common.width() > kInkTolerance && common.height() > kInkTolerance) {
                over.push_back(word);
                // One hit is enough; going on could list the word twice.
                break;
            }
        }
    }
    return over;
}

bool DrawnText::overlaps(const DrawnText &other) const
{
    return !wordsOver(other).empty();
}

} // namespace qeb::report
