// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/LayoutSection.h"

#include <QByteArray>
#include <QMargins>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>
#include <vector>

namespace qeb::report {

/// The definition of one printout, read from its JSON layout file
/// (platform/report/FORMAT.md). A plain value: filling happens in Report.
struct ReportLayout
{
    QString name;
    /// Title of the preview window; empty: the title of the window that shows the preview.
    QString caption;
    /// The paper when the layout fixes it; otherwise the printer's.
    std::optional<QPageSize> paper;
    /// The orientation when the layout fixes it; otherwise the program's
    /// current one (print::PageOrientation::set).
    std::optional<QPageLayout::Orientation> orientation;
    /// Page margins in twips.
    QMargins margins{1440, 1440, 1440, 1440};
    /// Every text keeps the place and the box the layout gives it (a form on pre-printed
    /// stationery, a letter whose values stand in the blanks of its paragraphs): a text too long
    /// for its box is set smaller rather than given more lines.
    bool fixedPlaces = false;
    /// Width of the report's bands in twips (0: not given).
    int width = 0;
    /// Width and height of the preview window's own area in twips where the design gives them
    /// (0: the preview's own); the preview opens at least that large.
    int windowWidth = 0;
    int windowHeight = 0;
    /// Sections in print order as written in the file.
    std::vector<LayoutSection> sections;

    /// Reads a layout; throws ReportError naming origin and the fault.
    static ReportLayout fromJson(const QByteArray &json, const QString &origin = {});
    /// Reads a layout file or resource (":/layouts/<area>/<name>.json").
    static ReportLayout fromFile(const QString &path);
    /// The resource path of an area's layout.
    static QString resourcePath(const QString &area, const QString &name);

    /// Index of the section with this name (case ignored), -1 when none.
    int sectionIndex(const QString &sectionName) const;
    /// Index of the first section of this kind, -1 when none.
    int sectionIndex(SectionKind kind) const;
    /// Group header indexes, outermost group first.
    std::vector<int> groupHeaders() const;
    /// The group footer for a group header's field, -1 when none.
    int groupFooterFor(const QString &field) const;
};

} // namespace qeb::report
