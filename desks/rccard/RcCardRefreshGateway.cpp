// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcCardRefreshGateway.h"

#include "app/DayText.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QLocale>

namespace qeb::rccard {

namespace {

using W = RcRefreshBox::WhenEmpty;

// The form update() expects in the two date boxes, read with the C locale so the month is its
// English short name whatever the workstation's language: "05-Mar-2021" gives 5 March 2021. Other
// text gives an invalid QDate, not an error. lookup() fills these boxes through app::toDayText, so
// the two forms have to agree.
const char kDateFormat[] = "dd-MMM-yyyy";

// Copied straight from the vehicle record at every update.
const char *const kCopiedOnRefresh[] = {
    "add1", "add2", "city", "pincode", "owner_cd", "owner_sr", "regn_type", "vh_class", "maker",
    "no_cyl", "hp", "stand_cap", "fuel", "body_tp", "manu_mon", "dealer_cd", "hypo_cd", "tax_opt",
    "atax_opt", "pvt_com", "pan_no", "sale_amt", "laser_code", "deal_cd", "op_dt", "arto",
    "purchase_dt", "wheelbase", "floor_area", "height", "length", "width", "vch_catg"};

// The owner column behind a box, where it comes from the vehicle record.
const QHash<QString, QString> &ownerSource()
{
    // Keys must match the box names in boxes(). Five boxes are absent because no owner column
    // fills them: class, maker and fuel show descriptions joined from code tables, the financier
    // comes from hypth, and txtRemark is left to the caller.
    static const QHash<QString, QString> source = {
        {"txtRegNo", "regn_no"},     {"txtChesNo", "chasi_no"},   {"txtEngno", "eng_no"},
        {"txtModel", "maker_model"}, {"txtclour", "color"},       {"txtyrofmfc", "manu_yr"},
        {"txtName", "o_name"},       {"txtPadd1", "padd1"},       {"txtCity", "pcity"},
        {"txtDtofReg", "regn_dt"},   {"txtRegVlUpto", "fit_dt"},  {"txtCc", "cubic_cap"},
        {"txtSetCap", "seat_cap"},   {"txtLnDtWt", "ld_wt"},      {"txtUnLdtWt", "unld_wt"},
        {"txtAc", "ac_fitted"},      {"txtAudio", "audio_fitted"}, {"txtVedio", "video_fitted"},
        {"txtFathername", "f_name"}, {"txtPadd2", "padd2"},       {"txtPin", "ppincode"}};
    return source;
}

} // namespace

// The table that drives update(): each entry gives the box name, its label, the tpx_cardprint
// column it writes, what a blank box does to that column, whether the text is upper-cased, and
// whether it is parsed as a date. A null column, as for txtRemark, means the box is not stored. No
// column here may also stand in kCopiedOnRefresh, since PostgreSQL rejects an UPDATE that sets a
// column twice.
const QList<RcRefreshBox> &RcCardRefreshGateway::boxes()
{
    static const QList<RcRefreshBox> list = {
        {"txtRegNo", "Reg.No :", "regn_no", W::Unchanged, false, false},
        {"txtChesNo", "Chs No :", "chasi_no", W::Unchanged, false, false},
        {"txtEngno", "Eng.No :", "eng_no", W::Unchanged, false, false},
        {"txtVhClass", "Vh Clss :", "cl_desc", W::Unchanged, false, false},
        {"txtMaker", "Maker   :", "m_name", W::Unchanged, false, false},
        {"txtModel", "Model :", "maker_model", W::Cleared, true, false},
        {"txtFncr", "Hypo     :", "fncr_nm", W::Cleared, false, false},
        {"txtclour", "Colour   :", "color", W::Cleared, false, false},
        {"txtyrofmfc", "Mfc Yr   :", "manu_yr", W::Unchanged, false, false},
        {"txtName", "Name  :", "o_name", W::Unchanged, true, false},
        {"txtPadd1", "ADD   :", "padd1", W::Cleared, true, false},
        {"txtCity", "CITY   :", "pcity", W::Cleared, true, false},
        {"txtDtofReg", "Dt-Of-Reg            :", "regn_dt", W::Unchanged, false, true},
        {"txtRegVlUpto", "Reg Valid Upto    :", "fit_dt", W::Unchanged, false, true},
        {"txtCc", "Cubic Capacity    :", "cubic_cap", W::Unchanged, false, false},
        {"txtSetCap", "Seating Capacity :", "seat_cap", W::Cleared, false, false},
        {"txtLnDtWt", "Ldn Wt                :", "ld_wt", W::Cleared, false, false},
        {"txtUnLdtWt", "Un Ldn. Wt         :", "unld_wt", W::Cleared, false, false},
        {"txtAc", "A/C                     :", "ac_fitted", W::Cleared, false, false},
        {"txtAudio", "Audio :", "audio_fitted", W::Cleared, false, false},
        {"txtVedio", "Video :", "video_fitted", W::Cleared, false, false},
        {"txtFuel", "Fuel                     :", "fuel_nm", W::Unchanged, false, false},
        {"txtRemark", "Remark               :", nullptr, W::Unchanged, false, false},
        {"txtFathername", "S/D/W-O       :", "f_name", W::Unchanged, true, false},
        {"txtPadd2", ".............. :", "padd2", W::Cleared, true, false},
        {"txtPin", "PINCODE       :", "ppincode", W::Cleared, true, false}};
    return list;
}

RcCardRefreshGateway::RcCardRefreshGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

// Goes from the receipt to its account row, from there to the registration number, then to the
// vehicle and its descriptions. The values are reset first, so any result other than Found leaves
// them empty instead of showing the previous receipt's vehicle.
RcCardRefreshGateway::Lookup RcCardRefreshGateway::lookup(const QString &receipt,
                                                          RcRefreshValues *values)
{
    *values = RcRefreshValues();
    if (receipt.trimmed().isEmpty())
        return Lookup::Blank;
    // A receipt counts only when its account row has one of these purpose codes; with any other
    // code the result is NoReceipt, as for an unknown number.
    const db::Recordset account = m_cnn.query(
        QStringLiteral("SELECT a_reg_no FROM account WHERE btrim(recp_no) = ?"
                       " AND pur_cd IN (19, 20, 29, 39, 54, 51, 50, 55, 49) LIMIT 1"),
        {receipt.trimmed()});
    if (account.isEmpty())
        return Lookup::NoReceipt;
    const QString regn = account.text(QStringLiteral("a_reg_no")).trimmed();

    const db::Recordset owner = m_cnn.query(
        QStringLiteral("SELECT * FROM owner WHERE btrim(regn_no) = ? LIMIT 1"), {regn});
    if (owner.isEmpty())
        return Lookup::NoVehicle;
    // Each mapped box gets an entry, an empty one when the column has no text. Stored text goes in
    // untrimmed, which matters for txtRegNo: update() compares it with owner.regn_no exactly.
    for (auto it = ownerSource().cbegin(); it != ownerSource().cend(); ++it) {
        const QVariant value = owner.value(it.value());
        QString text;
        if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
            text = app::toDayText(value.toDate());
        else if (!app::valueText(value).isEmpty())
            text = value.typeId() == QMetaType::QString ? value.toString()
                                                       : app::valueText(value);
        values->boxes.insert(it.key(), text);
    }
    values->garage = owner.text(QStringLiteral("garage_add"));

    // These are inner joins, so a vehicle whose maker, class or fuel code has no match gets none
    // of the three descriptions. The boxes then stay without an entry, and update() keeps the
    // queue row's cl_desc, m_name and fuel_nm.
    const db::Recordset names = m_cnn.query(
        QStringLiteral("SELECT m_name, cl_desc, descp FROM fuel, owner, maker, vhclass_cd"
                       " WHERE regn_no = ? AND maker = m_code"
                       " AND owner.vh_class = vhclass_cd.class_cd AND fuel.code = owner.fuel"
                       " LIMIT 1"),
        {regn});
    if (!names.isEmpty()) {
        values->boxes.insert(QStringLiteral("txtMaker"), names.text("m_name").trimmed());
        values->boxes.insert(QStringLiteral("txtVhClass"), names.text("cl_desc").trimmed());
        values->boxes.insert(QStringLiteral("txtFuel"), names.text("descp").trimmed());
    }
    const db::Recordset hyp = m_cnn.query(
        QStringLiteral("SELECT b.fncr_nm, b.fn_ad1, b.fn_ad2, b.fn_ad3 FROM owner a, hypth b"
                       " WHERE a.regn_no = ? AND a.regn_no = b.h_reg_no AND a.hypo_cd = 'Y'"
                       " LIMIT 1"),
        {regn});
    // Without a hypo_cd of 'Y' and a named financier, both the box and the address lines stay
    // empty, which update() takes as no financier.
    if (!hyp.isEmpty() && !hyp.text("fncr_nm").trimmed().isEmpty()) {
        values->boxes.insert(QStringLiteral("txtFncr"), hyp.text("fncr_nm").trimmed());
        values->financierLines = {hyp.text("fn_ad1").trimmed(), hyp.text("fn_ad2").trimmed(),
                                  hyp.text("fn_ad3").trimmed()};
    }
    return Lookup::Found;
}

// Rewrites one queued card from the boxes as shown and from the current owner row. Returns false
// when no queue row carries the receipt, and throws when the vehicle is missing; both leave before
// the commit.
bool RcCardRefreshGateway::update(const QString &receipt, const RcRefreshValues &shown)
{
    db::Transaction tx(m_cnn);
    // The row lock keeps the ctid valid until the UPDATE below uses it, and the ctid limits the
    // change to this one row even if others share the receipt number.
    const db::Recordset queued = m_cnn.query(
        QStringLiteral("SELECT ctid::text AS row_id FROM tpx_cardprint WHERE btrim(rcpt_no) = ?"
                       " LIMIT 1 FOR UPDATE"),
        {receipt.trimmed()});
    if (queued.isEmpty())
        return false;
    const QString regn = shown.boxes.value(QStringLiteral("txtRegNo"));
    // Checked beforehand because the UPDATE joins owner: with no vehicle it would change no row,
    // yet the method would commit and return true.
    if (m_cnn.query(QStringLiteral("SELECT 1 FROM owner WHERE regn_no = ?"), {regn}).isEmpty())
        throw db::DbError(QStringLiteral("There is no vehicle record for ") + regn + '.');

    // Placeholders are positional, so each "?" added to sets needs its value appended to params in
    // the same order.
    QStringList sets;
    db::Params params;
    for (const char *column : kCopiedOnRefresh)
        sets << QStringLiteral("%1 = o.%1").arg(QLatin1String(column));
    for (const RcRefreshBox &box : boxes()) {
        // fncr_nm is set further down together with its address lines.
        if (!box.column || QLatin1String(box.column) == QLatin1String("fncr_nm"))
            continue;
        const QString text = shown.boxes.value(QString::fromLatin1(box.name));
        // A box missing from the map counts as blank too. Neither case adds a parameter: a blank
        // txtCity yields "pcity = NULL", while a blank txtName leaves o_name as queued.
        if (text.trimmed().isEmpty()) {
            if (box.whenEmpty == W::Cleared)
                sets << QStringLiteral("%1 = NULL").arg(QLatin1String(box.column));
            continue;
        }
        sets << QStringLiteral("%1 = ?").arg(QLatin1String(box.column));
        if (box.isDate)
            params << QLocale::c().toDate(text.trimmed(), QString::fromLatin1(kDateFormat));
        else
            params << (box.upperCase ? text.toUpper() : text);
    }
    const QString financier = shown.boxes.value(QStringLiteral("txtFncr"));
    // A blank financier box also drops the address lines, so no address stays behind without its
    // name.
    const bool hasFinancier = !financier.trimmed().isEmpty();
    sets << QStringLiteral("fncr_nm = ?, fn_ad1 = ?, fn_ad2 = ?, fn_ad3 = ?, garage_add = ?");
    params << (hasFinancier ? financier : QString())
           << (hasFinancier ? shown.financierLines.value(0) : QString())
           << (hasFinancier ? shown.financierLines.value(1) : QString())
           << (hasFinancier ? shown.financierLines.value(2) : QString()) << shown.garage.trimmed();
    // These two come last because their placeholders follow the SET list: first the owner
    // subquery, then the ctid.
    params << regn << queued.text(QStringLiteral("row_id"));
    m_cnn.exec(QStringLiteral("UPDATE tpx_cardprint SET %1 FROM (SELECT * FROM owner"
                              " WHERE regn_no = ? LIMIT 1) o WHERE tpx_cardprint.ctid = ?::tid")
                   .arg(sets.join(QStringLiteral(", "))),
               params);
    tx.commit();
    return true;
}

} // namespace qeb::rccard
