// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/PreviewPageView.h"

#include "platform/report/RenderedDocument.h"
#include "platform/report/ReportPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace qeb::report {

namespace {
// Shows one page of a rendered document as white paper with a shadow on gray, leaving this many
// pixels around it. Changing the page only repaints, while changing the zoom also resizes the
// widget, since its size hint follows from page size and zoom.
constexpr int kFrame = 12;
}

PreviewPageView::PreviewPageView(const RenderedDocument &doc, QWidget *parent)
    : QWidget(parent)
    , m_doc(doc)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::gray);
    setPalette(pal);
}

void PreviewPageView::setPage(int page)
{
    m_page = page;
    update();
}

void PreviewPageView::setZoom(double zoom)
{
    m_zoom = zoom;
    resize(sizeHint());
    updateGeometry();
    update();
}

QSize PreviewPageView::pageSizeOnScreen() const
{
    // Pixels per twip, 1440 twips to the inch: at 96 dpi and zoom 1, a page 11906 twips wide takes
    // 794 pixels.
    const double scale = logicalDpiX() * m_zoom / 1440.0;
    return QSize(int(std::lround(m_doc.pageSize.width() * scale)),
                 int(std::lround(m_doc.pageSize.height() * scale)));
}

QSize PreviewPageView::sizeHint() const
{
    return pageSizeOnScreen() + QSize(2 * kFrame, 2 * kFrame);
}

void PreviewPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect paper(QPoint(kFrame, kFrame), pageSizeOnScreen());
    painter.fillRect(paper.translated(3, 3), Qt::darkGray);
    painter.fillRect(paper, Qt::white);
    painter.translate(paper.topLeft());
    // Set after the translation, so the rectangle starts at the paper's corner and keeps page
    // content off the frame.
    painter.setClipRect(QRect(QPoint(0, 0), paper.size()));
    ReportPainter::paintPage(painter, m_doc, m_page, logicalDpiX(), m_zoom);
}

} // namespace qeb::report
