// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/ReportLayout.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace qeb::layouts::test {

/// A layout an area compiled in, as ":/layouts/<area>/<name>.json".
struct CompiledLayout
{
    QString area;
    QString name;

    QString key() const { return area + QLatin1Char('/') + name; }
    report::ReportLayout read() const
    {
        return report::ReportLayout::fromFile(report::ReportLayout::resourcePath(area, name));
    }
};

inline void PrintTo(const CompiledLayout &layout, std::ostream *os)
{
    *os << layout.key().toStdString();
}

/// A test name for each layout: "<area>_<name>".
inline std::string layoutTestName(const CompiledLayout &layout)
{
    return (layout.area + QLatin1Char('_') + layout.name).toStdString();
}

/// The entry of a table of layouts ("<area>/<name>" in its member layout) for one layout.
template <typename Entry, size_t N>
const Entry *entryOf(const Entry (&entries)[N], const QString &layout)
{
    for (const Entry &e : entries) {
        if (layout == QLatin1String(e.layout))
            return &e;
    }
    return nullptr;
}

/// Every layout the areas linked into the test program compiled in, sorted by area and name.
inline std::vector<CompiledLayout> compiledLayouts()
{
    std::vector<CompiledLayout> layouts;
    QDirIterator it(QStringLiteral(":/layouts"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        layouts.push_back({file.dir().dirName(), file.completeBaseName()});
    }
    std::sort(layouts.begin(), layouts.end(), [](const CompiledLayout &a, const CompiledLayout &b) {
        return a.key() < b.key();
    });
    return layouts;
}

} // namespace qeb::layouts::test
