// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmPendingApp.h"

#include "app/ReportChecks.h"
#include "enquiry/EnquiryLists.h"
#include "enquiry/EnquiryPendingAppGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"

namespace qeb::enquiry {

namespace {
// Runs a date-range query whose result goes into a list inside the window. declaration() describes
// the two dates, the Show action and its check to app::ReportForm, and the constructor then adds
// the list. These three names tie the parts together, since the check, the action and the
// constructor find the controls by them.
const QString kFrom = QStringLiteral("DTPicker1");
const QString kTo = QStringLiteral("dtpToDt");
const QString kList = QStringLiteral("ListView1");
} // namespace

frmPendingApp::frmPendingApp(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *list = ui::named(new ui::ReportListView, kList);
    setColumns(list, {{QStringLiteral("Applications"), 4000}, {QStringLiteral("Total"), 1200}});
    addContent(list);
    resize(560, 420);
    control(kFrom)->setFocus();
}

// Static because its result is an argument to the base constructor, which runs before this object
// is set up.
app::ReportDeclaration frmPendingApp::declaration()
{
    using app::ReportCriterion;
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("&Show")};
    // A To date before the From date brings the message, with the focus meant for the To date.
    show.checks = {app::reportChecks::inOrder(
                       kFrom, kTo, QStringLiteral("To date can not be earlier than from date."))
                       .focusOn(kTo)};
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        // The list is looked up at each press, as it does not yet exist when the action is
        // declared.
        auto *list = form.control<ui::ReportListView>(kList);
        list->clearRows();
        appendRows(
            list,
            EnquiryPendingAppGateway(db::cnnMain()).pending(form.date(kFrom), form.date(kTo)));
        // No report is handed back: the rows in the list are the whole result.
        return std::nullopt;
    };

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmPendingApp");
    d.caption = QStringLiteral("S E A R C H     F O R     P E N D I N G      A P P L I C A T I O N S"
                               "    ::");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter Date Range for  Pending Application Cases ::");
    d.criteria = {ReportCriterion::datePicker(kFrom), ReportCriterion::datePicker(kTo).beside()};
    d.actions = {show};
    d.exitName.clear();
    // The button stands in the frame with the dates, above the list.
    d.buttonFrame = QStringLiteral("Frame1");
    // Enter moves on; no Esc, as there is no Exit.
    d.escape = app::ReportEscape::Ignored;
    return d;
}

} // namespace qeb::enquiry
