// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcCancelGateway.h"

#include "app/ReceiptTextLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::rccard {

namespace {

/// The fee row's text of a typed card receipt number; a skipped number's row keeps a blank
/// between book and number.
QString cardFeeReceipt(db::Connection &cnn, const QString &typed)
{
    return app::receiptTextOf(cnn, QStringLiteral("tpx_cardowner"), QStringLiteral("card_rcpt_no"),
                              typed, app::ReceiptColumn::Trimmed,
                              {app::ReceiptText::Form::Stored, app::ReceiptText::Form::Skipped});
}

} // namespace

RcCancelGateway::RcCancelGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

std::optional<QString> RcCancelGateway::lookup(const QString &receiptNo)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT regn_no FROM tpx_cardowner WHERE btrim(card_rcpt_no) = ?"
                       " AND cancel IS NULL LIMIT 1"),
        {cardFeeReceipt(m_cnn, receiptNo)});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("regn_no"));
}

RcCancelGateway::Result RcCancelGateway::cancel(const QString &receiptNo, const QString &remark)
{
    if (remark.trimmed().isEmpty())
        return Result::NoRemark;
    const QString number = cardFeeReceipt(m_cnn, receiptNo);

    db::Transaction tx(m_cnn);
    // The fee rows are locked so that two cancels of one receipt follow each other; a
    // number that two rows carry names neither of them.
    const db::Recordset today = m_cnn.query(
        QStringLiteral("SELECT ctid::text AS row_id FROM tpx_cardowner WHERE card_rcpt_no = ?"
                       " AND card_fees_dt >= date_trunc('day', localtimestamp)"
                       " AND card_fees_dt < date_trunc('day', localtimestamp) + interval '1 day'"
                       " FOR UPDATE"),
        {number});
    if (today.isEmpty())
        return Result::NotToday;
    if (today.recordCount() > 1)
        return Result::SharedNumber;
    m_cnn.exec(QStringLiteral("DELETE FROM tpx_cardprint WHERE btrim(card_recpt_no) = ?"),
               {number});
    m_cnn.exec(QStringLiteral("UPDATE tpx_cardowner SET cancel = 'C', remarks = ?"
                              " WHERE ctid = ?::tid"),
               {remark.trimmed(), today.text(QStringLiteral("row_id"))});
    tx.commit();
    return Result::Cancelled;
}

} // namespace qeb::rccard
