// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcementreports {

/// The reads of the enforcement account statements: the paid cases of a range of receipt
/// days (both whole) and the receipts cancelled in it.
class EnfReportStatementGateway
{
public:
    explicit EnfReportStatementGateway(db::Connection &connection) : m_cnn(connection) {}

    /// How the statement by cashier orders its lines.
    enum class Lines {
        Shown,   ///< by receipt date, case and cashier, as the list shows them
        Printed, ///< as the server delivers them, as the printout numbers them
    };

    /// rownum, enf_no, regn_no, receipt_no, receipt_dt, fees_head, cashier (the full name, or
    /// the id without a USERS row) and total (a missing amount counting 0), numbered 1, 2, 3
    /// in the order of @p lines. An empty @p cashier takes every cashier.
    db::Recordset cashierLines(const QDate &from, const QDate &to, const QString &cashier,
                               Lines lines);

    /// enf_no, enf_category (the group, NG rule), regn_no, receipt_no, receipt_dt, fees_head,
    /// cashier and total of every paid case, by group, receipt date, case and cashier.
    db::Recordset groupLines(const QDate &from, const QDate &to);

    /// enf_category, receipt_dt, cashier (the cashier's name, or id where USERS has none) and
    /// total: the sum of the paid cases of each group, day and cashier.
    db::Recordset categoryTotals(const QDate &from, const QDate &to);

    /// The numbers of the receipts cancelled whose receipt date lies in the range (of
    /// @p cashier alone unless it is empty), in the order the server returns them.
    QStringList cancelledReceipts(const QDate &from, const QDate &to,
                                  const QString &cashier = QString());

    /// The enforcement groups of the officers, each once, in order.
    QStringList officerGroups();

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcementreports
