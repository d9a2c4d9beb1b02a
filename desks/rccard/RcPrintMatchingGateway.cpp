// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcPrintMatchingGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::rccard {

// Counts and moves the cards of one printed vendor batch over a borrowed connection, which has to
// outlive the gateway. check() only reads and leaves the verdict to Check::matches(). collect()
// does the move as stamp, copy, delete from the queue, delete the batch, all in one transaction.
// It does not call check() itself, so a caller that wants the counts to agree has to ask first,
// with the same date and batch number.
RcPrintMatchingGateway::RcPrintMatchingGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

RcPrintMatchingGateway::Check RcPrintMatchingGateway::check(const QDate &printDate,
                                                            const QString &batchNo)
{
    // The counts differ in scope: batch_rows covers the batch and date, pairs covers every batch
    // of the date. One batch of 3 rows with its 3 cards waiting gives 3 and 3; a second batch of
    // that date raises pairs only.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT (SELECT count(*) FROM tpx_print_owner WHERE print_batch_no = ?"
                       "   AND print_date = ?) AS batch_rows,"
                       " (SELECT count(*) FROM tpx_cardprint a, tpx_print_owner b"
                       "   WHERE a.card_recpt_no = b.print_rcpt_no AND b.print_date = ?)"
                       "   AS pairs"),
        {batchNo.trimmed(), printDate, printDate});
    Check check;
    check.batchRows = rs.integer(QStringLiteral("batch_rows"));
    check.matchedPairs = rs.integer(QStringLiteral("pairs"));
    return check;
}

QString RcPrintMatchingGateway::nothingCollectedMessage()
{
    return QStringLiteral("No RC Card Of This Batch Was Waiting: Nothing Was Collected!!!");
}

int RcPrintMatchingGateway::collect(const QDate &printDate, const QString &batchNo)
{
    const QString batch = batchNo.trimmed();
    // Shared by the copy and the delete below, so both pick the same receipts. Its placeholders
    // want the batch first, then the date.
    const QString batchCards = QStringLiteral(
        "SELECT print_rcpt_no FROM tpx_print_owner WHERE print_batch_no = ? AND print_date = ?");
    db::Transaction tx(m_cnn);
    // Stamps the waiting cards of the whole date, which the copy's print_dt test relies on. The
    // early return below never reaches commit(), so the stamps are not kept when no card moves.
    m_cnn.exec(QStringLiteral("UPDATE tpx_cardprint SET print_dt = ? WHERE card_recpt_no IN"
                              " (SELECT print_rcpt_no FROM tpx_print_owner"
                              " WHERE print_date = ?)"),
               {printDate, printDate});
    // Only this batch's cards move: a card marked by another batch of the day
    // is copied when that batch is collected, never twice.
    const int moved =
        m_cnn.exec(QStringLiteral("INSERT INTO tpx_cumm_print SELECT * FROM tpx_cardprint"
                                  " WHERE print_dt IS NOT NULL AND card_recpt_no IN (%1)")
                       .arg(batchCards),
                   {batch, printDate});
    // Collected meanwhile by another workstation: nothing to do, nothing to remove.
    if (moved == 0)
        return 0;
    m_cnn.exec(QStringLiteral("DELETE FROM tpx_cardprint WHERE card_recpt_no IN (%1)")
                   .arg(batchCards),
               {batch, printDate});
    // Has to come last: the copy and the delete above find their receipts through these rows.
    m_cnn.exec(QStringLiteral("DELETE FROM tpx_print_owner WHERE print_batch_no = ?"
                              " AND print_date = ?"),
               {batch, printDate});
    tx.commit();
    return moved;
}

} // namespace qeb::rccard
