// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryActivationGateway.h"

#include "app/LicenceSchema.h"
#include "enquiry/PurposeTexts.h"
#include "platform/db/Connection.h"

namespace qeb::enquiry {

// Counts activated smart cards for a range of whole days, reading licence cards from dl_ia_to_be
// in the given schema and registration cards from rc_ia_to_be. Both branches return the same six
// column names, so a caller can read either result alike. The registration branch adds total rows
// through ROLLUP and picks its levels by the grouping mask, where the last column is the lowest
// bit: 1 means the purpose is rolled up, and 15 (8+4+2+1) means that just the batch is still
// grouped.
db::Recordset EnquiryActivationGateway::cardActivations(Cards cards, const QDate &from,
                                                        const QDate &to,
                                                        const QString &dlSchema)
{
    // The end is exclusive: 1 to 3 March binds 1 March and 4 March, so a card stamped 3 March
    // 17:30 still counts.
    const db::Params range{from, to.addDays(1)};
    if (cards == Cards::Licence) {
        // Licence rows carry a blank a_desc and get no total rows. The table name goes in as text
        // because a placeholder can't stand for a table.
        return m_cnn.query(
            QStringLiteral("SELECT drtobatchno, drtopairno, drto1name, drto2name,"
                           " ' ' AS a_desc, count(*) AS totactivated FROM %1"
                           " WHERE dlvaldate >= ? AND dlvaldate < ?"
                           " GROUP BY drtobatchno, drtopairno, drto1name, drto2name"
                           " ORDER BY 1, 2, 3, 4")
                .arg(app::licenceTable(dlSchema, QStringLiteral("dl_ia_to_be"))),
            range);
    }
    // The rollup's grouping mask: 0 a purpose line, 1 the total of a pair of officers over
    // its purposes, 15 the total of a batch; the levels between and the total of all
    // batches are left out. Each total follows the rows it totals.
    return m_cnn.query(
        QStringLiteral(
            "SELECT CASE WHEN m = 0 THEN k1 END AS drtobatchno,"
            " CASE WHEN m = 0 THEN k2 END AS drtopairno,"
            " CASE WHEN m = 0 THEN k3 WHEN m = 1 THEN ' ' END AS drto1name,"
            " CASE WHEN m = 0 THEN k4 WHEN m = 1 THEN ' ' END AS drto2name,"
            " CASE m WHEN 0 THEN k5 WHEN 1 THEN ' Total' ELSE 'Grand Total' END AS a_desc,"
            " cnt AS totactivated"
            " FROM (SELECT a.drtobatchno AS k1, a.drtopairno AS k2, a.drto1name AS k3,"
            "  a.drto2name AS k4, b.a_desc AS k5, count(a.drtobatchno) AS cnt,"
            "  grouping(a.drtobatchno, a.drtopairno, a.drto1name, a.drto2name, b.a_desc) AS m"
            "  FROM rc_ia_to_be a JOIN %1 b ON b.a_code::text = substr(a.pur_cd, 1, 2)"
            "  WHERE a.rcissuedate >= ? AND a.rcissuedate < ?"
            "  GROUP BY ROLLUP (a.drtobatchno, a.drtopairno, a.drto1name, a.drto2name,"
            "  b.a_desc)) x"
            " WHERE m IN (0, 1, 15)"
            " ORDER BY k1, m >= 15, k2, k3, k4, m >= 1, k5")
            .arg(purposeTexts()),
        range);
}

db::Recordset EnquiryActivationGateway::registrationCardsByPair(const QDate &from,
                                                                const QDate &to)
{
    // No purpose table is joined here, so a card whose code has no purpose text is counted here
    // but not by cardActivations(). Rows with a null vehregno add nothing to the count.
    return m_cnn.query(
        QStringLiteral("SELECT drtobatchno, drtopairno, count(vehregno) AS counttotal"
                       " FROM rc_ia_to_be WHERE rcissuedate >= ? AND rcissuedate < ?"
                       " GROUP BY drtobatchno, drtopairno ORDER BY drtobatchno, drtopairno"),
        {from, to.addDays(1)});
}

} // namespace qeb::enquiry
