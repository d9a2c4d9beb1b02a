// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "reports/enforcement/EnfActivityReport.h"

#include <QDate>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcementreports {

/// The reads of the activity and periodical reports over the paid cases of a period (both
/// days whole).
class EnfReportActivityGateway
{
public:
    using By = EnfActivityReport::By;

    explicit EnfReportActivityGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The activity window's list lines: by group, one per group text and receipt date
    /// (comnt, receipt_dt, ...); by user, one per user and kind of case (comments, ...). Each
    /// holds cnt, tax, penalty, fees, fine, srvfees and tot.
    db::Recordset lines(By by, const QDate &from, const QDate &to);
    /// The activity printout's lines: one per name (comnt), receipt date and kind of case.
    db::Recordset printedLines(By by, const QDate &from, const QDate &to);
    /// The period's totals: cnt, tax, penalty, fees, fine, srvfees and tot.
    db::Recordset totals(const QDate &from, const QDate &to);
    /// The periodical collection: receipt_dt, enf_officer, cashier_cd, tax, penalty, fees,
    /// fine, service, cnt, total, one line per collection date, officer and cashier.
    db::Recordset periodicalLines(const QDate &from, const QDate &to);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcementreports
