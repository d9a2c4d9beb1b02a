// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/PageSetup.h"
#include "platform/report/Report.h"
#include "tests/support/QStringPrinter.h"

#include <QTemporaryDir>

#include <ostream>

namespace qeb::report::test {

/// A file of the source tree (QEB_SOURCE_DIR is set by the test main).
QString sourcePath(const QString &relative);
/// A layout file of the source tree.
Report sourceReport(const QString &relative);
/// A report from layout JSON written in the test.
Report reportFromJson(const char *json);
/// A4 with the layout's margins and orientation, portrait otherwise.
PageSetup a4(const Report &report);
/// The clock the tests render with.
QDateTime fixedNow();
/// The text pdftotext reads from a PDF file (layout kept).
QString pdfText(const QString &path);
/// The page size pdfinfo reports, e.g. "595.276 x 841.89 pts (A4)".
QString pdfPageSize(const QString &path);

/// Sends print jobs to a fresh folder and restores the orientation, for
/// the length of a test.
class PrintSandbox
{
public:
    PrintSandbox();
    ~PrintSandbox();
    QString folder() const { return m_dir.path(); }
    QStringList files() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

} // namespace qeb::report::test
