// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// The reads of the consolidated arrear tax statement: the receipts of a range of whole days,
/// of one cashier or all (an empty cashier).
class TaxConsolidatedGateway
{
public:
    explicit TaxConsolidatedGateway(db::Connection &connection) : m_cnn(connection) {}

    /// Whether the range holds any receipt, paid or not.
    bool anyReceipt(const QDate &from, const QDate &to, const QString &cashier);
    /// The paid receipts per cashier and day: usr_cd, receipt_dt, totrcp, totamount,
    /// totpenelty, totserfee, arrear.
    db::Recordset paidByCashierAndDay(const QDate &from, const QDate &to);
    /// The paid receipts of @p cashier, one line each: slno, receipt_no, receipt_dt, reg_no,
    /// amount, penelty, service_fee, tax_fr, tax_to, totamt.
    db::Recordset paidReceipts(const QDate &from, const QDate &to, const QString &cashier);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::tax
