// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/RegistrationSatelliteGateway.h"
#include "vehiclerecord/common/Outcome.h"

#include <QString>
#include <QVariant>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief The entry of a whole vehicle record (its owner row, the entry mode's own steps and its
 * satellite tables) and the verification of a new registration's record, which settles the
 * vehicle's final number.
 */
class RegistrationEntryGateway
{
public:
    explicit RegistrationEntryGateway(db::Connection &connection);

    /**
     * @brief Writes a vehicle record in one transaction: its owner row from the 51 particulars
     * of @p ownerDtl (inserted under the receipt "BACKLOG" unless @p record's markers hold
     * "|blnFoundOwner|", else updated), the entry mode's steps and the satellite tables.
     * Mode "New Owner" opens the new registration's step of @p rcptNo on the first save (the
     * vehicle's fee lines used) and keeps the record as verified once a day after a verifier
     * signed; "Owner Admin" archives the row with @p adminReason and sets the fitness validity;
     * "Owner Backlog" closes the backlog request.
     * @return done; Invalid (a number element that is no number, a missing particular) or
     * NotFound (a marked owner row that does not exist), or Failed, with nothing written.
     */
    Outcome updateOwnerDet(const QString &rcptNo, const QStringList &ownerDtl,
                           const OwnerSatellites &record, const QString &adminReason = {});
    /**
     * @brief Decides the new registration's step of a record entry in one transaction. An
     * approval settles the final number (the booked choice number; the vehicle's own for type
     * "O" or a class without a series in force today; else the next of the class's series),
     * moves the step and, when the number changed, the whole vehicle there with today as its
     * registration date.
     * @return done with the final number (empty for a refusal by the verifier);
     * NoVehicleNumber; NotFound, AlreadyApproved or Invalid with "Error: " and the
     * reason; nothing is written unless it is done.
     */
    Outcome updateOwnerDetVerify(const QString &regNo, const QString &rcptNo, bool pass,
                                 const QString &verifyReason, const QString &userName,
                                 const QString &date);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
