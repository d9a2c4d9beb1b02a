// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryBacklogGateway.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::enquiry {

// Reads the backlog records, purpose 999, from verify_dtls (approvals), temp_aprove (entries) and
// verify_ca (checks), and turns them into text rows. record() gathers all three for one number,
// while approved() and entered() each list one table over a range of days whose last day is
// included whole. The methods share nothing but the connection, so they can be called in any
// order.
EnquiryBacklogGateway::Record EnquiryBacklogGateway::record(const QString &regnNo)
{
    Record r;
    // The left join keeps an approval that has no entry, with nulls in columns 3 to 5; an approval
    // with two entries comes back twice.
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT a.regn_no, a.verified_by, a.verified_on, b.recp_no, b.deal_cd,"
                       " b.op_dt FROM verify_dtls a LEFT JOIN temp_aprove b"
                       " ON a.regn_no = b.recp_no"
                       " WHERE a.pur_cd = 999 AND a.regn_no = ?"
                       " ORDER BY a.verified_on, b.op_dt"),
        {regnNo});
    // Without an approval row the checks aren't read either, so all three lists stay empty.
    if (rows.isEmpty())
        return r;
    // Column 3 is the joined recp_no, which is null exactly when the join found no entry.
    r.firstEntered = !rows.rows().first().at(3).isNull();
    const auto text = [](const QVariant &value) {
        return app::storedText(value, app::TimeOfDay::ShownWhenSet);
    };
    for (const db::Recordset::Row &row : rows.rows()) {
        QStringList cells{text(row.at(0)), QString(), QString()};
        // The entry's user and date, each replaced by the approval's where it has one.
        for (int cell = 1; cell <= 2; ++cell) {
            // Cell 1 pairs verified_by (1) with deal_cd (4), cell 2 pairs verified_on (2) with
            // op_dt (5). Each falls back by itself, so a row can show the approver beside the
            // entry's date.
            const QVariant &approval = row.at(cell);
            const QVariant &entry = row.at(cell + 3);
            cells[cell] = text(approval.isNull() ? entry : approval);
        }
        r.rows.push_back(cells);
    }
    const db::Recordset checks = m_cnn.query(
        QStringLiteral("SELECT regn_no, tech_verify_by, tech_verify_dt, tech_verify_status,"
                       " nt_verify_by, nt_verify_dt, nt_verify_status FROM verify_ca"
                       " WHERE regn_no = ? ORDER BY tech_verify_dt, nt_verify_dt"),
        {regnNo});
    // One verify_ca row holds both checks: columns 0 to 3 are the technical one, and 0 with 4 to 6
    // the other. Both lists therefore have the same length and order.
    for (const QStringList &check : textRows(checks)) {
        r.technical.push_back(check.mid(0, 4));
        r.nonTechnical.push_back(QStringList{check.at(0)} + check.mid(4, 3));
    }
    return r;
}

TextRows EnquiryBacklogGateway::approved(const QDate &from, const QDate &to)
{
    return textRows(m_cnn.query(
        QStringLiteral("SELECT regn_no, verified_by, verified_on FROM verify_dtls"
                       " WHERE pur_cd = 999 AND verified_on >= ? AND verified_on < ?"
                       " AND verified_flag = 'Y' ORDER BY verified_on, regn_no"),
        {from, to.addDays(1)}));
}

TextRows EnquiryBacklogGateway::entered(const QDate &from, const QDate &to)
{
    return textRows(m_cnn.query(
        QStringLiteral("SELECT recp_no, deal_cd, op_dt FROM temp_aprove"
                       " WHERE pur_cd = 999 AND op_dt >= ? AND op_dt < ?"
                       " ORDER BY op_dt, recp_no"),
        {from, to.addDays(1)}));
}

QStringList EnquiryBacklogGateway::technicalCheckers(const QString &regnNo)
{
    QStringList users;
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT tech_verify_by FROM verify_ca WHERE regn_no = ?"
                       " ORDER BY tech_verify_dt"),
        {regnNo});
    // A user who made several checks is listed once for each of them.
    for (const db::Recordset::Row &row : rs.rows())
        users << app::storedText(row.at(0));
    return users;
}

} // namespace qeb::enquiry
