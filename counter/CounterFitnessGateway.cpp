// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterFitnessGateway.h"

#include "platform/db/Connection.h"

namespace qeb::counter {

// Supplies the inspector names and the inspections of a period, for one inspector or for all. The
// inspections statement is put together in pieces, and its parameters must be appended in the
// order of the placeholders: first the two dates, then the inspector.
QStringList CounterFitnessGateway::officers()
{
    QStringList names;
    const db::Recordset rows =
        m_cnn.query(QStringLiteral("SELECT DISTINCT odesc FROM fit_officer ORDER BY odesc"));
    for (const db::Recordset::Row &row : rows.rows())
        names << row.value(0).toString();
    return names;
}

db::Recordset CounterFitnessGateway::inspections(const QDate &from, const QDate &to,
                                                const std::optional<QString> &officer)
{
    // Only an absent officer means all inspectors; a present but blank one still adds the filter.
    // Both select lists give the same four columns, so the rest of the statement is shared.
    const bool all = !officer.has_value();
    QString sql = all ? QStringLiteral("SELECT a.fee_rcpt_no AS regn, a.fit_valid_to AS valto,"
                                       " b.odesc AS comm, c.regn_no")
                      : QStringLiteral("SELECT a.fee_rcpt_no AS regn, a.fit_valid_to AS valto,"
                                       " ' ' AS comm, c.regn_no");
    // The day after the last is an exclusive bound: 1 to 31 March binds 1 March and 1 April, which
    // keeps an entry made at 17:30 on the 31st.
    db::Params params{from, to.addDays(1)};
    sql += QStringLiteral(" FROM fitness_info a"
                          " JOIN fit_officer b ON a.off1_cd = b.code::text"
                          " JOIN owner c ON c.regn_no = a.f_reg_no"
                          " WHERE a.op_dt >= ? AND a.op_dt < ?");
    if (!all) {
        sql += QStringLiteral(" AND b.odesc = ?");
        params.append(officer->trimmed());
    }
    sql += QStringLiteral(" ORDER BY a.op_dt, a.fee_rcpt_no");
    return m_cnn.query(sql, params);
}

} // namespace qeb::counter
