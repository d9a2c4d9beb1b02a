// SPDX-License-Identifier: LicenseRef-QEB
// The satellite tables of a vehicle record: insurance, ex-army, import, temporary registration,
// other state, axles, retro-fitting, trailers, side trailer, commercial particulars,
// hypothecation and replacement, written in that order inside the record entry's transaction.
#include "vehiclerecord/RegistrationSatelliteGateway.h"

#include "vehiclerecord/common/RegistrationSql.h"
#include "platform/db/Connection.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

// Parts the fields inside one trailer or hypothecation item; the other groups arrive as lists with
// one element per field.
const QString kItemSeparator = QStringLiteral("><");

// Only the empty string counts as blank. A text of spaces passes as filled and so leads to a row
// being written.
bool filled(const QString &text)
{
    return !text.isEmpty();
}

/// The number a weight element begins with: digits and one point, blanks between them
/// skipped; 0 when it begins with none ("12a" is 12, "1 200" is 1200).
double weight(const QString &text)
{
    // Collects the sign, digits and point that survive the scan, then is converted in one go: "-1
    // 200.5 kg" collects "-1200.5" and stops at "k".
    QString digits;
    bool point = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        // A sign counts only before the first digit or point. Later it falls through to the break,
        // so "12-5" gives 12.
        if (digits.isEmpty() && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            digits += c;
            continue;
        }
        // isDigit() also accepts the digits of other scripts; the bound of 128 keeps only 0 to 9,
        // which the conversion below can read.
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
        } else if (c == QLatin1Char('.') && !point) {
            // Remembering the point makes a second one end the number: "1.2.3" gives 1.2.
            point = true;
            digits += c;
        } else {
            break;
        }
    }
    bool ok = false;
    // A text with no digits leaves "", "-" or "." here, which does not convert and so becomes 0
    // instead of failing the record.
    const double value = digits.toDouble(&ok);
    return ok ? value : 0.0;
}

/// The fields of one collection item; an item with fewer than @p count fields fails the record.
QStringList fields(const QString &item, int count, const char *group)
{
    // Empty parts are kept, so a blank field still holds its position: "a><><c" is three fields
    // with the middle one empty. An empty item is one empty field, not none. Fields beyond the
    // count are returned too, and the callers ignore them.
    const QStringList parts = item.split(kItemSeparator);
    if (parts.size() < count)
        throw std::out_of_range(QStringLiteral("A %1 item has %2 fields instead of %3.")
                                    .arg(QLatin1String(group))
                                    .arg(parts.size())
                                    .arg(count)
                                    .toStdString());
    return parts;
}

} // namespace

RegistrationSatelliteGateway::RegistrationSatelliteGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

// Most groups follow one pattern: the group's marker in sat.found deletes the vehicle's stored
// rows, then a new row goes in when the group's deciding elements are filled. A marker with blank
// elements therefore removes the row, and blank elements without the marker leave the stored row
// alone. No transaction is opened here and no exception is caught, so a failure part way through
// leaves it to the caller's transaction to undo the rows already written.
void RegistrationSatelliteGateway::updateOwnerSatellites(const OwnerSatellites &sat)
{
    const QString &regnNo = sat.regnNo;
    const QString &dealCd = sat.dealCd;
    // Converted once, so the rows that carry an operation date all get the same value.
    const QVariant opDt = dayValue(sat.opDt);
    // The bars belong to the marker being looked for; a new marker has to be spelled with them on
    // both sides.
    const auto marked = [&sat](const char *marker) { return sat.found.contains(QLatin1String(marker)); };
    // An exact, case-sensitive match. It makes a longer other-state group compulsory and opens the
    // three extra inserts further down.
    const bool backlog = sat.fromForm == QLatin1String("Owner Backlog");

    // The elements every record reads, so a short group fails before anything is written.
    const QString ins0 = element(sat.insData, 0, "insurance");
    const QString army0 = element(sat.exArmyData, 0, "ex-army");
    const QString army1 = element(sat.exArmyData, 1, "ex-army");
    const QString imp0 = element(sat.impVehData, 0, "import");
    const QString imp1 = element(sat.impVehData, 1, "import");
    // Element 1, the first address line, is what decides on the temporary registration row, so it
    // is read here in place of element 0.
    const QString tmp1 = element(sat.tmpRgnData, 1, "temporary registration");
    const QString oth2 = element(sat.otherStateData, 2, "other state");
    const QString oth3 = element(sat.otherStateData, 3, "other state");
    QStringList tyres, weights;
    // Positions 0 to 3 match the axle columns in the order faxle, raxle, oaxle, taxle, for tyres
    // and weights alike.
    for (int k = 0; k < 4; ++k) {
        tyres << element(sat.axleTyre, k, "axle tyre");
        weights << element(sat.axleWt, k, "axle weight");
    }
    const QString retro0 = element(sat.retrofittingDtl, 0, "retro-fitting");
    const QString com0 = element(sat.comVehOtherData, 0, "commercial vehicle");
    const QString rpl0 = element(sat.rplData, 0, "replacement");
    // Only these two classes need a sixth element in the commercial group; for others the link
    // stays empty and a shorter group is accepted.
    const bool sideTrailerClass = sat.vhClass == 104 || sat.vhClass == 119;
    const QString sideLink = sideTrailerClass ? element(sat.comVehOtherData, 5, "commercial vehicle") : QString();
    // The values are dropped: the calls are made only so that a backlog record with too short a
    // group fails before the first delete.
    if (backlog) {
        element(sat.otherStateData, 9, "other state");
        element(sat.otherStateData, 12, "other state");
        element(sat.otherStateData, 15, "other state");
    }

    // Insurance.
    if (marked("|blnFoundIns|"))
        m_cnn.exec(QStringLiteral("DELETE FROM vehins WHERE regn_no = ?"), {regnNo});
    // The insurance company code alone decides. Elements 1 to 4 are read only when it is filled,
    // so a group of a single blank element is enough for a vehicle without insurance.
    if (filled(ins0)) {
        const QStringList &d = sat.insData;
        m_cnn.exec(QStringLiteral("INSERT INTO vehins (regn_no, co_cd, ins_ty, ins_fr, ins_to, cn_no)"
                                  " VALUES (?, ?, ?, ?, ?, ?)"),
                   {regnNo, ins0, numberElement(element(d, 1, "insurance"), "The insurance type"),
                    dayOrNull(element(d, 2, "insurance")), dayOrNull(element(d, 3, "insurance")),
                    element(d, 4, "insurance")});
    }

    // Ex-army origin.
    if (marked("|blnFoundExArmy|"))
        m_cnn.exec(QStringLiteral("DELETE FROM ex_army_veh WHERE regn_no = ?"), {regnNo});
    // Both the voucher number and its date are needed; with one of them blank no row is written,
    // even if a place was given.
    if (filled(army0) && filled(army1))
        m_cnn.exec(QStringLiteral("INSERT INTO ex_army_veh (regn_no, voucher_no, vouch_dt, place) VALUES (?, ?, ?, ?)"),
                   {regnNo, army0, dayOrNull(army1), element(sat.exArmyData, 2, "ex-army")});

    // Import.
    if (marked("|blnFoundImp|"))
        m_cnn.exec(QStringLiteral("DELETE FROM import_veh WHERE regn_no = ?"), {regnNo});
    // The country code and the dealer must both be filled. The code and the year of manufacture go
    // through numberElement, while the foreign number stays text.
    if (filled(imp0) && filled(imp1)) {
        const QStringList &d = sat.impVehData;
        m_cnn.exec(QStringLiteral("INSERT INTO import_veh (regn_no, contry_code, dealer, place, foreign_regno,"
                                  " manu_year) VALUES (?, ?, ?, ?, ?, ?)"),
                   {regnNo, numberElement(imp0, "The country code"), imp1, element(d, 2, "import"),
                    element(d, 3, "import"), numberElement(element(d, 4, "import"), "The year of manufacture")});
    }

    // Temporary registration.
    if (marked("|blnFoundTmpReg|"))
        m_cnn.exec(QStringLiteral("DELETE FROM tmp_regn_dtl WHERE regn_no = ?"), {regnNo});
    // The deciding element is the first address line, so an authority or a temporary number given
    // without it writes nothing.
    if (filled(tmp1)) {
        const QStringList &d = sat.tmpRgnData;
        // The group holds the temporary number at 5 and its date at 6, while the column list names
        // the date first. That is why e(6) comes before e(5) in the values.
        const auto e = [&d](int k) { return element(d, k, "temporary registration"); };
        m_cnn.exec(QStringLiteral("INSERT INTO tmp_regn_dtl (regn_no, regn_auth, add1, add2, add3, stcode, tmp_regn_dt,"
                                  " tmp_regn_no, dealer, dadd1, dadd2, dadd3, tmp_regn_valid)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {regnNo, e(0), tmp1, e(2), e(3), e(4), dayOrNull(e(6)), e(5), e(7), e(8), e(9), e(10),
                    dayOrNull(e(11))});
    }

    // Registration in another state; a backlog record also carries its certificate,
    // clearance and surrender.
    if (marked("|blnFoundOthST|"))
        m_cnn.exec(QStringLiteral("DELETE FROM other_stat_veh WHERE new_regn_no = ?"), {regnNo});
    const QStringList &oth = sat.otherStateData;
    const auto o = [&oth](int k) { return element(oth, k, "other state"); };
    // The old authority and the old state decide. The group starts with the old number and then
    // the entry date, the reverse of the column order, so o(1) is bound before o(0).
    if (filled(oth2) && filled(oth3))
        m_cnn.exec(QStringLiteral("INSERT INTO other_stat_veh (new_regn_no, entry_dt, old_regn_no, old_rgst_auth,"
                                  " old_state, ncrb_ref, confirm_ref, deal_cd, op_dt, noc_no, noc_dt)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {regnNo, dayOrNull(o(1)), o(0), oth2, oth3, o(6), o(7), dealCd, opDt, o(4), dayOrNull(o(5))});
    // Elements 8 to 15 are used only here. Each of the three rows depends on its own date, not on
    // the other two or on the other-state row above.
    if (backlog) {
        // The date at 9 decides, not the number at 8, which may be blank.
        if (filled(o(9)))
            m_cnn.exec(QStringLiteral("INSERT INTO noc (regn_no, noc_no, noc_dat, rto_to, stat_to, deal_cd)"
                                      " VALUES (?, ?, ?, ?, ?, ?)"),
                       {regnNo, o(8), dayOrNull(o(9)), o(10), o(11), dealCd});
        // The cleared period runs from the vehicle's registration date to element 12, so only its
        // end comes from the group.
        if (filled(o(12)))
            m_cnn.exec(QStringLiteral("INSERT INTO tax_clear (regn_no, clear_fr, clear_to, tcr_no, iss_dt, tax_opt,"
                                      " op_dt, deal_cd, pur_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 58)"),
                       {regnNo, dayValue(sat.regnDt), dayOrNull(o(12)), o(13), dayOrNull(o(14)), sat.taxOpt, opDt,
                        dealCd});
        // The surrender date is the only element used; the rc column is the constant '1'.
        if (filled(o(15)))
            m_cnn.exec(QStringLiteral("INSERT INTO rc_surr (regn_no, surr_dt, rc, deal_cd, op_dt) VALUES (?, ?, '1', ?, ?)"),
                       {regnNo, dayOrNull(o(15)), dealCd, opDt});
    }

    // Axles.
    if (marked("|blnFoundAxle|"))
        m_cnn.exec(QStringLiteral("DELETE FROM axle WHERE regn_no = ?"), {regnNo});
    // The test looks at the text, not at its numeric value: a single weight of "0" is filled and
    // writes a row, while eight blank elements write none.
    bool anyAxle = false;
    for (int k = 0; k < 4; ++k)
        anyAxle = anyAxle || filled(tyres.at(k)) || filled(weights.at(k));
    // Tyres are stored as given, and blank ones as empty text. Weights pass through weight(), so a
    // blank weight beside a filled one is stored as 0.
    if (anyAxle)
        m_cnn.exec(QStringLiteral("INSERT INTO axle (regn_no, atyre_faxle, atyre_raxle, atyre_oaxle, atyre_taxle,"
                                  " weight_faxle, weight_raxle, weight_oaxle, weight_taxle)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {regnNo, tyres.at(0), tyres.at(1), tyres.at(2), tyres.at(3), weight(weights.at(0)),
                    weight(weights.at(1)), weight(weights.at(2)), weight(weights.at(3))});

    // Retro-fitted kit: always replaced.
    m_cnn.exec(QStringLiteral("DELETE FROM retrofitting_dtl WHERE regn_no = ?"), {regnNo});
    // The delete above needs no marker, so a blank kit serial number means the vehicle ends up
    // with no kit row.
    if (filled(retro0)) {
        const QStringList &d = sat.retrofittingDtl;
        const auto e = [&d](int k) { return element(d, k, "retro-fitting"); };
        m_cnn.exec(QStringLiteral("INSERT INTO retrofitting_dtl (regn_no, kit_srno, kit_type, kit_manuf, workshop,"
                                  " lic_no, cyl_srno, install_dt, pucc_norms, approval_no, approval_dt, deal_cd, op_dt)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {regnNo, retro0, e(1), e(2), e(3), e(4), e(5), dayOrNull(e(6)), e(7), e(8), dayOrNull(e(9)),
                    dealCd, opDt});
    }

    // Trailers.
    if (marked("|blnFoundTrlr|"))
        m_cnn.exec(QStringLiteral("DELETE FROM trailer WHERE regn_no = ?"), {regnNo});
    // Each item becomes a row without a test for blanks, so a list without items, together with
    // the marker, clears the vehicle's trailers.
    for (const QString &item : sat.trailers) {
        // Twelve fields: two weights, body type, chassis number, four tyres and four axle weights.
        // A short item throws after earlier items were inserted, as its length is not checked in
        // advance. The first two weights are stored as given; only fields 8 to 11 go through
        // weight().
        const QStringList f = fields(item, 12, "trailer");
        m_cnn.exec(QStringLiteral("INSERT INTO trailer (regn_no, ul_wt, ld_wt, bd_type, chasi_no, atyre_faxle,"
                                  " atyre_raxle, atyre_oaxle, atyre_taxle, weight_faxle, weight_raxle, weight_oaxle,"
                                  " weight_taxle) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {regnNo, f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), f.at(5), f.at(6), f.at(7),
                    weight(f.at(8)), weight(f.at(9)), weight(f.at(10)), weight(f.at(11))});
    }

    // Side trailer of a motor cycle class.
    if (sideTrailerClass && filled(sideLink)) {
        // No marker governs this table, so the update's row count tells whether the vehicle
        // already has a link. Updating first keeps a repeated save from adding a second row; a
        // blank link leaves the stored one unchanged.
        const int updated = m_cnn.exec(
            QStringLiteral("UPDATE side_trailer SET link_regn_no = ?, deal_cd = ?, op_date = ? WHERE regn_no = ?"),
            {sideLink, dealCd, opDt, regnNo});
        if (updated == 0)
            m_cnn.exec(QStringLiteral("INSERT INTO side_trailer (regn_no, link_regn_no, deal_cd, op_date)"
                                      " VALUES (?, ?, ?, ?)"),
                       {regnNo, sideLink, dealCd, opDt});
    }

    // Commercial-vehicle particulars.
    if (marked("|blnFoundOthDtl|"))
        m_cnn.exec(QStringLiteral("DELETE FROM comveh WHERE regn_no = ?"), {regnNo});
    // The owner category decides. This row takes elements 0 to 4; element 5 of the same group is
    // the side trailer link handled above.
    if (filled(com0)) {
        const QStringList &d = sat.comVehOtherData;
        const auto e = [&d](int k) { return element(d, k, "commercial vehicle"); };
        m_cnn.exec(QStringLiteral("INSERT INTO comveh (regn_no, owner_ctg, income, tele_no, qualf, axle, trail)"
                                  " VALUES (?, ?, ?, ?, ?, ?, NULL)"),
                   {regnNo, com0, numberElement(e(1), "The income"), e(2), numberElement(e(3), "The qualification"), e(4)});
    }

    // Hypothecation, only for a record that declares one.
    if (marked("|blnFoundHp|"))
        m_cnn.exec(QStringLiteral("DELETE FROM hypth WHERE h_reg_no = ?"), {regnNo});
    // The delete above does not depend on this flag: a marked record that no longer declares a
    // hypothecation loses its rows and gets none back. Items sent without "Y" are ignored, not
    // even checked for length.
    if (sat.hypoCd == QLatin1String("Y")) {
        for (const QString &item : sat.hypothecations) {
            // Seven fields: type, financier's name, three address lines, start date and receipt
            // number. A blank item splits into one field and so fails the record.
            const QStringList f = fields(item, 7, "hypothecation");
            m_cnn.exec(QStringLiteral("INSERT INTO hypth (h_reg_no, hp_type, fncr_nm, fn_ad1, fn_ad2, fn_ad3, h_frdt,"
                                      " deal_cd, op_dt, rcpt_no) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {regnNo, f.at(0), f.at(1), f.at(2), f.at(3), f.at(4), dayOrNull(f.at(5)), dealCd, opDt,
                        f.at(6)});
        }
    }

    // The vehicle this one replaces.
    if (marked("|blnFoundRpl|"))
        m_cnn.exec(QStringLiteral("DELETE FROM veh_conversion WHERE new_regn_no = ?"), {regnNo});
    // The replaced vehicle's number decides. Here regnNo is the new number, so the row links the
    // two; the old vehicle's own record is not touched.
    if (filled(rpl0)) {
        const QStringList &d = sat.rplData;
        const auto e = [&d](int k) { return element(d, k, "replacement"); };
        m_cnn.exec(QStringLiteral("INSERT INTO veh_conversion (new_regn_no, old_regn_no, conv_dt, perm_ref_no, perm_dt,"
                                  " perm_by, deal_cd, op_dt) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {regnNo, rpl0, dayOrNull(e(1)), e(2), dayOrNull(e(3)), e(4), dealCd, opDt});
    }
}

} // namespace qeb::vehiclerecord
