// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/ReportEngine.h"

#include "platform/report/BandFitter.h"
#include "platform/report/DrawnText.h"
#include "platform/report/Paginator.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/ValueFormat.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace qeb::report {

// Turns filled content into pages of placed items. render() runs in a fixed order: prepare()
// resolves fonts, images and columns, buildBand() makes bands with positions counted from their
// own top, buildFlow() strings them together row by row, Paginator assigns them to pages, and
// place() moves the items to paper positions. m_doc is shared along the way: fonts are still added
// to it while bands are being fitted, and items hold indexes into its lists. The content must hold
// a layout, since the constructor dereferences it.
ReportEngine::ReportEngine(const ReportContent &content, const PageSetup &setup, QDateTime now)
    : m_content(content)
    , m_layout(*m_content.layout)
    , m_setup(setup)
    , m_now(std::move(now))
{
}

// Replaces %p and %P by page and page count, %d and %t by date and time: on page 2 of 5, "Page %p
// of %P" becomes "Page 2 of 5". The C locale keeps dates and times independent of the machine's
// settings.
QString ReportEngine::expandTokens(const QString &text, int page, int pages,
                                   const QDateTime &now)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString out;
    out.reserve(text.size());
    const QLocale c = QLocale::c();
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('%') && i + 1 < text.size()) {
            const QChar t = text[i + 1];
            if (t == QLatin1Char('p')) {
                out += QString::number(page);
            } else if (t == QLatin1Char('P')) {
                out += QString::number(pages);
            } else if (t == QLatin1Char('d')) {
                out += c.toString(now.date(), QStringLiteral("dd.MM.yyyy"));
            } else if (t == QLatin1Char('t')) {
                out += c.toString(now.time(), QStringLiteral("h:mm:ss AP"));
            } else {
                // An unknown pair keeps its percent sign, and the next character is read afresh:
                // on page 3, "%%p" gives "%3".
                out += ch;
                continue;
            }
            ++i;
            continue;
        }
        out += ch;
    }
    return out;
}

// Gives equal fonts one index. m_doc.fonts, m_metrics, m_maxCharWidth and m_lineHeight are all
// read with it, so a new font must add an entry to each of them.
int ReportEngine::fontIndex(const ElementFont &font)
{
    const QString key = QStringLiteral("%1|%2|%3%4%5")
                            .arg(font.family)
                            .arg(font.size)
                            .arg(font.bold)
                            .arg(font.italic)
                            .arg(font.underline);
    auto it = m_fontKeys.constFind(key);
    if (it != m_fontKeys.constEnd())
        return *it;
    const QFont qfont = ReportFonts::font(font);
    m_doc.fonts.push_back(qfont);
    m_metrics.emplace_back(qfont);
    // The widest Latin-1 glyph, so that short texts are known to fit without shaping them.
    qreal widest = 0;
    for (char16_t c = 0x20; c < 0x100; ++c)
        widest = std::max(widest, m_metrics.back().horizontalAdvance(QChar(c)));
    m_maxCharWidth.push_back(widest);
    m_lineHeight.push_back(-1);
    const int index = int(m_doc.fonts.size() - 1);
    m_fontKeys.insert(key, index);
    return index;
}

int ReportEngine::imageIndex(const QString &source)
{
    auto it = m_imageKeys.constFind(source);
    if (it != m_imageKeys.constEnd())
        return *it;
    QImage image(source);
    if (image.isNull())
        throw ReportError(QStringLiteral("Report %1: the image %2 cannot be read.")
                              .arg(m_layout.name, source));
    m_doc.images.push_back(image);
    const int index = int(m_doc.images.size() - 1);
    m_imageKeys.insert(source, index);
    return index;
}

int ReportEngine::requireColumn(const QString &field, const QString &where) const
{
    const int column = m_content.data.columnIndex(field);
    if (column < 0)
        throw ReportError(QStringLiteral("Report %1: %2 is bound to the column %3, which the "
                                         "data does not hold.")
                              .arg(m_layout.name, where, field));
    return column;
}

// Fills m_info with one entry per element in layout order, hidden ones included, so that
// buildBand() and accumulate() can use the layout's own indexes. A missing column or unreadable
// image therefore throws before any band is built, even if its element is hidden.
void ReportEngine::prepare()
{
    ReportFonts::ensureArial();
    const bool hasData = !m_content.data.columns().isEmpty();
    m_info.clear();
    for (const LayoutSection &section : m_layout.sections) {
        std::vector<ElementInfo> infos;
        for (const LayoutElement &e : section.elements) {
            ElementInfo info;
            if (e.isText())
                info.font = fontIndex(e.font);
            if (e.kind == ElementKind::Image)
                info.image = imageIndex(e.image);
            // Without rows a bound text box prints empty; with rows a
            // missing column is a fault of the query or the layout.
            if (e.kind == ElementKind::TextBox && hasData)
                info.column = requireColumn(e.field, section.name + QLatin1Char('.') + e.name);
            infos.push_back(info);
        }
        m_info.push_back(std::move(infos));
    }
}

namespace {

/// Printable Latin-1 only: drawn in the font itself, with no fallback font and no line break.
bool plainLatin1(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x100;
    });
}

} // namespace

// Gives the height the text needs at this width, rounded up to whole twips so that the box is not
// a fraction short. Empty text needs 0.
int ReportEngine::measure(int font, int width, const LayoutElement &element, const QString &text)
{
    if (text.isEmpty())
        return 0;
    int flags = int(element.alignment) | Qt::AlignTop;
    if (element.wordWrap)
        flags |= Qt::TextWordWrap;
    const QFontMetricsF &metrics = m_metrics[size_t(font)];
    // A Latin-1 text on one line that fits is as high as any other such line of its font,
    // which spares laying it out.
    if (plainLatin1(text) && fitsOnOneLine(font, width, text)) {
        // Measured once per font with an X and then kept; a negative value means not measured yet.
        qreal &line = m_lineHeight[size_t(font)];
        if (line < 0)
            line = metrics.boundingRect(QRectF(0, 0, 1e7, 1e7), flags, QStringLiteral("X"))
                       .height();
        return int(std::ceil(line));
    }
    const QRectF r = metrics.boundingRect(QRectF(0, 0, width, 1e7), flags, text);
    return int(std::ceil(r.height()));
}

// Tries the cheapest answer first. Ten characters of a font whose widest glyph is 180 twips take
// at most 1800, so they fit a box of 2000 unmeasured; in a box of 1500 the real advance decides.
// The bound holds only for plain Latin-1, the range the widest glyph was taken from.
bool ReportEngine::fitsOnOneLine(int font, int width, const QString &text) const
{
    if (text.contains(QLatin1Char('\n')))
        return false;
    // Even its widest glyphs would fit: no need to shape it.
    if (text.size() * m_maxCharWidth[size_t(font)] <= width && plainLatin1(text))
        return true;
    return m_metrics[size_t(font)].horizontalAdvance(text) <= width;
}

bool ReportEngine::overflows(int font, const LayoutElement &element, const QString &text)
{
    if (text.isEmpty() || font < 0)
        return false;
    // Most texts are one line that fits; only the others need a full layout.
    if (fitsOnOneLine(font, element.width, text))
        return false;
    return !showsWhole(element, m_doc.fonts[font], text, false);
}

bool ReportEngine::showsWhole(const LayoutElement &element, const QFont &font,
                              const QString &text, bool breaksWords)
{
    // Laid out as the painter draws it into the box and cut there: what paper would show.
    PlacedItem item;
    item.kind = element.kind;
    item.rect = QRect(0, 0, element.width, element.height);
    item.text = text;
    item.alignment = element.alignment;
    item.wordWrap = element.wordWrap;
    // buildBand() turns clipping off on the real items; it is on here because the question is
    // whether the box would cut the text.
    item.clip = true;
    item.breaksWords = breaksWords;
    return !DrawnText::of(item, font).cut();
}

// Chooses how a text gets into its box, in this order: as it is when it fits, wrapped in a growing
// box, set smaller, and at last wrapped at the smallest size tried in a growing box. The outcome
// goes into item and box only. text may be a sample with page tokens filled in, so it must not be
// written to item.text, or the sample would be printed.
void ReportEngine::fitText(PlacedItem &item, BandFitter::Box &box, const LayoutElement &e,
                           const QString &text)
{
    if (!overflows(item.font, e, text)) {
        // On a form whose texts keep their places a growing box keeps its height too.
        if (e.grows && !m_layout.fixedPlaces)
            box.neededHeight = measure(item.font, e.width, e, text);
        return;
    }
    if (e.wordWrap && !m_layout.fixedPlaces) {
        // It takes the lines it needs, a word wider than the box broken where the box ends,
        // and its box grows to them as a growing box does.
        const QString drawn =
            DrawnText::withLongWordsBroken(text, m_metrics[size_t(item.font)], e.width);
        item.breaksWords = drawn != text;
        box.grows = true;
        box.neededHeight = measure(item.font, e.width, e, drawn);
        return;
    }
    // A text that keeps its place and box, growing or not (and one that keeps its one line): set
    // in the largest size, in quarter points, at which it fits the box, but never below the
    // least size that reads on paper.
    constexpr int kQuarterPoint = 5;
    ElementFont smaller = e.font;
    // In twips, so the loop counts in whole numbers: 10 points are 200, and the sizes tried are
    // 195, 190, 185 and so on, or 9.75, 9.5 and 9.25 points. A text already near the least size
    // skips the loop and keeps its own.
    const int given = int(std::lround(e.font.size * 20));
    for (int size = given - kQuarterPoint; size >= kLeastReadableSize; size -= kQuarterPoint) {
        smaller.size = size / 20.0;
        if (showsWhole(e, ReportFonts::font(smaller), text, e.wordWrap))
            break;
    }
    // This is the first size that fits or, failing that, the last one tried. The reference below
    // is taken only after fontIndex(), which may append to m_doc.fonts and move its entries.
    item.font = fontIndex(smaller);
    const QFont &font = m_doc.fonts[item.font];
    if (showsWhole(e, font, text, e.wordWrap)) {
        item.breaksWords = e.wordWrap
                           && DrawnText::withLongWordsBroken(text, QFontMetricsF(font), e.width)
                                  != text;
        return;
    }
    // Too long for its box even at that size: rather than cut or set too small to read, it
    // takes the lines it needs at that size and its box grows, pushing down what lies below.
    LayoutElement wrapping = e;
    wrapping.wordWrap = true;
    const QString drawn = DrawnText::withLongWordsBroken(text, m_metrics[size_t(item.font)],
                                                         e.width);
    item.wordWrap = true;
    item.breaksWords = drawn != text;
    box.grows = true;
    box.neededHeight = measure(item.font, e.width, wrapping, drawn);
}

QString ReportEngine::aggregateText(const LayoutElement &e, const Accumulator &acc) const
{
    switch (e.function) {
    case Aggregate::Sum:
        return ValueFormat::format(QVariant(acc.sum), e.format);
    case Aggregate::Count:
        return ValueFormat::format(QVariant(acc.count), e.format);
    case Aggregate::Min:
        return ValueFormat::format(acc.min, e.format);
    case Aggregate::Max:
        return ValueFormat::format(acc.max, e.format);
    case Aggregate::None:
        break;
    }
    return {};
}

void ReportEngine::accumulate(std::vector<Accumulator> &accs, int section,
                              const ReportData::Row &row)
{
    const LayoutSection &s = m_layout.sections[size_t(section)];
    for (size_t j = 0; j < s.elements.size(); ++j) {
        const LayoutElement &e = s.elements[j];
        if (e.function == Aggregate::None)
            continue;
        Accumulator &acc = accs[j];
        // Counted before the value is looked at, so Count counts rows: three rows with one null
        // value give 3.
        ++acc.count;
        const int column = m_info[size_t(section)][j].column;
        if (column < 0 || column >= row.size())
            continue;
        const QVariant &value = row[column];
        if (value.isNull())
            continue;
        bool ok = false;
        const double number = ValueFormat::toNumber(value, &ok);
        if (ok)
            acc.sum += number;
        // Read before min is set, as it also decides about max. With 5 and then 3, the first value
        // sets both to 5 and the second lowers min to 3. Read later, it would already be false
        // when max is checked.
        const bool first = acc.min.isNull();
        if (e.function == Aggregate::Min || e.function == Aggregate::Max) {
            const QVariant candidate = ok ? QVariant(number) : value;
            if (!ok)
                acc.numeric = false;
            // Two numbers compare as numbers; if either side is not one, both compare as text.
            auto less = [&](const QVariant &a, const QVariant &b) {
                bool oa = false, ob = false;
                const double da = ValueFormat::toNumber(a, &oa);
                const double db = ValueFormat::toNumber(b, &ob);
                if (oa && ob)
                    return da < db;
                return a.toString() < b.toString();
            };
            if (first || less(candidate, acc.min))
                acc.min = candidate;
            if (first || less(acc.max, candidate))
                acc.max = candidate;
        }
    }
}

// Makes the items of one section. row may be null, which leaves bound text boxes empty.
// accumulators come with group and report footers only; without them an aggregate box shows the
// row's own value like any other text box.
ReportEngine::Band ReportEngine::buildBand(int sectionIndex, const ReportData::Row *row,
                                           const std::vector<Accumulator> *accumulators)
{
    const LayoutSection &section = m_layout.sections[size_t(sectionIndex)];
    const auto &captions = m_content.captions[size_t(sectionIndex)];
    const auto &visible = m_content.visible[size_t(sectionIndex)];
    const auto &infos = m_info[size_t(sectionIndex)];

    Band band;
    band.section = sectionIndex;
    std::vector<BandFitter::Box> boxes;
    boxes.reserve(section.elements.size());
    band.items.reserve(section.elements.size());
    for (size_t j = 0; j < section.elements.size(); ++j) {
        const LayoutElement &e = section.elements[j];
        // A hidden element adds neither a box nor an item, so those two lists stay in step and
        // share the index k below, while j suits captions, visible and infos.
        if (!visible[j])
            continue;
        PlacedItem item;
        item.kind = e.kind;
        item.section = section.name;
        item.name = e.name;
        item.font = infos[j].font;
        item.image = infos[j].image;
        item.alignment = e.alignment;
        item.wordWrap = e.wordWrap;
        item.border = e.border;
        item.lineWidth = e.lineWidth;
        item.cornerRadius = e.cornerRadius;
        if (e.kind == ElementKind::Label) {
            item.text = captions[j];
        } else if (e.kind == ElementKind::TextBox) {
            if (e.function != Aggregate::None && accumulators)
                item.text = aggregateText(e, (*accumulators)[j]);
            else if (row && infos[j].column >= 0 && infos[j].column < row->size())
                item.text = ValueFormat::format((*row)[infos[j].column], e.format);
        }

        const bool stretches = e.kind == ElementKind::Rectangle
                               || e.kind == ElementKind::RoundedRectangle
                               || (e.kind == ElementKind::Line && e.height > 0);
        BandFitter::Box box{e.left, e.top, e.width, e.height, e.grows, true, 0, stretches};
        item.clip = false;
        if (e.isText()) {
            // Page tokens are measured at three digits; their value comes later.
            const QString sample = e.kind == ElementKind::Label
                                       ? expandTokens(item.text, 999, 999, m_now)
                                       : item.text;
            fitText(item, box, e, sample);
        }
        boxes.push_back(box);
        band.items.push_back(std::move(item));
    }
    const BandFitter::Result fit = BandFitter::fit(section.height, boxes);
    // Growing boxes can shift others, so tops and heights come from the fitter; left and width
    // stay as designed.
    for (size_t k = 0; k < band.items.size(); ++k)
        band.items[k].rect = QRect(boxes[k].left, fit.tops[k], boxes[k].width, fit.heights[k]);
    band.height = fit.sectionHeight;
    band.printsNothing = std::none_of(band.items.cbegin(), band.items.cend(),
                                      [](const PlacedItem &item) { return item.prints(); });
    return band;
}

// Finds where a band too tall for a page may be cut. Each candidate is the top of something
// printed, and it counts only if nothing starting above it reaches past it by more than
// kRowOverlap. With boxes from 0 to 240 and 300 to 540, 300 is a cut with reach 240; a frame from
// 0 to 540 beside them rules it out.
void ReportEngine::findCuts(const Band &band, Paginator::Band &paged) const
{
    // What prints, from its top to its foot; a text at least its first line high, which it
    // shows whole however low its box.
    struct Extent
    {
        int top;
        int bottom;
    };
    std::vector<Extent> printed;
    std::vector<int> tops;
    int printedHeight = 0;
    for (const PlacedItem &item : band.items) {
        if (!item.prints())
            continue;
        // QRect::bottom() is one less than top plus height, so the foot is added up here.
        int bottom = item.rect.top() + item.rect.height();
        if (item.font >= 0 && !item.text.isEmpty())
            bottom = std::max(bottom, int(std::ceil(
                                          DrawnText::box(item, m_doc.fonts[item.font]).bottom())));
        printed.push_back({item.rect.top(), bottom});
        printedHeight = std::max(printedHeight, bottom);
        if (item.rect.top() > 0)
            tops.push_back(item.rect.top());
    }
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    paged.splits.clear();
    for (const int at : tops) {
        int reach = 0;
        bool across = false;
        for (const Extent &e : printed) {
            if (e.top >= at)
                continue;
            across = across || e.bottom > at + BandFitter::kRowOverlap;
            reach = std::max(reach, e.bottom);
        }
        if (!across)
            paged.splits.push_back({at, reach});
    }
    paged.printedHeight = printedHeight;
}

// Gives the scale at which the widest band fits between the side margins, or 1 when it already
// does. Positions still count from the left margin, as place() has not added it yet. A reach of
// 12000 twips in a body 9000 wide gives 0.75. The result is always above 0, which render() relies
// on when it divides by it.
double ReportEngine::acrossFit(const std::vector<const Band *> &bands) const
{
    int right = 0;
    for (const Band *band : bands) {
        for (const PlacedItem &item : band->items) {
            if (item.prints())
                right = std::max(right, item.rect.left() + item.rect.width());
        }
    }
    const int bodyWidth =
        m_doc.pageSize.width() - m_setup.margins.left() - m_setup.margins.right();
    // A box that ends less than a point past the body keeps its text inside, as designs let
    // boxes overlap.
    if (bodyWidth <= 0 || right <= bodyWidth + BandFitter::kRowOverlap)
        return 1.0;
    return double(bodyWidth) / right;
}

// Sizes are in twips, and 0 stands for no printed text, so callers must test for it before taking
// a minimum.
int ReportEngine::leastTextSize(const std::vector<const Band *> &bands) const
{
    int least = 0;
    for (const Band *band : bands) {
        for (const PlacedItem &item : band->items) {
            if (item.prints() && item.font >= 0 && !item.text.isEmpty()) {
                const int size = m_doc.fonts[item.font].pixelSize();
                least = least == 0 ? size : std::min(least, size);
            }
        }
    }
    return least;
}

// Lines up report header, groups with their details, and report footer in printing order. Without
// rows only the report header and footer remain. Hidden sections add no band, but a hidden
// footer's totals are still gathered and a hidden group header still opens its group.
std::vector<ReportEngine::Band> ReportEngine::buildFlow()
{
    std::vector<Band> flow;
    const auto &rows = m_content.data.rows();
    const ReportData::Row *firstRow = rows.isEmpty() ? nullptr : &rows.first();
    const ReportData::Row *lastRow = rows.isEmpty() ? nullptr : &rows.last();
    auto visibleSection = [&](int index) {
        return index >= 0 && m_layout.sections[size_t(index)].visible;
    };
    auto freshAccumulators = [&](int index) {
        return std::vector<Accumulator>(index < 0 ? 0
                                                  : m_layout.sections[size_t(index)].elements.size());
    };

    const int reportHeader = m_layout.sectionIndex(SectionKind::ReportHeader);
    const int detail = m_layout.sectionIndex(SectionKind::Detail);
    const int reportFooter = m_layout.sectionIndex(SectionKind::ReportFooter);
    if (visibleSection(reportHeader))
        flow.push_back(buildBand(reportHeader, firstRow, nullptr));

    struct Level
    {
        int header;
        int footer;
        int column;
        std::vector<Accumulator> accs;
        const ReportData::Row *first = nullptr;
    };
    std::vector<Level> levels;
    for (int header : m_layout.groupHeaders()) {
        const LayoutSection &s = m_layout.sections[size_t(header)];
        Level level{header, m_layout.groupFooterFor(s.groupField), -1, {}, nullptr};
        // Looked up only when there are rows, so a report without data can still print its header
        // and footer.
        if (!rows.isEmpty())
            level.column = requireColumn(s.groupField, s.name);
        level.accs = freshAccumulators(level.footer);
        levels.push_back(std::move(level));
    }
    std::vector<Accumulator> reportAccs = freshAccumulators(reportFooter);

    // Closes the innermost group first, outwards to level from. The comparison uses l before it is
    // decremented, so the unsigned index also works with from at 0, and from at levels.size()
    // closes nothing.
    auto closeGroups = [&](size_t from, const ReportData::Row *last) {
        for (size_t l = levels.size(); l-- > from;) {
            if (visibleSection(levels[l].footer))
                flow.push_back(buildBand(levels[l].footer, last, &levels[l].accs));
        }
    };

    for (int r = 0; r < rows.size(); ++r) {
        const ReportData::Row &row = rows[r];
        size_t changed = levels.size();
        for (size_t l = 0; l < levels.size(); ++l) {
            // The outermost changed level decides. With orders grouped inside customers, a new
            // order gives 1 and leaves the customer open; a new customer gives 0 and reopens the
            // order group too, even if the order value is the same.
            if (r == 0 || rows[r - 1].value(levels[l].column) != row.value(levels[l].column)) {
                changed = l;
                break;
            }
        }
        // The old groups close with the previous row, the last one belonging to them, and before
        // their totals are reset below.
        if (r > 0)
            closeGroups(changed, &rows[r - 1]);
        for (size_t l = changed; l < levels.size(); ++l) {
            levels[l].accs = freshAccumulators(levels[l].footer);
            if (visibleSection(levels[l].header))
                flow.push_back(buildBand(levels[l].header, &row, nullptr));
        }
        if (visibleSection(detail))
            flow.push_back(buildBand(detail, &row, nullptr));
        // Done after the headers have reset the totals, so a row counts towards the group it
        // opens.
        for (Level &level : levels) {
            if (level.footer >= 0)
                accumulate(level.accs, level.footer, row);
        }
        if (reportFooter >= 0)
            accumulate(reportAccs, reportFooter, row);
    }
    if (!rows.isEmpty())
        closeGroups(0, lastRow);
    if (visibleSection(reportFooter))
        flow.push_back(buildBand(reportFooter, lastRow, &reportAccs));
    return flow;
}

// Puts the items whose top lies from from up to, but not including, to on a page, so that from
// lands at top. With from 600 and top 1000, an item at 900 goes to 1300. A cut flow band comes
// here once per piece; the pieces must not overlap, as a moved item has already given up its text.
void ReportEngine::place(Band &band, int page, int top, bool consume, int from, int to)
{
    const int left = m_setup.margins.left();
    for (PlacedItem &item : band.items) {
        if (item.rect.top() < from || item.rect.top() >= to)
            continue;
        // A flow band prints once, so its items move; page bands are copied.
        PlacedItem placed = consume ? std::move(item) : item;
        placed.page = page;
        placed.rect.translate(left, top - from);
        // Page numbers are known only now. Text boxes are left alone, so a percent sign in the
        // data prints as it is.
        if (placed.kind == ElementKind::Label)
            placed.text = expandTokens(placed.text, page, m_doc.pageCount, m_now);
        m_doc.items.push_back(std::move(placed));
    }
}

RenderedDocument ReportEngine::render()
{
    m_doc = RenderedDocument();
    m_doc.title = m_content.title;
    m_doc.windowWidth = m_layout.windowWidth;
    m_doc.windowHeight = m_layout.windowHeight;
    m_doc.pageSize = m_setup.pageTwips();
    m_doc.margins = m_setup.margins;
    m_doc.landscape = m_setup.orientation == QPageLayout::Landscape;
    // Must come before any band, since buildBand() reads m_info and fits texts with the fonts set
    // up here.
    prepare();

    const auto &rows = m_content.data.rows();
    const ReportData::Row *firstRow = rows.isEmpty() ? nullptr : &rows.first();
    // Page header and footer are built once, from the first row, and copied to the pages, so their
    // values do not follow the rows of each page.
    auto fixedBand = [&](SectionKind kind) {
        const int index = m_layout.sectionIndex(kind);
        if (index < 0 || !m_layout.sections[size_t(index)].visible)
            return Band();
        return buildBand(index, firstRow, nullptr);
    };
    Band pageHeader = fixedBand(SectionKind::PageHeader);
    Band pageFooter = fixedBand(SectionKind::PageFooter);

    std::vector<Band> flow = buildFlow();
    std::vector<Paginator::Band> specs;
    specs.reserve(flow.size());
    // One spec per flow band in the same order, so an index from the paginator also finds its band
    // in flow.
    for (const Band &band : flow) {
        const LayoutSection &s = m_layout.sections[size_t(band.section)];
        specs.push_back({band.height, s.pageBreakBefore, s.pageBreakAfter,
                         s.kind == SectionKind::GroupHeader && s.keepTogether,
                         band.printsNothing});
    }
    const bool firstIsReportHeader = !flow.empty()
                                     && m_layout.sections[size_t(flow.front().section)].kind
                                            == SectionKind::ReportHeader;
    // A report wider than its page's body prints shrunk across into it (ReportPainter), and so
    // down as well: its pages are laid out as much taller as that shrinks them, so that each
    // page still fills its body down to the page footer at its foot.
    std::vector<const Band *> every{&pageHeader, &pageFooter};
    for (const Band &band : flow)
        every.push_back(&band);
    m_doc.scale = acrossFit(every);
    const int bodyHeight = m_doc.pageSize.height() - m_setup.margins.top()
                           - m_setup.margins.bottom();
    // Heights here are those before shrinking: a body of 13500 twips at scale 0.75 is laid out
    // 18000 high. Rounding down keeps the footer from ending past the body.
    const int footerTop = m_setup.margins.top() + int(std::floor(bodyHeight / m_doc.scale))
                          - pageFooter.height;
    // What the first page's body holds below its headings: a band taller than that is cut
    // between its rows where it does not fit.
    const int room = footerTop - m_setup.margins.top() - pageHeader.height
                     - (firstIsReportHeader ? flow.front().height : 0);
    // Such a band that overflows the body by little prints whole on a page shrunk into the
    // body, as far as every text on the page, its headings and the other bands there too,
    // stays readable. A form whose texts keep their places (pre-printed stationery) never
    // shrinks: its values would leave their printed spaces.
    const int headings = leastTextSize({&pageHeader, &pageFooter});
    for (size_t b = 0; b < flow.size(); ++b) {
        if (flow[b].printsNothing)
            continue;
        if (flow[b].height > room)
            findCuts(flow[b], specs[b]);
        if (m_layout.fixedPlaces)
            continue;
        int least = leastTextSize({&flow[b]});
        if (headings > 0)
            least = least > 0 ? std::min(least, headings) : headings;
        // The size on paper counts: a text of 160 twips at a document scale of 0.75 prints at 120,
        // so the limit is the least readable size divided by 120. kLeastShrink is the floor
        // however large the text is.
        specs[b].leastScale = least > 0 ? std::max(kLeastShrink, kLeastReadableSize
                                                                     / (least * m_doc.scale))
                                        : kLeastShrink;
    }
    const Paginator paginator(m_setup.margins.top(), footerTop, pageHeader.height);
    const std::vector<Paginator::Page> pages = paginator.paginate(specs, firstIsReportHeader);

    // Set before the first place(), which puts the count into %P.
    m_doc.pageCount = int(pages.size());
    size_t estimate = 0;
    for (const Band &band : flow)
        estimate += band.items.size();
    m_doc.items.reserve(estimate + pages.size() * (pageHeader.items.size() + pageFooter.items.size()));
    for (size_t p = 0; p < pages.size(); ++p) {
        const int page = int(p) + 1;
        if (pages[p].pageHeaderTop >= 0)
            place(pageHeader, page, pages[p].pageHeaderTop, false);
        for (const Paginator::Placement &placement : pages[p].bands)
            place(flow[size_t(placement.band)], page, placement.top, true, placement.from,
                  placement.to);
        // On a page that overflows, the footer moves down by the same amount.
        place(pageFooter, page, footerTop + pages[p].overflow, false);
    }
    // m_doc is a member, so without std::move the return would copy all placed items.
    return std::move(m_doc);
}

} // namespace qeb::report
