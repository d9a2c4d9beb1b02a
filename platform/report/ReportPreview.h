// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/print/PrintResult.h"
#include "platform/report/RenderedDocument.h"

#include <QDialog>

class QAction;
class QLabel;
class QScrollArea;

namespace qeb::report {

class PreviewPageView;

/// The preview window: one page at a time, with first / previous / next /
/// last, zoom and print. It shows the document it was given when it
/// opened, so a later fill of the same report leaves it unchanged.
class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    ReportPreview(RenderedDocument doc, QString documentName, QWidget *parent = nullptr);
    ~ReportPreview() override;

    const RenderedDocument &document() const & { return m_doc; }
    RenderedDocument document() const && { return m_doc; }
    int pageCount() const { return m_doc.pageCount; }
    int currentPage() const;
    double zoom() const;

    void setCurrentPage(int page);
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void zoomIn();
    void zoomOut();
    void setZoom(double zoom);
    /// Prints the shown document on the default printer; the result is also
    /// announced by printed() and shown in the window's status line.
    print::PrintResult printDocument();

signals:
    void printed(const qeb::print::PrintResult &result);

private:
    void updateState();

    RenderedDocument m_doc;
    QString m_documentName;
    PreviewPageView *m_view = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_pageLabel = nullptr;
    QLabel *m_status = nullptr;
    QAction *m_first = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_next = nullptr;
    QAction *m_last = nullptr;
};

} // namespace qeb::report
