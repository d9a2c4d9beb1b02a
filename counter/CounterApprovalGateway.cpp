// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterApprovalGateway.h"

#include "platform/db/Connection.h"

namespace qeb::counter {

// Reads one day's approvals from verify_dtls through two statements, each joined to owner by
// registration number. Both bind the day as a half-open range: for 14 March an entry at 23:59
// counts and one at 00:00 on 15 March does not. The joins are inner, so an approval without a
// matching row in a joined table is left out.
db::Recordset CounterApprovalGateway::newVehicles(const QDate &day)
{
    return m_cnn.query(
        QStringLiteral(
            "SELECT o.regn_no, o.o_name, v.rcpt_no, c.cl_desc, d.dealer"
            " FROM verify_dtls v"
            " JOIN owner o ON o.regn_no = v.regn_no"
            " JOIN dealer d ON o.dealer_cd = d.dealer_cd"
            " JOIN vhclass_cd c ON o.vh_class = c.class_cd"
            " WHERE v.verified_on >= ? AND v.verified_on < ?"
            " AND v.verified_flag IN ('H', 'Y') AND substr(v.regn_no, 1, 1) = 'D'"
            " AND v.pur_cd = 19"
            " AND EXISTS (SELECT 1 FROM tax_clear t WHERE t.regn_no = o.regn_no)"
            " ORDER BY v.rcpt_no"),
        {day, day.addDays(1)});
}

db::Recordset CounterApprovalGateway::allVehicles(const QDate &day)
{
    // DISTINCT merges only rows equal in all five columns, so one receipt with two different
    // purpose texts still gives two rows.
    return m_cnn.query(
        QStringLiteral(
            "SELECT DISTINCT a.regn_no, a.o_name, b.rcpt_no, b.verified_by, c.a_desc"
            " FROM owner a"
            " JOIN verify_dtls b ON b.regn_no = a.regn_no"
            " JOIN action c ON b.pur_cd = c.a_code"
            " WHERE b.verified_on >= ? AND b.verified_on < ?"
            " AND b.verified_flag IN ('H', 'Y')"
            " ORDER BY b.verified_by, b.rcpt_no"),
        {day, day.addDays(1)});
}

} // namespace qeb::counter
