// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/StatementFamily.h"

#include "app/Guarded.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "reports/tax/TaxCashierGateway.h"

#include <QComboBox>

namespace qeb::taxreports {

app::ReportCriterion CashierList::criterion(const QString &name, const QString &label,
                                            const QString &labelName)
{
    return app::ReportCriterion::choice(name, label).labelled(labelName);
}

void CashierList::fill(QComboBox *box, const QString &title)
{
    box->clear();
    box->addItem(kAllCashier);
    app::guarded(
        [box] { box->addItems(TaxCashierGateway(db::cnnMain()).userIds()); },
        ui::MessageKind::Critical, title);
    box->setCurrentIndex(-1);
}

QString CashierList::cashier(const QString &boxText)
{
    const QString text = boxText.trimmed();
    return text == kAllCashier ? QString() : text;
}

app::ReportCriterion ReportDateBox::criterion(const QString &name, const QString &label,
                                              const QString &labelName)
{
    return app::ReportCriterion::maskedDate(name, label).labelled(labelName).uncheckedDate();
}

void loadStatementWindow(app::ReportForm *form, const QString &fillTitle, const QString &from,
                         const QString &fromMessage, const QString &to,
                         const QString &toMessage)
{
    CashierList::fill(form->control<QComboBox>(QStringLiteral("cboCashier")), fillTitle);
    auto *fromBox = form->control<ui::MaskedDateBox>(from);
    auto *toBox = form->control<ui::MaskedDateBox>(to);
    app::startAtServerToday({fromBox, toBox});
    if (!fromMessage.isEmpty())
        ui::addDateCheck(form, fromBox, fromMessage);
    if (!toMessage.isEmpty())
        ui::addDateCheck(form, toBox, toMessage);
}

} // namespace qeb::taxreports
