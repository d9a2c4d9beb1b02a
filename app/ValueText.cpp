// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ValueText.h"

#include "app/DayText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <charconv>
#include <cmath>

namespace qeb::app {

namespace {

/// The six-decimal text the way the toolkit rounds it: a half at the seventh decimal goes
/// away from zero.
QString sixDecimals(double value)
{
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace

QString plainNumber(double value)
{
    // Weights, capacities and years are whole numbers: their digits are the whole text.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, qint64(value));
        return QString::fromLatin1(digits, written.ptr - digits);
    }
    // A number that is exactly half way at six decimals is an odd multiple of 2^-7; the
    // standard conversion would round it to even, so it goes the toolkit's way.
    const double sevenths = std::ldexp(value, 7);
    if (!std::isfinite(value)
        || (sevenths == std::trunc(sevenths) && std::fmod(sevenths, 2.0) != 0))
        return sixDecimals(value);
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value,
                                       std::chars_format::fixed, 6);
    const char *end = written.ptr;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    if (end - text == 2 && text[0] == '-' && text[1] == '0')
        return QStringLiteral("0");
    return QString::fromLatin1(text, end - text);
}

QString valueText(const QVariant &value, TimeOfDay time)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime stamp = value.toDateTime();
        QString text = toDottedDayText(stamp.date());
        if (time == TimeOfDay::ShownWhenSet && stamp.time() != QTime(0, 0))
            text += QLocale::c().toString(stamp.time(), QStringLiteral(" HH:mm:ss"));
        return text;
    }
    case QMetaType::QDate:
        return toDottedDayText(value.toDate());
    case QMetaType::Double:
    case QMetaType::Float:
        return plainNumber(value.toDouble());
    default:
        return value.toString().trimmed();
    }
}

QString storedText(const QVariant &value, TimeOfDay time)
{
    if (!value.isNull() && value.typeId() == QMetaType::QString)
        return value.toString();
    return valueText(value, time);
}

} // namespace qeb::app
