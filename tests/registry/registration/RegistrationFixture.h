// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "tests/app/AppDbFixture.h"

#include "registry/clsRegistration.h"
#include "app/ValueText.h"

#include <QStringList>

#include <ostream>

/// Texts in failure messages as text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace qeb::test {

/// A fresh demo database and a registration class on cnnMain. The class's demo rows are the
/// series DR18, receipts RG1800nn, cashier REGCASH1 and books DR*.
class RegistrationFixture : public AppDbFixture
{
protected:
    registry::clsRegistration &reg() { return m_reg; }

    /// One field of every row, as list cells show it.
    static QStringList column(const db::Recordset &rs, const QString &field)
    {
        QStringList out;
        const int index = rs.fieldIndex(field);
        for (const db::Recordset::Row &row : rs.rows())
            out << app::valueText(row.value(index));
        return out;
    }

    /// The first column of every row of a query, as text.
    QStringList rows(const QString &sql, const db::Params &params = {})
    {
        QStringList out;
        const db::Recordset rs = cnn().query(sql, params);
        for (const db::Recordset::Row &row : rs.rows())
            out << row.value(0).toString();
        return out;
    }

    registry::clsRegistration m_reg;
};

} // namespace qeb::test
