// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// The reads of a cashier's own day statements: the arrear tax receipts of one day, those of
/// that day cancelled since, and the miscellaneous account receipts of one mode.
class TaxCashierDayGateway
{
public:
    explicit TaxCashierDayGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The arrear tax receipts of @p user on @p day, as the table gives them and numbered in
    /// that order: slno, receipt_no, reg_no, amount, penelty, service_fee, exptotalall (an
    /// empty amount counted as 0).
    db::Recordset arrearReceipts(const QString &user, const QDate &day);
    /// "receipt-registration" of each receipt of @p user on @p day cancelled since, as the
    /// table gives them.
    QStringList cancelledArrearReceipts(const QString &user, const QDate &day);
    /// The miscellaneous account receipts of @p mode of @p user on @p day, as the table gives
    /// them and numbered in that order: slno, receipt_no, reg_no, amnt, pnlty, service_fee,
    /// exptotalall (an empty part counted as 0).
    db::Recordset miscAccountReceipts(const QString &user, const QDate &day,
                                      const QString &mode);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::tax
