// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicLearnerWindows.h"

#include "app/Globals.h"
#include "app/LicenceSchema.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "reports/licence/LicApprovalGateway.h"
#include "reports/licence/LicApprovalReport.h"

namespace qeb::licence {

namespace {

// Builds the declaration of two learner-licence windows, applications and approvals, from one
// function. The flag picks the names, the caption, the kind of error message and the page
// orientation, while the two date pickers and the single print action are shared. On printing, the
// step reads both dates from the form and has LicApprovalReport::learners make the report through
// a gateway on the main connection.
app::ReportDeclaration learnerDeclaration(bool applications)
{
    app::ReportAction print{applications ? QStringLiteral("cmdPrintNRcpt")
                                         : QStringLiteral("cmdPrintNRcptLr"),
                            QStringLiteral("&Print New Lerner License Application Receipt")};
    // The flag is captured by value because the step runs after this function has returned.
    // Gateway, dates and office heading are fetched at each print, not when the window is
    // declared.
    print.step = [applications](app::ReportForm &form) {
        LicApprovalGateway gateway(db::cnnMain(), app::licenceSchema());
        return LicApprovalReport::learners(gateway, applications,
                                           form.date(QStringLiteral("MaskEdBox1")),
                                           form.date(QStringLiteral("MaskEdBox2")),
                                           app::globals().strOfficeHead, app::getServerDateText());
    };
    print.errorKind = applications ? ui::MessageKind::Plain : ui::MessageKind::Critical;
    // The application report is a landscape list.
    if (applications)
        print.orientation = QPageLayout::Landscape;
    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    d.name = applications ? QStringLiteral("frmLernerLcApp") : QStringLiteral("frmAppvfLL");
    d.caption = applications ? QStringLiteral("Day Wise Application For Lerner License")
                             : QStringLiteral("Day Wise Approval For Lerner license");
    // Each date in a frame of its own, both with one caption.
    const QString caption = QStringLiteral("Enter Date of Registration :");
    // The step looks the pickers up by these names and passes MaskEdBox1 before MaskEdBox2, so a
    // renaming has to be made in both places.
    d.criteria = {app::ReportCriterion::datePicker(QStringLiteral("MaskEdBox1"))
                      .inFrame(QStringLiteral("Frame1"), caption),
                  app::ReportCriterion::datePicker(QStringLiteral("MaskEdBox2"))
                      .inFrame(QStringLiteral("Frame2"), caption)
                      .beside()};
    d.actions = {print};
    d.exitCaption = QStringLiteral("&Exit");
    return d;
}

} // namespace

app::ReportDeclaration frmLernerLcAppDeclaration()
{
    return learnerDeclaration(true);
}

// False leaves the print action's orientation at its default and reports errors in a critical box.
app::ReportDeclaration frmAppvfLLDeclaration()
{
    return learnerDeclaration(false);
}

} // namespace qeb::licence
