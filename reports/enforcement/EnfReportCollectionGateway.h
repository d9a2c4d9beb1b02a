// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "reports/enforcement/EnfCollectionReports.h"

namespace qeb::db {
class Connection;
}

namespace qeb::enforcementreports {

/**
 * @brief The reads of the collection reports over the paid cases of a period: the
 * performance report (the cases' own amounts plus what they record as paid at other offices,
 * summed per case) and the collection by date and group (the cases' own amounts, with roll-up
 * totals).
 */
class EnfReportCollectionGateway
{
public:
    explicit EnfReportCollectionGateway(db::Connection &connection) : m_cnn(connection) {}

    /// One line per case (sl_date, receipt_dt, enf_category as stored, enf_no, ..., tottax,
    /// totpenalty, totfees, totfine, totservice_fee, totamt), by seizure date and number.
    db::Recordset performanceDetail(const EnfCollectionCriteria &criteria);
    /// The consolidated lines of the performance report in the chosen format.
    db::Recordset performanceLines(const EnfCollectionCriteria &criteria);
    /// The detail of the collection by date and group: case lines, a subtotal after each
    /// group's cases, a total after each seizure date and the grand total last.
    db::Recordset groupDateDetail(const EnfCollectionCriteria &criteria);
    /// The consolidated lines of the collection by date and group in the chosen format.
    db::Recordset groupDateLines(const EnfCollectionCriteria &criteria);
    /// The gross figures of the period by the tax-collection choice: tottax, totpenalty,
    /// totfees, totfine, totsrvfees, gt and cntrcpt (kind and group do not apply).
    db::Recordset gross(const EnfCollectionCriteria &criteria);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcementreports
