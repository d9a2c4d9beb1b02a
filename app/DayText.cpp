// SPDX-License-Identifier: LicenseRef-QEB
#include "app/DayText.h"

#include "app/Globals.h"

#include <QLocale>

namespace qeb::app {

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

} // namespace qeb::app
