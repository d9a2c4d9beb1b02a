// SPDX-License-Identifier: LicenseRef-QEB
#include "app/CounterSwitches.h"

#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/SchemaName.h"

namespace qeb::app {

CounterSwitches::CounterSwitches(db::Connection &connection, QString schema)
    : m_cnn(connection)
    , m_schema(std::move(schema))
{
}

std::optional<QString> CounterSwitches::mark(CounterSwitch which)
{
    const QString sql =
        QStringLiteral("SELECT amt_type FROM %1 WHERE param_cd = ?%2")
            .arg(db::qualifiedName(m_schema.trimmed(), QStringLiteral("tax_parameter")),
                 m_cnn.inTransaction() ? QStringLiteral(" FOR SHARE") : QString());
    const db::Recordset rs = m_cnn.query(sql, {int(which)});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("amt_type"));
}

bool CounterSwitches::isOpen(CounterSwitch which, OpenWhen rule)
{
    return isOpen(mark(which), rule);
}

bool CounterSwitches::isOpen(const std::optional<QString> &mark, OpenWhen rule)
{
    switch (rule) {
    case OpenWhen::ExactlyY:
        return mark && *mark == QLatin1String("Y");
    case OpenWhen::NotMarkedN:
        return !mark || mark->trimmed() != QLatin1String("N");
    }
    return false;
}

void refreshCounterFlags()
{
    Globals &g = globals();
    CounterSwitches switches(db::cnnMain());
    for (const auto &[which, flag] : {std::pair{CounterSwitch::Fee, &g.blnFeeCounterOpen},
                                      std::pair{CounterSwitch::Tax, &g.blnTaxCounterOpen}}) {
        const std::optional<QString> mark = switches.mark(which);
        if (mark)
            *flag = CounterSwitches::isOpen(mark, OpenWhen::ExactlyY);
    }
}

} // namespace qeb::app
