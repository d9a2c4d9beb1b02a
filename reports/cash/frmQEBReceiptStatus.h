// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::cash {

/// Looks up a receipt of the program's own collection desks by its number.
class frmQEBReceiptStatus : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmQEBReceiptStatus(QWidget *parent = nullptr);

    static app::ReportDeclaration declaration();

    /// Looks up the typed number and shows it, or hides the result and says so; an error is
    /// shown in the window's error box.
    void ReceiptStat();
};

} // namespace qeb::cash
