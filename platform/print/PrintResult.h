// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::print {

/// What became of a print job. The print layer shows no message itself:
/// the window that printed tells the operator, using message().
struct PrintResult
{
    /// True when every page reached the printer or the file.
    bool ok = false;
    /// True when the job was written as a PDF file instead of a printer.
    bool savedToFile = false;
    /// The PDF file written, when savedToFile.
    QString filePath;
    /// Why the job failed, when !ok.
    QString error;

    static PrintResult printed();
    static PrintResult savedAs(const QString &path);
    static PrintResult failed(const QString &error);

    /// The text for the operator: "The printout was saved as <path>." for a
    /// file, the error for a failure, empty for a job sent to the printer.
    QString message() const;
};

} // namespace qeb::print
