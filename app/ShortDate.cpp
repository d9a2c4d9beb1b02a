// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ShortDate.h"

#include <QLocale>

namespace qeb::app {

// Formats dates in one fixed pattern, using the C locale so that the system's language has no
// influence.
QString shortDateText(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    QString text = shortDateText(value.date());
    // Midnight counts as no time: one second later adds " 00:00:01".
    if (value.time() != QTime(0, 0))
        text += QLatin1Char(' ') + QLocale::c().toString(value.time(), QStringLiteral("HH:mm:ss"));
    return text;
}

QString shortDateText(const QDate &day)
{
    return day.isValid() ? QLocale::c().toString(day, QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace qeb::app
