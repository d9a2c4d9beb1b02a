// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfOwnerGateway.h"
#include "desks/enforcement/EnfForm.h"

namespace qeb::enforcement {

/// The owner details pop-up: a vehicle's owner, class, tax clearance and black list, shown
/// read-only when the case entry accepts the vehicle.
class frmEnfOwnDtls : public EnfForm
{
    Q_OBJECT

public:
    frmEnfOwnDtls(const OwnerDetails &details, QWidget *parent = nullptr);

    /**
     * @brief The pop-up for vehicle @p regnKey, not yet shown; nullptr, after telling the
     * operator, when the register does not hold the vehicle. Throws db::DbError.
     */
    static frmEnfOwnDtls *create(const QString &regnKey, QWidget *parent = nullptr);
    /// Shows the pop-up for @p regnKey modally over @p parent (see create()).
    static void showFor(const QString &regnKey, QWidget *parent);
};

} // namespace qeb::enforcement
