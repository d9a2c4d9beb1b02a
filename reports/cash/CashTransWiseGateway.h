// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/OfficeHeading.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::cash {

/// What one cashier of the vehicle system took over a range of days for vehicles of one
/// class: per transaction, and the receipts behind one transaction.
class CashTransWiseGateway
{
public:
    /// The Show's criteria; Print Detail prints the receipts of the same criteria.
    struct Criteria
    {
        QString user;
        QDate from;
        QDate to;
        QString vehicleClass;
    };

    explicit CashTransWiseGateway(db::Connection &connection);

    /// Per transaction: trans, amount (fees plus fines, an empty sum read as 0, as text)
    /// and rcptcount, ordered by trans. Throws DbError.
    db::Recordset summary(const Criteria &criteria);
    /**
     * @brief The receipt lines behind @p transaction: rownum, recp_no, regn_no, recp_dt,
     * amount. "FITNESS_FEE" lists the fitness receipts, any other name the fee lines and
     * permit fees of that purpose name. rownum numbers each table's receipts from 1 in the
     * order the table holds them; the lines go by rownum, then receipt number. Throws DbError.
     */
    db::Recordset details(const Criteria &criteria, const QString &transaction);
    /// Every user id of the vehicle system once, in order. Throws DbError.
    QStringList users();
    /// Every vehicle class description, in order. Throws DbError.
    QStringList vehicleClasses();
    /// The description (comments) of the user @p userId; empty when none. Throws DbError.
    QString userName(const QString &userId);
    /// The report's heading, serial 1 of the print heads; nothing when there is no such row.
    std::optional<app::PrintHead> heading();

private:
    db::Connection &m_cnn;
};

} // namespace qeb::cash
