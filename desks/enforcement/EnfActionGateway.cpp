// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfActionGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::enforcement {

// Reads the pick lists for an enforcement action and stores the action unless it is a duplicate.
// The three list methods go through column(), which takes the first column, skips nulls and trims
// on request. add() locks, checks and inserts within one transaction.
QStringList EnfActionGateway::column(const QString &sql, bool trimmed)
{
    QStringList values;
    const db::Recordset rs = m_cnn.query(sql);
    for (const auto &row : rs.rows()) {
        if (row.at(0).isNull())
            continue;
        const QString value = row.at(0).toString();
        values << (trimmed ? value.trimmed() : value);
    }
    return values;
}

QStringList EnfActionGateway::actionTypes()
{
    return column(QStringLiteral("SELECT DISTINCT a_desc FROM action"), true);
}

QStringList EnfActionGateway::jobTypes()
{
    // Ordering by ctid gives the rows' physical order in the table, which can change when rows are
    // updated.
    return column(QStringLiteral("SELECT enf_job_name FROM tpx_enf_trans ORDER BY ctid"), true);
}

QStringList EnfActionGateway::inspectorNames()
{
    return column(QStringLiteral("SELECT mvi_name FROM tpx_mvimaster ORDER BY ctid"), false);
}

// Receipt numbers are compared trimmed, so " 12 " and "12" with the same registration number count
// as one action.
bool EnfActionGateway::add(const Action &a, const QString &user)
{
    // The table lock taken next is held until this transaction ends. Its mode shuts out other
    // writers but not plain reads.
    db::Transaction tx(m_cnn);
    // Two workstations saving one action at once: the second sees the first's row.
    m_cnn.exec(QStringLiteral("LOCK TABLE tpx_enf_master IN SHARE ROW EXCLUSIVE MODE"));
    // An empty text is stored (and bound) as NULL: both sides read as ''.
    const bool duplicate =
        !m_cnn
             .query(QStringLiteral("SELECT 1 FROM tpx_enf_master"
                                   " WHERE coalesce(btrim(enf_rcpt_no), '') = coalesce(?, '')"
                                   " AND coalesce(enf_regn_no, '') = coalesce(?, '') LIMIT 1"),
                    {a.receiptNo.trimmed(), a.regnNo})
             .isEmpty();
    if (duplicate)
        return false;
    // The date is cut to the day: an action saved at 15:40 is stored with 00:00 of that day.
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_enf_master (enf_rcpt_no, enf_regn_no, enf_mvi_nm,"
                              " enf_remk, enf_action_type, enf_job_type, enf_uid, enf_op_dt)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, date_trunc('day', localtimestamp))"),
               {a.receiptNo.trimmed(), a.regnNo, a.inspector.trimmed(), a.remarks.trimmed(),
                a.actionTypes, a.jobTypes, user});
    tx.commit();
    return true;
}

} // namespace qeb::enforcement
