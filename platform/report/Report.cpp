// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/Report.h"

#include "platform/db/Recordset.h"
#include "platform/print/PrintJob.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportPreview.h"

#include <QFile>
#include <QPdfWriter>
#include <QWidget>

namespace qeb::report {

namespace {
// Fills a layout with captions, visibility and rows, and has ReportEngine lay it out for printing,
// PDF or preview. print(), exportPdf() and the previews start from render(), which works from
// m_content, so captions and data must be set first. printDocument() takes a finished document and
// needs no Report. The two recorders are statics shared by the whole process: a print recorder
// watches a job that still runs, while a preview recorder takes the place of the window.
PreviewRecorder &previewRecorder()
{
    static PreviewRecorder recorder;
    return recorder;
}

PrintRecorder &printRecorder()
{
    static PrintRecorder recorder;
    return recorder;
}
} // namespace

// The layout is held as shared const, so copies of the content share it while each keeps its own
// captions and visibility.
Report::Report(ReportLayout layout)
    : m_content(std::make_shared<const ReportLayout>(std::move(layout)))
{
}

Report Report::fromResource(const QString &area, const QString &name)
{
    return Report(ReportLayout::fromFile(ReportLayout::resourcePath(area, name)));
}

Report Report::fromFile(const QString &path)
{
    return Report(ReportLayout::fromFile(path));
}

// The indexes also fit m_content.captions and m_content.visible, since both follow the layout's
// order. Where a section holds the name twice, the first control wins.
std::pair<size_t, size_t> Report::locate(const QString &section, const QString &control) const
{
    const int s = layout().sectionIndex(section);
    if (s < 0)
        throw ReportError(QStringLiteral("Report %1 has no section %2.").arg(name(), section));
    const auto &elements = layout().sections[size_t(s)].elements;
    for (size_t j = 0; j < elements.size(); ++j) {
        if (elements[j].name.compare(control, Qt::CaseInsensitive) == 0)
            return {size_t(s), j};
    }
    throw ReportError(QStringLiteral("Report %1 has no control %2 in section %3.")
                          .arg(name(), control, layout().sections[size_t(s)].name));
}

void Report::setCaption(const QString &section, const QString &control, const QString &text)
{
    const auto [s, j] = locate(section, control);
    // Only labels read their caption when a band is built, so one set on another kind would never
    // show.
    if (layout().sections[s].elements[j].kind != ElementKind::Label)
        throw ReportError(QStringLiteral("Report %1: %2 is not a label; its text comes from "
                                         "the data.").arg(name(), control));
    m_content.captions[s][j] = text;
}

void Report::setCaption(const QString &control, const QString &text)
{
    QString found;
    for (const LayoutSection &section : layout().sections) {
        for (const LayoutElement &element : section.elements) {
            if (element.name.compare(control, Qt::CaseInsensitive) != 0)
                continue;
            // The search goes on after a match so that a second one is noticed, also within the
            // same section.
            if (!found.isEmpty())
                throw ReportError(QStringLiteral("Report %1 has a control %2 in sections %3 "
                                                 "and %4; name the section.")
                                      .arg(name(), control, found, section.name));
            found = section.name;
        }
    }
    if (found.isEmpty())
        throw ReportError(QStringLiteral("Report %1 has no control %2.").arg(name(), control));
    setCaption(found, control, text);
}

QString Report::caption(const QString &section, const QString &control) const
{
    const auto [s, j] = locate(section, control);
    return m_content.captions[s][j];
}

// A hidden control is left out when the band is built, so it takes no part in fitting the band
// either.
void Report::setVisible(const QString &section, const QString &control, bool visible)
{
    const auto [s, j] = locate(section, control);
    m_content.visible[s][j] = visible;
}

bool Report::isVisible(const QString &section, const QString &control) const
{
    const auto [s, j] = locate(section, control);
    return m_content.visible[s][j];
}

void Report::setData(ReportData data)
{
    m_content.data = std::move(data);
}

void Report::setData(const db::Recordset &recordset)
{
    m_content.data = ReportData::fromRecordset(recordset);
}

void Report::bindPrintStub(const QString &field, const QString &text)
{
    m_content.data = ReportData::printStub(field, text);
}

RenderedDocument Report::render() const
{
    return render(PageSetup::forLayout(layout()));
}

// Each call gets a new engine, so one Report can be rendered repeatedly with different setups or
// times.
RenderedDocument Report::render(const PageSetup &setup, const QDateTime &now) const
{
    return ReportEngine(m_content, setup, now).render();
}

void Report::setPrintRecorder(PrintRecorder recorder)
{
    printRecorder() = std::move(recorder);
}

print::PrintResult Report::printDocument(const RenderedDocument &doc, const QString &documentName)
{
    // Runs before the job begins, so the recorder sees the pages even when printing then fails.
    if (printRecorder())
        printRecorder()(doc, documentName);
    // Twips to points, 20 to one: 11906 x 16838 twips become 595.3 x 841.9 points.
    QPageSize paper(QSizeF(doc.pageSize.width() / 20.0, doc.pageSize.height() / 20.0),
                    QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    // pageSize is already turned for landscape, but QPageLayout expects the upright paper and
    // turns it itself. So 16838 x 11906 twips are handed over as 595.3 x 841.9 points; unswapped,
    // the page would be turned twice.
    if (doc.landscape)
        paper = QPageSize(QSizeF(doc.pageSize.height() / 20.0, doc.pageSize.width() / 20.0),
                          QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    // No margins here, because the item positions count from the paper's corner and already
    // include them.
    const QPageLayout pageLayout(paper,
                                 doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                 QMarginsF());
    print::PrintJob job(documentName, pageLayout);
    // When begin() fails, painting is skipped and finish() gives the result.
    if (job.begin() && !ReportPainter::paintDocument(*job.device(), doc, job.resolution()))
        return print::PrintResult::failed(QStringLiteral("The printout %1 could not be printed.")
                                              .arg(documentName));
    return job.finish();
}

print::PrintResult Report::print() const
{
    return printDocument(render(), name());
}

print::PrintResult Report::exportPdf(const QString &path) const
{
    // One setup serves both the layout and the PDF pages, so their paper and orientation agree.
    const PageSetup setup = PageSetup::forLayout(layout());
    const RenderedDocument doc = render(setup);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return print::PrintResult::failed(QStringLiteral("The file %1 cannot be written: %2")
                                              .arg(path, file.errorString()));
    {
        // The writer works on file through a pointer, so this block ends its life before the file
        // is closed.
        QPdfWriter writer(&file);
        writer.setTitle(title().isEmpty() ? name() : title());
        writer.setCreator(QStringLiteral("QEB"));
        writer.setPageLayout(setup.pageLayout());
        if (!ReportPainter::paintDocument(writer, doc, writer.resolution()))
            return print::PrintResult::failed(QStringLiteral("The file %1 cannot be written.")
                                                  .arg(path));
    }
    file.close();
    return print::PrintResult::savedAs(path);
}

RenderedDocument Report::renderForPreview(const QWidget *parent) const
{
    RenderedDocument doc = render();
    if (doc.title.isEmpty())
        doc.title = parent ? parent->window()->windowTitle() : QString();
    if (doc.title.isEmpty())
        doc.title = name();
    return doc;
}

ReportPreview *Report::createPreview(QWidget *parent) const
{
    return new ReportPreview(renderForPreview(parent), name(), parent);
}

void Report::setPreviewRecorder(PreviewRecorder recorder)
{
    previewRecorder() = std::move(recorder);
}

ReportPreview *Report::showPreview(PreviewMode mode, QWidget *parent) const
{
    if (previewRecorder()) {
        previewRecorder()(PreviewRequest{renderForPreview(parent), mode});
        return nullptr;
    }
    ReportPreview *preview = createPreview(parent);
    const bool maximized = mode == PreviewMode::ModalMaximized
                           || mode == PreviewMode::ModelessMaximized;
    if (mode == PreviewMode::Modal || mode == PreviewMode::ModalMaximized) {
        // exec() shows the window itself, so the maximized state is set beforehand.
        if (maximized)
            preview->setWindowState(preview->windowState() | Qt::WindowMaximized);
        preview->exec();
        delete preview;
        return nullptr;
    }
    // Only the modeless window deletes itself; the modal one is deleted above, and having both
    // would delete it twice. The returned pointer is no longer valid once the window is closed.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    if (maximized)
        preview->showMaximized();
    else
        preview->show();
    // The keys go to the preview at once, so Esc closes it as it closes a modal one.
    preview->raise();
    preview->activateWindow();
    return preview;
}

} // namespace qeb::report
