// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/FareMeterGateway.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::enquiry {

// Reads meter numbers from fitness_info for the current check and from fitness_past for earlier
// ones, leaving out checks without a meter number. One method merges both tables into a list; the
// other queries them one after the other and builds the printed certificate, giving up as soon as
// either has no row. Registration numbers are bound as given, so the caller must pass them in
// their stored form.
TextRows FareMeterGateway::meters(const QString &regnNo)
{
    // UNION, unlike UNION ALL, drops a pair found in both tables, and the ORDER BY sorts the
    // merged result. The number is passed twice, once for each half.
    return textRows(m_cnn.query(
        QStringLiteral("SELECT fare_mtr_no, fit_chk_dt FROM fitness_info"
                       " WHERE f_reg_no = ? AND fare_mtr_no IS NOT NULL"
                       " UNION SELECT fare_mtr_no, fit_chk_dt FROM fitness_past"
                       " WHERE f_reg_no = ? AND fare_mtr_no IS NOT NULL"
                       " ORDER BY fit_chk_dt DESC NULLS LAST, fare_mtr_no"),
        {regnNo, regnNo}));
}

QString FareMeterGateway::certificateText(const QString &oldMeter, const QString &regnNo,
                                          const QString &newMeter, const QString &newCheckDate)
{
    // The values go in unchecked: an empty check date would leave "ON" followed directly by "AS
    // PER ORDER".
    return QStringLiteral("OLD METER NO. ") + oldMeter + QStringLiteral(" OF VEHICLE NO. ")
           + regnNo + QStringLiteral(" REPLACED BY NEW DIGITAL METER WITH THERMAL PRINTER NO. ")
           + newMeter + QStringLiteral(" ON ") + newCheckDate
           + QStringLiteral(" AS PER ORDER OF HON'BLE HIGH COURT, TARNFORD IN W.P NO 1520 OF"
                            " 2010");
}

std::optional<report::Report> FareMeterGateway::certificate(const QString &regnNo)
{
    // NULLS LAST keeps an undated check from being taken as the newest, and the meter number
    // settles ties on one date.
    const db::Recordset current = m_cnn.query(
        QStringLiteral("SELECT fare_mtr_no, fit_chk_dt FROM fitness_info"
                       " WHERE f_reg_no = ? AND fare_mtr_no IS NOT NULL"
                       " ORDER BY fit_chk_dt DESC NULLS LAST, fare_mtr_no LIMIT 1"),
        {regnNo});
    if (current.isEmpty())
        return std::nullopt;
    // The inner SELECT repeats the meter filter, so a later check without a meter does not hide an
    // earlier one: with M1 in March and no meter in June, the March row is found. Undated rows
    // never match.
    const db::Recordset past = m_cnn.query(
        QStringLiteral("SELECT fare_mtr_no, fit_chk_dt FROM fitness_past"
                       " WHERE f_reg_no = ? AND fare_mtr_no IS NOT NULL"
                       " AND fit_chk_dt = (SELECT max(fit_chk_dt) FROM fitness_past"
                       "  WHERE fare_mtr_no IS NOT NULL AND f_reg_no = ?)"
                       " ORDER BY fare_mtr_no"),
        {regnNo, regnNo});
    if (past.isEmpty())
        return std::nullopt;
    report::Report printout =
        report::Report::fromResource(QStringLiteral("enquiry"), QStringLiteral("rptMeterPtr"));
    printout.setCaption(QStringLiteral("lblPrintMatter"),
        certificateText(past.text(QStringLiteral("fare_mtr_no")), regnNo,
                        current.text(QStringLiteral("fare_mtr_no")),
                        app::valueText(current.value(QStringLiteral("fit_chk_dt")),
                                       app::TimeOfDay::ShownWhenSet)));
    printout.setData(past);
    return printout;
}

} // namespace qeb::enquiry
