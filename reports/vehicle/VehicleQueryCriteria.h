// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

namespace qeb::vehicle {

/// The criteria of the dynamic vehicle query, as the criteria window holds them: box and list
/// texts as shown, ticks as ticked.
struct VehicleQueryCriteria
{
    QString fromDate;         ///< registration date from, "dd/mm/yyyy"
    QString toDate;           ///< registration date to; counts only with a from date
    QString taxDefaulter;     ///< latest clearance before this date
    QString fitnessDefaulter; ///< fitness before this date
    bool ac = false;
    bool audio = false;
    bool video = false;
    bool noc = false;         ///< vehicles gone on a no-objection certificate (owner_noc)
    bool rcCancel = false;
    bool replacement = false;
    QString ladenWt;
    QString unladenWt;
    QString seatCap;
    QString standCap;
    QString cubicCap;
    QString wheelBase;
    QString cylinders;
    QString horsePower;
    QString vehicleClass;
    QString bodyType;     ///< "CODE:DESCRIPTION"
    QString fuel;
    QString norms;
    QString ownership;
    QString dealer;
    QString manufacturer;
    QString regnType;     ///< "C:DESCRIPTION"
    QString taxMode;      ///< "Life Time", "One Time", ...
    QString operatorText; ///< "IS", "IS NOT" or empty
    QString operatorSql;  ///< "=", "!=" or empty
};

/// A statement with its placeholders and the values bound to them, in order.
struct VehicleQueryStatement
{
    QString sql;
    db::Params params;
};

/**
 * @brief The criteria text printed at the head of both reports; empty when no criterion is
 * given (wheelbase, cylinders and the history ticks alone are none). @p serverToday stands for
 * a blank To date.
 */
QString buildCriteriaText(const VehicleQueryCriteria &criteria, const QDate &serverToday);

/// One row per selected vehicle, by class description and registration number.
VehicleQueryStatement composeDetailQuery(const VehicleQueryCriteria &criteria,
                                         const QDate &serverToday);
/// One row per class description with the number of selected vehicles (each counted once).
VehicleQueryStatement composeClassWiseQuery(const VehicleQueryCriteria &criteria,
                                            const QDate &serverToday);

} // namespace qeb::vehicle
