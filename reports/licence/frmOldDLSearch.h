// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::licence {

/// Backlog licences found by their old or new number, exactly or by a pattern.
class frmOldDLSearch : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmOldDLSearch(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();

private:
    /// Puts away what the last search showed: the list, the count and the print button.
    void startSearch();
    /// Shows the count and, when something was found, the print button.
    void endSearch();
};

} // namespace qeb::licence
