// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/frmApprovalPending.h"

#include "app/LicenceSchema.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "reports/vehicle/MisReports.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::vehicle {

// Prints the pending approvals for licences (DL) or registrations (RC), over the last six months
// or in full. The static declaration() goes to the base class before any radio button exists, so
// its checks and print step find the buttons by object name when they run. Those names must
// therefore match the ones in the table the constructor builds from. The checks make sure that one
// choice of each pair is made before the step reads it.
frmApprovalPending::frmApprovalPending(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // The period's two options stand in a frame of their own inside the main frame.
    auto *frame = ui::named(new QGroupBox(QStringLiteral("Select Appropriate Option And Take Print")),
                            QStringLiteral("frmMainFr"));
    auto *column = new QVBoxLayout(frame);
    auto *side = new QWidget(frame);
    auto *period = ui::named(new QGroupBox(frame), QStringLiteral("frmMonth"));
    // The group is also the button's parent. Qt makes radio buttons exclusive among siblings, so
    // picking a period leaves the DL/RC choice alone.
    const struct
    {
        QWidget *group;
        const char *name;
        const char *caption;
    } options[] = {{side, "optDL", "DL"},
                   {side, "optRC", "RC"},
                   {period, "optSixMonth", "Last Six Month"},
                   {period, "optAllWise", "All Pending Case"}};
    for (QWidget *group : {side, static_cast<QWidget *>(period)}) {
        auto *row = new QHBoxLayout(group);
        for (const auto &o : options) {
            if (o.group == group)
                row->addWidget(ui::named(new QRadioButton(QString::fromLatin1(o.caption), group),
                                         QString::fromLatin1(o.name)));
        }
        column->addWidget(group);
    }
    addContent(frame);
}

app::ReportDeclaration frmApprovalPending::declaration()
{
    // The result of the lookup is used without a null test, so each name passed here needs a radio
    // button on the form.
    const auto chosen = [](const app::ReportForm &form, const char *name) {
        return form.control<QRadioButton>(QString::fromLatin1(name))->isChecked();
    };
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("&Print")};
    // A check answers with an empty string to pass and with a message to refuse. No button is
    // ticked at the start, so the first two checks do refuse an untouched form.
    print.checks = {
        app::ReportCheck{[chosen](const app::ReportForm &form) {
            return chosen(form, "optDL") || chosen(form, "optRC") ? QString()
                                                                  : QStringLiteral("Check DL/RC");
        }},
        app::ReportCheck{[chosen](const app::ReportForm &form) {
            return chosen(form, "optSixMonth") || chosen(form, "optAllWise")
                       ? QString()
                       : QStringLiteral("Check Last Six Month/All Case");
        }},
        app::ReportCheck{[chosen](const app::ReportForm &form) {
            // The licence schema matters to the DL run alone; an RC run passes with an empty
            // schema name.
            return chosen(form, "optDL") && app::licenceSchema().isEmpty()
                       ? QStringLiteral("DL Connection Not Found!")
                       : QString();
        }},
    };
    print.step = [chosen](app::ReportForm &form) {
        // Two flags carry both choices: after the checks, false for optDL means RC and false for
        // optSixMonth means all pending cases.
        return approvalPending(db::cnnMain(), chosen(form, "optDL"), chosen(form, "optSixMonth"),
                               app::licenceSchema(),
                               app::getServerDateText() + QLatin1Char(' ') + app::getServerTimeText());
    };
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmApprovalPending");
    d.caption = QStringLiteral("ApprovalPending");
    d.actions = {print};
    d.exitCaption = QStringLiteral("&Exit");
    return d;
}

} // namespace qeb::vehicle
