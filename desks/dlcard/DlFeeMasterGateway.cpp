// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlFeeMasterGateway.h"

#include "app/LicenceSchema.h"
#include "app/MasterCode.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

namespace qeb::dlcard {

namespace {
// A fee is whole rupees; 0 waives it.
constexpr app::AmountColumn::Least kFee = app::AmountColumn::Least::Zero;

// A code is digits; anything else names no row.
QString codeParam(const QString &code)
{
    const QString trimmed = code.trimmed();
    // The comparison admits just the ASCII digits 0 to 9: " 12 " comes back as "12", while "-5"
    // and "1a" give a null string. QChar::isDigit() would also let through digits of other
    // scripts.
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    return trimmed;
}
} // namespace

QString DlFeeMasterGateway::table() const
{
    return app::licenceTable(m_schema, QStringLiteral("tpx_cardfeesmaster_pelorin"));
}

QString DlFeeMasterGateway::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Stored: return {};
    case Outcome::Duplicate: return QStringLiteral("The Fee(Define.) Code Is Duplicate");
    case Outcome::NoCode: return QStringLiteral("The Fee Code Can't Be Blank!");
    case Outcome::BadCode: return app::feeCodeRefusal();
    case Outcome::BadAmount:
        // This text depends on the amount column, which is looked up through the connection, so
        // message() cannot be static like the fee desk's.
        return amountColumn().refusal(QStringLiteral("Fee Amount"), kFee);
    case Outcome::NotFound: return nothingUpdatedMessage();
    }
    return {};
}

app::AmountColumn DlFeeMasterGateway::amountColumn()
{
    return app::AmountColumn::of(m_cnn, QStringLiteral("tpx_cardfeesmaster_pelorin"),
                                 QStringLiteral("fees_amt"), m_schema);
}

int DlFeeMasterGateway::amountLength()
{
    return amountColumn().maxLength();
}

bool DlFeeMasterGateway::isEmpty()
{
    return m_cnn.query(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table())).isEmpty();
}

bool DlFeeMasterGateway::codeExists(const QString &code)
{
    // The code is compared as a number, so "7" and "007" find the same row.
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM %1 WHERE slno = CAST(? AS numeric) LIMIT 1")
                            .arg(table()),
                        {codeParam(code)})
                .isEmpty();
}

QVector<DlFeeMasterGateway::Fee> DlFeeMasterGateway::list()
{
    QVector<Fee> fees;
    // Keep these columns and their order the same as in find(), since both pass their rows to
    // Fee::stored(). There is no ORDER BY, so the database decides the order of the list.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT slno, fees_desc, fees_amt, amt_word, status FROM %1").arg(table()));
    for (const db::Recordset::Row &row : rs.rows())
        fees.append(Fee::stored(row));
    return fees;
}

std::optional<DlFeeMasterGateway::Fee> DlFeeMasterGateway::find(const QString &code)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT slno, fees_desc, fees_amt, amt_word, status FROM %1"
                       " WHERE slno = CAST(? AS numeric) ORDER BY slno LIMIT 1")
            .arg(table()),
        {codeParam(code)});
    if (rs.isEmpty())
        return std::nullopt;
    return Fee::stored(rs.rows().first());
}

DlFeeMasterGateway::Outcome DlFeeMasterGateway::insert(const Fee &fee, const QString &user)
{
    const QString code = fee.code.trimmed();
    if (code.isEmpty())
        return Outcome::NoCode;
    // This has to stand ahead of toInt() below, which returns 0 for text it cannot convert and
    // would file such a code under 0.
    if (!app::isMasterCode(code))
        return Outcome::BadCode;
    db::Transaction tx(m_cnn);
    // The amount is judged before the lock is taken, so a refused amount does not make another
    // administrator wait.
    const std::optional<double> amount = amountColumn().read(fee.amount, kFee);
    if (!amount)
        return Outcome::BadAmount;
    // Two administrators saving one new code wait for each other; the second finds it.
    const int number = code.toInt();
    // The key is made from the converted number, so "7" and "007" both lock dlcard-fee-code:7, in
    // line with the numeric comparison in codeExists().
    db::lockKey(m_cnn, QStringLiteral("dlcard-fee-code:%1").arg(number));
    // The lookup must come after the lock. Made earlier, it could miss a row that another session
    // was about to commit, and the code would be stored twice.
    if (codeExists(code))
        return Outcome::Duplicate;
    // The number is stored, not the typed text, so "007" becomes 7.
    m_cnn.exec(QStringLiteral("INSERT INTO %1 (slno, fees_desc, fees_amt, amt_word, status,"
                              " user_id, user_dt) VALUES (?, ?, ?, ?, ?, ?,"
                              " date_trunc('day', localtimestamp))")
                   .arg(table()),
               {number, fee.type.trimmed(), *amount, fee.words.trimmed(), fee.status.trimmed(),
                user.trimmed()});
    tx.commit();
    return Outcome::Stored;
}

QString DlFeeMasterGateway::nothingUpdatedMessage()
{
    return QStringLiteral("There Is No Fee With This Code: Nothing Was Updated!");
}

// The code selects the row and is not itself changed. The row is addressed by ctid, PostgreSQL's
// physical row address, because a code may stand in more than one row: with two rows of code 5, a
// plain test on slno would overwrite both, while the subquery hands over one. No key lock is
// taken, since no new code can arise here.
DlFeeMasterGateway::Outcome DlFeeMasterGateway::update(const Fee &fee, const QString &user)
{
    db::Transaction tx(m_cnn);
    const std::optional<double> amount = amountColumn().read(fee.amount, kFee);
    if (!amount)
        return Outcome::BadAmount;
    // Only the first row of a code, as the pick list shows it.
    const bool stored = m_cnn.exec(QStringLiteral("UPDATE %1 SET fees_desc = ?, fees_amt = ?,"
                                     " amt_word = ?, status = ?, user_id = ?,"
                                     " user_dt = date_trunc('day', localtimestamp)"
                                     " WHERE ctid = (SELECT ctid FROM %1"
                                     " WHERE slno = CAST(? AS numeric) LIMIT 1)")
                          .arg(table()),
                      {fee.type.trimmed(), *amount, fee.words.trimmed(), fee.status.trimmed(),
                       user.trimmed(), codeParam(fee.code)})
                        > 0;
    // The commit also runs when no row matched; the transaction is then empty and the caller gets
    // NotFound.
    tx.commit();
    return stored ? Outcome::Stored : Outcome::NotFound;
}

} // namespace qeb::dlcard
