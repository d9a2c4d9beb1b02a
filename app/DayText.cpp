// SPDX-License-Identifier: LicenseRef-QEB
#include "app/DayText.h"

#include "app/Globals.h"

#include <QLocale>

namespace qeb::app {

// Written straight for the usual days and times (a receipt prints both); anything else
// the locale's way.

QString toDayText(const QDate &date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 1 || year > 9999)
        return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char *name = months + 3 * (month - 1);
    const char text[11] = {char('0' + day / 10), char('0' + day % 10), '-', name[0], name[1],
                           name[2], '-', char('0' + year / 1000), char('0' + year / 100 % 10),
                           char('0' + year / 10 % 10), char('0' + year % 10)};
    return QString::fromLatin1(text, 11);
}

QString toClockText(const QTime &time)
{
    if (!time.isValid())
        return QLocale::c().toString(time, QStringLiteral("hh:mm AP"));
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const int minute = time.minute();
    const char text[8] = {char('0' + hour / 10), char('0' + hour % 10), ':',
                          char('0' + minute / 10), char('0' + minute % 10), ' ',
                          time.hour() < 12 ? 'A' : 'P', 'M'};
    return QString::fromLatin1(text, 8);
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
