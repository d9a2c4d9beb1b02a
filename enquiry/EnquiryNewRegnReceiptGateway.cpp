// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryNewRegnReceiptGateway.h"

#include "app/LookedUpText.h"

#include "platform/db/Connection.h"

namespace qeb::enquiry {

TextRows EnquiryNewRegnReceiptGateway::lines(const QDate &from, const QDate &to, Lines which)
{
    const QString purposes = which == Lines::All ? QStringLiteral("a.pur_cd NOT IN (99, 100)")
                                                 : QStringLiteral("a.pur_cd = 19");
    // A line whose cashier has no USERS row is listed under the cashier's id, so the last
    // number counts every line of the period.
    return textRows(m_cnn.query(
        QStringLiteral("SELECT a.a_reg_no, a.fees, a.fine, a.recp_no, %2"
                       " FROM account a LEFT JOIN users b ON a.deal_cd = b.user_id"
                       " WHERE a.recp_dt >= ? AND a.recp_dt < ? AND %1"
                       " ORDER BY a.recp_no, a.pur_cd")
            .arg(purposes, app::userNameOrId(QStringLiteral("b"), QStringLiteral("a.deal_cd"))),
        {from, to.addDays(1)}));
}

db::Recordset EnquiryNewRegnReceiptGateway::applications(const QDate &from, const QDate &to)
{
    // Registered vehicles, then those gone on a no-objection certificate, then the disposed
    // applications with the owner entry of their receipt, each with its purpose-19 approval.
    // The rows are numbered in the order the tables hold them, and given in that numbering.
    return m_cnn.query(
        QStringLiteral(
            "WITH b AS ("
            " SELECT 1 AS part, a.ctid AS t1, o.ctid AS t2, NULL::tid AS t3, a.a_reg_no,"
            "  a.recp_dt, a.recp_no, o.o_name"
            "  FROM account a JOIN owner o ON a.a_reg_no = o.regn_no"
            "  WHERE a.recp_dt >= ? AND a.recp_dt < ? AND a.pur_cd = 19"
            " UNION ALL"
            " SELECT 2, a.ctid, o.ctid, NULL, a.a_reg_no, a.recp_dt, a.recp_no, o.o_name"
            "  FROM account a JOIN owner_noc o ON a.a_reg_no = o.regn_no"
            "  WHERE a.recp_dt >= ? AND a.recp_dt < ? AND a.pur_cd = 19"
            " UNION ALL"
            " SELECT 3, a.ctid, v.ctid, c.ctid, a.a_reg_no, a.recp_dt, a.recp_no, c.o_name"
            "  FROM account a JOIN verify_dtls v ON a.a_reg_no = v.regn_no"
            "  AND a.recp_no = v.rcpt_no"
            "  JOIN owner_admin c ON a.a_reg_no = c.regn_no AND v.rcpt_no = c.rcpt_no"
            "  WHERE a.recp_dt >= ? AND a.recp_dt < ? AND a.pur_cd = 19"
            "  AND v.verified_flag = 'R')"
            " SELECT row_number() OVER (ORDER BY b.part, b.t1, b.t2, b.t3, a.ctid) AS rownum,"
            " a.verified_on,"
            " CASE a.verified_flag WHEN 'Y' THEN 'Approved' WHEN 'N' THEN 'Rejected'"
            "  WHEN 'R' THEN 'Disposed' WHEN 'H' THEN 'Hsrp Pending'"
            "  ELSE 'Pending/Not Known' END AS condition,"
            " b.recp_dt, b.recp_no, b.o_name"
            " FROM b LEFT JOIN verify_dtls a ON a.rcpt_no = b.recp_no AND a.pur_cd = 19"
            " ORDER BY rownum"),
        {from, to.addDays(1), from, to.addDays(1), from, to.addDays(1)});
}

} // namespace qeb::enquiry
