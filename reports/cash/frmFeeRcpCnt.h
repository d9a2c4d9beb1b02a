// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

namespace qeb::cash {

/// Twenty counts of receipts, cards, certificates, cancellations and permits of a range of
/// days: Show counts, Print prints what the boxes hold (once per Show).
class frmFeeRcpCnt : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmFeeRcpCnt(QWidget *parent = nullptr);

    /// The printout of the counts the boxes hold.
    static report::Report fill(const app::ReportForm &form, const QString &officeHead);

private:
    static app::ReportDeclaration declaration();
};

} // namespace qeb::cash
