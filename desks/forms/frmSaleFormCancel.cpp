// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/frmSaleFormCancel.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "desks/forms/FormsCancelGateway.h"
#include "platform/db/Connections.h"

#include <QLocale>
#include <QTreeWidgetItem>

namespace qeb::forms {

// Lists the current user's sale lines of today and cancels the ticked ones. No copy of the records
// is kept: cancelTicked rebuilds what identifies a line from the list row itself.
frmSaleFormCancel::frmSaleFormCancel(QWidget *parent)
    : FormsCancelWindow(QStringLiteral("frmSaleFormCancel"), QStringLiteral("Sale Form Cancel"),
                        {QStringLiteral("Receipt No."), QStringLiteral("Receipt Date"),
                         QStringLiteral("Form No."), QStringLiteral("No of Issue"),
                         QStringLiteral("Total Amount")},
                        parent)
{
    load();
}

void frmSaleFormCancel::fill()
{
    const QList<SaleRow> rows =
        FormsCancelGateway(db::cnnMain()).todaysSales(app::globals().strCurrentUser);
    for (const SaleRow &row : rows) {
        // The date is stored beside its text, so cancelling needs no parsing of the shown day. The
        // C locale keeps the amount independent of the computer's settings: 50 shows as 50.00.
        addRow({row.receiptNo, app::toDayText(row.receiptDate), row.formNo,
                countText(row.count), QLocale::c().toString(row.amount, 'f', 2)})
            ->setData(0, kKeyRole, row.receiptDate);
    }
}

void frmSaleFormCancel::cancelTicked()
{
    QList<SaleRow> rows;
    const QList<QTreeWidgetItem *> ticked = tickedRows();
    for (const QTreeWidgetItem *item : ticked) {
        // Only the receipt number, date and form are filled in. Columns 0 and 2 must stay in step
        // with the order in fill.
        SaleRow row;
        row.receiptNo = item->text(0);
        row.receiptDate = item->data(0, kKeyRole).toDate();
        row.formNo = item->text(2);
        rows << row;
    }
    // The rows leave the list from the last to the first.
    takeCancelled(ticked,
                  FormsCancelGateway(db::cnnMain()).cancelSales(app::globals().strCurrentUser, rows),
                  true);
}

} // namespace qeb::forms
