// SPDX-License-Identifier: LicenseRef-QEB
#include "app/RecordsetHelpers.h"
#include "app/SequenceCounter.h"

#include "app/Globals.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"

#include <QLocale>
#include <QRegularExpression>

namespace qeb::app {

namespace {

/// Statements that change data or layout: their failure must reach the caller.
bool writes(const QString &sql)
{
    static const QRegularExpression firstWord(QStringLiteral("^[\\s(]*([A-Za-z]+)"));
    static const QStringList writers = {
        QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
        QStringLiteral("MERGE"),  QStringLiteral("CREATE"), QStringLiteral("ALTER"),
        QStringLiteral("DROP"),   QStringLiteral("TRUNCATE"), QStringLiteral("GRANT"),
        QStringLiteral("REVOKE"), QStringLiteral("LOCK")};
    return writers.contains(firstWord.match(sql).captured(1).toUpper());
}

} // namespace

db::Recordset openRecordset(const QString &sql, const db::Params &params)
{
    db::Connection &cnn = db::cnnMain();
    if (!writes(sql))
        return cnn.openRecordset(sql, params);
    cnn.exec(sql, params);
    return db::Recordset::closed();
}

db::Recordset openUpdatableRecordset(const QString &sql, const db::Params &params)
{
    return openRecordset(sql, params);
}

QString getServerDateText()
{
    return toDayText(db::cnnMain().serverToday());
}

QString getServerTimeText()
{
    return toClockText(db::cnnMain().serverNow().time());
}

QString toDayText(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

QString toClockText(const QTime &time)
{
    return QLocale::c().toString(time, QStringLiteral("hh:mm AP"));
}

QString toSlashDate(const QString &dateText)
{
    const QString t = dateText.trimmed();
    return t.mid(0, 2) + QLatin1Char('/') + t.mid(3, 2) + QLatin1Char('/') + t.mid(6, 4);
}

QDate parseDateText(const QString &dateText)
{
    static const char *const formats[] = {"dd/MM/yyyy", "d/M/yyyy",   "dd-MM-yyyy",
                                          "d-M-yyyy",   "dd.MM.yyyy", "d.M.yyyy",
                                          "dd-MMM-yyyy", "d-MMM-yyyy", "yyyy-MM-dd"};
    const QString t = dateText.trimmed();
    for (const char *format : formats) {
        const QDate date = QLocale::c().toDate(t, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return {};
}

QString toSqlDate(const QString &dateText)
{
    const QDate date = parseDateText(dateText);
    if (!date.isValid())
        return QStringLiteral("NULL");
    const QLocale c = QLocale::c();
    switch (globals().intDbType) {
    case 1:
        return QLatin1Char('\'') + toDayText(date) + QLatin1Char('\'');
    case 2:
        return QStringLiteral("TO_DATE('") + toDayText(date) + QStringLiteral("', 'DD-MON-YYYY')");
    case 3:
        return QStringLiteral("DATE('") + c.toString(date, QStringLiteral("dd.MM.yyyy"))
               + QStringLiteral("')");
    default:
        return QStringLiteral("NULL");
    }
}

qint32 getNextSequence(const QString &kind)
{
    return getNextSequence(kind, db::cnnMain());
}

qint32 getNextSequence(const QString &kind, db::Connection &connection)
{
    QString column;
    if (kind == QLatin1String("OWNER"))
        column = QStringLiteral("owner_id");
    else if (kind == QLatin1String("FITNESS"))
        column = QStringLiteral("fitness_id");
    else if (kind == QLatin1String("DRAFT"))
        column = QStringLiteral("draft_cd");
    else
        return 0;
    const QVariant next = connection.scalar(
        QStringLiteral("UPDATE tpt_sequence SET %1 = %1 + 1 RETURNING %1").arg(column));
    if (next.isNull())
        throw db::DbError(QStringLiteral("The counter table tpt_sequence has no row."));
    return qint32(next.toLongLong());
}

} // namespace qeb::app
