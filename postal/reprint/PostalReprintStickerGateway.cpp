// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/reprint/PostalReprintStickerGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "postal/stickers/PostalStickerCandidateGateway.h"

#include <QLatin1Char>
#include <QStringList>

namespace qeb::postal {
namespace {

// Cards whose number the returned-card table holds once, whatever their kind.
const QString kReturnedOnce = QStringLiteral(
    "a.ref_no IN (SELECT ref_no FROM tpx_card_return GROUP BY ref_no HAVING count(ref_no) <= 1)");

// Builds the SELECT for one card type. The three branches yield the same nine columns in the same
// order, so returnedCards can wrap whichever it gets as subquery c. EXCEPT compares rows by
// position, counts two NULLs as equal and drops repeated rows: a card is left out when all nine
// values agree, and one changed value keeps it in. A column added to one half must be added at the
// same place in the other.
QString returnedQuery(const QString &type, const QString &licences)
{
    // Ties on the latest print_date all stay, so two letters of that day with different memo
    // numbers give two stickers. In the second half the name and address come from the log row,
    // but dlswdof and dltele come from the licence table again; those two therefore cannot differ,
    // and a new telephone number alone does not bring a sticker back.
    if (type == kTypeDl)
        return QStringLiteral(
                   "SELECT b.dlno AS ref_no, d.memo_no, b.dlname AS o_name, b.dlswdof AS f_name,"
                   " b.dlpadd1 AS add1, b.dlpadd2 AS add2, b.dlpadd3 AS add3, b.dlppincd AS pincd,"
                   " b.dltele AS tele"
                   " FROM tpx_card_return a, tpx_postal_letter d, %1 b"
                   " WHERE d.print_date = (SELECT max(print_date) FROM tpx_postal_letter"
                   " WHERE ref_no = b.dlno)"
                   " AND a.ref_no = b.dlno AND a.ref_no = d.ref_no AND b.dlno = d.ref_no"
                   " AND %2 AND a.type = 'DL'"
                   " EXCEPT"
                   " SELECT b.ref_no, b.memo_no, b.o_name, c.dlswdof, b.add1, b.add2, b.add3,"
                   " b.pincd, c.dltele"
                   " FROM tpx_postal_letter b, %1 c WHERE b.type = 'DL' AND b.flag = 'R'"
                   " AND b.ref_no = c.dlno")
            .arg(licences, kReturnedOnce);
    // No print_date condition here, so each memo number logged for the registration counts. With
    // letters 11 and 12 logged for one number, both are candidates; a row flagged R for memo 11
    // with the present name and address takes out 11 and leaves 12. NULL::text fills the telephone
    // column with a typed value in both halves, which keeps the column lists alike.
    if (type == kTypeRc)
        return QStringLiteral(
                   "SELECT b.regn_no AS ref_no, d.memo_no, b.o_name, b.f_name, b.add1, b.add2,"
                   " b.city AS add3, b.pincode AS pincd, NULL::text AS tele"
                   " FROM tpx_card_return a, owner b, tpx_postal_letter d"
                   " WHERE a.ref_no = b.regn_no AND a.ref_no = d.ref_no AND b.regn_no = d.ref_no"
                   " AND %1 AND a.type = 'RC'"
                   " EXCEPT"
                   " SELECT b.ref_no, b.memo_no, b.o_name, c.f_name, b.add1, b.add2, b.add3,"
                   " b.pincd, NULL::text"
                   " FROM tpx_postal_letter b, owner c WHERE b.type = 'RC' AND b.flag = 'R'"
                   " AND b.ref_no = c.regn_no")
            .arg(kReturnedOnce);
    // The owner is reached through the permit's p_reg_no, so a permit without an owner row yields
    // nothing. Both halves take name and address from owner, not from the log, so what decides
    // here is the permit number with its memo number.
    if (type == kTypePmt)
        return QStringLiteral(
                   "SELECT c.pmt_no AS ref_no, d.memo_no, b.o_name, b.f_name, b.add1, b.add2,"
                   " b.city AS add3, b.pincode AS pincd, NULL::text AS tele"
                   " FROM tpx_card_return a, owner b, goods_permit c, tpx_postal_letter d"
                   " WHERE d.print_date = (SELECT max(print_date) FROM tpx_postal_letter"
                   " WHERE ref_no = c.pmt_no)"
                   " AND a.ref_no = c.pmt_no AND a.ref_no = d.ref_no AND c.pmt_no = d.ref_no"
                   " AND b.regn_no = c.p_reg_no AND %1 AND a.type = 'PMT'"
                   " EXCEPT"
                   " SELECT c.pmt_no, d.memo_no, b.o_name, b.f_name, b.add1, b.add2, b.city,"
                   " b.pincode, NULL::text"
                   " FROM tpx_postal_letter d, owner b, goods_permit c WHERE d.ref_no = c.pmt_no"
                   " AND c.p_reg_no = b.regn_no AND d.type = 'PMT' AND d.flag = 'R'")
            .arg(kReturnedOnce);
    // Thrown while the SQL text is still being built, so nothing has been sent to the server.
    // Returning an empty text instead would leave "FROM () c", which is not valid SQL.
    throw db::DbError(QStringLiteral("Unknown returned card type \"%1\".").arg(type));
}

} // namespace

QVector<Sticker> PostalReprintStickerGateway::returnedCards(const QString &type,
                                                            const QString &manualSchema)
{
    // A table name is looked up for DL alone, so RC and permit reprints work even when the manual
    // licence schema is unusable.
    const QString licences =
        type == kTypeDl ? app::licenceTable(manualSchema, QStringLiteral("ddlicense")) : QString();
    // Numbering by card and then memo number keeps the stickers of one card together. The outer
    // ORDER BY is needed as well, since a window function's own order does not fix the order in
    // which rows arrive.
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT c.*, row_number() OVER (ORDER BY c.ref_no, c.memo_no) AS rn"
                       " FROM (%1) c ORDER BY rn")
            .arg(returnedQuery(type, licences)));
    // The licence sticker alone carries f_name and a telephone line. Place and PIN share a line:
    // add3 "Town" and pincd "100001" give "Town-100001", and an empty pincd leaves the hyphen at
    // the end.
    if (type == kTypeDl)
        return PostalStickerCandidateGateway::readStickers(rs, [](const auto &t) {
            return QStringList{t("ref_no"), t("o_name"), t("f_name"), t("add1"), t("add2"),
                               t("add3") + QLatin1Char('-') + t("pincd"),
                               QStringLiteral("Phone: ") + t("tele")};
        });
    // Registration and permit stickers end with a line feed.
    return PostalStickerCandidateGateway::readStickers(rs, [](const auto &t) {
        return QStringList{t("ref_no"), t("o_name"), t("add1"), t("add2"),
                           t("add3") + QLatin1Char('-') + t("pincd"), QString()};
    });
}

// Collects the range's licence numbers once in a, then subtracts the logged ones from the
// candidates. The range is half open: 1 to 3 March binds 1 March 00:00 and 4 March 00:00, so a
// card activated late on 3 March counts, and equal dates cover one day. Asterisks in names become
// blanks in both halves, so they cause no difference. The CASE casts a memo number after its
// pattern has matched; a memo such as "A/12" becomes NULL and joins nothing instead of failing the
// query.
QVector<Sticker> PostalReprintStickerGateway::dlActivations(const QString &schema,
                                                            const QDate &from, const QDate &to)
{
    // The schema becomes part of the SQL text and cannot be bound like the two dates, so it is
    // checked before the first table name is built from it.
    app::requireLicenceSchema(schema);
    const auto table = [&schema](const char *name) {
        return app::licenceTable(schema, QString::fromLatin1(name));
    };
    // Pushed card data is a push with a date (the latest push has one then); the application
    // is the inward number's latest row. The log's memo number counts only when it is an
    // application of the licence; only the log rows of the range's licences can take a
    // candidate out.
    db::Recordset rs = m_cnn.query(
        QStringLiteral(
            "WITH a AS (SELECT DISTINCT dlnumber FROM %1 WHERE dlvaldate >= ? AND dlvaldate < ?)"
            " SELECT c.*, c.rcptno::text AS memo_no,"
            " row_number() OVER (ORDER BY c.ref_no, c.rcptno) AS rn"
            " FROM (SELECT DISTINCT a.dlnumber AS ref_no, i.inwardno AS rcptno,"
            " replace(l.dlname, '*', ' ') AS o_name, replace(l.dlswdof, '*', ' ') AS f_name,"
            " l.dlpadd1 AS add1, l.dlpadd2 AS add2, l.dlpadd3 AS add3, l.dlppincd AS pincd,"
            " l.dltele AS tele"
            " FROM a"
            " JOIN %2 l ON l.dlno = a.dlnumber"
            " JOIN %4 i ON i.inwardno = l.dlinwardno AND i.indt IS NOT NULL"
            "  AND NOT EXISTS (SELECT 1 FROM %4 j WHERE j.inwardno = i.inwardno"
            "  AND j.indt > i.indt)"
            " WHERE EXISTS (SELECT 1 FROM %3 f WHERE f.dlnumber = a.dlnumber"
            "  AND f.datepushed IS NOT NULL)"
            " AND EXISTS (SELECT 1 FROM %5 p WHERE p.scrutinyno = i.inscno AND p.fetrcd = 110)"
            " EXCEPT"
            " SELECT g.ref_no, w.inwardno, replace(g.o_name, '*', ' '),"
            " replace(l.dlswdof, '*', ' '), g.add1, g.add2, g.add3, l.dlppincd, l.dltele"
            " FROM tpx_postal_letter g"
            " JOIN a ON a.dlnumber = g.ref_no"
            " JOIN %4 w ON w.inwardno = CASE WHEN g.memo_no ~ '^\\s*[0-9]{1,8}\\s*$'"
            "  THEN btrim(g.memo_no)::numeric END AND w.inchassisno = g.ref_no"
            " JOIN %2 l ON l.dlno = g.ref_no"
            " WHERE g.type = 'DL') c"
            " ORDER BY rn")
            .arg(table("dl_ia_to_be"), table("ddlicense"), table("dl_info"), table("inward"),
                 table("payfees")),
        {from.startOfDay(), to.addDays(1).startOfDay()});
    // Here f_name is selected but not printed. It still belongs to the compared row, although both
    // halves read it from the licence table, as they do the PIN and the telephone; a differing
    // name or address line is what brings a logged application back.
    return PostalStickerCandidateGateway::readStickers(rs, [](const auto &t) {
        return QStringList{t("ref_no"), t("o_name"), t("add1"), t("add2"),
                           t("add3") + QLatin1Char('-') + t("pincd"),
                           QStringLiteral("Phone: ") + t("tele")};
    });
}

} // namespace qeb::postal
