// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/// What a typed amount may be, by the numeric column that stores it: a box holds no more
/// characters than the column's digits, and a text is taken only when it is a plain number
/// the column can store, never read as 0.
class AmountColumn
{
public:
    /// numeric(@p precision, @p scale).
    AmountColumn(int precision, int scale);

    /// The column as the server's catalogue declares it; @p schema empty for the current
    /// one. Throws DbError when the column is not numeric with a precision.
    static AmountColumn of(db::Connection &connection, const QString &table,
                           const QString &column, const QString &schema = {});

    int precision() const { return m_precision; }
    int scale() const { return m_scale; }
    /// The characters a box of this column takes: its digits and, with decimals, the point.
    int maxLength() const { return m_precision + (m_scale > 0 ? 1 : 0); }
    /// The digits before the point: what a box that takes digits only may hold.
    int wholeDigits() const { return m_precision - m_scale; }

    /// @p typed (blanks around it ignored) as an amount of the column: nothing for a text
    /// that is not digits with at most one point (a leading minus allowed), and for a
    /// number that does not fit once rounded to the column's decimals.
    std::optional<double> read(const QString &typed) const;
    /// Whether @p value, rounded to the column's decimals, fits; never for NaN or infinity.
    bool holds(double value) const;

private:
    int m_precision;
    int m_scale;
};

} // namespace qeb::app
