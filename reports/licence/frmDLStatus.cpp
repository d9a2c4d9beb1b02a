// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/frmDLStatus.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connections.h"
#include "platform/ui/ReportListView.h"
#include "reports/licence/LicStatusGateway.h"
#include "reports/licence/LicStatusReport.h"

#include <utility>

namespace qeb::licence {

namespace {

// Shows the activations, approvals and applications of a licence number in three lists. There is
// no button: leaving the number box starts the one action, which runs three gateway queries in
// turn. Each result is turned into lines, added to its own list at once and also collected in the
// ReportFound that the action returns.
const QString kStatusNumber = QStringLiteral("txtDLNo");
const QString kActivations = QStringLiteral("lsActivationDtls");
const QString kApprovals = QStringLiteral("lstApprovalDetails");
const QString kApplications = QStringLiteral("lstFeesDetails");

app::ReportDisplay statusList(const QString &name, const QString &caption,
                              const QStringList &headers, const QList<int> &letters)
{
    // The widths count letters, one number per header in the same order: {22, 39} gives the first
    // column room for 22 letters and the second for 39.
    app::ReportDisplay list = app::ReportDisplay::list(name, headers).widthsInZLetters(letters);
    list.caption = caption;
    return list;
}

} // namespace

frmDLStatus::frmDLStatus(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // The base constructor has already been given the declaration with these lists, so control()
    // can look them up by name here.
    const QFont tahoma(QStringLiteral("Tahoma"));
    for (const QString &list : {kActivations, kApprovals, kApplications})
        control<ui::ReportListView>(list)->setFont(tahoma);
}

app::ReportDeclaration frmDLStatus::declaration()
{
    using app::ReportCriterion;

    // Leaving the box looks the number up, exactly as typed; nothing found is no message.
    app::ReportAction lookUp;
    // The action has a name but no caption, since it is started through runsOnLeaving and not by a
    // button.
    lookUp.name = QStringLiteral("lookUp");
    lookUp.runsOnLeaving = kStatusNumber;
    lookUp.emptiesDisplaysFirst = true;
    lookUp.lookUp = [](app::ReportForm &form) -> std::optional<app::ReportFound> {
        using Query = db::Recordset (LicStatusGateway::*)(const QString &);
        // Pairs each list with the gateway method that fills it, in the order they run. A further
        // query fits in only if it takes one QString and returns a Recordset, as the pointer type
        // demands.
        const std::pair<QString, Query> queries[] = {
            {kActivations, &LicStatusGateway::activations},
            {kApprovals, &LicStatusGateway::approvals},
            {kApplications, &LicStatusGateway::applications},
        };
        LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
        // Read once, so all three queries search for the same text.
        const QString number = form.text(kStatusNumber);
        app::ReportFound found;
        // Each list shows its rows as its query returns, so an error in a later query leaves
        // the lists before it filled.
        for (const auto &[list, query] : queries) {
            QList<QStringList> lines = LicStatusReport::lines((gateway.*query)(number));
            auto *view = form.control<ui::ReportListView>(list);
            for (const QStringList &line : lines)
                view->addRow(line);
            // The move must follow the loop above, because lines may be empty afterwards.
            found.rows(list, std::move(lines));
        }
        // A result is returned even when all three lists are empty, never the empty optional, so
        // the action has no case for a noRows text.
        return found;
    };
    lookUp.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    d.name = QStringLiteral("frmDLStatus");
    d.caption = QStringLiteral("DL Status");
    d.criteria = {ReportCriterion::text(kStatusNumber, QStringLiteral("Driving License Number :"))
                      .limitedTo(16)};
    // The first column is the same in all three lists, so its header is written once.
    const QString licence = QStringLiteral("Driving License No");
    d.displays = {
        statusList(kActivations, QStringLiteral("Activation Details:"),
                   {licence, QStringLiteral("Activation Date")}, {22, 39}),
        statusList(kApprovals, QStringLiteral("Approval Details:"),
                   {licence, QStringLiteral("Approved By"), QStringLiteral("Approval Date")},
                   {22, 17, 39}),
        statusList(kApplications, QStringLiteral("Fees Details:"),
                   {licence, QStringLiteral("Inward No"), QStringLiteral("Purpose"),
                    QStringLiteral("Date")},
                   {22, 12, 39, 39}),
    };
    d.displayCaption = QStringLiteral("Status of Driving License ");
    // The only action; its widths and headers aside, everything the window does goes through it.
    d.actions = {lookUp};
    // No buttons.
    d.exitName.clear();
    return d;
}

} // namespace qeb::licence
