// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/ValueFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace qeb::report {

namespace {

// Turns field values into printed text, with the format string deciding how. format() tries the
// cases in a fixed order: null value, empty format, number format with a negative section, plain
// number format, and last a date format. Numbers pass through toNumber() and formatNumber(), dates
// through toDateTime(), and a value that cannot be converted falls back to its own text. An empty
// string also passes this check, so format() has to deal with the empty format first.
bool isNumberFormat(const QString &format)
{
    for (QChar c : format) {
        if (c != QLatin1Char('0') && c != QLatin1Char('#') && c != QLatin1Char(',')
            && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

bool isNumeric(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

double ValueFormat::toNumber(const QVariant &value, bool *ok)
{
    // Tested before the type, since a null variant can still carry a numeric type and would
    // convert to 0.
    if (value.isNull()) {
        *ok = false;
        return 0;
    }
    if (isNumeric(value)) {
        *ok = true;
        return value.toDouble();
    }
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        return QLocale::c().toDouble(value.toString().trimmed(), ok);
    }
    *ok = false;
    return 0;
}

QDateTime ValueFormat::toDateTime(const QVariant &value)
{
    // A bare date is formatted, never moved between zones: midnight UTC spares the
    // time-zone look-up that local midnight costs on every value.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay(Qt::UTC);
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() != QMetaType::QString)
        return {};
    const QString text = value.toString().trimmed();
    const QLocale c = QLocale::c();
    // The first pattern that fits the whole text wins, so "03/04/2024" is 3 April.
    for (const char *f : {"yyyy-MM-dd", "dd.MM.yyyy", "dd/MM/yyyy", "dd-MMM-yyyy"}) {
        const QDate d = c.toDate(text, QLatin1String(f));
        if (d.isValid())
            return d.startOfDay(Qt::UTC);
    }
    // Takes texts with a time, such as "2024-03-05T14:30:00"; anything unreadable gives an invalid
    // date-time, which format() checks for.
    return QDateTime::fromString(text, Qt::ISODate);
}

QString ValueFormat::formatNumber(double value, const QString &format)
{
    const int point = format.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? format : format.left(point);
    // Every character after the point counts, # as well as 0, so "0.##" also prints two decimals.
    const int decimals = point < 0 ? 0 : int(format.size() - point - 1);
    const bool grouping = intPart.contains(QLatin1Char(','));
    const int minDigits = int(intPart.count(QLatin1Char('0')));

    // Half away from zero, as printed amounts are rounded by hand.
    const double scale = std::pow(10.0, decimals);
    // The tiny addition makes up for binary fractions: 1.005 * 100 comes out just below 100.5 and
    // would round to 100, but with it rounds to 101, giving 1.01.
    double rounded = std::round(std::fabs(value) * scale + 1e-9) / scale;
    QString digits = QString::number(rounded, 'f', decimals);
    QString whole = point < 0 ? digits : digits.section(QLatin1Char('.'), 0, 0);
    const QString fraction = decimals > 0 ? digits.section(QLatin1Char('.'), 1, 1) : QString();
    // Without a 0 before the point, a zero whole part is dropped: 0.5 in "#.00" prints ".50".
    if (whole == QLatin1String("0") && minDigits == 0)
        whole.clear();
    while (whole.size() < minDigits)
        whole.prepend(QLatin1Char('0'));
    if (grouping) {
        // Works from the right so that the positions still to come do not shift: 1234567 becomes
        // "1234,567", then "1,234,567". Padding zeros are already in place and are grouped too, so
        // 12 in "0,000" prints "0,012".
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char(','));
    }
    QString text = whole;
    if (decimals > 0)
        text += QLatin1Char('.') + fraction;
    // Looks at the rounded value, so -0.001 in "0.00" prints "0.00" without a minus sign.
    const bool negative = value < 0 && rounded != 0;
    return negative ? QLatin1Char('-') + text : text;
}

QString ValueFormat::format(const QVariant &value, const QString &format)
{
    if (value.isNull())
        return {};
    const QLocale c = QLocale::c();
    if (format.isEmpty()) {
        if (value.typeId() == QMetaType::QDate)
            return c.toString(value.toDate(), QStringLiteral("dd.MM.yyyy"));
        if (value.typeId() == QMetaType::QDateTime) {
            const QDateTime dt = value.toDateTime();
            if (dt.time() == QTime(0, 0))
                return c.toString(dt.date(), QStringLiteral("dd.MM.yyyy"));
            return c.toString(dt, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        }
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            return QString::number(value.toDouble(), 'g', 15);
        return value.toString();
    }
    // "0.00;(0.00)": the second section prints negative amounts, its literals around the
    // magnitude.
    const qsizetype semicolon = format.indexOf(QLatin1Char(';'));
    if (semicolon > 0 && isNumberFormat(format.left(semicolon))) {
        bool ok = false;
        const double number = toNumber(value, &ok);
        if (!ok)
            return value.toString();
        if (number >= 0)
            return formatNumber(number, format.left(semicolon));
        const QString negative = format.mid(semicolon + 1);
        static const QRegularExpression pattern(QStringLiteral("[0#,.]+"));
        const QRegularExpressionMatch m = pattern.match(negative);
        // A second section without digit places, as in "0.00;", leaves the first section to print
        // the number with a minus sign.
        if (!m.hasMatch())
            return formatNumber(number, format.left(semicolon));
        // The number is negated so that formatNumber() adds no minus sign. For "(0.00)" the match
        // spans positions 1 to 5, leaving "(" and ")" to go around the digits.
        return negative.left(m.capturedStart()) + formatNumber(-number, m.captured())
               + negative.mid(m.capturedEnd());
    }
    if (isNumberFormat(format)) {
        bool ok = false;
        const double number = toNumber(value, &ok);
        return ok ? formatNumber(number, format) : value.toString();
    }
    // Any remaining format is taken as a date format; a number gives no valid date here and prints
    // as it is.
    const QDateTime dt = toDateTime(value);
    return dt.isValid() ? c.toString(dt, format) : value.toString();
}

} // namespace qeb::report
