// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/frmIssueCancel.h"

#include "app/Globals.h"
#include "desks/forms/FormsCancelGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/ReportListView.h"

namespace qeb::forms {

// Lists the current user's issues of today and cancels the ticked ones. What was read stays in
// m_rows, and a list row carries only its place there, by which cancelTicked finds the full record
// to hand to the gateway.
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
    m_rows = FormsCancelGateway(db::cnnMain()).todaysIssues(app::globals().strCurrentUser);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const IssueRow &row = m_rows.at(i);
        // The first row carries 0 and leads back to m_rows.at(0). Reordering or shortening m_rows
        // while its rows are listed would make ticks cancel other issues.
        addRow({row.issuedBy, row.issuedTo, row.formNo, countText(row.count)})
            ->setData(0, kKeyRole, qlonglong(i));
    }
}

void frmIssueCancel::cancelTicked()
{
    if (list()->topLevelItemCount() == 0)
        return;
    QList<IssueRow> rows;
    const QList<QTreeWidgetItem *> ticked = tickedRows();
    for (const QTreeWidgetItem *item : ticked)
        rows << m_rows.at(item->data(0, kKeyRole).toLongLong());
    takeCancelled(ticked,
                  FormsCancelGateway(db::cnnMain()).cancelIssues(app::globals().strCurrentUser, rows),
                  false);
}

} // namespace qeb::forms
