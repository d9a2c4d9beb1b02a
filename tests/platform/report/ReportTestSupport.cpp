// SPDX-License-Identifier: LicenseRef-QEB
#include "ReportTestSupport.h"

#include "platform/print/PageOrientation.h"


#include <QDir>
#include <QProcess>

namespace qeb::report::test {

// Helpers shared by the report tests: they load reports from the source tree or from JSON, fix
// paper and clock so that renders repeat, and read finished PDFs back through command line tools.
// The sandbox redirects print jobs through an environment variable, which is state of the whole
// process, so it must live as long as the printing it covers.
QString sourcePath(const QString &relative)
{
    return QDir(qEnvironmentVariable("QEB_SOURCE_DIR")).filePath(relative);
}

Report sourceReport(const QString &relative)
{
    return Report::fromFile(sourcePath(relative));
}

Report reportFromJson(const char *json)
{
    return Report(ReportLayout::fromJson(QByteArray(json), QStringLiteral("test layout")));
}

PageSetup a4(const Report &report)
{
    return PageSetup::forLayout(report.layout(), QPageSize(QPageSize::A4), QPageLayout::Portrait);
}

QDateTime fixedNow()
{
    // Day, month, minute and second have one digit and the hour is past noon, so a missing leading
    // zero or a wrong AM/PM shows in the text.
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
}

static QString run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    // Also false when the program cannot be started. The marker text then stands in for the
    // output, so a failed comparison names the tool.
    if (!process.waitForFinished(30000))
        return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString &path)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QString pdfPageSize(const QString &path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Page size:")))
            return line.mid(10).trimmed();
    }
    return {};
}

PrintSandbox::PrintSandbox()
{
    // qgetenv() gives an empty array both for an unset variable and for an empty one, so the
    // destructor needs this flag to tell them apart.
    m_hadPrevious = qEnvironmentVariableIsSet("QEB_PRINT_DIR");
    m_previous = qgetenv("QEB_PRINT_DIR");
    qputenv("QEB_PRINT_DIR", m_dir.path().toLocal8Bit());
    print::PageOrientation::set(print::PageOrientation::Portrait);
}

PrintSandbox::~PrintSandbox()
{
    // Runs before m_dir is destroyed and its folder removed, so the variable does not go on naming
    // a deleted folder.
    if (m_hadPrevious)
        qputenv("QEB_PRINT_DIR", m_previous);
    else
        qunsetenv("QEB_PRINT_DIR");
    print::PageOrientation::set(print::PageOrientation::Portrait);
}

QStringList PrintSandbox::files() const
{
    return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name);
}

} // namespace qeb::report::test
