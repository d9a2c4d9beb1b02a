// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/reports/PostalPrintStatusGateway.h"

#include "platform/db/Connection.h"

namespace qeb::postal {

namespace {

// Reads dispatch log rows for the print status reports, by type and day range or by reference
// number, with one column list for both queries so their results have the same shape.
const QString kColumns = QStringLiteral(
    "slno, type, memo_no, ref_no, print_date, print_by, o_name, add1, add2, add3, pincd, flag");

} // namespace

// Both days are included: the upper bound is the day after to, exclusive. Sorting by number puts
// RC/24/9 before RC/24/10, and serials without closing digits come last.
db::Recordset PostalPrintStatusGateway::byDates(const QString &type, const QDate &from,
                                                const QDate &to)
{
    // By the running number of the serial alone, a reprint serial by its own number.
    return m_cnn.query(
        QStringLiteral("SELECT %1 FROM tpx_postal_letter WHERE type = ? AND print_date >= ?"
                       " AND print_date < ? ORDER BY substring(slno FROM '[0-9]{1,12}$')::numeric"
                       " NULLS LAST, slno")
            .arg(kColumns),
        {type, from, to.addDays(1)});
}

// Not limited to a type, oldest print day first.
db::Recordset PostalPrintStatusGateway::byNumber(const QString &refNo)
{
    return m_cnn.query(QStringLiteral("SELECT %1 FROM tpx_postal_letter WHERE ref_no = ?"
                                      " ORDER BY print_date, slno")
                           .arg(kColumns),
                       {refNo});
}

} // namespace qeb::postal
