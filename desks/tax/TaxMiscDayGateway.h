// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// The reads of the miscellaneous receipts: a cashier's day (live, cancelled, per head) and
/// the live receipts of one vehicle or with one number.
class TaxMiscDayGateway
{
public:
    explicit TaxMiscDayGateway(db::Connection &connection);

    /// The live receipts of @p user on @p day, as the table gives them and numbered in that
    /// order: slno, arrear_rcpt_no, arrear_regn_no, arrear_amount (0 when empty), head,
    /// counted (the amount was not empty).
    db::Recordset liveReceipts(const QString &user, const QDate &day);
    /// The numbers of the receipts of @p user cancelled on @p day, by number and day.
    db::Recordset cancelledReceipts(const QString &user, const QDate &day);
    /// One line per head, less the postal fees, and the line "Postal Fee" always, in the
    /// order the server gives them.
    db::Recordset heads(const QString &user, const QDate &day);
    /// Live receipts of one vehicle, of any day and cashier, as the table gives them.
    db::Recordset byRegistration(const QString &key);
    /// Live receipts with the number @p typed (trimmed), as the table gives them.
    db::Recordset byReceipt(const QString &typed);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::tax
