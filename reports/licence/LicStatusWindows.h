// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::licence {

/// The card-fee receipts of a licence number or of the numbers beginning with it.
class frmCardReceiptStatus : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmCardReceiptStatus(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

/// The approved applications of one licence or of a period, with the dates of each service
/// and the days it took.
class frmDLActivationLog : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmDLActivationLog(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

/// One licence number's card activations, approvals and applications, looked up on
/// leaving the number box.
class frmDLStatus : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmDLStatus(QWidget *parent = nullptr);
    static app::ReportDeclaration declaration();
};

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
