// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcFeeMasterGateway.h"

#include "app/AmountColumn.h"
#include "app/MasterCode.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

namespace qeb::rccard {

namespace {

// Reads, adds and rewrites rows of the card fee master. The limits of an amount are taken from the
// table's own column through this helper, so the box length, the check on saving and the refusal
// text follow one source. save() and update() answer with a Refusal, which message() turns into
// text, and they commit only when nothing was refused.
app::AmountColumn feeAmount(db::Connection &connection)
{
    return app::AmountColumn::of(connection, QStringLiteral("tpx_cardfeesmaster"),
                                 QStringLiteral("fees_amt"));
}

// A fee is whole rupees; 0 waives it.
constexpr app::AmountColumn::Least kFee = app::AmountColumn::Least::Zero;

} // namespace

RcFeeMasterGateway::RcFeeMasterGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

QString RcFeeMasterGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: return {};
    case Refusal::NoCode: return QStringLiteral("The Fee Code Can't Be Blank!");
    case Refusal::NoType: return QStringLiteral("The Fee Type Can't Be Blank!");
    case Refusal::NoAmount: return QStringLiteral("The Fee Amount Can't Be Blank!");
    case Refusal::NoWords: return QStringLiteral("Please Write The Fees In Word!");
    case Refusal::Duplicate: return QStringLiteral("The Fee(Define.) Code Is Duplicate");
    case Refusal::BadCode: return app::feeCodeRefusal();
    // This text names the column's limits and so needs the connection, which is why message() is
    // not static.
    case Refusal::BadAmount:
        return feeAmount(m_cnn).refusal(QStringLiteral("Fee Amount"), kFee);
    }
    return {};
}

QString RcFeeMasterGateway::nothingUpdatedMessage()
{
    return QStringLiteral("There Is No Fee With This Code: Nothing Was Updated!");
}

int RcFeeMasterGateway::amountLength()
{
    return feeAmount(m_cnn).maxLength();
}

QList<RcFeeMasterGateway::Fee> RcFeeMasterGateway::fees()
{
    QList<Fee> list;
    const db::Recordset rs = m_cnn.query(QStringLiteral(
        "SELECT slno, fees_desc, fees_amt, amt_word, status FROM tpx_cardfeesmaster"));
    for (const auto &row : rs.rows())
        list << Fee::stored(row);
    return list;
}

// Looks the code up by its numeric value: "007" and " 7 " both find the row with slno 7, and a
// text that is no number finds none without a query.
std::optional<RcFeeMasterGateway::Fee> RcFeeMasterGateway::fee(const QString &code)
{
    bool ok = false;
    const int number = code.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT slno, fees_desc, fees_amt, amt_word, status FROM tpx_cardfeesmaster"
                       " WHERE slno = ? ORDER BY slno LIMIT 1"),
        {number});
    if (rs.isEmpty())
        return std::nullopt;
    return Fee::stored(rs.rows().first());
}

// Reports the first blank field in the order type, amount, words. The code is left out because
// update() shares this check and does not refuse on the code.
RcFeeMasterGateway::Refusal RcFeeMasterGateway::blankField(const Fee &fee) const
{
    if (fee.type.trimmed().isEmpty())
        return Refusal::NoType;
    if (fee.amount.trimmed().isEmpty())
        return Refusal::NoAmount;
    if (fee.words.trimmed().isEmpty())
        return Refusal::NoWords;
    return Refusal::None;
}

RcFeeMasterGateway::Refusal RcFeeMasterGateway::save(const Fee &fee, const QString &user)
{
    const QString code = fee.code.trimmed();
    if (code.isEmpty())
        return Refusal::NoCode;
    if (const Refusal blank = blankField(fee); blank != Refusal::None)
        return blank;
    // From here on the code is one to three digits, so the toInt() below can neither fail nor
    // overflow.
    if (!app::isMasterCode(code))
        return Refusal::BadCode;
    db::Transaction tx(m_cnn);
    const std::optional<double> amount = feeAmount(m_cnn).read(fee.amount, kFee);
    if (!amount)
        return Refusal::BadAmount;
    // Two administrators saving one new code wait for each other; the second finds it. The
    // lock is the code's value, so 007 and 7 are one code.
    const int number = code.toInt();
    db::lockKey(m_cnn, QStringLiteral("rccard-fee-code:%1").arg(number));
    // Must follow the lock, or two savers could both miss the other's row. fee() compares numbers,
    // so 007 is refused as a duplicate when 7 is stored.
    if (this->fee(code))
        return Refusal::Duplicate;
    // Stores the parsed number and amount, not the typed texts, and takes the date from the
    // database server.
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_cardfeesmaster (slno, fees_desc, fees_amt,"
                              " amt_word, status, usr_id, usr_dt)"
                              " VALUES (?, ?, ?, ?, ?, ?, current_date)"),
               {number, fee.type.trimmed(), *amount, fee.words.trimmed(), fee.status.trimmed(),
                user});
    tx.commit();
    return Refusal::None;
}

RcFeeMasterGateway::Refusal RcFeeMasterGateway::update(const Fee &fee, const QString &user,
                                                       bool *found)
{
    if (const Refusal blank = blankField(fee); blank != Refusal::None)
        return blank;
    db::Transaction tx(m_cnn);
    const std::optional<double> amount = feeAmount(m_cnn).read(fee.amount, kFee);
    if (!amount)
        return Refusal::BadAmount;
    // ctid is PostgreSQL's physical address of a row. Picking one through the subquery limits the
    // update to a single row even if several share the slno; a plain WHERE slno = ? would rewrite
    // them all.
    const int touched = m_cnn.exec(
        QStringLiteral("UPDATE tpx_cardfeesmaster SET fees_desc = ?, fees_amt = ?, amt_word = ?,"
                       " status = ?, usr_id = ?, usr_dt = current_date"
                       " WHERE ctid = (SELECT ctid FROM tpx_cardfeesmaster WHERE slno = ?"
                       " LIMIT 1)"),
        {fee.type.trimmed(), *amount, fee.words.trimmed(), fee.status.trimmed(), user,
         fee.code.trimmed().toInt()});
    tx.commit();
    // Refusal::None alone does not mean that a row was changed: for a code without a row it comes
    // with *found false. After a refusal *found is not set at all, so the refusal has to be looked
    // at first.
    if (found)
        *found = touched > 0;
    return Refusal::None;
}

} // namespace qeb::rccard
