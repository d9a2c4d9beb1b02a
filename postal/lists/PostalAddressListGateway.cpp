// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/lists/PostalAddressListGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace qeb::postal {

// Runs one query per list and aliases its source columns to the same seven names, so that a single
// layout can print all five lists. The licence lists read tables of the licence schema, the others
// name their tables directly. Every query takes the same two bound values, the start and the end
// of the range, and numbers its rows in the order in which it returns them.
db::Recordset PostalAddressListGateway::rows(List list, const QDate &from, const QDate &to)
{
    // The range is half open: 1 to 3 March binds 1 March 00:00 and 4 March 00:00, so a row stamped
    // 23:59 on the 3rd still counts. With equal dates it covers that one day.
    const db::Params range{from.startOfDay(), to.addDays(1).startOfDay()};
    // Table names cannot be bound as parameters, so they are put into the text. Only the licence
    // cases call this, so the other lists never need the schema.
    const auto lt = [this](const char *table) {
        return app::licenceTable(m_dlSchema, QString::fromLatin1(table));
    };
    switch (list) {
    // DISTINCT sits in the inner query because row_number is worked out before DISTINCT on the
    // same level: numbered there, no two rows would be equal. An application with two matching fee
    // rows thus gives one line.
    case List::DlApproval:
        return m_cnn.query(
            QStringLiteral(
                "SELECT row_number() OVER (ORDER BY x.vehregno, x.rcpt_no, x.o_name) AS slno, x.*"
                " FROM (SELECT DISTINCT b.dlno AS vehregno, a.wfinwardno::text AS rcpt_no,"
                " replace(b.dlname, '*', ' ') AS o_name, b.dlpadd1 AS add1, b.dlpadd2 AS add2,"
                " concat_ws(' ', b.dlpadd3, b.dlppincd) AS add3"
                " FROM %1 a JOIN %2 b ON b.dlinwardno = a.wfinwardno"
                " JOIN %3 v ON v.inwardno = b.dlinwardno"
                " JOIN %4 w ON w.scrutinyno = v.inscno AND w.fetrcd = 110"
                " WHERE a.wfaccd = 103 AND a.wfdt >= ? AND a.wfdt < ?) x ORDER BY slno")
                .arg(lt("wflow"), lt("ddlicense"), lt("inward"), lt("payfees")),
            range);
    // Both date marks belong to the innermost query, which reduces the activations to distinct
    // licence numbers. The inward row must be the latest of its number, and EXISTS keeps several
    // pushes from multiplying a line.
    case List::DlActivation:
        return m_cnn.query(
            QStringLiteral(
                "SELECT row_number() OVER (ORDER BY x.vehregno, x.rcpt_no, x.o_name) AS slno, x.*"
                " FROM (SELECT DISTINCT a.dlnumber AS vehregno, v.inwardno::text AS rcpt_no,"
                " b.dlname AS o_name, b.dlpadd1 AS add1, b.dlpadd2 AS add2,"
                " concat_ws(' ', b.dlpadd3, b.dlppincd) AS add3"
                " FROM (SELECT DISTINCT dlnumber FROM %1 WHERE dlvaldate >= ? AND dlvaldate < ?) a"
                " JOIN %2 b ON b.dlno = a.dlnumber"
                " JOIN %3 v ON v.inwardno = b.dlinwardno"
                "  AND v.indt = (SELECT max(indt) FROM %3 WHERE inwardno = v.inwardno)"
                " JOIN %4 w ON w.scrutinyno = v.inscno AND w.fetrcd = 110"
                // Only a dated push counts: the latest push is the one with the latest date.
                " WHERE EXISTS (SELECT 1 FROM %5 d WHERE d.dlnumber = a.dlnumber"
                "  AND d.datepushed IS NOT NULL)) x"
                " ORDER BY slno")
                .arg(lt("dl_ia_to_be"), lt("ddlicense"), lt("inward"), lt("payfees"),
                     lt("dl_info")),
            range);
    // A receipt verified under both 50 and 55 for one vehicle prints once, through the inner
    // DISTINCT.
    case List::RcApproval:
        return m_cnn.query(
            QStringLiteral(
                "SELECT row_number() OVER (ORDER BY x.vehregno, x.rcpt_no, x.o_name) AS slno, x.*"
                " FROM (SELECT DISTINCT a.regn_no AS vehregno, a.rcpt_no, b.o_name, b.add1, b.add2,"
                " concat_ws(' ', b.city, b.pincode) AS add3"
                " FROM verify_dtls a JOIN owner b ON b.regn_no = a.regn_no"
                " JOIN account c ON c.recp_no = a.rcpt_no AND c.pur_cd = 200"
                " WHERE a.verified_flag = 'Y' AND a.verified_on >= ? AND a.verified_on < ?"
                " AND a.pur_cd IN (50, 55, 51, 54, 49, 29, 60, 19, 53, 20, 39)) x ORDER BY slno"),
            range);
    // The inner join to account also filters: a receipt without a pur_cd 200 row is left out.
    case List::RcActivation:
        return m_cnn.query(
            QStringLiteral(
                "SELECT row_number() OVER (ORDER BY a.vehregno, a.rcpt_no) AS slno,"
                " a.vehregno, a.rcpt_no, b.o_name, b.add1, b.add2,"
                " concat_ws(' ', b.city, b.pincode) AS add3"
                " FROM rc_ia_to_be a JOIN owner b ON b.regn_no = a.vehregno"
                " JOIN account c ON c.recp_no = a.rcpt_no AND c.pur_cd = 200"
                " WHERE a.rcissuedate >= ? AND a.rcissuedate < ? AND a.status = 0 ORDER BY slno"),
            range);
    // Permit leaves the switch for the query below. A new list needs its own case, or it would run
    // the permit query too.
    case List::Permit: break;
    }
    return m_cnn.query(
        QStringLiteral(
            "SELECT row_number() OVER (ORDER BY a.regn_no, a.rcpt_no) AS slno,"
            " a.regn_no AS vehregno, a.rcpt_no, b.o_name, b.add1, b.add2,"
            " concat_ws('  ', b.city, b.pincode) AS add3"
            " FROM verify_dtls a JOIN owner b ON b.regn_no = a.regn_no"
            " JOIN pmtfee c ON c.recp_no = a.rcpt_no AND c.fee_pur = 200"
            " WHERE a.verified_on >= ? AND a.verified_on < ? AND a.verified_flag = 'Y'"
            " AND a.pur_cd IN (901, 902, 904, 940, 905, 903, 915, 906) ORDER BY slno"),
        range);
}

} // namespace qeb::postal
