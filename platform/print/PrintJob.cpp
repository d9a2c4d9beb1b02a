// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/print/PrintJob.h"

#include "platform/io/OwnerOnly.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qeb::print {

// Runs one job down one of two paths chosen in begin(): a QPrinter, or a QPdfWriter over a file it
// has just created. device(), resolution() and newPage() work on whichever exists, so they answer
// null, 0 or false before begin() has succeeded. A failure in begin() is kept in m_error and comes
// out of finish(), which also closes the file. The choice is made afresh from the environment and
// the default printer at each call.
bool PrintJob::printsToFile()
{
    return !qEnvironmentVariableIsEmpty("QEB_PRINT_DIR") || QPrinterInfo::defaultPrinter().isNull();
}

QString PrintJob::printFolder()
{
    const QString env = qEnvironmentVariable("QEB_PRINT_DIR");
    if (!env.isEmpty())
        return env;
    // A documents folder the user does not have is not made for the printouts: they go to
    // the home folder, as the save dialogs start there too.
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QDir::homePath();
    return QDir(base).filePath(QStringLiteral("prints"));
}

QPageSize PrintJob::defaultPageSize()
{
    if (!printsToFile()) {
        const QPageSize size = QPrinterInfo::defaultPrinter().defaultPageSize();
        // A printer can report no usable default size; the paper is then A4, as for files.
        if (size.isValid())
            return size;
    }
    return QPageSize(QPageSize::A4);
}

PrintJob::PrintJob(const QString &documentName, const QPageLayout &layout)
    : m_documentName(documentName)
    , m_layout(layout)
{
    // The minimum goes first: QPageLayout in its standard mode refuses margins below the minimum,
    // so zero margins would not take while a larger one stood.
    m_layout.setMinimumMargins(QMarginsF());
    m_layout.setMargins(QMarginsF());
}

PrintJob::~PrintJob() = default;

QString PrintJob::uniqueFileName(const QString &folder) const
{
    QString stem = m_documentName;
    // Each run of other characters becomes one underscore, so "Invoice 12/A" gives "Invoice_12_A"
    // and no path separator comes in with the name.
    stem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    if (stem.isEmpty())
        stem = QStringLiteral("printout");
    stem += QLatin1Char('_')
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    return QDir(folder).filePath(stem);
}

bool PrintJob::begin()
{
    if (!printsToFile()) {
        m_printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(),
                                               QPrinter::HighResolution);
        m_printer->setFullPage(true);
        m_printer->setPageLayout(m_layout);
        m_printer->setDuplex(QPrinter::DuplexNone);
        m_printer->setDocName(m_documentName);
        // An unusable printer is dropped again, so device() stays null and finish() gives the
        // stored reason.
        if (!m_printer->isValid()) {
            m_error = QStringLiteral("The default printer cannot be used.");
            m_printer.reset();
            return false;
        }
        return true;
    }

    // Printouts carry the office's business: the folder the job makes, and each file, are
    // the user's alone.
    const QString folder = printFolder();
    if (!io::makeOwnerOnlyFolder(folder)) {
        m_error = QStringLiteral("The folder %1 cannot be created.").arg(folder);
        return false;
    }
    // NewOnly makes the name ours even when two jobs start in one second.
    const QString stem = uniqueFileName(folder);
    // The names tried are stem.pdf, stem_2.pdf and so on up to stem_999.pdf.
    for (int n = 1; n < 1000; ++n) {
        const QString path = n == 1 ? stem + QStringLiteral(".pdf")
                                    : QStringLiteral("%1_%2.pdf").arg(stem).arg(n);
        auto file = std::make_unique<QFile>(path);
        if (io::createOwnerOnlyFile(*file)) {
            m_file = std::move(file);
            m_path = path;
            break;
        }
        // If the file exists, the name was taken and the next number is tried. If it does not, the
        // trouble lies elsewhere and another name would not help.
        if (!QFile::exists(path)) {
            m_error = QStringLiteral("The file %1 cannot be written: %2")
                          .arg(path, file->errorString());
            return false;
        }
    }
    if (!m_file) {
        m_error = QStringLiteral("No free file name in %1.").arg(folder);
        return false;
    }
    // The writer holds a plain pointer to the file, so m_file must outlive m_pdf; the order of the
    // members sees to that on destruction.
    m_pdf = std::make_unique<QPdfWriter>(m_file.get());
    m_pdf->setTitle(m_documentName);
    m_pdf->setCreator(QStringLiteral("QEB"));
    m_pdf->setPageLayout(m_layout);
    return true;
}

QPagedPaintDevice *PrintJob::device() const
{
    if (m_pdf)
        return m_pdf.get();
    return m_printer.get();
}

int PrintJob::resolution() const
{
    if (m_pdf)
        return m_pdf->resolution();
    return m_printer ? m_printer->resolution() : 0;
}

bool PrintJob::newPage()
{
    QPagedPaintDevice *dev = device();
    return dev && dev->newPage();
}

PrintResult PrintJob::finish()
{
    if (!m_error.isEmpty())
        return PrintResult::failed(m_error);
    if (m_file) {
        // The writer goes first, while the file it writes to is still there.
        m_pdf.reset();
        // Status and text are copied before close() and reset(), which would lose them.
        const bool ok = m_file->error() == QFileDevice::NoError;
        const QString why = m_file->errorString();
        m_file->close();
        m_file.reset();
        if (!ok)
            return PrintResult::failed(QStringLiteral("The file %1 cannot be written: %2")
                                           .arg(m_path, why));
        return PrintResult::savedAs(m_path);
    }
    if (m_printer && m_printer->printerState() == QPrinter::Error)
        return PrintResult::failed(QStringLiteral("The printer reported an error."));
    // With no error, file or printer, begin() was not called, or finish() has already run on a
    // file job.
    return m_printer ? PrintResult::printed()
                     : PrintResult::failed(QStringLiteral("The print job was not started."));
}

} // namespace qeb::print
