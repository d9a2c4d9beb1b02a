// SPDX-License-Identifier: LicenseRef-QEB
#include "app/AmountColumn.h"

#include "app/SchemaCatalogue.h"
#include "platform/db/DbError.h"

#include <QRegularExpression>

#include <cmath>

namespace qeb::app {

// Ties a typed amount to the numeric column that stores it. The of() functions take precision and
// scale from the schema catalogue, and the checks then work from those two numbers. read() filters
// the text by its form and its decimals, then passes the parsed value to holds(), which compares
// it after rounded() has brought it to the column's decimals.
AmountColumn::AmountColumn(int precision, int scale)
    : m_precision(precision)
    , m_scale(scale)
{
}

AmountColumn AmountColumn::of(db::Connection &connection, const QString &table,
                              const QString &column, const QString &schema)
{
    return of(SchemaCatalogue::read(connection, {table}, schema), table, column, schema);
}

AmountColumn AmountColumn::of(const SchemaCatalogue &catalogue, const QString &table,
                              const QString &column, const QString &schema)
{
    const std::optional<ColumnType> type =
        catalogue.column(schema, table.toLower(), column.toLower());
    // A numeric column declared without a precision is refused as well, because holds() and the
    // box length are both derived from it.
    if (!type || type->dataType != QLatin1String("numeric") || type->precision <= 0)
        throw db::DbError(QStringLiteral("%1.%2 is not a numeric column with a precision.")
                              .arg(table, column));
    return AmountColumn(type->precision, type->scale);
}

std::optional<double> AmountColumn::read(const QString &typed, Least least) const
{
    // Only what a clerk types as an amount: no sign, no exponent, no "nan" or "inf", no
    // grouping.
    static const QRegularExpression plain(
        QStringLiteral("^(?:[0-9]+\\.?([0-9]*)|\\.([0-9]+))$"));
    const QString text = typed.trimmed();
    const QRegularExpressionMatch match = plain.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // At most one of the two groups matches and the other is empty, so the sum is the decimals of
    // either form, "12.5" or ".5".
    QString decimals = match.captured(1) + match.captured(2);
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    // With scale 2, "12.500" is cut to "5" and passes, while "12.505" keeps three decimals and is
    // refused.
    if (decimals.size() > m_scale)
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !holds(value, least))
        return std::nullopt;
    return value;
}

double AmountColumn::rounded(double value) const
{
    const double unit = std::pow(10.0, m_scale);
    return std::round(value * unit) / unit;
}

bool AmountColumn::holds(double value) const
{
    if (!std::isfinite(value))
        return false;
    // The limit is tested after rounding, since rounding can add a digit: in numeric(5,2) 999.994
    // fits as 999.99, but 999.996 becomes 1000 and does not.
    return std::fabs(rounded(value)) < std::pow(10.0, m_precision - m_scale);
}

bool AmountColumn::holds(double value, Least least) const
{
    if (!holds(value))
        return false;
    // Nothing below 0, not even what the column would round to 0.
    const double stored = rounded(value);
    // With scale 2, 0.004 is stored as 0 and so is not above zero. The other case tests the
    // unrounded value, because -0.004 would round to a zero that passes.
    return least == Least::AboveZero ? stored > 0 : value >= 0;
}

QString AmountColumn::refusal(const QString &caption, Least least) const
{
    const QString bound = least == Least::AboveZero ? QStringLiteral("above 0")
                                                    : QStringLiteral("of 0 or more");
    if (m_scale <= 0)
        return QStringLiteral("%1 must be a whole number %2, of at most %3 digits.")
            .arg(caption, bound)
            .arg(wholeDigits());
    return QStringLiteral("%1 must be a number %2, of at most %3 digits before the point and %4"
                          " after it.")
        .arg(caption, bound)
        .arg(wholeDigits())
        .arg(m_scale);
}

} // namespace qeb::app
