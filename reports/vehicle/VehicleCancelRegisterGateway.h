// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"

#include <QDate>

namespace qeb::vehicle {

/// Vehicles whose registration was cancelled, or vehicles registered, in a range of days,
/// optionally of one registration type and one class.
class VehicleCancelRegisterGateway
{
public:
    struct Criteria
    {
        bool registrations = false; ///< false: cancellations
        QDate from;
        QDate to;                   ///< counts whole
        QString typeText;           ///< "ALL TYPE" or a registration type's description
        QString classText;          ///< "ALL CLASS" or a class description
    };

    static QStringList regnTypes(db::Connection &cnn);
    static QStringList vehicleClasses(db::Connection &cnn);
    /// One line per vehicle (regn_no, vhclassname, entdate, regntype, old_regn_no).
    static db::Recordset detail(db::Connection &cnn, const Criteria &c);
    /// One line per registration type and class (subtot, vhclassname, regntype).
    static db::Recordset summary(db::Connection &cnn, const Criteria &c);
};

} // namespace qeb::vehicle
