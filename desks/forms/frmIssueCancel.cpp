// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/frmIssueCancel.h"

#include "app/Globals.h"
#include "desks/forms/FormsCancelGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/ReportListView.h"

namespace qeb::forms {

frmIssueCancel::frmIssueCancel(QWidget *parent)
    : FormsCancelWindow(QStringLiteral("frmIssueCancel"), QStringLiteral("Issue Forms Cancelation"),
                        {QStringLiteral("Issued By"), QStringLiteral("Issue To"),
                         QStringLiteral("Form No."), QStringLiteral("No of Issue")},
                        parent)
{
    load();
}

void frmIssueCancel::fill()
{
    const QList<IssueRow> rows =
        FormsCancelGateway(db::cnnMain()).todaysIssues(app::globals().strCurrentUser);
    for (const IssueRow &row : rows) {
        addRow({row.issuedBy, row.issuedTo, row.formNo, countText(row.count)})
            ->setData(0, kKeyRole, row.id);
    }
}

void frmIssueCancel::cancelTicked()
{
    if (list()->topLevelItemCount() == 0)
        return;
    QList<qint64> ids;
    const QList<QTreeWidgetItem *> ticked = tickedRows();
    for (const QTreeWidgetItem *item : ticked)
        ids << item->data(0, kKeyRole).toLongLong();
    const QList<qint64> cancelled =
        FormsCancelGateway(db::cnnMain()).cancelIssues(app::globals().strCurrentUser, ids);
    if (!cancelled.isEmpty())
        sayCancelled();
    for (QTreeWidgetItem *item : ticked) {
        if (cancelled.contains(item->data(0, kKeyRole).toLongLong()))
            delete item;
    }
}

} // namespace qeb::forms
