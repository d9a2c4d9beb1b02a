// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/BandFitter.h"
#include "platform/report/PageSetup.h"
#include "platform/report/Paginator.h"
#include "platform/report/RenderedDocument.h"
#include "platform/report/ReportContent.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QHash>

#include <limits>

namespace qeb::report {

/// Lays a filled layout out onto pages: builds the bands from the rows
/// (groups, details, functions), fits each band to its text, paginates and
/// places every element. The result is a RenderedDocument; painting it is
/// ReportPainter's job.
class ReportEngine
{
public:
    /// now gives %d and %t.
    ReportEngine(const ReportContent &content, const PageSetup &setup,
                 QDateTime now = QDateTime::currentDateTime());
    /// Throws ReportError when the rows lack a column the layout binds.
    RenderedDocument render();

    /// The text of a label with its tokens replaced: %p page, %P pages,
    /// %d date (dd.MM.yyyy), %t time (h:mm:ss AM).
    static QString expandTokens(const QString &text, int page, int pages, const QDateTime &now);

    /// The least size, in twentieths of a point, a text too long for its box is set in to keep
    /// its place: smaller print is hard to read on paper.
    static constexpr int kLeastReadableSize = 100;

    /// The least scale a page prints at to hold whole the rest of a band taller than a page
    /// that overflows its body by little, rather than cut the band and carry its last rows
    /// onto a sheet of their own: shrunk further, print reads as set smaller, and the band is
    /// cut. No text is shrunk below kLeastReadableSize that way.
    static constexpr double kLeastShrink = 0.8;

private:
    struct Accumulator
    {
        double sum = 0;
        int count = 0;
        QVariant min;
        QVariant max;
        bool numeric = true;
    };
    struct Band
    {
        int section = -1;
        int height = 0;
        /// No text, rule, frame or image: blank space.
        bool printsNothing = false;
        std::vector<PlacedItem> items;
    };
    struct ElementInfo
    {
        int font = -1;
        int image = -1;
        int column = -1;
    };

    void prepare();
    int fontIndex(const ElementFont &font);
    int imageIndex(const QString &source);
    int requireColumn(const QString &field, const QString &where) const;
    Band buildBand(int section, const ReportData::Row *row,
                   const std::vector<Accumulator> *accumulators);
    QString aggregateText(const LayoutElement &element, const Accumulator &acc) const;
    void accumulate(std::vector<Accumulator> &accs, int section, const ReportData::Row &row);
    int measure(int font, int width, const LayoutElement &element, const QString &text);
    /// True when @p text would cross the box of a text element that does not grow.
    bool overflows(int font, const LayoutElement &element, const QString &text);
    /// Whether @p text, as the painter draws it in @p font into the element's box (at least one
    /// line high), words broken where the box ends when @p breaksWords, shows whole.
    static bool showsWhole(const LayoutElement &element, const QFont &font, const QString &text,
                           bool breaksWords);
    /// Gives a text its place in @p item and @p box: a growing box the height its lines need,
    /// and a text that does not fit its box the room or the size that shows it whole.
    void fitText(PlacedItem &item, BandFitter::Box &box, const LayoutElement &element,
                 const QString &text);
    /// Whether @p text is one line no wider than @p width in @p font.
    bool fitsOnOneLine(int font, int width, const QString &text) const;
    std::vector<Band> buildFlow();
    /// Where @p band may be cut between its rows, into @p paged: at the top of any of its
    /// elements that no printing element above reaches over (by more than the rows of a
    /// design overlap); and how far down what it prints reaches.
    void findCuts(const Band &band, Paginator::Band &paged) const;
    /// 1, or below 1 when what @p bands print is wider than the page's body: the scale that
    /// brings it into the body across.
    double acrossFit(const std::vector<const Band *> &bands) const;
    /// The least size, in twips, a printing text of @p bands is set in; 0 without any.
    int leastTextSize(const std::vector<const Band *> &bands) const;
    /// Puts what of @p band lies from @p from up to @p to onto @p page, @p from at @p top.
    void place(Band &band, int page, int top, bool consume, int from = 0,
               int to = std::numeric_limits<int>::max());

    ReportContent m_content;
    const ReportLayout &m_layout;
    PageSetup m_setup;
    QDateTime m_now;
    RenderedDocument m_doc;
    std::vector<std::vector<ElementInfo>> m_info;
    QHash<QString, int> m_fontKeys;
    QHash<QString, int> m_imageKeys;
    std::vector<QFontMetricsF> m_metrics;
    std::vector<qreal> m_maxCharWidth; ///< widest Latin-1 glyph of each font in m_metrics
    std::vector<qreal> m_lineHeight; ///< one line's height of each font, -1 until measured
};

} // namespace qeb::report
