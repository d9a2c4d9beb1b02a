// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QTransform>

class QPainter;
class QPagedPaintDevice;

namespace qeb::report {

class RenderedDocument;

/// Paints the pages of a rendered document. The painter's coordinates are
/// set up by the caller; paintPage scales twips to the given resolution.
class ReportPainter
{
public:
    /// Paints one page (counted from 1) at dotsPerInch device dots per inch,
    /// times zoom, from the painter's current origin.
    static void paintPage(QPainter &painter, const RenderedDocument &doc, int page,
                          double dotsPerInch, double zoom = 1.0);
    /// The document's scale (1 unless it is wider than its page's body), or below that when
    /// the items of @p page at that scale still reach past the page's body (the paper within
    /// its margins) across or down: the scale that brings the whole page into its body (its
    /// orientation untouched).
    static double fitFactor(const RenderedDocument &doc, int page);
    /// Where the items of @p page print, in twips on the paper: shrunk by fitFactor() towards
    /// the body's top left corner, so that they keep within every margin.
    static QTransform pageTransform(const RenderedDocument &doc, int page);
    /// Paints every page onto a printer or PDF device; false when the
    /// device cannot be opened or takes no further page.
    static bool paintDocument(QPagedPaintDevice &device, const RenderedDocument &doc,
                              double dotsPerInch);
};

} // namespace qeb::report
