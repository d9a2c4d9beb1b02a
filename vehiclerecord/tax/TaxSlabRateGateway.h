// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/tax/TaxResults.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

#include <functional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief What the tax calculation reads: a class's parameter periods, a vehicle's exemptions,
 * the slabs in force for a vehicle, their components and age bands, and the levy of tax
 * parameter 1. Every read throws db::DbError when it fails.
 */
class TaxSlabRateGateway
{
public:
    explicit TaxSlabRateGateway(db::Connection &connection);

    /// Every parameter period of the class, oldest first.
    db::Recordset parameterPeriods(int vchClass);
    /// The vehicle's exemptions (EXEM_FR, EXEM_TO), oldest first.
    db::Recordset exemptions(const QString &regNo);
    /**
     * @brief The slabs of @p vehicle's family, tax type and class in force on @p day, by slab
     * code: those whose criteria hold the vehicle's figures and codes, each criterion compared
     * only when @p compared (the switch of the class's parameter period, "chkseat" ...) says so.
     */
    db::Recordset slabsInForce(const TaxVehicle &vehicle, const QDate &day,
                               const std::function<bool(const QString &)> &compared);
    /// The additional components of a slab, by component code.
    db::Recordset components(const QString &family, qint64 slabCode);
    /// The age bands of a slab, youngest first.
    db::Recordset ageBands(const QString &family, qint64 slabCode);
    /// The levy of tax parameter 1: AMT_TYPE and AMOUNT; no row when there is none.
    db::Recordset levy();

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
