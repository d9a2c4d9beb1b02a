// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "platform/ui/ReportListView.h"

namespace qeb::enforcementreports {

/// A first "check" that never refuses: it empties the window's list, so a refused period
/// leaves the list empty as the windows' SHOW does.
inline app::ReportCheck emptiesList(const QString &listName)
{
    app::ReportCheck check;
    check.test = [listName](const app::ReportForm &form) {
        form.control<ui::ReportListView>(listName)->clearRows();
        return QString();
    };
    return check;
}

} // namespace qeb::enforcementreports
