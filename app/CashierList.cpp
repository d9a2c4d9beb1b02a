// SPDX-License-Identifier: LicenseRef-QEB
#include "app/CashierList.h"

#include "app/Guarded.h"
#include "app/UserIdsService.h"
#include "platform/db/Connections.h"

#include <QComboBox>

namespace qeb::app {

// Describes the cashier box to a report window, fills it with the user ids and turns its text into
// the cashier of a statement.
ReportCriterion CashierList::criterion(const QString &name, const QString &label,
                                       const QString &labelName)
{
    // Enter in the box moves on, as a Tab would.
    return ReportCriterion::choice(name, label).labelled(labelName).movesOnAtEnter();
}

void CashierList::fill(QComboBox *box, const QString &title)
{
    box->clear();
    // Added before the guarded read, so it is still offered when reading the user ids fails.
    box->addItem(kAllCashier);
    guarded([box] { box->addItems(UserIdsService(db::cnnMain()).userIdsAsStored()); },
            ui::MessageKind::Critical, title);
    box->setCurrentIndex(-1);
}

QString CashierList::cashier(const QString &boxText)
{
    const QString text = boxText.trimmed();
    // An empty box also gives an empty text; only isAll() tells it from "All Cashier".
    return text == kAllCashier ? QString() : text;
}

} // namespace qeb::app
