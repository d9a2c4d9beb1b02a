// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryFareMeterGateway.h"

#include "platform/db/Connection.h"

namespace qeb::enquiry {

// Reads meter numbers and check dates from fitness_info, the current checks, and fitness_past, the
// earlier ones. meters() merges both tables, while currentMeter() and earlierMeters() each take
// the latest check from one. Rows without a meter number are skipped throughout.
TextRows EnquiryFareMeterGateway::meters(const QString &regnNo)
{
    return textRows(m_cnn.query(
        QStringLiteral("SELECT fare_mtr_no, fit_chk_dt FROM fitness_info"
                       " WHERE f_reg_no = ? AND fare_mtr_no IS NOT NULL"
                       " UNION SELECT fare_mtr_no, fit_chk_dt FROM fitness_past"
                       " WHERE f_reg_no = ? AND fare_mtr_no IS NOT NULL"
                       " ORDER BY fit_chk_dt DESC NULLS LAST"),
        {regnNo, regnNo}));
}

db::Recordset EnquiryFareMeterGateway::currentMeter(const QString &regnNo)
{
    return m_cnn.query(
        QStringLiteral("SELECT fare_mtr_no, fit_chk_dt FROM fitness_info"
                       " WHERE f_reg_no = ? AND fare_mtr_no IS NOT NULL"
                       // The latest check: the slip names the meter now fitted.
                       " ORDER BY fit_chk_dt DESC NULLS LAST LIMIT 1"),
        {regnNo});
}

db::Recordset EnquiryFareMeterGateway::earlierMeters(const QString &regnNo)
{
    // The inner query skips checks without a meter too; otherwise a later check lacking one would
    // set the maximum and hide the last recorded meter. If no date is set, the maximum is null and
    // no row matches.
    return m_cnn.query(
        QStringLiteral("SELECT fare_mtr_no, fit_chk_dt FROM fitness_past"
                       " WHERE f_reg_no = ? AND fare_mtr_no IS NOT NULL"
                       " AND fit_chk_dt = (SELECT max(fit_chk_dt) FROM fitness_past"
                       "  WHERE fare_mtr_no IS NOT NULL AND f_reg_no = ?)"),
        {regnNo, regnNo});
}

} // namespace qeb::enquiry
