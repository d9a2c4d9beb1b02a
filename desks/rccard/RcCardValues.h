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

    /// The column as app::valueText() writes it (a date without its time).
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

private:
    const db::Recordset &m_rs;
};

} // namespace qeb::rccard
