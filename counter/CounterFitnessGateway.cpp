// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterFitnessGateway.h"

#include "platform/db/Connection.h"

namespace qeb::counter {

QStringList CounterFitnessGateway::officers()
{
    QStringList names;
    const db::Recordset rows =
        m_cnn.query(QStringLiteral("SELECT DISTINCT odesc FROM fit_officer ORDER BY odesc"));
    for (const db::Recordset::Row &row : rows.rows())
        names << row.value(0).toString();
    return names;
}

} // namespace qeb::counter
