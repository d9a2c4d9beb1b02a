// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmRegnStatus.h"

#include "enquiry/EnquiryLists.h"
#include "enquiry/EnquiryRegnStatusGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"


namespace qeb::enquiry {

namespace {
// Shows the registrations of one chosen day as numbered rows in a list, with a second, smaller
// list below it. The constructor passes declaration() to the base class and then adds both lists.
// The Show step finds them again through the object names defined here, so these names tie the two
// halves together.
const QString kDay = QStringLiteral("MaskEdBox1");
const QString kVehicles = QStringLiteral("ListView2");
const QString kTotals = QStringLiteral("ListView1");
} // namespace

frmRegnStatus::frmRegnStatus(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *vehicles = ui::named(new ui::ReportListView, kVehicles);
    setColumns(vehicles, {{QStringLiteral("Sl No"), 700},
                          {QStringLiteral("REGN NO"), 1400},
                          {QStringLiteral("VH CLASS"), 2000},
                          {QStringLiteral("OWNER NAME"), 2800},
                          {QStringLiteral("ENG NO"), 1800},
                          {QStringLiteral("CHASIS NO"), 1800},
                          {QStringLiteral("REPT NO"), 1200}});
    addContent(vehicles);
    // Emptied by every search; nothing fills it.
    auto *totals = ui::named(new ui::ReportListView, kTotals);
    setColumns(totals, {{QStringLiteral("Sl NO"), 700},
                        {QStringLiteral("TOTAL"), 1000},
                        {QStringLiteral("VH_CLASS"), 2000}});
    // Half the preferred height is the ceiling for this list, which leaves the rest of the window
    // to the vehicles.
    totals->setMaximumHeight(totals->sizeHint().height() / 2);
    addContent(totals);
    resize(980, 560);
}

app::ReportDeclaration frmRegnStatus::declaration()
{
    using app::ReportCriterion;
    app::ReportAction show{QStringLiteral("cmdRpt"), QStringLiteral("&Show")};
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        auto *vehicles = form.control<ui::ReportListView>(kVehicles);
        // Both lists are emptied before the query, so rows of the day searched before cannot stay
        // on view under a new date if the query fails.
        vehicles->clearRows();
        form.control<ui::ReportListView>(kTotals)->clearRows();
        TextRows rows = EnquiryRegnStatusGateway(db::cnnMain()).registrations(form.date(kDay));
        // The receipt column stays empty.
        for (QStringList &row : rows)
            row << QString();
        // The fields go in by position: the number comes first, then the gateway's fields in their
        // order, then the empty text added above, which falls under REPT NO.
        appendRows(vehicles, rows, true);
        return std::nullopt;
    };

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmRegnStatus");
    d.caption = QStringLiteral("R E G I S T R A T I O N     S T A T U S   ::");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter Date of Registration :");
    // The date starts at the workstation's own day, so a wrong clock on the PC gives a wrong first
    // date until the user changes it.
    d.criteria = {ReportCriterion::datePicker(kDay).from(ReportCriterion::Start::WorkstationToday)};
    d.actions = {show};
    // The office's keys: Enter moves on, Esc closes.
    return d;
}

} // namespace qeb::enquiry
