// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterSaleGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::counter {

// Answers what is known of a registration number and records the intimation of a sale. The three
// lookups are independent single reads, and only record writes, adding one row per call. ownerName
// tells an unknown vehicle (nullopt) from one whose name is empty.
std::optional<QString> CounterSaleGateway::ownerName(const QString &regnNo)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT o_name FROM owner WHERE regn_no = ?"), {regnNo});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("o_name"));
}

bool CounterSaleGateway::isRegistered(const QString &regnNo)
{
    // count(*) returns a row even when nothing matches, so an unknown number compares as 0 > 0.
    return m_cnn.scalar(QStringLiteral("SELECT count(*) FROM owner WHERE regn_no = ?"), {regnNo})
               .toLongLong()
           > 0;
}

qint64 CounterSaleGateway::intimationCount(const QString &regnNo)
{
    return m_cnn
        .scalar(QStringLiteral("SELECT count(*) FROM tpx_sale_intimation WHERE regn_no = ?"),
                {regnNo})
        .toLongLong();
}

void CounterSaleGateway::record(const Intimation &i)
{
    db::Transaction tx(m_cnn);
    // The values follow the column list by position, with the user stored in deal_cd. op_dt comes
    // from the database clock, cut to the day.
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_sale_intimation (regn_no, owner_name,"
                              " sale_to_name, sale_dt, duf_dt, deal_cd, op_dt)"
                              " VALUES (?, ?, ?, ?, ?, ?, date_trunc('day', localtimestamp))"),
               {i.regnNo, i.ownerName, i.buyer, i.saleDate, i.intimationDate, i.user});
    tx.commit();
}

} // namespace qeb::counter
