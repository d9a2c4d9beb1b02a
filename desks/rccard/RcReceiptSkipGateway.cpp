// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcReceiptSkipGateway.h"

#include "desks/rccard/RcReceiptBookGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::rccard {

namespace {

// Skips the current number of a cashier's running receipt book. The book service is built with
// rules of its own, so that a used-up book is still found and can be refused here. A skip locks
// the book, compares it with what the window showed, issues the number and records it as an 'S'
// row in tpx_cardowner. Both writes belong to one transaction.
app::ReceiptBookRules skipRules()
{
    app::ReceiptBookRules rules;
    rules.closing = app::ReceiptBookRules::Closing::Never;
    rules.usableOnly = false;
    return rules;
}

} // namespace

RcReceiptSkipGateway::RcReceiptSkipGateway(db::Connection &connection)
    : m_cnn(connection)
    , m_books(connection, skipRules())
{
}

QString RcReceiptSkipGateway::endNumberMessage()
{
    return QStringLiteral("You Can't Skip the Receipt,It's The End Receipt No.!!!");
}

QString RcReceiptSkipGateway::movedMessage()
{
    return QStringLiteral("The Current Receipt No. Has Changed. Check It And Skip Again.");
}

QStringList RcReceiptSkipGateway::users()
{
    return userIds(m_cnn);
}

std::optional<app::ReceiptBook> RcReceiptSkipGateway::runningBook(const QString &user)
{
    return m_books.runningBook(user);
}

RcReceiptSkipGateway::Result RcReceiptSkipGateway::skip(const QString &user, const Shown &shown,
                                                        const QString &operatorId, QString *skipped)
{
    db::Transaction tx(m_cnn);
    // The lock comes before the checks, so the number compared below is the number issued.
    const auto book = m_books.lockRunningBook(user.trimmed());
    if (!book || book->currentNo.isEmpty())
        return Result::NoBook;
    // A desk of the cashier may have taken the shown number since: the operator skips only a
    // number seen.
    if (shown.bookNo.trimmed() != book->bookNo
        || shown.currentNo.trimmed() != book->currentNumber())
        return Result::Moved;
    // With an end number of 200, a book standing at 199 can be skipped and one at 200 is refused.
    if (book->currentValue() >= book->endValue())
        return Result::EndNumber;
    const app::IssuedReceipt issued = m_books.issue(*book);
    const QDate today = m_cnn.serverToday();
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_cardowner (card_rcpt_no, usr, remarks, cancel,"
                              " card_fees_dt) VALUES (?, ?, 'SKIPPED', 'S', ?)"),
               {issued.text.text(app::ReceiptText::Form::Skipped), operatorId, today});
    tx.commit();
    // Set after the commit, so a refused skip leaves the caller's string as it was.
    if (skipped)
        *skipped = issued.number;
    return Result::Skipped;
}

} // namespace qeb::rccard
