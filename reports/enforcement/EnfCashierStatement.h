// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcementreports {

/// The detailed account statement of enforcement fees by every cashier or one: the paid cases
/// of the period numbered in the order of receipt date, case and cashier, their total, and the
/// receipts cancelled in the period.
class EnfCashierStatement
{
public:
    /// rownum, enf_no, regn_no, receipt_no, receipt_dt, fees_head, cashier (the full name, or
    /// the id without a USERS row) and total (a missing amount counting 0). An empty
    /// @p cashier takes every cashier.
    static db::Recordset rows(db::Connection &connection, const QDate &from, const QDate &to,
                              const QString &cashier);

    /// The printout of @p rows (not empty) on rptEnfCollectionAll.
    static report::Report fill(const db::Recordset &rows, const QDate &from, const QDate &to,
                               const QString &dealingAssistant, const QString &officeHead,
                               const QString &cancelledLine);
};

} // namespace qeb::enforcementreports
