// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/trail/PostalTrailGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace qeb::postal {

namespace {

// Every step reads as doc, actor, at, status, sno; steps alike in all five appear once
// (a set union). Within a step the rows go by time, then document and actor.
const QString kOrder = QStringLiteral(" ORDER BY sno, at, doc, actor");

const QString kRcQuery = QStringLiteral(
    "SELECT regn_no AS doc, verified_by AS actor, verified_on AS at,"
    " 'APPROVED'::varchar AS status, 1 AS sno FROM verify_dtls"
    " WHERE verified_flag = 'Y' AND pur_cd IN (50, 55, 51, 54, 49, 29, 60, 19, 53, 20, 39)"
    " AND rcpt_no = ?"
    " UNION SELECT vehregno, deal_cd, date_trunc('day', rcissuedate), 'ACTIVATED', 2"
    " FROM rc_ia_to_be WHERE status = 0 AND rcpt_no = ?"
    " UNION SELECT ref_no, print_by, print_date::timestamp(0), 'FORWARDING LETTER PRINTED', 3"
    " FROM tpx_postal_letter WHERE memo_no = ?");

// The approval counts only for a receipt that carries the postal fee (purpose 200).
const QString kPermitQuery = QStringLiteral(
    "SELECT b.pmt_no AS doc, a.verified_by AS actor, a.verified_on AS at,"
    " 'APPROVED'::varchar AS status, 1 AS sno"
    " FROM verify_dtls a JOIN pmtfee c ON c.recp_no = a.rcpt_no"
    " JOIN goods_permit b ON b.p_reg_no = a.regn_no"
    " WHERE c.fee_pur = 200 AND a.pur_cd IN (901, 902, 904, 940, 905, 903, 906, 908)"
    " AND c.recp_no = ? AND a.verified_flag = 'Y'"
    " UNION SELECT ref_no, print_by, print_date::timestamp(0), 'POSTAL LETTER PRINTED', 2"
    " FROM tpx_postal_letter WHERE memo_no = ?");

} // namespace

QString PostalTrailGateway::notFoundMessage(Mode mode)
{
    return mode == Mode::Dl ? QStringLiteral("Inward No. not approved or wrong inward no ...")
                            : QStringLiteral("Receipt No. not approved or wrong receipt no ...");
}

QString PostalTrailGateway::licenceQuery() const
{
    const auto t = [this](const char *table) {
        return app::licenceTable(m_dlSchema, QString::fromLatin1(table));
    };
    // The approval is left out when the application was paid at the cash window; a NULL
    // scrutiny number there hides no other approval. The activation goes through the
    // licence of the inward number, its card-issue row of the licence's sequence, its
    // latest pushed record and its push.
    return QStringLiteral(
               "SELECT a.inchassisno AS doc, c.wfusid::varchar(40) AS actor,"
               " date_trunc('day', c.wfdt) AS at,"
               " coalesce(nullif(c.wfrejection, ''), 'APPROVED')::varchar AS status, 1 AS sno"
               " FROM %1 a JOIN (SELECT wfinwardno, wfdt, wfusid, wfrejection FROM %2"
               "  WHERE wfaccd = 103 AND wfusid IS NOT NULL AND wfinwardno = ?::numeric) c"
               "  ON c.wfinwardno = a.inwardno"
               " WHERE a.inwardno = ?::numeric"
               " AND NOT EXISTS (SELECT 1 FROM %3 w WHERE w.scrutinyno = a.inscno)"
               " UNION SELECT adlno, ausid::varchar(40), date_trunc('day', apushtime), 'PUSHED', 2"
               " FROM %4 WHERE ainwardno = ?::numeric"
               " UNION SELECT DISTINCT a.dlnumber, a.drto1name::varchar(40),"
               " date_trunc('day', a.dlvaldate), 'ACTIVATED', 3"
               " FROM %5 b,"
               " (SELECT DISTINCT dlnumber, seqno, dlvaldate, drto1name FROM %6) a,"
               " (SELECT d.dlnumber, d.seqno FROM %7 d WHERE d.datepushed ="
               "  (SELECT max(datepushed) FROM %7 WHERE dlnumber = d.dlnumber)) c,"
               " (SELECT l.inwardno, l.indt, l.inscno FROM %1 l JOIN %2 m"
               "  ON l.inwardno = m.wfinwardno WHERE m.wfaccd = 103 AND m.wfusid IS NOT NULL"
               "  AND l.inwardno = ?::numeric) v,"
               " %4 p, %7 q"
               " WHERE a.dlnumber = b.dlno AND c.dlnumber = a.dlnumber"
               " AND v.inwardno = b.dlinwardno AND b.dlinwardno = p.ainwardno"
               " AND a.seqno = q.seqno AND a.seqno = b.dlseqno"
               " AND v.indt = (SELECT max(indt) FROM %1 WHERE inwardno = v.inwardno"
               "  AND inwardno = ?::numeric)"
               " UNION SELECT ref_no, print_by::varchar(40), print_date::timestamp(0),"
               " 'FORWARDING LETTER PRINTED', 4 FROM tpx_postal_letter WHERE memo_no = ?")
        .arg(t("inward"), t("wflow"), t("paychw"), t("apprdl_back"), t("ddlicense"),
             t("dl_ia_to_be"), t("dl_info"));
}

QVector<PostalTrailGateway::Step> PostalTrailGateway::trail(Mode mode, const QString &number)
{
    const QString n = number.trimmed();
    db::Recordset rs;
    switch (mode) {
    case Mode::Rc: rs = m_cnn.query(kRcQuery + kOrder, {n, n, n}); break;
    case Mode::Permit: rs = m_cnn.query(kPermitQuery + kOrder, {n, n}); break;
    case Mode::Dl: rs = m_cnn.query(licenceQuery() + kOrder, {n, n, n, n, n, n}); break;
    }
    QVector<Step> steps;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        steps.push_back({rs.text(QStringLiteral("doc")), rs.value(QStringLiteral("actor")),
                         rs.value(QStringLiteral("at")), rs.text(QStringLiteral("status"))});
    return steps;
}

} // namespace qeb::postal
