// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfOwnerGateway.h"

#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connection.h"

namespace qeb::enforcement {

namespace {

/// A value as the pop-up shows it: numbers plain, texts as stored.
QString shown(const QVariant &value)
{
    // Null is caught before the type is looked at, because a null number would convert to 0 and
    // read like a stored zero.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return plainNumber(value.toDouble());
    default:
        return value.toString();
    }
}

QString slashDateOf(const QVariant &value)
{
    return value.isNull() ? QString() : slashDate(value.toDate());
}

} // namespace

// Runs three queries, of which only the owner row decides whether there is a result. The clearance
// and the black list add to it, so a vehicle with neither still gets its details.
std::optional<OwnerDetails> EnfOwnerGateway::details(const QString &regnKey)
{
    const db::Recordset owner =
        m_cnn.query(QStringLiteral("SELECT * FROM owner WHERE regn_no = ?"), {regnKey});
    if (owner.isEmpty())
        return std::nullopt;

    OwnerDetails d;
    // Each pair names a label and the owner column that fills it. As the query selects all
    // columns, showing one more of them takes just another pair.
    const std::pair<const char *, const char *> texts[] = {
        {"lblRG", "regn_no"},       {"lblOName", "o_name"},      {"lblFName", "f_name"},
        {"lblAdd1", "padd1"},       {"lblAdd2", "padd2"},        {"lblCity", "pcity"},
        {"lblPin", "ppincode"},     {"lblChasi", "chasi_no"},    {"lblEng", "eng_no"},
        {"lblCubic", "cubic_cap"},  {"lblSeatCap", "seat_cap"},  {"lblUnld", "unld_wt"},
        {"lblLd", "ld_wt"},         {"lblRcpt", "rcpt_no"},      {"lblHP", "hp"},
        {"lblACfit", "ac_fitted"},  {"lblAudFit", "audio_fitted"},
        {"lblVidFit", "video_fitted"}};
    for (const auto &[label, column] : texts)
        d.fields.insert(QLatin1String(label), shown(owner.value(QLatin1String(column))));
    d.fields.insert(QStringLiteral("mskRegnDt"), app::valueText(owner.value(QStringLiteral("regn_dt"))));
    d.fields.insert(QStringLiteral("mskFitDt"), slashDateOf(owner.value(QStringLiteral("fit_dt"))));

    // The latest clearance by its issue, and the class through it.
    const db::Recordset clearance = m_cnn.query(
        QStringLiteral("SELECT a.clear_fr, a.clear_to, b.cl_desc FROM tax_clear a"
                       " JOIN owner c ON c.regn_no = a.regn_no"
                       " JOIN vhclass_cd b ON c.vh_class = b.class_cd WHERE c.regn_no = ?"
                       " ORDER BY a.iss_dt DESC NULLS LAST, a.clear_to DESC NULLS LAST LIMIT 1"),
        {regnKey});
    // PostgreSQL sorts nulls first in descending order, so without NULLS LAST a clearance with no
    // issue date would pass for the latest. When no row comes back, these three labels are absent
    // from fields rather than empty. The class arrives through the same joins, so a vehicle
    // without a clearance shows none, even if its owner row has a class code.
    if (!clearance.isEmpty()) {
        d.fields.insert(QStringLiteral("lblVhClass"), clearance.text(QStringLiteral("cl_desc")));
        d.fields.insert(QStringLiteral("mskClrFr"),
                        slashDateOf(clearance.value(QStringLiteral("clear_fr"))));
        d.fields.insert(QStringLiteral("mskClrTo"),
                        slashDateOf(clearance.value(QStringLiteral("clear_to"))));
    }

    // Only one complaint is fetched, the first by physical row order; further ones for the vehicle
    // are not shown.
    const db::Recordset blackList = m_cnn.query(
        QStringLiteral("SELECT a.complain, a.action_taken FROM veh_black_list a"
                       " JOIN owner b ON a.regn_no = b.regn_no WHERE b.regn_no = ?"
                       " ORDER BY a.ctid LIMIT 1"),
        {regnKey});
    if (!blackList.isEmpty()) {
        // The row itself makes the vehicle black-listed, whatever its complaint text holds.
        d.blackListed = true;
        d.complaint = blackList.text(QStringLiteral("complain"));
        // Only a NULL action brings the notice; a stored empty text is passed on as it is.
        d.actionTaken = blackList.isNull(QStringLiteral("action_taken"))
                            ? QStringLiteral("NO ACTION TAKEN..YET.")
                            : blackList.text(QStringLiteral("action_taken"));
    }
    return d;
}

} // namespace qeb::enforcement
