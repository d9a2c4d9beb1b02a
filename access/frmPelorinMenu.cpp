// SPDX-License-Identifier: LicenseRef-QEB
#include "access/frmPelorinMenu.h"

#include "access/AccessPelorinMenuReport.h"
#include "access/AccessPelorinUsersGateway.h"
#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"

#include <QComboBox>

namespace qeb::access {

namespace {
// Describes a report window as data and leaves the running of it to the shared report form. Show
// checks that a user is given, looks the choice up and fills the report from the user found. The
// drop-down list and the lookup each make their own gateway when they run, on the same schema
// setting, so both read the same source.
const QString kUser = QStringLiteral("cboUser");
const QString kQeb = QString(ui::kMainWindowTitle);
} // namespace

frmPelorinMenu::frmPelorinMenu(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // The base class has already been constructed from the declaration, so the box can be found
    // here.
    control<QComboBox>(kUser)->setMinimumContentsLength(30);
}

app::ReportDeclaration frmPelorinMenu::declaration()
{
    using app::ReportCriterion;
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("&Show")};
    show.checks = {app::reportChecks::given(kUser, QStringLiteral("Please select a USER."))
                       .shownAs(ui::MessageKind::Information, kQeb)};
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        const QString choice = form.text(kUser);
        AccessPelorinUsersGateway users(db::cnnMain(), app::globals().strDlSchema);
        // Looked up again when Show is pressed, so a user removed since the list was read yields
        // no report.
        const auto user = users.find(choice);
        if (!user)
            return std::nullopt;
        return AccessPelorinMenuReport::fill(*user, choice, form.windowTitle(),
                                             app::globals().strOfficeHead);
    };
    show.noRows = QStringLiteral("No record found.");
    show.noRowsTitle = kQeb;
    show.errorTitle = kQeb;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmPelorinMenu");
    d.caption = QStringLiteral("User wise Pelorin Menu Access");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {ReportCriterion::choice(kUser)
                      .offeringRowsFrom([](db::Connection &cnn) {
                          return AccessPelorinUsersGateway(cnn, app::globals().strDlSchema)
                              .names();
                      })
                      .reloadedOnDropDown()
                      .rowsErrorsShownAs(ui::MessageKind::Critical, kQeb,
                                         QStringLiteral("ERROR: "))};
    // The action is copied into the list, so it must be complete by now.
    d.actions = {show};
    d.exitName = QStringLiteral("cmdClose");
    d.exitCaption = QStringLiteral("&Close");
    // The combo box and the two buttons share one frame.
    d.buttonFrame = d.criteriaFrame;
    // Esc does nothing here; the window is left by its Close button.
    d.escape = app::ReportEscape::Ignored;
    d.enterMovesFocus = false;
    d.background = QColor(0x6A, 0xA6, 0x9A);
    return d;
}

} // namespace qeb::access
