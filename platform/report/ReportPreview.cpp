// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/ReportPreview.h"

#include "platform/report/PreviewPageView.h"
#include "platform/report/Report.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qeb::report {

namespace {
// Shows a rendered document in a dialog, one page at a time, with toolbar actions to move, zoom
// and print. The page view holds the current page and zoom, and the dialog asks it for them
// instead of keeping copies. Page moves all go through setCurrentPage(), which limits the number
// and then has updateState() refresh the label and buttons. The zoom steps must stay in ascending
// order: zoomIn() and zoomOut() walk them, and the first and last are also the limits of
// setZoom().
const QList<double> kZooms{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0};
}

ReportPreview::ReportPreview(RenderedDocument doc, QString documentName, QWidget *parent)
    : QDialog(parent)
    , m_doc(std::move(doc))
    , m_documentName(std::move(documentName))
{
    setObjectName(QStringLiteral("ReportPreview"));
    // The parameter doc has been moved from by now, so the constructor reads m_doc throughout.
    setWindowTitle(m_doc.title);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);

    auto *toolbar = new QToolBar(this);
    auto addAction = [&](const QString &name, const QString &text, const QKeySequence &key,
                         void (ReportPreview::*slot)()) {
        QAction *action = toolbar->addAction(text);
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QAction *print = toolbar->addAction(QStringLiteral("Print"));
    print->setObjectName(QStringLiteral("actPrint"));
    print->setShortcut(QKeySequence::Print);
    // printDocument() returns a result and so does not fit the void slot type of the addAction
    // helper; the lambda drops the result.
    connect(print, &QAction::triggered, this, [this] { printDocument(); });
    toolbar->addSeparator();
    m_first = addAction(QStringLiteral("actFirst"), QStringLiteral("|<"),
                        QKeySequence(Qt::CTRL | Qt::Key_Home), &ReportPreview::firstPage);
    m_previous = addAction(QStringLiteral("actPrevious"), QStringLiteral("<"),
                           QKeySequence(Qt::Key_PageUp), &ReportPreview::previousPage);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    toolbar->addWidget(m_pageLabel);
    m_next = addAction(QStringLiteral("actNext"), QStringLiteral(">"),
                       QKeySequence(Qt::Key_PageDown), &ReportPreview::nextPage);
    m_last = addAction(QStringLiteral("actLast"), QStringLiteral(">|"),
                       QKeySequence(Qt::CTRL | Qt::Key_End), &ReportPreview::lastPage);
    toolbar->addSeparator();
    addAction(QStringLiteral("actZoomOut"), QStringLiteral("-"), QKeySequence::ZoomOut,
              &ReportPreview::zoomOut);
    addAction(QStringLiteral("actZoomIn"), QStringLiteral("+"), QKeySequence::ZoomIn,
              &ReportPreview::zoomIn);

    m_view = new PreviewPageView(m_doc, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_status);
    // The least size in each direction: a design of 1000 by 600 pixels opens at 1000 by 700.
    resize(900, 700);
    // At least as large as the design gives the preview window's own area.
    resize(std::max(width(), ui::WindowRegistry::twipsToPixels(m_doc.windowWidth, logicalDpiX())),
           std::max(height(),
                    ui::WindowRegistry::twipsToPixels(m_doc.windowHeight, logicalDpiY())));
    m_view->setZoom(1.0);
    // Comes last because it needs the view, the page label and all four move actions to exist.
    updateState();
}

ReportPreview::~ReportPreview() = default;

int ReportPreview::currentPage() const
{
    return m_view->page();
}

double ReportPreview::zoom() const
{
    return m_view->zoom();
}

void ReportPreview::setCurrentPage(int page)
{
    // The inner max keeps the upper bound at 1 for a document without pages, as std::clamp needs
    // ordered bounds. With 5 pages, 9 becomes 5 and 0 becomes 1.
    m_view->setPage(std::clamp(page, 1, std::max(1, m_doc.pageCount)));
    updateState();
}

void ReportPreview::firstPage()
{
    setCurrentPage(1);
}

void ReportPreview::previousPage()
{
    setCurrentPage(currentPage() - 1);
}

void ReportPreview::nextPage()
{
    setCurrentPage(currentPage() + 1);
}

void ReportPreview::lastPage()
{
    setCurrentPage(m_doc.pageCount);
}

void ReportPreview::setZoom(double zoom)
{
    // Values between the steps are kept, so 0.6 stays 0.6. The label and buttons do not depend on
    // the zoom, hence no updateState().
    m_view->setZoom(std::clamp(zoom, kZooms.first(), kZooms.last()));
}

void ReportPreview::zoomIn()
{
    for (double z : kZooms) {
        // Takes the first step above the current zoom, so 0.6 goes to 0.75; at 3.0 nothing matches
        // and the zoom stays. The small margin keeps a step equal to the current zoom from being
        // chosen again.
        if (z > zoom() + 1e-9) {
            setZoom(z);
            return;
        }
    }
}

void ReportPreview::zoomOut()
{
    // Walks from the largest step down, so the first match is the nearest smaller one: 0.6 goes to
    // 0.5.
    for (auto it = kZooms.crbegin(); it != kZooms.crend(); ++it) {
        if (*it < zoom() - 1e-9) {
            setZoom(*it);
            return;
        }
    }
}

print::PrintResult ReportPreview::printDocument()
{
    const print::PrintResult result = Report::printDocument(m_doc, m_documentName);
    // Set before printed() is emitted, so a directly connected slot already finds the new status
    // text.
    m_status->setText(result.message());
    emit printed(result);
    return result;
}

void ReportPreview::updateState()
{
    const int page = currentPage();
    m_pageLabel->setText(QStringLiteral(" Page %1 of %2 ").arg(page).arg(m_doc.pageCount));
    m_first->setEnabled(page > 1);
    m_previous->setEnabled(page > 1);
    // An empty document stands at page 1 of 0, which leaves all four move buttons disabled.
    m_next->setEnabled(page < m_doc.pageCount);
    m_last->setEnabled(page < m_doc.pageCount);
}

} // namespace qeb::report
