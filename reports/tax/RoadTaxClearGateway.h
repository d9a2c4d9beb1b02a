// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::taxreports {

/// The texts of one vehicle's clearance as the details window shows and prints them.
struct TaxClearTexts
{
    QString regnNo;
    QString clearFrom; ///< dd/mm/yyyy or empty
    QString clearTo;
    QString amount;
    QString ownerName;
    QString vehicleClass;
    QString remark;
    QString dealer;
    QString issuedBy;
    /// The clearance entries of the vehicle in the range, the first of which the texts show:
    /// the printout prints the details once for each.
    int entries = 1;
};

/// The reads of the tax clearances entered with a remark.
class RoadTaxClearGateway
{
public:
    explicit RoadTaxClearGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The numbers with a clearance entered from @p from to @p to (whole days) whose remark
    /// is neither empty nor "NIL".
    QStringList numbersWithRemark(const QDate &from, const QDate &to);
    /**
     * @brief The first clearance of @p regnNo entered in the range, with the owner, the class
     * and the cash paid on its receipt, and how many clearances were entered in the range;
     * nothing when the vehicle has none. A value that is empty in the database stays empty.
     */
    std::optional<TaxClearTexts> search(const QString &regnNo, const QDate &from, const QDate &to);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::taxreports
