// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/ReportPainter.h"

#include "platform/report/DrawnText.h"
#include "platform/report/RenderedDocument.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace qeb::report {

namespace {

void paintText(QPainter &painter, const RenderedDocument &doc, const PlacedItem &item)
{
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

double ReportPainter::fitFactor(const RenderedDocument &doc, int page)
{
    auto first = std::lower_bound(doc.items.begin(), doc.items.end(), page,
                                  [](const PlacedItem &item, int p) { return item.page < p; });
    double left = doc.pageSize.width();
    double right = 0;
    double top = doc.pageSize.height();
    double bottom = 0;
    for (auto it = first; it != doc.items.end() && it->page == page; ++it) {
        left = std::min(left, double(it->rect.left()));
        right = std::max(right, double(it->rect.right()));
        top = std::min(top, double(it->rect.top()));
        bottom = std::max(bottom, double(it->rect.bottom()));
    }
    // Wider or taller than the paper (a band taller than a page's body): the whole page shrinks
    // to the paper, keeping its left and top margins on both sides.
    double factor = 1.0;
    if (right > doc.pageSize.width() && doc.pageSize.width() > 0)
        factor = doc.pageSize.width() / (right + std::max(0.0, left));
    if (bottom > doc.pageSize.height() && doc.pageSize.height() > 0)
        factor = std::min(factor, doc.pageSize.height() / (bottom + std::max(0.0, top)));
    return factor;
}

void ReportPainter::paintPage(QPainter &painter, const RenderedDocument &doc, int page,
                              double dotsPerInch, double zoom)
{
    painter.save();
    const double scale = dotsPerInch * zoom / 1440.0 * fitFactor(doc, page);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Items are stored in page order.
    auto first = std::lower_bound(doc.items.begin(), doc.items.end(), page,
                                  [](const PlacedItem &item, int p) { return item.page < p; });
    for (auto it = first; it != doc.items.end() && it->page == page; ++it)
        paintItem(painter, doc, *it);
    painter.restore();
}

bool ReportPainter::paintDocument(QPagedPaintDevice &device, const RenderedDocument &doc,
                                  double dotsPerInch)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = 1; page <= doc.pageCount; ++page) {
        if (page > 1 && !device.newPage())
            return false;
        paintPage(painter, doc, page, dotsPerInch);
    }
    return painter.end();
}

} // namespace qeb::report
