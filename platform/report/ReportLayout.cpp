// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/ReportLayout.h"

#include "platform/report/LayoutReader.h"
#include "platform/report/ReportError.h"

#include <QFile>

namespace qeb::report {

// Loads layouts and answers lookups over their sections. Reading from a file ends in the same JSON
// parse as reading from memory, so both fail alike on bad content. The lookups scan the sections
// in stored order and return positions in that vector, so reordering it invalidates indexes
// already handed out.
ReportLayout ReportLayout::fromJson(const QByteArray &json, const QString &origin)
{
    return LayoutReader(origin).read(json);
}

ReportLayout ReportLayout::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("The report layout %1 cannot be opened: %2")
                              .arg(path, file.errorString()));
    // The path goes along as origin, so that errors found while parsing can name the file.
    return fromJson(file.readAll(), path);
}

QString ReportLayout::resourcePath(const QString &area, const QString &name)
{
    return QStringLiteral(":/layouts/%1/%2.json").arg(area, name);
}

int ReportLayout::sectionIndex(const QString &sectionName) const
{
    for (size_t i = 0; i < sections.size(); ++i) {
        // Of several sections whose names differ only in case, the first wins.
        if (sections[i].name.compare(sectionName, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int ReportLayout::sectionIndex(SectionKind kind) const
{
    for (size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].kind == kind)
            return int(i);
    }
    return -1;
}

std::vector<int> ReportLayout::groupHeaders() const
{
    // Outermost first holds only because the layout lists its headers that way; nothing is sorted
    // here.
    std::vector<int> result;
    for (size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].kind == SectionKind::GroupHeader)
            result.push_back(int(i));
    }
    return result;
}

int ReportLayout::groupFooterFor(const QString &field) const
{
    // A field without a footer is normal and gives -1, so check before indexing sections.
    for (size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].kind == SectionKind::GroupFooter
            && sections[i].groupField.compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

} // namespace qeb::report
