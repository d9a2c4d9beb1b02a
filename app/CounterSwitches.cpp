// SPDX-License-Identifier: LicenseRef-QEB
#include "app/CounterSwitches.h"

#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/SchemaName.h"

namespace qeb::app {

// Reads a counter's mark from tax_parameter and judges it open or closed by the rule the caller
// picks. Both isOpen() forms end in the static one, so a mark already read can be judged without a
// second query. refreshCounterFlags() carries the answers into the shared Globals, and
// checkCountersOpen() refreshes those flags before it judges by them.
CounterSwitches::CounterSwitches(db::Connection &connection, QString schema)
    : m_cnn(connection)
    , m_schema(std::move(schema))
{
}

std::optional<QString> CounterSwitches::mark(CounterSwitch which)
{
    // The enum's number is itself the key: Fee binds 8888. Outside a transaction a row lock would
    // end with the statement, so FOR SHARE is added only inside one.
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
        // Nothing is trimmed here: "Y " counts as closed. The test of mark itself must come first,
        // as a missing row has no text to read.
        return mark && *mark == QLatin1String("Y");
    case OpenWhen::NotMarkedN:
        // Whatever is not N passes, so an empty mark or "y" is open too.
        return !mark || mark->trimmed() != QLatin1String("N");
    }
    return false;
}

QString CounterSwitches::text(CounterText which)
{
    switch (which) {
    case CounterText::TaxNotOpened:
        return QStringLiteral("Tax Counter is Not Opened.");
    case CounterText::FeeNotOpened:
        return QStringLiteral("Fee Counter is Not Opened.");
    case CounterText::TaxClosedAtLookUp:
        return QStringLiteral("Tax counter is closed ....");
    case CounterText::TaxClosedAskAuthority:
        return QStringLiteral("Tax Counter Is Closed,Contact Taxing Authority !!!");
    case CounterText::FeeClosedAskAuthority:
        return QStringLiteral("Fee Counter Is Closed,Contact Taxing Authority !!!");
    case CounterText::FeeNotOpenedAtMenu:
        return QStringLiteral("Fee Counter is not opened...");
    case CounterText::TaxStillOpen:
        return QStringLiteral("Tax counter is open...");
    case CounterText::FeeStillOpen:
        return QStringLiteral("Fee Counter is open...");
    }
    return {};
}

void refreshCounterFlags()
{
    Globals &g = globals();
    CounterSwitches switches(db::cnnMain());
    for (const auto &[which, flag] : {std::pair{CounterSwitch::Fee, &g.blnFeeCounterOpen},
                                      std::pair{CounterSwitch::Tax, &g.blnTaxCounterOpen}}) {
        // mark() is asked rather than isOpen(which, rule), which would turn a missing row into
        // false and overwrite the flag.
        const std::optional<QString> mark = switches.mark(which);
        if (mark)
            *flag = CounterSwitches::isOpen(mark, OpenWhen::ExactlyY);
    }
}

ReportRefusal notOpenedRefusal(CounterSwitch counter)
{
    return {CounterSwitches::text(counter == CounterSwitch::Fee ? CounterText::FeeNotOpened
                                                                : CounterText::TaxNotOpened)};
}

std::optional<ReportRefusal> checkCountersOpen(const std::vector<CounterSwitch> &counters)
{
    refreshCounterFlags();
    const Globals &g = globals();
    // The order of the list decides the text: with {Tax, Fee} both closed, the tax refusal is
    // returned. An empty list refuses nothing.
    for (const CounterSwitch counter : counters) {
        const bool open = counter == CounterSwitch::Fee ? g.blnFeeCounterOpen : g.blnTaxCounterOpen;
        if (!open)
            return notOpenedRefusal(counter);
    }
    return std::nullopt;
}

} // namespace qeb::app
