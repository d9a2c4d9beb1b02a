// SPDX-License-Identifier: LicenseRef-QEB
#include "app/DayText.h"

#include "app/Globals.h"

#include <QLocale>

namespace qeb::app {

namespace {

/// The day as "dd<sep>MM<sep>yyyy", or with the month's English short name, written straight
/// for the years of four digits (a receipt prints several); anything else the locale's way, by
/// @p format, which says the same.
QString dayText(const QDate &date, char separator, bool monthByName, const QString &format)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // getDate() gives zeros for an invalid date, and month 0 would index the names before their
    // start. A fifth digit of the year would be lost below.
    if (!date.isValid() || year < 1 || year > 9999)
        return QLocale::c().toString(date, format);
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    // The longest form fills it exactly: 2 + 1 + 3 + 1 + 4 = 11. There is no room for a
    // terminating zero, so the length is passed on at the end.
    char text[11];
    char *out = text;
    *out++ = char('0' + day / 10);
    *out++ = char('0' + day % 10);
    *out++ = separator;
    if (monthByName) {
        // March is month 3: 3 * (3 - 1) = 6, where "Mar" starts.
        for (int i = 0; i < 3; ++i)
            *out++ = months[3 * (month - 1) + i];
    } else {
        *out++ = char('0' + month / 10);
        *out++ = char('0' + month % 10);
    }
    *out++ = separator;
    // Keeps leading zeros: 987 gives 0, 9, 8, 7.
    for (int unit = 1000; unit > 0; unit /= 10)
        *out++ = char('0' + year / unit % 10);
    return QString::fromLatin1(text, out - text);
}

} // namespace

QString toDayText(const QDate &date)
{
    return dayText(date, '-', true, QStringLiteral("dd-MMM-yyyy"));
}

QString toDottedDayText(const QDate &date)
{
    return dayText(date, '.', false, QStringLiteral("dd.MM.yyyy"));
}

// Written straight for a valid time; an invalid one the locale's way (empty).
QString toClockText(const QTime &time)
{
    if (!time.isValid())
        return QLocale::c().toString(time, QStringLiteral("hh:mm AP"));
    // Hours 0 and 12 both leave 0 and read as 12; 13 gives 1, written "01".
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
    // Cuts by position alone: "05-03-2024" gives "05/03/2024", but "5.3.2024" gives "5./.2/24" and
    // an empty text "//". Callers need two-digit days and months.
    return t.mid(0, 2) + QLatin1Char('/') + t.mid(3, 2) + QLatin1Char('/') + t.mid(6, 4);
}

QDate parseDateText(const QString &dateText)
{
    // Tried in order, the first that fits wins. The day comes before the month in all but the
    // last, so 03/04/2024 is 3 April.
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
    // The bare word NULL is returned, without quotes. In a comparison such as "= NULL" it matches
    // no row.
    if (!date.isValid())
        return QStringLiteral("NULL");
    // The text must suit the dialect's own mask: the named month goes with DD-MON-YYYY, the dotted
    // form with DATE().
    switch (globals().intDbType) {
    case 1:
        return QLatin1Char('\'') + toDayText(date) + QLatin1Char('\'');
    case 2:
        return QStringLiteral("TO_DATE('") + toDayText(date) + QStringLiteral("', 'DD-MON-YYYY')");
    case 3:
        return QStringLiteral("DATE('") + toDottedDayText(date) + QStringLiteral("')");
    default:
        return QStringLiteral("NULL");
    }
}

} // namespace qeb::app
