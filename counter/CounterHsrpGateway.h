// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The statements of the HSRP exemption: the plate-order check of a vehicle
/// and the exemption written together with its approvals.
class CounterHsrpGateway
{
public:
    enum class Check {
        NotExported,     ///< no plate order of the vehicle
        AlreadyFitted,   ///< an order's plates are fitted
        AlreadyExempted,
        Exportable,      ///< an order awaits fitting
    };

    struct Export
    {
        Check check = Check::NotExported;
        QDate exportDate;   ///< null when the order has no export date
        QString exportedBy; ///< "NA" when unknown
        QString exportFile; ///< empty when unknown
    };

    /// The values an exemption writes, handed from the exemption window to its confirmation.
    struct Exemption
    {
        QString regnKey;
        QDate exportDate;
        QString exportFile;
        QString exportedBy;
        QString remarks;
        QString user;
    };

    /// What writing an exemption came to.
    struct Written
    {
        Check check = Check::Exportable; ///< Exportable: written; otherwise the refusal
        int turned = 0;                  ///< approvals turned from awaiting plates to approved
    };

    explicit CounterHsrpGateway(db::Connection &cnn) : m_cnn(cnn) {}

    static QString message(Check check);

    /**
     * @brief Checks the plate orders of @p regnKey (compared exactly) in the window's order.
     * A vehicle whose orders are neither fitted nor awaiting fitting (some plate columns
     * filled) has nothing to read: DbError is thrown.
     */
    Export check(const QString &regnKey);

    /**
     * @brief Records the exemption and turns the vehicle's approvals awaiting plates (with who
     * and when) into approved, in one transaction; throws DbError (nothing written) on failure.
     * The vehicle is checked again inside the transaction, under a lock on it and its plate
     * orders: plates fitted or an exemption written since the officer's check refuse it
     * (AlreadyFitted, AlreadyExempted, NotExported), and nothing is written.
     */
    Written exempt(const Exemption &exemption);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
