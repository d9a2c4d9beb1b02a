// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/LayoutElement.h"

#include <QString>
#include <vector>

namespace qeb::report {

enum class SectionKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    PageFooter,
    ReportFooter
};

/// A band of the layout: printed once, per page, per group or per row.
struct LayoutSection
{
    SectionKind kind = SectionKind::Detail;
    QString name;
    int height = 0;
    /// Group header and footer: the column whose change starts a new group.
    QString groupField;
    bool pageBreakBefore = false;
    bool pageBreakAfter = false;
    /// Group header: never left alone at the foot of a page, it moves to the
    /// next page together with the group's first row.
    bool keepTogether = false;
    bool visible = true;
    std::vector<LayoutElement> elements;
};

} // namespace qeb::report
