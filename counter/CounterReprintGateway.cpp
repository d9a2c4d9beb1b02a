// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterReprintGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::counter {

// Looks up the receipt of a vehicle's latest print and releases a receipt for reprinting.
// Releasing moves its rc_print rows into tpx_rc_reprint within one transaction, so a row is either
// still a print or a logged release. Both methods trim their input before comparing.
QString CounterReprintGateway::lastPrintReceipt(const QString &regnNo)
{
    const QString regn = regnNo.trimmed();
    // Several rows may share the latest prn_date; LIMIT 1 then takes one of them.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT recp_no FROM rc_print WHERE regn_no = ? AND prn_date ="
                       " (SELECT max(prn_date) FROM rc_print WHERE regn_no = ?) LIMIT 1"),
        {regn, regn});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("recp_no"));
}

int CounterReprintGateway::allow(const QString &receipt, const QString &user)
{
    const QString number = receipt.trimmed();
    db::Transaction tx(m_cnn);
    // A second workstation allowing the same receipt waits here and then finds
    // the rows gone.
    const db::Recordset rows = m_cnn.query(
        QStringLiteral("SELECT 1 FROM rc_print WHERE recp_no = ? FOR UPDATE"), {number});
    if (rows.isEmpty())
        return 0;
    // The log is copied from rc_print itself, so it has to run before the DELETE. Both times are
    // cut to the day.
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_rc_reprint (regn_no, deal_cd, prn_date, recp_no,"
                              " pur_cd, reprint_order_by, reprint_order_dt)"
                              " SELECT regn_no, deal_cd, date_trunc('day', prn_date), recp_no,"
                              " pur_cd, ?, date_trunc('day', localtimestamp)"
                              " FROM rc_print WHERE recp_no = ?"),
               {user.trimmed(), number});
    const int released =
        m_cnn.exec(QStringLiteral("DELETE FROM rc_print WHERE recp_no = ?"), {number});
    tx.commit();
    return released;
}

} // namespace qeb::counter
