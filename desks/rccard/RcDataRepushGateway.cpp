// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcDataRepushGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::rccard {

// Finds which of three staging tables hold rows of a receipt, and moves those rows into backup
// tables. lookup() sets a flag for each table, and clear() works only on the flagged ones, so a
// lookup comes first. Both trim the receipt number before they use it.
RcDataRepushGateway::RcDataRepushGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

RcDataRepushGateway::Staged RcDataRepushGateway::lookup(const QString &receipt)
{
    Staged s;
    lookup(receipt, s);
    return s;
}

void RcDataRepushGateway::lookup(const QString &receipt, Staged &s)
{
    const QString n = receipt.trimmed();
    s = Staged();
    const db::Recordset card = m_cnn.query(
        QStringLiteral("SELECT vehregno, pur_cd FROM smart_card WHERE rcpt_no = ? LIMIT 1"), {n});
    // smart_card leads: without a row there the other two tables are not asked, all flags stay
    // false, and clear() given that result writes nothing.
    if (card.isEmpty())
        return;
    s.regnNo = card.text(QStringLiteral("vehregno"));
    s.purpose = card.text(QStringLiteral("pur_cd"));
    s.smartCard = true;
    s.beToBo = !m_cnn.query(QStringLiteral("SELECT 1 FROM rc_be_to_bo WHERE rcpt_no = ? LIMIT 1"),
                            {n})
                    .isEmpty();
    s.iaToBe = !m_cnn.query(QStringLiteral("SELECT 1 FROM rc_ia_to_be WHERE rcpt_no = ? LIMIT 1"),
                            {n})
                    .isEmpty();
}

QString RcDataRepushGateway::nothingClearedMessage()
{
    return QStringLiteral("There Is No Staged Card Data For This Receipt No.: Nothing Was"
                          " Cleared!!!");
}

int RcDataRepushGateway::clear(const QString &receipt, const Staged &staged, const LogEntry &log)
{
    const QString n = receipt.trimmed();
    db::Transaction tx(m_cnn);
    const std::pair<bool, const char *> tables[] = {{staged.smartCard, "smart_card"},
                                                    {staged.beToBo, "rc_be_to_bo"},
                                                    {staged.iaToBe, "rc_ia_to_be"}};
    int cleared = 0;
    for (const auto &[flagged, table] : tables) {
        if (!flagged)
            continue;
        const QString name = QString::fromLatin1(table);
        // The copy must precede the delete, which removes the rows it reads. SELECT * fills by
        // position, so a backup table such as tpx_smart_card_repush needs its columns in the order
        // of its source. The table name comes from the fixed list above, as a placeholder cannot
        // stand for one.
        m_cnn.exec(QStringLiteral("INSERT INTO tpx_%1_repush SELECT * FROM %1 WHERE rcpt_no = ?")
                       .arg(name),
                   {n});
        // Counts rows, not tables: two from smart_card and one from rc_be_to_bo give 3.
        cleared += m_cnn.exec(QStringLiteral("DELETE FROM %1 WHERE rcpt_no = ?").arg(name), {n});
    }
    // Cleared meanwhile, or never staged: nothing to log.
    if (cleared == 0)
        return 0;
    // One log row covers the whole clearing, however many tables it touched.
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_sc_repush (vehregno, reason, receipt_no, deal_cd,"
                              " op_dt) VALUES (?, ?, ?, ?, ?)"),
               {log.regnNo.trimmed(), log.reason.trimmed(), n, log.operatorId, log.day});
    tx.commit();
    return cleared;
}

} // namespace qeb::rccard
