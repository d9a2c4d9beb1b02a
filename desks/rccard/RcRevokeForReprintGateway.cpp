// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcRevokeForReprintGateway.h"

#include "app/ReceiptTextLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::rccard {

// Copies the printed rows of a card from tpx_cumm_print back into the queue tpx_cardprint and
// gives them the reprint number. The typed number is first resolved to a receipt text, which then
// selects the rows. Copy and renumbering are committed together.
RcRevokeForReprintGateway::RcRevokeForReprintGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

QString RcRevokeForReprintGateway::reprintNumber(const QString &cardReceiptNo)
{
    return app::ReceiptText::ofStored(cardReceiptNo)
        .text(app::ReceiptText::Form::RevokedForReprint);
}

std::optional<QString> RcRevokeForReprintGateway::revoke(const QString &cardReceiptNo)
{
    db::Transaction tx(m_cnn);
    const QString number = app::receiptTextOf(m_cnn, QStringLiteral("tpx_cumm_print"),
                                              QStringLiteral("card_recpt_no"), cardReceiptNo);
    const db::Recordset printed = m_cnn.query(
        QStringLiteral("SELECT rcpt_no FROM tpx_cumm_print WHERE card_recpt_no = ? LIMIT 1"),
        {number});
    if (printed.isEmpty())
        return std::nullopt;
    const QString govt = printed.text(QStringLiteral("rcpt_no")).trimmed();
    // SELECT * copies by position, so both tables must keep the same columns in the same order.
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_cardprint SELECT * FROM tpx_cumm_print"
                              " WHERE card_recpt_no = ?"),
               {number});
    // Runs after the copy, because the copied rows still carry the old card number.
    m_cnn.exec(QStringLiteral("UPDATE tpx_cardprint SET card_recpt_no = ? WHERE rcpt_no = ?"),
               {reprintNumber(number), govt});
    tx.commit();
    return govt;
}

} // namespace qeb::rccard
