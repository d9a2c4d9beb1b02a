// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/print/VehicleRecord.h"

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief Gathers the printable record of one registered vehicle: owner and addresses,
 * particulars with their code descriptions, a previous registration in another state, the
 * dealer, axles, trailer, insurance, financier, fees, the last road-tax payment (or else the
 * last clearance) and the heading. It only reads.
 */
class RegistrationVehicleRecordGateway
{
public:
    enum class Found {
        Record,       ///< the record is gathered
        NoSuchNumber, ///< the registration number has no owner row
        TaxCardRefused ///< a tax card asked for a vehicle of class 50 or below
    };

    explicit RegistrationVehicleRecordGateway(db::Connection &connection);

    /// Gathers the record of @p regNo (the key used as given) for @p printType. Throws when a
    /// read fails or a value the printouts need is missing (the heading row, a previous
    /// registration's particulars).
    Found gather(const QString &regNo, const QString &printType, VehicleRecord &record);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
