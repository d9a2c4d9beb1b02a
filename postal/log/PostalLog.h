// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::postal {

/// Letter and sticker types of the dispatch log, as stored in its TYPE column.
inline const QString kTypeRc = QStringLiteral("RC");
inline const QString kTypeDl = QStringLiteral("DL");
inline const QString kTypePmt = QStringLiteral("PMT");

/// One row of the dispatch log, every column of it.
struct LogRow
{
    QString slno;
    QString type;
    QString memoNo;
    QString refNo;
    QDate printDate;
    QString printBy;
    QString oName;
    QString add1;
    QString add2;
    QString add3;
    QString pincd;
    QString flag;
};

/**
 * @brief Serial numbers of the dispatch log: type/YY/n for first prints, and the
 * returned-card reprint form type/YY/R1/n.
 *
 * A serial once given (in the log, its history or the reprint log) is never given again.
 * Every draw takes the type's lock for the rest of the caller's transaction, so the
 * caller draws inside the transaction that writes the row and two workstations never
 * get one serial. Only serials of the form being drawn count, whatever their flag.
 */
class PostalSerialService
{
public:
    explicit PostalSerialService(db::Connection &cnn) : m_cnn(cnn) {}

    /// Next first-print serial of @p type: the largest number of the latest print
    /// day plus one, restarting at 1 when the server's year is exactly one later.
    /// It goes on from the log alone: no sticker run stages its stickers in a shared table.
    QString next(const QString &type);
    /// Next returned-card reprint serial (type/YY/R1/n) of @p type. While the log holds no
    /// reprint row (FLAG R) of the type it continues after the largest first-print number of
    /// every year; after that from the reprint numbers of their latest print day.
    QString nextReprint(const QString &type);
    /// Next reprint-sticker serial of returned RC cards (RC/REP/YY/n), a sequence of the
    /// reprint log; its first one continues after the largest RC number of every year.
    QString nextRcReprint();

    /// Takes the type's lock until the transaction ends, for a writer that keeps a serial.
    void lock(const QString &type);

private:
    struct Reference
    {
        QDate day;
        qint64 number = 0;
    };
    std::optional<Reference> latestDay(const QString &table, const QString &type,
                                       const QString &pattern);
    std::optional<Reference> largestEver(const QString &type, const QString &pattern);
    bool hasReprintRows(const QString &type);
    static qint64 following(const std::optional<Reference> &ref, const QDate &today);
    /// @p number, or past the largest number of @p head when head + number was given before.
    qint64 unused(const QStringList &tables, const QString &type, const QString &head,
                  qint64 number);

    db::Connection &m_cnn;
};

/// Where a row is logged: the dispatch log of letters and stickers, or the log of the
/// reprinted stickers of returned RC cards (RC/REP/YY/n), which has the same columns.
enum class LogTable { Letter, Reprint };

/// Writing and reading the dispatch log; writers call these inside their transaction.
class PostalLog
{
public:
    explicit PostalLog(db::Connection &cnn) : m_cnn(cnn) {}

    /// The table that holds the rows of @p table.
    static QString tableName(LogTable table);

    /// Replaces the memo number's rows of the row's type by @p row.
    void write(const LogRow &row);
    /// Adds @p row to @p table beside the memo number's other rows (a reprint keeps the
    /// letter it repeats, a sticker the letter of its card).
    void append(const LogRow &row, LogTable table = LogTable::Letter);
    /// The serial of the memo number's first-print row of @p type dated @p day (of any day,
    /// the latest dated first, when @p day is null), if any.
    std::optional<QString> serialOn(const QString &memoNo, const QString &type,
                                    const QDate &day);
    /// Whether the memo number has a row, of any type, printed on another day than
    /// @p today (any day when @p today is null). A row without a print day is printed on
    /// no other day.
    bool printedBefore(const QString &memoNo, const QDate &today = {});

private:
    db::Connection &m_cnn;
};

/// An inward number as the licence letters key it: its leading digits without
/// leading zeros ("00123" gives "123"; text that does not begin with a digit gives "0").
QString inwardNumberText(const QString &typed);

} // namespace qeb::postal
