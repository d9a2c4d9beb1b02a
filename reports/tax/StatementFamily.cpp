// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/StatementFamily.h"

#include "app/CashierList.h"
#include "app/Globals.h"
#include "app/MainStatus.h"
#include "app/Today.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "reports/tax/TaxReportKeys.h"

#include <QComboBox>

namespace qeb::taxreports {

// Supplies the common pieces of the tax statement windows: how their date boxes are declared,
// filled and checked, and how a form's contents become the range to read and the heading to print.
// Declaring needs no form. Loading a window, rangeOf and headingOf look controls up by name, so
// they need a form whose boxes already exist under those names.
app::ReportCriterion ReportDateBox::criterion(const QString &name, const QString &label,
                                              const QString &labelName)
{
    // Enter in the box moves on, as a Tab would.
    return app::ReportCriterion::maskedDate(name, label)
        .labelled(labelName)
        .uncheckedDate()
        .movesOnAtEnter();
}

void loadStatementWindow(app::ReportForm *form, const QString &fillTitle, const QString &from,
                         const QString &fromMessage, const QString &to,
                         const QString &toMessage)
{
    app::CashierList::fill(form->control<QComboBox>(QStringLiteral("cboCashier")), fillTitle);
    auto *fromBox = form->control<ui::MaskedDateBox>(from);
    auto *toBox = form->control<ui::MaskedDateBox>(to);
    // Both boxes get their start date before a leave check is attached to either.
    app::startAtServerToday({fromBox, toBox});
    if (!fromMessage.isEmpty())
        ui::addDateCheck(form, fromBox, fromMessage);
    if (!toMessage.isEmpty())
        ui::addDateCheck(form, toBox, toMessage);
}

app::ReportCheck underStatementTitle(app::ReportCheck check)
{
    return check.shownAs(ui::MessageKind::Information, kStatementTitle);
}

StatementRange rangeOf(const app::ReportForm &form, const QString &from, const QString &to)
{
    // The cashier comes from the box's text through CashierList, because an empty cashier in the
    // range stands for all of them.
    return {form.date(from), form.date(to),
            app::CashierList::cashier(form.text(QStringLiteral("cboCashier")))};
}

StatementHeading headingOf(const app::ReportForm &form)
{
    // The values follow the field order of StatementHeading: caption, cashierBox, officeHead.
    return {form.windowTitle(), form.text(QStringLiteral("cboCashier")),
            app::globals().strOfficeHead};
}

app::ReportDeclaration statementDeclaration(const QString &name, const QString &caption)
{
    app::ReportDeclaration d;
    d.name = name;
    d.caption = caption;
    d.criteriaFrame = QStringLiteral("Frame1");
    d.exitCaption = QStringLiteral("&Exit");
    taxReportKeys(d);
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    return d;
}

} // namespace qeb::taxreports
