// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/DataRepush.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::rccard {

// Takes the staged rows of one receipt out of up to three tables, keeping a copy of them in repush
// tables. lookup finds which tables hold the receipt, clear acts on those flags, and log records
// the reason separately.
DataRepush::DataRepush(db::Connection &connection)
    : m_cnn(connection)
{
}

DataRepush::Staged DataRepush::lookup(const QString &receipt)
{
    const QString n = receipt.trimmed();
    Staged s;
    const db::Recordset card = m_cnn.query(
        QStringLiteral("SELECT vehregno, pur_cd FROM smart_card WHERE rcpt_no = ? LIMIT 1"), {n});
    // Without a smart_card row the other two tables are not asked.
    if (card.isEmpty())
        return s;
    s.smartCard = true;
    s.regnNo = card.text(QStringLiteral("vehregno"));
    s.purpose = card.text(QStringLiteral("pur_cd"));
    const db::Recordset others = m_cnn.query(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM rc_be_to_bo WHERE rcpt_no = ?) AS be,"
                       " EXISTS (SELECT 1 FROM rc_ia_to_be WHERE rcpt_no = ?) AS ia"),
        {n, n});
    s.beToBo = others.value(QStringLiteral("be")).toBool();
    s.iaToBe = others.value(QStringLiteral("ia")).toBool();
    return s;
}

void DataRepush::clear(const QString &receipt, const Staged &staged)
{
    const QString n = receipt.trimmed();
    // One transaction spans the tables, and the commit comes after the last of them.
    db::Transaction tx(m_cnn);
    const std::pair<bool, const char *> tables[] = {{staged.smartCard, "smart_card"},
                                                    {staged.beToBo, "rc_be_to_bo"},
                                                    {staged.iaToBe, "rc_ia_to_be"}};
    for (const auto &[flagged, table] : tables) {
        if (!flagged)
            continue;
        const QString name = QString::fromLatin1(table);
        // The copy must precede the delete, which removes its source. For smart_card the target is
        // tpx_smart_card_repush; SELECT * matches columns by position, so both tables need the
        // same layout.
        m_cnn.exec(QStringLiteral("INSERT INTO tpx_%1_repush SELECT * FROM %1 WHERE rcpt_no = ?")
                       .arg(name),
                   {n});
        m_cnn.exec(QStringLiteral("DELETE FROM %1 WHERE rcpt_no = ?").arg(name), {n});
    }
    tx.commit();
}

// Writes outside the transaction of clear, so the two can succeed or fail independently.
void DataRepush::log(const QString &regnNo, const QString &reason, const QString &receipt,
                     const QString &operatorId, const QDate &day)
{
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_sc_repush (vehregno, reason, receipt_no, deal_cd,"
                              " op_dt) VALUES (?, ?, ?, ?, ?)"),
               {regnNo.trimmed(), reason.trimmed(), receipt.trimmed(), operatorId, day});
}

} // namespace qeb::rccard
