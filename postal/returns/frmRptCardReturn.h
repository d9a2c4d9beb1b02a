// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "postal/common/CardKindOptions.h"
#include "postal/returns/CardReturnReport.h"

namespace qeb::postal {

/// The report on returned cards of one kind, by return days or by one number.
class frmRptCardReturn : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmRptCardReturn(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
    /// The criteria as the window holds them (the dates are read only for a range).
    CardReturnCriteria criteria() const;
    void byDate();
    void byNumber();
    void chooseKind();

    CardKindOptions m_kinds;
};

} // namespace qeb::postal
