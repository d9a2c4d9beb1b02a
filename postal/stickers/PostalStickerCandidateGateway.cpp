// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/stickers/PostalStickerCandidateGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QLatin1Char>

#include <functional>

namespace qeb::postal {
// Runs one query per sticker window and turns its rows into stickers. The queries differ in tables
// and exclusions but share column aliases, which lets a single reader serve them all. Each caller
// passes that reader a small function that picks the address lines, and the lines are then joined
// into one block. Sheet order is settled in the SQL through rn, so the rows are taken as they
// come.
QVector<Sticker> PostalStickerCandidateGateway::readStickers(db::Recordset &rs,
                                                             const AddressOf &address)
{
    QVector<Sticker> list;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // Reads from the row the recordset stands on, so it is good only within this pass of the
        // loop.
        const std::function<QString(const char *)> t = [&rs](const char *name) {
            return rs.text(QString::fromLatin1(name));
        };
        // The values go in by position, so their order must match the fields of Sticker.
        list.push_back({t("memo_no"), t("ref_no"), t("o_name"), t("add1"), t("add2"),
                        t("add3"), t("pincd"), addressBlock(address(t))});
    }
    return list;
}

QString PostalStickerCandidateGateway::addressBlock(const QStringList &lines)
{
    // The block begins with a blank, not with the first line: lines A and B give " \nA\nB", and an
    // empty list gives just " ".
    QString block = QStringLiteral(" ");
    for (const QString &line : lines)
        block += QLatin1Char('\n') + line;
    return block;
}

QVector<Sticker> PostalStickerCandidateGateway::permitApprovals(const QDate &from, const QDate &to)
{
    // The upper bound is the start of the day after the to-date and is exclusive, so 1 to 3 March
    // takes approvals up to the last moment of 3 March. A PMT log row excludes whatever its print
    // date, even one from today.
    db::Recordset rs = m_cnn.query(
        QStringLiteral(
            "SELECT a.rcpt_no AS memo_no, d.pmt_no AS ref_no, b.o_name, b.add1, b.add2,"
            " b.city AS add3, b.pincode AS pincd,"
            " row_number() OVER (ORDER BY a.regn_no, d.pmt_no, a.rcpt_no) AS rn"
            " FROM verify_dtls a"
            " JOIN owner b ON b.regn_no = a.regn_no"
            " JOIN goods_permit d ON d.p_reg_no = a.regn_no"
            " JOIN pmtfee c ON c.recp_no = a.rcpt_no AND c.fee_pur = 200"
            " WHERE a.verified_on >= ? AND a.verified_on < ?"
            " AND a.pur_cd IN (901, 902, 904, 940, 905, 903, 915, 906)"
            " AND a.verified_flag = 'Y'"
            " AND NOT EXISTS (SELECT 1 FROM tpx_postal_letter l WHERE l.type = 'PMT'"
            " AND l.ref_no = a.regn_no)"
            " AND NOT EXISTS (SELECT 1 FROM tpx_postal_letter l WHERE l.type = 'PMT'"
            " AND l.memo_no = a.rcpt_no)"
            " ORDER BY rn"),
        {from.startOfDay(), to.addDays(1).startOfDay()});
    return readStickers(rs, [](const auto &t) {
        // City and pincode share the last line, so "City" and "400001" print as "City-400001".
        return QStringList{t("ref_no"), t("o_name"), t("add1"), t("add2"),
                           t("add3") + QLatin1Char('-') + t("pincd")};
    });
}

QVector<Sticker> PostalStickerCandidateGateway::rcActivations()
{
    // UNION, unlike UNION ALL, drops a vehicle and receipt pair found in both tables. The fee is
    // tested with EXISTS so that several fee lines on a receipt do not multiply the row. IS NOT
    // DISTINCT FROM treats two NULL names as equal, while a changed owner name makes the card a
    // candidate again.
    db::Recordset rs = m_cnn.query(QStringLiteral(
        "SELECT c.regn_no AS ref_no, c.rcpt_no AS memo_no, b.o_name, b.f_name, b.add1, b.add2,"
        " b.city AS add3, b.pincode AS pincd,"
        " row_number() OVER (ORDER BY c.regn_no, c.rcpt_no) AS rn"
        " FROM (SELECT a.vehregno AS regn_no, a.rcpt_no FROM rc_ia_to_be a"
        "   WHERE a.status = 0 AND EXISTS (SELECT 1 FROM account p"
        "   WHERE p.recp_no = a.rcpt_no AND p.pur_cd = 200)"
        "  UNION"
        "  SELECT a.regn_no, a.rcpt_no FROM smart_card_update a"
        "   WHERE a.status = 1 AND EXISTS (SELECT 1 FROM account p"
        "   WHERE p.recp_no = a.rcpt_no AND p.pur_cd = 200)) c"
        " JOIN owner b ON b.regn_no = c.regn_no"
        " WHERE NOT EXISTS (SELECT 1 FROM tpx_postal_letter l"
        "   JOIN account p ON p.recp_no = l.memo_no AND p.a_reg_no = l.ref_no"
        "   WHERE l.type = 'RC' AND l.ref_no = c.regn_no AND l.memo_no = c.rcpt_no"
        "   AND l.o_name IS NOT DISTINCT FROM b.o_name)"
        " ORDER BY rn"));
    return readStickers(rs, [](const auto &t) {
        // f_name reaches only the address block; the sticker's own values do not include it.
        return QStringList{t("ref_no"), t("o_name"), t("f_name"), t("add1"), t("add2"),
                           t("add3") + QLatin1Char('-') + t("pincd")};
    });
}

QVector<Sticker> PostalStickerCandidateGateway::rcApprovals(const QDate &from, const QDate &to,
                                                            const QDate &today)
{
    // DISTINCT sits in the inner query because a row number beside it would make every row unique
    // and keep the duplicates from the joins. With today as 5 March, a letter logged on 5 March
    // does not exclude its card, so the run can be repeated that day; one logged on 4 March or
    // without a print date does. The placeholders are positional, hence today is bound twice.
    db::Recordset rs = m_cnn.query(
        QStringLiteral(
            "SELECT c.*, row_number() OVER (ORDER BY c.ref_no, c.memo_no, c.o_name) AS rn"
            " FROM (SELECT DISTINCT a.regn_no AS ref_no, a.rcpt_no AS memo_no, b.o_name,"
            " b.f_name, b.add1, b.add2, b.city AS add3, b.pincode AS pincd"
            " FROM verify_dtls a"
            " JOIN owner b ON b.regn_no = a.regn_no"
            " JOIN account p ON p.recp_no = a.rcpt_no AND p.pur_cd = 200"
            " WHERE a.verified_flag = 'Y' AND a.verified_on >= ? AND a.verified_on < ?"
            " AND a.pur_cd IN (50, 55, 51, 54, 49, 29, 60, 19, 53, 20, 39)"
            " AND NOT EXISTS (SELECT 1 FROM tpx_postal_letter l WHERE l.type = 'RC'"
            " AND l.ref_no = a.regn_no AND l.print_date IS DISTINCT FROM ?)"
            " AND NOT EXISTS (SELECT 1 FROM tpx_postal_letter l WHERE l.type = 'RC'"
            " AND l.memo_no = a.rcpt_no AND l.print_date IS DISTINCT FROM ?)) c"
            " ORDER BY rn"),
        {from.startOfDay(), to.addDays(1).startOfDay(), today, today});
    return readStickers(rs, [](const auto &t) {
        return QStringList{t("ref_no"), t("o_name"), t("f_name"), t("add1"), t("add2"),
                           t("add3") + QLatin1Char('-') + t("pincd")};
    });
}

QVector<Sticker> PostalStickerCandidateGateway::returnedRcCards(const QDate &from, const QDate &to)
{
    // A return carries no receipt, so memo_no is supplied as an empty text for the shared reader.
    // Each return is tested by itself: a card returned on 10 March and reprinted on 12 March is
    // answered, but a further return on 15 March brings it back. Several unanswered returns of one
    // card collapse into one row.
    db::Recordset rs = m_cnn.query(
        QStringLiteral(
            "SELECT c.*, ''::text AS memo_no,"
            " row_number() OVER (ORDER BY c.ref_no, c.o_name, c.add1, c.add2) AS rn"
            " FROM (SELECT DISTINCT a.ref_no, b.o_name, b.f_name, b.add1, b.add2,"
            " b.city AS add3, b.pincode AS pincd"
            " FROM tpx_card_return a JOIN owner b ON b.regn_no = a.ref_no"
            " WHERE a.edate >= ? AND a.edate < ?"
            " AND NOT EXISTS (SELECT 1 FROM tpx_postal_letter_reprint r"
            " WHERE r.ref_no = a.ref_no AND r.flag = '1'"
            " AND (r.print_date IS NULL OR r.print_date >= a.edate))) c"
            " ORDER BY rn"),
        {from, to.addDays(1)});
    return readStickers(rs, [](const auto &t) {
        return QStringList{t("ref_no"), t("o_name"), t("f_name"), t("add1"), t("add2"),
                           t("add3") + QLatin1Char('-') + t("pincd")};
    });
}

QVector<Sticker> PostalStickerCandidateGateway::dlApprovals(const QString &schema,
                                                            const QDate &from, const QDate &to,
                                                            const QDate &today)
{
    // Table names cannot be bound as values, so they are set into the text through licenceTable,
    // in the order of %1 to %4. The inward number is cast to text to compare with the log's
    // memo_no. As with registrations, letters logged today do not exclude.
    db::Recordset rs = m_cnn.query(
        QStringLiteral(
            "SELECT c.*, row_number() OVER (ORDER BY c.ref_no, c.memo_no, c.o_name) AS rn"
            " FROM (SELECT DISTINCT b.dlno AS ref_no, a.wfinwardno::text AS memo_no,"
            " replace(b.dlname, '*', ' ') AS o_name, b.dlpadd1 AS add1, b.dlpadd2 AS add2,"
            " b.dlpadd3 AS add3, b.dlppincd AS pincd, b.dltele AS tele"
            " FROM %1 a"
            " JOIN %2 b ON b.dlinwardno = a.wfinwardno"
            " JOIN %3 v ON v.inwardno = b.dlinwardno"
            " JOIN %4 w ON w.scrutinyno = v.inscno AND w.fetrcd = 110"
            " WHERE a.wfaccd = 103 AND a.wfdt >= ? AND a.wfdt < ?"
            " AND NOT EXISTS (SELECT 1 FROM tpx_postal_letter l WHERE l.type = 'DL'"
            " AND l.ref_no = b.dlno AND l.print_date IS DISTINCT FROM ?)"
            " AND NOT EXISTS (SELECT 1 FROM tpx_postal_letter l WHERE l.type = 'DL'"
            " AND l.memo_no = a.wfinwardno::text AND l.print_date IS DISTINCT FROM ?)) c"
            " ORDER BY rn")
            .arg(app::licenceTable(schema, QStringLiteral("wflow")),
                 app::licenceTable(schema, QStringLiteral("ddlicense")),
                 app::licenceTable(schema, QStringLiteral("inward")),
                 app::licenceTable(schema, QStringLiteral("payfees"))),
        {from.startOfDay(), to.addDays(1).startOfDay(), today, today});
    return readStickers(rs, [](const auto &t) {
        // This query yields no f_name, so the block must not ask for it; the phone line is added
        // even when tele is empty.
        return QStringList{t("ref_no"), t("o_name"), t("add1"), t("add2"),
                           t("add3") + QLatin1Char('-') + t("pincd"),
                           QStringLiteral("Phone: ") + t("tele")};
    });
}

} // namespace qeb::postal
