// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <vector>

namespace qeb::report {

struct PlacedItem;

/// Ink that reaches this far (in twips, a tenth of a point) past a box or into another
/// text is below what paper shows.
constexpr double kInkTolerance = 2.0;

/// One run of non-blank characters of a drawn text.
struct DrawnWord
{
    QString text;
    /// Line of the text it stands on, counted from 0.
    int line = 0;
    /// The box of its ink, in twips on the page: where the painter would put it.
    QRectF ink;
    /// What of that ink the painter shows (empty when its line is not drawn at all).
    QRectF shown;

    /// All of its ink is shown (a hair of ink past the box's edge, such as a glyph reaching
    /// left of its pen position, is no cut: no print shows it).
    bool shownWhole() const;
};

/// Where the painter puts the text of a label or text box, word by word: laid out as
/// ReportPainter draws it (same box, flags, line breaks and clipping), so that a check can
/// tell whether two texts are drawn over each other or a text is cut by its box.
class DrawnText
{
public:
    /// The text of @p item drawn in @p font (one of the document's fonts).
    static DrawnText of(const PlacedItem &item, const QFont &font);

    /// The painter's text flags for the item.
    static int flags(const PlacedItem &item);
    /// The box the painter draws the item's text into and, when it clips, cuts it to: the
    /// element's box, at least one line of its font high, so that the first line always
    /// shows whole.
    static QRectF box(const PlacedItem &item, const QFont &font);
    /// The text the painter draws for @p item: its text, with the words wider than its box
    /// broken where the box ends when the item breaks words (PlacedItem::breaksWords).
    static QString drawnText(const PlacedItem &item, const QFont &font);
    /// @p text as it wraps in a box @p width wide: each word wider than the box is broken by
    /// line feeds into pieces that fit, as a row of shorter words wraps. Other text is kept.
    static QString withLongWordsBroken(const QString &text, const QFontMetricsF &metrics,
                                       qreal width);

    const std::vector<DrawnWord> &words() const & { return m_words; }
    std::vector<DrawnWord> words() const && { return m_words; }
    /// Some word is not shown whole: the box cuts the text.
    bool cut() const;
    /// Some shown ink of this text lies on shown ink of @p other.
    bool overlaps(const DrawnText &other) const;
    /// The words of this text whose shown ink lies on shown ink of @p other.
    std::vector<DrawnWord> wordsOver(const DrawnText &other) const;

private:
    std::vector<DrawnWord> m_words;
};

} // namespace qeb::report
