// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReportChecks.h"

#include "app/CounterSwitches.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/MaskedDateBox.h"

#include <QComboBox>

namespace qeb::app {

namespace reportChecks {

namespace {

// Builds ReportCheck values around small lambdas that read a ReportForm's boxes by control name
// when the check is run, and return the refusal message, or an empty string to let the form pass.
// Names and messages are captured by value, so a check outlives the call that made it.
// openCounterRefusal() stands apart: it asks a connection and the counter switches, not a form,
// and returns its message directly.
ReportCheck check(const QString &focus, std::function<QString(const ReportForm &)> test)
{
    ReportCheck c;
    c.test = std::move(test);
    c.focus = focus;
    return c;
}

} // namespace

ReportCheck given(const QString &control, const QString &message)
{
    return check(control, [control, message](const ReportForm &form) {
        // text() gives a masked date box's maskedText(), so whether anything was typed there is
        // asked of the box itself.
        if (auto *box = form.findChild<ui::MaskedDateBox *>(control))
            return box->isEmpty() ? message : QString();
        return form.text(control).trimmed().isEmpty() ? message : QString();
    });
}

ReportCheck validDate(const QString &control, const QString &message)
{
    return check(control, [control, message](const ReportForm &form) {
        return form.date(control).isValid() ? QString() : message;
    });
}

ReportCheck inOrder(const QString &from, const QString &to, const QString &message)
{
    return check(from, [from, to, message](const ReportForm &form) {
        const QDate first = form.date(from);
        const QDate last = form.date(to);
        // A box that holds no date is the business of a check of its own.
        if (!first.isValid() || !last.isValid())
            return QString();
        return first > last ? message : QString();
    });
}

ReportCheck notAfterToday(const QString &control, const QString &message)
{
    return check(control, [control, message](const ReportForm &form) {
        return form.date(control) > db::cnnMain().serverToday() ? message : QString();
    });
}

ReportCheck oneOf(const QString &control, const QStringList &values, const QString &message)
{
    return check(control, [control, values, message](const ReportForm &form) {
        return values.contains(form.text(control)) ? QString() : message;
    });
}

ReportCheck onlyWhen(std::function<bool(const ReportForm &)> applies, ReportCheck check)
{
    // The old test is moved into the new lambda before check.test is assigned, so it can be
    // wrapped in place; focus, kind and title stay as they were.
    check.test = [applies = std::move(applies),
                  test = std::move(check.test)](const ReportForm &form) {
        return applies(form) ? test(form) : QString();
    };
    return check;
}

} // namespace reportChecks

QString openCounterRefusal(db::Connection &connection, const QDate &from, const QDate &to,
                           const QString &schema)
{
    const QDate today = connection.serverToday();
    // Both ends count: with today 6 March, a period of 1 to 5 March passes without the switches
    // being read; one ending on the 6th does not.
    if (from > today || to < today)
        return {};
    CounterSwitches switches(connection, schema);
    if (switches.isOpen(CounterSwitch::Tax, OpenWhen::ExactlyY))
        return CounterSwitches::text(CounterText::TaxStillOpen);
    if (switches.isOpen(CounterSwitch::Fee, OpenWhen::ExactlyY))
        return CounterSwitches::text(CounterText::FeeStillOpen);
    return {};
}

} // namespace qeb::app
