// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::enforcementreports::sql {

/// The group a report shows for a case: its category, with none and 'NA' reading 'NG'.
inline QString groupOf(const char *alias = "a")
{
    return QStringLiteral("coalesce(nullif(nullif(%1.enf_category, ''), 'NA'), 'NG')")
        .arg(QLatin1String(alias));
}

/// A paid case whose receipt date lies in the range bound as two dates: the first day and
/// the day after the last.
inline QString paidIn(const char *alias = "a")
{
    return QStringLiteral("%1.payment_stat = 'Y' AND %1.receipt_dt >= ?::date"
                          " AND %1.receipt_dt < ?::date")
        .arg(QLatin1String(alias));
}

/// The sum of the five amounts over a group, a missing amount counting 0.
inline QString totalOf(const char *alias = "a")
{
    return QStringLiteral("sum(coalesce(%1.tax_amnt, 0) + coalesce(%1.penalty, 0)"
                          " + coalesce(%1.fee_amnt, 0) + coalesce(%1.fine, 0)"
                          " + coalesce(%1.service_fee, 0))")
        .arg(QLatin1String(alias));
}

} // namespace qeb::enforcementreports::sql
