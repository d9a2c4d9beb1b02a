// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/ReportPainter.h"

#include "platform/report/BandFitter.h"
#include "platform/report/DrawnText.h"
#include "platform/report/RenderedDocument.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace qeb::report {

namespace {

// Paints the pages of a rendered document, whose coordinates are twips, onto a painter or a paged
// device. For a whole document, each page goes through the same page painting, which scales twips
// to device dots, shrinks the page where its content overflows the body, and then draws the items
// one by one. Both the shrinking and the drawing find a page's items by binary search, so the
// items must be sorted by page number, counted from 1.
void paintText(QPainter &painter, const RenderedDocument &doc, const PlacedItem &item)
{
    // The frame comes before the check for empty text, so a bordered box without a value still
    // shows its frame.
    if (item.border) {
        painter.setPen(QPen(Qt::black, item.lineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.rect);
    }
    if (item.text.isEmpty() || item.font < 0)
        return;
    const QFont &font = doc.fonts[item.font];
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int flags = DrawnText::flags(item);
    const QRectF box = DrawnText::box(item, font);
    const QString text = DrawnText::drawnText(item, font);
    if (item.clip) {
        painter.save();
        // Intersecting keeps a clip the caller may have set, and the save and restore around it
        // stop this box from cutting later items.
        painter.setClipRect(box, Qt::IntersectClip);
        painter.drawText(box, flags, text);
        painter.restore();
    } else {
        // The text fits its box (a first line may stand below a low box): nothing to cut.
        painter.drawText(box, flags | Qt::TextDontClip, text);
    }
}

void paintItem(QPainter &painter, const RenderedDocument &doc, const PlacedItem &item)
{
    switch (item.kind) {
    case ElementKind::Label:
    case ElementKind::TextBox:
        paintText(painter, doc, item);
        break;
    case ElementKind::Line:
        painter.setPen(QPen(Qt::black, item.lineWidth));
        // The end is left plus width because QRect::right() is one less: left 100 and width 50
        // give 150, not 149.
        painter.drawLine(item.rect.topLeft(),
                         QPoint(item.rect.left() + item.rect.width(),
                                item.rect.top() + item.rect.height()));
        break;
    case ElementKind::Rectangle:
        painter.setPen(QPen(Qt::black, item.lineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.rect);
        break;
    case ElementKind::RoundedRectangle:
        painter.setPen(QPen(Qt::black, item.lineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(item.rect, item.cornerRadius, item.cornerRadius);
        break;
    case ElementKind::Image:
        if (item.image >= 0)
            painter.drawImage(QRectF(item.rect), doc.images[item.image]);
        break;
    }
}

} // namespace

// Returns the scale for one page, never above 1. Only items that print count, so blank boxes
// reaching past the body do not shrink the page.
double ReportPainter::fitFactor(const RenderedDocument &doc, int page)
{
    auto first = std::lower_bound(doc.items.begin(), doc.items.end(), page,
                                  [](const PlacedItem &item, int p) { return item.page < p; });
    double right = 0;
    double bottom = 0;
    for (auto it = first; it != doc.items.end() && it->page == page; ++it) {
        if (!it->prints())
            continue;
        right = std::max(right, double(it->rect.left() + it->rect.width()));
        bottom = std::max(bottom, double(it->rect.top() + it->rect.height()));
    }
    // Wider or taller than the page's body (a report wider than its paper, a row taller than a
    // page), at the document's own scale: the whole page shrinks into the body, its top left
    // corner kept. A box that ends less than a point past the body, as designs let boxes
    // overlap, keeps its text inside.
    const QMargins &m = doc.margins;
    const double bodyWidth = doc.pageSize.width() - m.left() - m.right();
    const double bodyHeight = doc.pageSize.height() - m.top() - m.bottom();
    const int slack = BandFitter::kRowOverlap;
    double factor = std::min(1.0, doc.scale);
    // With a body 9000 wide and content reaching 10000 from the left margin, a factor of 1 becomes
    // 0.9. A body without positive width is skipped, as it would give a zero or negative scale.
    if (factor * (right - m.left()) > bodyWidth + slack && bodyWidth > 0)
        factor = bodyWidth / (right - m.left());
    // Tests the height at the factor the width left, so this step can only shrink further and the
    // tighter direction decides.
    if (factor * (bottom - m.top()) > bodyHeight + slack && bodyHeight > 0)
        factor = bodyHeight / (bottom - m.top());
    return factor;
}

// QTransform products apply from left to right: the body's corner moves to the origin, is scaled
// there and moves back. With a left margin of 1440 and a factor of 0.5, x 3440 becomes 2440, while
// 1440 stays put.
QTransform ReportPainter::pageTransform(const RenderedDocument &doc, int page)
{
    const double factor = fitFactor(doc, page);
    const double left = doc.margins.left();
    const double top = doc.margins.top();
    return QTransform::fromTranslate(-left, -top)
           * QTransform::fromScale(factor, factor)
           * QTransform::fromTranslate(left, top);
}

void ReportPainter::paintPage(QPainter &painter, const RenderedDocument &doc, int page,
                              double dotsPerInch, double zoom)
{
    painter.save();
    // An inch is 1440 twips, so at 300 dots per inch and zoom 1 the scale is 300/1440.
    const double scale = dotsPerInch * zoom / 1440.0;
    painter.scale(scale, scale);
    // Passing true combines this with the scale set above; without it the page transform would
    // replace that scale and any transform of the caller's.
    painter.setTransform(pageTransform(doc, page), true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Items are stored in page order.
    auto first = std::lower_bound(doc.items.begin(), doc.items.end(), page,
                                  [](const PlacedItem &item, int p) { return item.page < p; });
    for (auto it = first; it != doc.items.end() && it->page == page; ++it)
        paintItem(painter, doc, *it);
    painter.restore();
}

// Returns false when painting cannot begin, a new page fails or the painter cannot end; pages
// already sent stay sent.
bool ReportPainter::paintDocument(QPagedPaintDevice &device, const RenderedDocument &doc,
                                  double dotsPerInch)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = 1; page <= doc.pageCount; ++page) {
        // Beginning to paint already opens the first page, so a new one is requested only from the
        // second on; otherwise the output would start with a blank sheet.
        if (page > 1 && !device.newPage())
            return false;
        paintPage(painter, doc, page, dotsPerInch);
    }
    return painter.end();
}

} // namespace qeb::report
