// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/print/PrintResult.h"
#include "platform/report/PageSetup.h"
#include "platform/report/RenderedDocument.h"
#include "platform/report/ReportContent.h"

#include <QDateTime>
#include <functional>

class QWidget;

namespace qeb::db {
class Recordset;
}

namespace qeb::report {

class ReportPreview;

enum class PreviewMode { Modal, ModalMaximized, Modeless, ModelessMaximized };

/// A preview asked for while a recorder is installed (see setPreviewRecorder).
struct PreviewRequest
{
    RenderedDocument document;
    PreviewMode mode = PreviewMode::Modal;
};
using PreviewRecorder = std::function<void(const PreviewRequest &)>;
/// Sees every print job's pages and job name (see setPrintRecorder).
using PrintRecorder = std::function<void(const RenderedDocument &, const QString &jobName)>;

/// One printout: a layout filled by name and bound to rows, printed on the
/// default printer, previewed or written as PDF.
///
/// Names of sections and controls are compared without regard to case; a
/// name the layout does not hold throws ReportError, since it would be a
/// misprint. A window that keeps one Report for the whole run gets the
/// layout's "last caption stays" behaviour: captions it does not set keep
/// the value of the previous fill.
class Report
{
public:
    explicit Report(ReportLayout layout);
    /// The layout an area compiled in as ":/layouts/<area>/<name>.json".
    static Report fromResource(const QString &area, const QString &name);
    /// A layout file (or any resource path).
    static Report fromFile(const QString &path);

    const ReportLayout &layout() const & { return *m_content.layout; }
    ReportLayout layout() const && { return *m_content.layout; }
    QString name() const { return layout().name; }
    /// The preview window's title; the layout's caption unless set. Empty: a preview takes
    /// the title of the window it is shown over (the layout's name when there is none).
    QString title() const { return m_content.title; }
    void setTitle(const QString &title) { m_content.title = title; }

    void setCaption(const QString &section, const QString &control, const QString &text);
    /// The control found in any section; throws when no or several hold it.
    void setCaption(const QString &control, const QString &text);
    QString caption(const QString &section, const QString &control) const;
    void setVisible(const QString &section, const QString &control, bool visible);
    bool isVisible(const QString &section, const QString &control) const;

    void setData(ReportData data);
    /// Every row of the recordset (a closed one gives no rows).
    void setData(const db::Recordset &recordset);
    /// Binds the one-row stub of a single-document printout.
    void bindPrintStub(const QString &field, const QString &text);
    const ReportData &data() const & { return m_content.data; }
    ReportData data() const && { return m_content.data; }

    /// A copy of everything filled so far; later fills do not change it.
    ReportContent snapshot() const { return m_content; }

    /// Lays the report out for the current print target and orientation.
    RenderedDocument render() const;
    RenderedDocument render(const PageSetup &setup,
                            const QDateTime &now = QDateTime::currentDateTime()) const;

    /// All pages on the default printer, no dialog (or a PDF file in the
    /// print folder when there is no printer; see PrintJob).
    print::PrintResult print() const;
    /// All pages into a PDF file at path.
    print::PrintResult exportPdf(const QString &path) const;
    /// Prints an already rendered document, e.g. from a preview.
    static print::PrintResult printDocument(const RenderedDocument &doc,
                                            const QString &documentName);
    /// While a recorder is installed, every print job (print, printDocument,
    /// a preview's print) hands it the pages and the job name before the job
    /// goes to the printer or the print folder as usual, so tests can see
    /// what was printed. An empty recorder removes it.
    static void setPrintRecorder(PrintRecorder recorder);

    /// A preview of the report as it is now, not yet shown.
    ReportPreview *createPreview(QWidget *parent = nullptr) const;
    /// Shows a preview: a modal one returns when the operator closes it (and
    /// gives nullptr), a modeless one returns the window, which deletes
    /// itself when closed.
    ReportPreview *showPreview(PreviewMode mode, QWidget *parent = nullptr) const;
    /// While a recorder is installed, showPreview hands it the document and
    /// mode instead of opening a window (and returns nullptr), so tests never
    /// block on a modal preview. An empty recorder restores the window.
    static void setPreviewRecorder(PreviewRecorder recorder);

private:
    std::pair<size_t, size_t> locate(const QString &section, const QString &control) const;
    /// The report laid out for a preview over @p parent, under the preview's title.
    RenderedDocument renderForPreview(const QWidget *parent) const;

    ReportContent m_content;
};

} // namespace qeb::report
