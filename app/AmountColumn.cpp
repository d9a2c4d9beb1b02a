// SPDX-License-Identifier: LicenseRef-QEB
#include "app/AmountColumn.h"

#include "app/SchemaCatalogue.h"
#include "platform/db/DbError.h"

#include <QRegularExpression>

#include <cmath>

namespace qeb::app {

AmountColumn::AmountColumn(int precision, int scale)
    : m_precision(precision)
    , m_scale(scale)
{
}

AmountColumn AmountColumn::of(db::Connection &connection, const QString &table,
                              const QString &column, const QString &schema)
{
    const std::optional<ColumnType> type =
        SchemaCatalogue::read(connection, {table}, schema).column(schema, table.toLower(),
                                                                  column.toLower());
    if (!type || type->dataType != QLatin1String("numeric") || type->precision <= 0)
        throw db::DbError(QStringLiteral("%1.%2 is not a numeric column with a precision.")
                              .arg(table, column));
    return AmountColumn(type->precision, type->scale);
}

std::optional<double> AmountColumn::read(const QString &typed) const
{
    // Only what a clerk types as an amount: no exponent, no "nan" or "inf", no grouping.
    static const QRegularExpression plain(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString text = typed.trimmed();
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !holds(value))
        return std::nullopt;
    return value;
}

bool AmountColumn::holds(double value) const
{
    if (!std::isfinite(value))
        return false;
    const double unit = std::pow(10.0, m_scale);
    const double rounded = std::round(std::fabs(value) * unit) / unit;
    return rounded < std::pow(10.0, m_precision - m_scale);
}

} // namespace qeb::app
