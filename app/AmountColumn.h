// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

class SchemaCatalogue;

/// What a typed amount may be, by the numeric column that stores it: a box holds no more
/// characters than the column's digits, and a text is taken only when it is a plain amount
/// the column stores as typed, never read as 0, never rounded away.
class AmountColumn
{
public:
    /// The least an amount of a box may be.
    enum class Least {
        Zero,      ///< 0 or more (a fee that may be waived)
        AboveZero, ///< money actually taken or paid back
    };

    /// numeric(@p precision, @p scale).
    AmountColumn(int precision, int scale);

    /// The column as the server's catalogue declares it; @p schema empty for the current
    /// one. Throws DbError when the column is not numeric with a precision.
    static AmountColumn of(db::Connection &connection, const QString &table,
                           const QString &column, const QString &schema = {});
    /// The same from a catalogue already read, for several columns of one table.
    static AmountColumn of(const SchemaCatalogue &catalogue, const QString &table,
                           const QString &column, const QString &schema = {});

    int precision() const { return m_precision; }
    int scale() const { return m_scale; }
    /// The characters a box of this column takes: its digits and, with decimals, the point.
    int maxLength() const { return m_precision + (m_scale > 0 ? 1 : 0); }
    /// The digits before the point: what a box that takes digits only may hold.
    int wholeDigits() const { return m_precision - m_scale; }

    /// @p typed (blanks around it ignored) as an amount of the column: nothing for a text
    /// that is not digits with at most one point, for more decimals than the column keeps
    /// (trailing zeros aside: the column would round them away), for an amount below
    /// @p least and for one too large for the column.
    std::optional<double> read(const QString &typed, Least least) const;
    /// Whether @p value, rounded to the column's decimals, fits; never for NaN or infinity.
    bool holds(double value) const;
    /// Whether @p value fits and, rounded to the column's decimals, is at least @p least.
    bool holds(double value, Least least) const;
    /// @p value rounded to the column's decimals, as the column stores it.
    double rounded(double value) const;

    /// The refusal of an amount that read() does not take, naming the box by @p caption:
    /// "Amount must be a number above 0, of at most 10 digits before the point and 2 after it."
    QString refusal(const QString &caption, Least least) const;

private:
    int m_precision;
    int m_scale;
};

} // namespace qeb::app
