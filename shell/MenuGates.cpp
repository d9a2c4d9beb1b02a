// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/MenuGates.h"

#include "app/CounterSwitches.h"
#include "app/DayText.h"
#include "app/Globals.h"
#include "app/LicenceSchema.h"
#include "app/ReceiptBooks.h"
#include "app/ReportRefusal.h"
#include "app/Today.h"
#include "app/RecordsetHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Messages.h"

#include <QLocale>

namespace qeb::shell {

MenuGates::MenuGates(db::Connection &connection)
    : m_connection(connection)
{
}

QString MenuGates::dayText(const QDate &date)
{
    return app::toDayText(date);
}

// Hands the verdict back unchanged after showing the message, so a gate can test, report and
// return in one statement.
bool MenuGates::refuseUnless(bool passes, const QString &message, Title title)
{
    if (!passes)
        app::showRefusal(nullptr, {message, QString(), ui::MessageKind::Information,
                                   titleText(title)});
    return passes;
}

// True lets the click go on to the next gate or the action; false means it must stop. The receipt
// book gates read their verdict from the shared globals, the others go through refuseUnless().
bool MenuGates::pass(const GateStep &step)
{
    using app::CounterSwitches;
    using app::CounterText;
    app::Globals &g = app::globals();
    CounterSwitches switches(m_connection);
    switch (step.gate) {
    case Gate::TaxCounterClosed:
        // Only an explicit "N" closes the counter; no row or any other mark lets the item open.
        return refuseUnless(switches.isOpen(app::CounterSwitch::Tax, app::OpenWhen::NotMarkedN),
                            CounterSwitches::text(CounterText::TaxClosedAskAuthority), step.title);
    case Gate::FeeCounterClosed:
        return refuseUnless(switches.isOpen(app::CounterSwitch::Fee, app::OpenWhen::NotMarkedN),
                            CounterSwitches::text(CounterText::FeeClosedAskAuthority), step.title);
    case Gate::TaxCounterFlag:
        // The refresh has to come before the flag is read, or the verdict would rest on the state
        // left by an earlier refresh.
        app::refreshCounterFlags();
        return refuseUnless(g.blnTaxCounterOpen, CounterSwitches::text(CounterText::TaxNotOpened),
                            step.title);
    // Stricter than FeeCounterClosed on the same switch: a mark that is neither "Y" nor "N" passes
    // that gate but is refused here.
    case Gate::FeeCounterOpen:
        return refuseUnless(switches.isOpen(app::CounterSwitch::Fee, app::OpenWhen::ExactlyY),
                            CounterSwitches::text(CounterText::FeeNotOpenedAtMenu), step.title);
    // The comparison is between texts, so the stored mark must match the form dayText() gives,
    // character for character.
    case Gate::DayBegun:
        // The workstation's date, as the day-begin process compares it.
        return refuseUnless(switches.mark(app::CounterSwitch::DayBegun)
                                == dayText(app::workstationToday()),
                            QStringLiteral("Day begin process not stated..."), step.title);
    case Gate::DlSchema: {
        // One string serves as verdict and message: empty means the gate passes, otherwise it is
        // the text shown.
        const QString refusal = app::licenceSchemaRefusal();
        return refuseUnless(refusal.isEmpty(), refusal, step.title);
    }
    case Gate::RcReceiptBook:
        // getRcReceiptNo tells the operator himself when there is no book.
        app::getRcReceiptNo();
        // The call above must come first, as its outcome is read from intNoReceipt, where 1 means
        // refusal. The step's title plays no part here.
        return g.intNoReceipt != 1;
    case Gate::DlReceiptBook:
        // Both receipt book gates read the same intNoReceipt, so this lookup must run right before
        // the test, or a result from the RC gate could be taken for this one.
        app::getDlReceiptNo();
        return g.intNoReceipt != 1;
    }
    return true;
}

} // namespace qeb::shell
