// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The statements of the chassis and owner-name correction made before the
/// motor vehicle inspector has checked a vehicle.
class CounterMviGateway
{
public:
    enum class Check {
        Passed,
        NoSuchReceipt,        ///< no fitness row of the receipt
        NoRegistration,       ///< the receipt's fitness row names no registration
        CheckedNonTransport,  ///< the inspector has checked the non-transport vehicle
        CheckedTransport,     ///< ... the transport vehicle
    };

    /// What the look-up of a fitness-fee receipt found.
    struct Lookup
    {
        Check check = Check::NoSuchReceipt;
        QString regnNo;   ///< the fitness row's registration number, as stored
        bool hasOwner = false;
        QString name;     ///< the owner's name as stored (empty for NULL)
        QString chassis;  ///< the owner's chassis number as stored (empty for NULL)
    };

    explicit CounterMviGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// The message of a refused look-up.
    static QString message(Check check);

    /// Finds the vehicle of the fitness-fee receipt @p receipt (compared trimmed) and
    /// tells whether its chassis may still be corrected.
    Lookup lookup(const QString &receipt);

    /**
     * @brief Writes @p chassis to the first fitness_fee and fitness_info rows of @p regnNo
     * and @p name and @p chassis to its owner row, in one transaction; throws DbError
     * (nothing written) when a statement fails.
     * @return whether the vehicle has an owner row.
     */
    bool save(const QString &regnNo, const QString &name, const QString &chassis);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
