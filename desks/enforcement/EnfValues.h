// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ValueText.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace qeb::db {
class Recordset;
}

namespace qeb::enforcement {

/// The number a box's text stands for: its leading number after any blanks
/// ("12", "12.5", "12abc" gives 12); 0 when it starts with none.
double readsAs(const QString &text);

/// A number as the enforcement windows show it: plain decimals, no grouping,
/// no trailing zeros (1250, 1250.5).
using app::plainNumber;
/// An amount column's text: empty for NULL.
QString amountText(const std::optional<double> &value);
/// A stored amount (NULL or a number) as an optional.
std::optional<double> amountOf(const QVariant &value);

/// A date bound to a statement: NULL for a null date.
QVariant dateParam(const QDate &date);
/// An amount bound to a statement: NULL when there is none.
QVariant amountParam(const std::optional<double> &value);

/// A date as a date box shows it, dd/MM/yyyy; empty for a null date.
QString slashDate(const QDate &date);

/// The first column of every row of @p rs as text (NULL as empty), in the order given.
QStringList firstColumn(const db::Recordset &rs);

/// The text of a masked date box ("__/__/____" when nothing is typed) read
/// the way the case windows test it.
class DateText
{
public:
    explicit DateText(const QString &text) : m_text(text) {}

    /// Nothing typed: only the mask's prompt characters and separators.
    bool isEmpty() const;
    bool isFilled() const { return !isEmpty(); }
    /// A calendar date in day/month/year order.
    bool isValid() const;
    /// Characters 7 and 8 are "19" or "20".
    bool yearPasses() const;
    /// The date, null unless valid.
    QDate date() const;
    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace qeb::enforcement
