// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterHsrpGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

namespace qeb::counter {

// Decides whether a vehicle can be exempted and records the exemption. The check method reads
// without a lock and returns the export details, while exempt decides again under a lock before it
// writes. Both test in the same order: an order exists, it is not fitted, the vehicle is not yet
// exempted. The outcome of either can be passed to message for its text.
QString CounterHsrpGateway::message(Check check)
{
    switch (check) {
    case Check::NotExported:
        return QStringLiteral("No HSRP Data Exported.");
    case Check::AlreadyFitted:
        return QStringLiteral("HSRP Already Fitted.");
    case Check::AlreadyExempted:
        return QStringLiteral("HSRP Already Exempted.");
    case Check::Exportable:
        break;
    }
    return {};
}

CounterHsrpGateway::Export CounterHsrpGateway::check(const QString &regnKey)
{
    Export result;
    if (m_cnn.query(QStringLiteral("SELECT 1 FROM vt_owner_hsrp WHERE regn_no = ? LIMIT 1"),
                    {regnKey})
            .isEmpty())
        return result;
    // All four columns must be set in the same row for the vehicle to count as fitted.
    if (!m_cnn.query(QStringLiteral("SELECT 1 FROM vt_owner_hsrp WHERE regn_no = ?"
                                    " AND hsrp_no_front IS NOT NULL AND hsrp_no_back IS NOT NULL"
                                    " AND hsrp_fix_dt IS NOT NULL AND hsrp_op_dt IS NOT NULL"
                                    " LIMIT 1"),
                     {regnKey})
             .isEmpty()) {
        result.check = Check::AlreadyFitted;
        return result;
    }
    if (!m_cnn.query(QStringLiteral("SELECT 1 FROM hsrp_ex WHERE regn_no = ? LIMIT 1"), {regnKey})
             .isEmpty()) {
        result.check = Check::AlreadyExempted;
        return result;
    }
    // Awaited means that all four columns are still null. An order with a front number but no
    // fixing date is neither fitted nor awaited, so it finds no row here.
    const db::Recordset awaited = m_cnn.query(
        QStringLiteral("SELECT op_dt, deal_cd, flat_file FROM vt_owner_hsrp WHERE regn_no = ?"
                       " AND hsrp_no_front IS NULL AND hsrp_no_back IS NULL"
                       " AND hsrp_fix_dt IS NULL AND hsrp_op_dt IS NULL LIMIT 1"),
        {regnKey});
    // Reading the awaited order fails when there is none.
    result.exportDate = awaited.date(QStringLiteral("op_dt"));
    result.exportedBy = awaited.isNull(QStringLiteral("deal_cd"))
                            ? QStringLiteral("NA")
                            : awaited.text(QStringLiteral("deal_cd"));
    result.exportFile = awaited.text(QStringLiteral("flat_file"));
    result.check = Check::Exportable;
    return result;
}

// Every refusal returns before the first write. The insert and the update that follow share one
// transaction, so an exemption is not stored without its change to verify_dtls.
CounterHsrpGateway::Written CounterHsrpGateway::exempt(const Exemption &e)
{
    Written result;
    db::Transaction tx(m_cnn);
    // The officer's check may be minutes old: two officers exempting one vehicle wait for each
    // other here, and a fitting being recorded meanwhile waits for this transaction (or is
    // seen by it).
    db::lockKey(m_cnn, QStringLiteral("counter-hsrp:") + e.regnKey);
    // FOR SHARE keeps the rows read here from being updated or deleted until the transaction ends,
    // so the fitted answer still holds when the exemption is inserted.
    db::Recordset orders = m_cnn.query(
        QStringLiteral("SELECT hsrp_no_front IS NOT NULL AND hsrp_no_back IS NOT NULL"
                       " AND hsrp_fix_dt IS NOT NULL AND hsrp_op_dt IS NOT NULL AS fitted"
                       " FROM vt_owner_hsrp WHERE regn_no = ? FOR SHARE"),
        {e.regnKey});
    if (orders.isEmpty())
        result.check = Check::NotExported;
    // One fitted order among several is enough to refuse, and a later one does not reset it:
    // false, true, false ends as AlreadyFitted.
    for (orders.moveFirst(); !orders.eof(); orders.moveNext()) {
        if (orders.value(QStringLiteral("fitted")).toBool())
            result.check = Check::AlreadyFitted;
    }
    // Exportable is not assigned in this method, so going on depends on it being the initial value
    // of Written. The test also lets an earlier refusal stand, so a vehicle both fitted and
    // exempted is reported as fitted.
    if (result.check == Check::Exportable
        && !m_cnn.query(QStringLiteral("SELECT 1 FROM hsrp_ex WHERE regn_no = ? LIMIT 1"),
                        {e.regnKey})
                .isEmpty())
        result.check = Check::AlreadyExempted;
    if (result.check != Check::Exportable)
        return result;
    // An empty file name binds as NULL, which the table refuses.
    m_cnn.exec(QStringLiteral("INSERT INTO hsrp_ex (regn_no, dt_export, exp_file_no, exp_by,"
                              " remarks, deal_cd, op_dt)"
                              " VALUES (?, ?, ?, ?, ?, ?, date_trunc('day', localtimestamp))"),
               {e.regnKey, e.exportDate.isValid() ? QVariant(e.exportDate) : QVariant(),
                e.exportFile, e.exportedBy, e.remarks, e.user});
    // Only 'H' entries that name both a verifier and a time become 'Y'; one without verified_on
    // stays 'H'. Finding no such entry does not stop the exemption, which is committed all the
    // same.
    result.turned = m_cnn.exec(
        QStringLiteral("UPDATE verify_dtls SET verified_flag = 'Y' WHERE regn_no = ?"
                       " AND verified_flag = 'H' AND verified_by IS NOT NULL"
                       " AND verified_on IS NOT NULL"),
        {e.regnKey});
    tx.commit();
    return result;
}

} // namespace qeb::counter
