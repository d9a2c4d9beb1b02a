// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>

namespace qeb::rccard {

/// The current row of a vehicle or card record, read the way the card desk
/// copies and prints it.
class RcCardValues
{
public:
    explicit RcCardValues(const db::Recordset &rs) : m_rs(rs) {}

    /// Trimmed text; a number as plain decimals, a date as dd.MM.yyyy; empty for NULL.
    QString text(const QString &column) const;
    QString text(const char *column) const { return text(QString::fromLatin1(column)); }
    /// What is printed: the same as text().
    QString print(const char *column) const { return text(column); }
    /// The value to store: a text trimmed (NULL when blank), anything else as read.
    QVariant stored(const QString &column) const;
    QVariant stored(const char *column) const { return stored(QString::fromLatin1(column)); }
    double number(const char *column) const { return m_rs.number(QString::fromLatin1(column)); }
    /// NULL, or an empty text (which the central systems store as NULL); a
    /// text of blanks is a value.
    bool isNull(const char *column) const
    {
        return isNullValue(m_rs.value(QString::fromLatin1(column)));
    }
    static bool isNullValue(const QVariant &value)
    {
        return value.isNull()
               || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    }

    /// Plain decimal text of a number: no exponent, no trailing zeros.
    static QString plainNumber(double value);
    /// The desk's text of any value (see text()).
    static QString textOf(const QVariant &value);

private:
    const db::Recordset &m_rs;
};

} // namespace qeb::rccard
