// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/StatementFamily.h"

#include "app/CashierList.h"
#include "app/Today.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"

#include <QComboBox>

namespace qeb::taxreports {

app::ReportCriterion ReportDateBox::criterion(const QString &name, const QString &label,
                                              const QString &labelName)
{
    return app::ReportCriterion::maskedDate(name, label).labelled(labelName).uncheckedDate();
}

void loadStatementWindow(app::ReportForm *form, const QString &fillTitle, const QString &from,
                         const QString &fromMessage, const QString &to,
                         const QString &toMessage)
{
    app::CashierList::fill(form->control<QComboBox>(QStringLiteral("cboCashier")), fillTitle);
    auto *fromBox = form->control<ui::MaskedDateBox>(from);
    auto *toBox = form->control<ui::MaskedDateBox>(to);
    app::startAtServerToday({fromBox, toBox});
    if (!fromMessage.isEmpty())
        ui::addDateCheck(form, fromBox, fromMessage);
    if (!toMessage.isEmpty())
        ui::addDateCheck(form, toBox, toMessage);
}

} // namespace qeb::taxreports
