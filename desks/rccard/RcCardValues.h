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
    double number(const QString &column) const { return m_rs.number(column); }
    /// NULL, or an empty text (which the central systems store as NULL); a
    /// text of blanks is a value.
    bool isNull(const QString &column) const { return isNullValue(m_rs.value(column)); }
    static bool isNullValue(const QVariant &value)
    {
        return value.isNull()
               || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    }

private:
    const db::Recordset &m_rs;
};

} // namespace qeb::rccard
