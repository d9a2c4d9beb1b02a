// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/RoadTaxClearGateway.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::taxreports {

namespace {

// Gives day and month two digits each, so 5 March starts with 05/03; an invalid date becomes an
// empty string rather than a broken text.
QString slashDate(const db::Recordset &row, const QString &column)
{
    const QDate day = row.date(column);
    return day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// Both days are included. A number appears once however many of its clearances match, and a
// clearance whose remark is null or NIL does not count.
QStringList RoadTaxClearGateway::numbersWithRemark(const QDate &from, const QDate &to)
{
    // The upper bound is the day after `to`, exclusive, so an entry at 17:30 on the last day still
    // falls inside.
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT DISTINCT regn_no FROM tax_clear WHERE op_dt >= ? AND op_dt < ?"
                       " AND remark IS NOT NULL AND remark <> 'NIL' ORDER BY regn_no"),
        {from, to.addDays(1)});
    QStringList numbers;
    for (const db::Recordset::Row &row : rows.rows())
        numbers << row.value(0).toString();
    return numbers;
}

// Returns nullopt only when no clearance joins to a user in the range. Remarks are not tested
// here, so a NIL clearance can be returned too.
std::optional<TaxClearTexts> RoadTaxClearGateway::search(const QString &regnNo, const QDate &from,
                                                         const QDate &to)
{
    // The order must match the three placeholders, in both the clearance query and the count.
    const db::Params range{regnNo, from, to.addDays(1)};
    // Takes the earliest clearance by op_dt, then clear_fr. The left join keeps a clearance that
    // has no payment row.
    const db::Recordset clearance = m_cnn.query(
        QStringLiteral("SELECT a.clear_fr, a.clear_to, b.comments, a.remark, a.iss_auth,"
                       " p.cash_amt FROM tax_clear a JOIN users b ON a.deal_cd = b.user_id"
                       " LEFT JOIN rd_taxpaid p ON p.recp_no = a.tcr_no"
                       " WHERE a.regn_no = ? AND a.op_dt >= ? AND a.op_dt < ?"
                       " ORDER BY a.op_dt, a.clear_fr LIMIT 1"),
        range);
    if (clearance.isEmpty())
        return std::nullopt;
    TaxClearTexts texts;
    texts.regnNo = regnNo;
    texts.clearFrom = slashDate(clearance, QStringLiteral("clear_fr"));
    texts.clearTo = slashDate(clearance, QStringLiteral("clear_to"));
    texts.dealer = clearance.text(QStringLiteral("comments"));
    texts.remark = clearance.text(QStringLiteral("remark"));
    texts.issuedBy = clearance.text(QStringLiteral("iss_auth"));
    texts.amount = app::valueText(clearance.value(QStringLiteral("cash_amt")));
    // Counts without rd_taxpaid, so several payment rows for one receipt cannot raise the number:
    // two clearances give 2.
    texts.entries = m_cnn
                        .query(QStringLiteral("SELECT count(*) FROM tax_clear a"
                                              " JOIN users b ON a.deal_cd = b.user_id"
                                              " WHERE a.regn_no = ? AND a.op_dt >= ?"
                                              " AND a.op_dt < ?"),
                               range)
                        .value(0)
                        .toInt();
    const db::Recordset owner = m_cnn.query(
        QStringLiteral("SELECT a.o_name, b.cl_desc FROM owner a"
                       " JOIN vhclass_cd b ON a.vh_class = b.class_cd WHERE a.regn_no = ?"),
        {regnNo});
    // An owner whose class code has no match in vhclass_cd yields no row either, leaving both name
    // and class unset while the clearance is still returned.
    if (!owner.isEmpty()) {
        texts.ownerName = owner.text(QStringLiteral("o_name"));
        texts.vehicleClass = owner.text(QStringLiteral("cl_desc"));
    }
    return texts;
}

} // namespace qeb::taxreports
