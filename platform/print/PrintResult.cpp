// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/print/PrintResult.h"

#include <QDir>

namespace qeb::print {

// Builds the three outcomes of a job on a record that starts out as a failure without text, so
// each factory sets just what differs, and words the outcome for the operator, testing for failure
// first.
PrintResult PrintResult::printed()
{
    PrintResult r;
    r.ok = true;
    return r;
}

PrintResult PrintResult::savedAs(const QString &path)
{
    PrintResult r;
    r.ok = true;
    r.savedToFile = true;
    r.filePath = path;
    return r;
}

PrintResult PrintResult::failed(const QString &error)
{
    PrintResult r;
    r.error = error;
    return r;
}

QString PrintResult::message() const
{
    if (!ok)
        return error;
    if (savedToFile)
        return QStringLiteral("The printout was saved as %1.").arg(QDir::toNativeSeparators(filePath));
    return {};
}

} // namespace qeb::print
