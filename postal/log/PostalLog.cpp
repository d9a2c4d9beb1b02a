// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/log/PostalLog.h"

#include "app/NumberText.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace qeb::postal {
namespace {

// Draws the serials of postal letters and keeps the log rows that carry them. A draw locks the
// type, takes the server's date, finds a reference number in the log, steps on from it and finally
// makes sure that the result was not used before. The log is thus also the memory of the
// sequences: the caller must write the row in the same transaction in which it drew the serial.
// First prints, reprints and RC reprints have serials of different forms, and patterns keep their
// sequences apart.
const QString kLog = QStringLiteral("tpx_postal_letter");
const QString kHistory = QStringLiteral("tpx_postal_letter_hist");
const QString kReprintLog = QStringLiteral("tpx_postal_letter_reprint");

// The type becomes part of serials, lock keys and regular expressions, so only the three known
// values may pass.
void requireType(const QString &type)
{
    if (type != kTypeRc && type != kTypeDl && type != kTypePmt)
        throw db::DbError(QStringLiteral("Unknown postal letter type \"%1\".").arg(type));
}

// Serials of one form only: a reprint serial never counts as a first print, nor
// the other way round, whatever flag its row carries.
QString ordinaryPattern(const QString &type)
{
    // With type RC this accepts RC/24/17 but neither RC/24/R1/17 nor RC/24/17/R. Twelve digits at
    // most keep the number well inside a qint64.
    return QStringLiteral("^%1/[0-9]{2}/[0-9]{1,12}$").arg(type);
}

QString reprintPattern(const QString &type)
{
    return QStringLiteral("^%1/[0-9]{2}/R1/[0-9]{1,12}$").arg(type);
}

QString rcReprintPattern()
{
    return QStringLiteral("^RC/REP/[0-9]{2}/[0-9]{1,12}$");
}

QString yearDigits(const QDate &day)
{
    // 2005 gives "05": the patterns demand exactly two digits.
    return QString::number(day.year() % 100).rightJustified(2, QLatin1Char('0'));
}

// Holds a parameter mark of its own, so the pattern must be bound where this text lands in the
// statement. RC/24/17 gives 17, compared as a number so that 10 ranks above 9; a serial of another
// form gives NULL, which max ignores.
const QString kNumberOf =
    QStringLiteral("CASE WHEN slno ~ ? THEN substring(slno FROM '[0-9]+$')::numeric END");

} // namespace

// Returns the proposed number if no given table holds that serial, otherwise one past the largest
// under the same head. If 8 is proposed but RC/24/8 exists and RC/24/15 is the largest, the result
// is 16.
qint64 PostalSerialService::unused(const QStringList &tables, const QString &type,
                                   const QString &head, qint64 number)
{
    // The rule reads the latest day only: a serial released to the history, or the only
    // row of its day, would come round again. Past the largest of its year instead.
    QStringList given;
    db::Params params;
    // Each table adds its SELECT and its two values in the same turn, which keeps the marks and
    // the parameters in step.
    for (const QString &table : tables) {
        given << QStringLiteral("SELECT 1 FROM %1 WHERE slno = ? AND type = ?").arg(table);
        params << head + QString::number(number) << type;
    }
    if (m_cnn.query(given.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" LIMIT 1"), params)
            .isEmpty())
        return number;
    QStringList numbers;
    params.clear();
    for (const QString &table : tables) {
        // For the head RC/24/ the LIKE also lets RC/24/R1/5 through; the regular expression then
        // drops it.
        numbers << QStringLiteral("SELECT substring(slno FROM '[0-9]+$')::numeric AS n FROM %1"
                                  " WHERE type = ? AND slno LIKE ? AND slno ~ ?")
                       .arg(table);
        params << type << head + QLatin1Char('%')
               << QLatin1Char('^') + head + QStringLiteral("[0-9]{1,12}$");
    }
    const QVariant largest = m_cnn.scalar(
        QStringLiteral("SELECT max(n) FROM (%1) AS g").arg(numbers.join(QStringLiteral(" UNION ALL "))),
        params);
    // If no number was found, largest is NULL and reads as 0, so the proposed number stands.
    return std::max(number, largest.toLongLong() + 1);
}

// Must come before any read of the log: otherwise two sessions could see the same last number and
// draw the same serial. One key per type covers all its sequences, because a first reprint number
// is derived from the ordinary ones.
void PostalSerialService::lock(const QString &type)
{
    requireType(type);
    if (!m_cnn.inTransaction())
        throw db::DbError(QStringLiteral("A postal serial is drawn inside the transaction that"
                                         " writes its row."));
    db::lockKey(m_cnn, QStringLiteral("postal-serial:") + type);
}

std::optional<PostalSerialService::Reference>
PostalSerialService::latestDay(const QString &table, const QString &type, const QString &pattern)
{
    // The inner query finds the last day with a serial of the wanted form, the outer one the
    // largest such number of that day. The first bound pattern belongs to the CASE in the select
    // list, ahead of the types.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT print_date, max(%2) AS n FROM %1"
                       " WHERE type = ? AND print_date = (SELECT max(print_date) FROM %1"
                       " WHERE type = ? AND slno ~ ?) GROUP BY print_date")
            .arg(table, kNumberOf),
        {pattern, type, type, pattern});
    if (rs.isEmpty() || rs.isNull(QStringLiteral("n")))
        return std::nullopt;
    return Reference{rs.date(QStringLiteral("print_date")),
                     rs.value(QStringLiteral("n")).toLongLong()};
}

std::optional<PostalSerialService::Reference>
PostalSerialService::largestEver(const QString &type, const QString &pattern)
{
    // The number is computed in a subquery because a WHERE clause cannot use an alias of its own
    // select list. Among equal numbers the latest dated row wins; an undated one comes last.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT print_date, n FROM (SELECT print_date, %1 AS n FROM %2"
                       " WHERE type = ?) AS s WHERE n IS NOT NULL"
                       " ORDER BY n DESC, print_date DESC NULLS LAST LIMIT 1")
            .arg(kNumberOf, kLog),
        {pattern, type});
    if (rs.isEmpty())
        return std::nullopt;
    return Reference{rs.date(QStringLiteral("print_date")),
                     rs.value(QStringLiteral("n")).toLongLong()};
}

// With 57 as the reference, the result is 58 in the same year, 1 if its day lies in the year
// before, and 58 again if it lies two years back or has no valid day. Without a reference the
// count starts at 1.
qint64 PostalSerialService::following(const std::optional<Reference> &ref, const QDate &today)
{
    if (!ref || ref->number < 1)
        return 1;
    // The first number of a new year is 1; after a whole year without letters the
    // count goes on.
    if (ref->day.isValid() && today.year() - ref->day.year() == 1)
        return 1;
    return ref->number + 1;
}

// If the largest number of the last print day is 41 and the year is 2024, type RC gives RC/24/42.
// The history is searched too, since a released serial has left the log but must not be given out
// twice.
QString PostalSerialService::next(const QString &type)
{
    lock(type);
    // The server's date makes all workstations agree on the year in the serial.
    const QDate today = m_cnn.serverToday();
    const std::optional<Reference> ref = latestDay(kLog, type, ordinaryPattern(type));
    const QString head = type + QLatin1Char('/') + yearDigits(today) + QLatin1Char('/');
    return head + QString::number(unused({kLog, kHistory}, type, head, following(ref, today)));
}

bool PostalSerialService::hasReprintRows(const QString &type)
{
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_postal_letter WHERE type = ? AND flag = 'R'"
                                       " LIMIT 1"),
                        {type})
                .isEmpty();
}

// If the largest first print is 310, dated this year, the first reprint of 2024 is RC/24/R1/311,
// and once it is logged with flag R the next is RC/24/R1/312.
QString PostalSerialService::nextReprint(const QString &type)
{
    lock(type);
    const QDate today = m_cnn.serverToday();
    const QString pattern = reprintPattern(type);
    // Until the log holds a reprint row of the type the sequence starts after the type's
    // largest first-print number of every year; from then on it goes on from the reprint
    // numbers of their latest print day, so a new year restarts it once, not every run.
    const std::optional<Reference> ref = hasReprintRows(type)
        ? latestDay(kLog, type, pattern)
        : largestEver(type, ordinaryPattern(type));
    const QString head = type + QLatin1Char('/') + yearDigits(today) + QStringLiteral("/R1/");
    return head + QString::number(unused({kLog, kHistory}, type, head, following(ref, today)));
}

QString PostalSerialService::nextRcReprint()
{
    lock(kTypeRc);
    const QDate today = m_cnn.serverToday();
    // Its own sequence in the reprint log; the first one continues after the largest RC
    // letter or sticker number of every year.
    std::optional<Reference> ref = latestDay(kReprintLog, kTypeRc, rcReprintPattern());
    // Reached while the reprint log has no dated serial of this form. With 310 as the largest
    // ordinary number, dated this year, the first one in 2024 is RC/REP/24/311.
    if (!ref)
        ref = largestEver(kTypeRc, ordinaryPattern(kTypeRc));
    const QString head = QStringLiteral("RC/REP/") + yearDigits(today) + QLatin1Char('/');
    return head + QString::number(unused({kReprintLog}, kTypeRc, head, following(ref, today)));
}

// Replaces the row of a memo and type: the old one is deleted before the new one goes in. The
// transaction makes the two one step, so a failed insert cannot leave the memo without its row.
void PostalLog::write(const LogRow &row)
{
    requireType(row.type);
    if (!m_cnn.inTransaction())
        throw db::DbError(QStringLiteral("A postal log row is written inside a transaction."));
    m_cnn.exec(QStringLiteral("DELETE FROM tpx_postal_letter WHERE memo_no = ? AND type = ?"),
               {row.memoNo, row.type});
    append(row);
}

QString PostalLog::tableName(LogTable table)
{
    return table == LogTable::Reprint ? kReprintLog : kLog;
}

// Adds a row and leaves earlier rows of the same memo standing, unlike write. The values must keep
// the order of the column list.
void PostalLog::append(const LogRow &row, LogTable table)
{
    requireType(row.type);
    if (!m_cnn.inTransaction())
        throw db::DbError(QStringLiteral("A postal log row is written inside a transaction."));
    m_cnn.exec(QStringLiteral("INSERT INTO %1 (slno, type, memo_no, ref_no, print_date,"
                              " print_by, o_name, add1, add2, add3, pincd, flag)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                   .arg(tableName(table)),
               {row.slno, row.type, row.memoNo, row.refNo, row.printDate, row.printBy,
                row.oName, row.add1, row.add2, row.add3, row.pincd, row.flag});
}

// Finds the first-print serial of a memo, on the given day or, with an invalid day, from its
// latest dated row. NULLS LAST is needed because PostgreSQL puts NULL first in descending order.
// Reprint serials do not match the pattern, so a memo with no others gives no value.
std::optional<QString> PostalLog::serialOn(const QString &memoNo, const QString &type,
                                           const QDate &day)
{
    const db::Recordset rs = day.isValid()
        ? m_cnn.query(QStringLiteral("SELECT slno FROM tpx_postal_letter WHERE memo_no = ?"
                                     " AND type = ? AND print_date = ? AND slno ~ ? LIMIT 1"),
                      {memoNo, type, day, ordinaryPattern(type)})
        : m_cnn.query(QStringLiteral("SELECT slno FROM tpx_postal_letter WHERE memo_no = ?"
                                     " AND type = ? AND slno ~ ? ORDER BY print_date DESC NULLS LAST"
                                     " LIMIT 1"),
                      {memoNo, type, ordinaryPattern(type)});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("slno"));
}

// Looks at the memo number alone, whatever the type. A row from yesterday gives true and rows from
// today only give false; with an invalid day any row at all counts.
bool PostalLog::printedBefore(const QString &memoNo, const QDate &today)
{
    if (!today.isValid())
        return !m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_postal_letter WHERE memo_no = ?"
                                           " LIMIT 1"),
                            {memoNo})
                    .isEmpty();
    // A row without a print day was printed on no other day: it lets the letter through.
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_postal_letter WHERE memo_no = ?"
                                       " AND print_date <> ? LIMIT 1"),
                        {memoNo, today})
                .isEmpty();
}

QString inwardNumberText(const QString &typed)
{
    return app::plainNumber(app::leadingNumber(typed));
}

} // namespace qeb::postal
