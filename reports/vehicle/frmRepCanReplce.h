// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"
#include "reports/vehicle/VehicleCancelRegisterGateway.h"

namespace qeb::vehicle {

/// Vehicles cancelled or registered in a range of days, by registration type and class: a
/// line per vehicle or a count per type and class.
class frmRepCanReplce : public app::ReportForm
{
    Q_OBJECT

public:
    explicit frmRepCanReplce(QWidget *parent = nullptr);

private:
    static app::ReportDeclaration declaration();
    void fillLists();
    VehicleCancelRegisterGateway::Criteria criteria() const;
};

} // namespace qeb::vehicle
