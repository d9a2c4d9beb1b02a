// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/frmDLApprovalReport.h"

#include "app/Globals.h"
#include "app/LicenceSchema.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "reports/licence/LicApprovalGateway.h"
#include "reports/licence/LicApprovalReport.h"
#include "reports/licence/LicReportCriteria.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace qeb::licence {

// Prints the approvals of a typed period, either for new licences or for renewals. The period
// boxes and the print action come from the shared typed-period helpers, and the constructor adds
// two option buttons below the base form's setup. When print runs, its step reads the renewal
// button and both dates and passes them to LicApprovalReport::approvals.
frmDLApprovalReport::frmDLApprovalReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *frame = new QGroupBox;
    auto *row = new QHBoxLayout(frame);
    auto *newLicences = ui::named(
        new QRadioButton(QStringLiteral("Approvals done for Issue of  New DL"), frame),
        QStringLiteral("OptAppNewDL"));
    // Radio buttons with the same parent exclude each other, and one is checked from the start, so
    // reading m_renewals alone tells which kind is wanted.
    newLicences->setChecked(true);
    m_renewals = ui::named(
        new QRadioButton(QStringLiteral("Approvals done for Renewal of  DL"), frame),
        QStringLiteral("OptAppRenewalDL"));
    row->addWidget(newLicences);
    row->addWidget(m_renewals);
    addContent(frame);
    control<QWidget>(kTypedFrom)->setFocus();
}

app::ReportDeclaration frmDLApprovalReport::declaration()
{
    app::ReportAction print = typedPeriodPrint();
    print.step = [](app::ReportForm &form) {
        // The cast holds because declaration() is private and used only by this class's
        // constructor. The button must be read here, inside the step: declaration() itself runs
        // before m_renewals is set.
        const bool renewals = static_cast<frmDLApprovalReport &>(form).m_renewals->isChecked();
        LicApprovalGateway gateway(db::cnnMain(), app::licenceSchema());
        return LicApprovalReport::approvals(gateway, renewals, form.date(kTypedFrom),
                                            form.date(kTypedTo), app::globals().strOfficeHead,
                                            app::getServerDateText(), app::getServerTimeText());
    };
    app::ReportDeclaration d =
        typedPeriodWindow(QStringLiteral("frmDLApprovalReport"), QStringLiteral("DL Approval Report"), print);
    d.tabOrder = {kTypedFrom, kTypedTo, QStringLiteral("cmdPrint"), QStringLiteral("cmdExit"),
                  QStringLiteral("OptAppNewDL"), QStringLiteral("OptAppRenewalDL")};
    return d;
}

} // namespace qeb::licence
