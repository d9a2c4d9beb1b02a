// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/print/PrintResult.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <memory>

class QFile;
class QPagedPaintDevice;
class QPrinter;
class QPdfWriter;

namespace qeb::print {

/// One print job on the default printer, without a dialog. With no printer
/// installed, or when QEB_PRINT_DIR is set, the job is written as a PDF file
/// with a unique name in the print folder instead, and the result carries
/// its path so the window can tell the operator. A print folder the job makes, and each
/// file, are open to their owner alone.
///
/// Usage: begin(), paint on device() with one QPainter (newPage() between
/// pages), end the painter, then finish().
class PrintJob
{
public:
    /// True when jobs go to PDF files rather than a printer.
    static bool printsToFile();
    /// QEB_PRINT_DIR when set, else "prints" in the user's documents folder
    /// (the home folder when there is none).
    static QString printFolder();
    /// The paper of the target: the default printer's, A4 for files.
    static QPageSize defaultPageSize();

    /// documentName names the spooler job and the PDF file; the layout's
    /// margins are ignored (pages are painted edge to edge).
    PrintJob(const QString &documentName, const QPageLayout &layout);
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    /// Opens the printer or creates the file; false when it cannot, with the
    /// reason in finish()'s result.
    bool begin();
    /// The device to paint on, valid after a successful begin().
    QPagedPaintDevice *device() const;
    /// Resolution of device() in dots per inch.
    int resolution() const;
    bool newPage();
    /// Closes the file (after the painter has ended) and says what happened.
    PrintResult finish();

private:
    QString uniqueFileName(const QString &folder) const;

    QString m_documentName;
    QPageLayout m_layout;
    QString m_error;
    QString m_path;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace qeb::print
