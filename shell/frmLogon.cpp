// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/frmLogon.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/StoredSettings.h"
#include "app/VersionRecord.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "shell/LogonService.h"
#include "shell/LogonSteps.h"
#include "shell/MenuCatalogue.h"
#include "shell/ProgramVersion.h"
#include "shell/SmokeHook.h"
#include "shell/frmMainMenu.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace qeb::shell {

frmLogon::frmLogon(QWidget *parent)
    : LogonForm(QStringLiteral("frmLogon"), QStringLiteral("KORD"), 0, parent)
{
    // The font is copied, changed and set again, so the size follows the form's own font: 10
    // points become 14.
    QFont large = txtPassword()->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.4);
    txtPassword()->setFont(large);
    auto *image = ui::named(new QLabel(this), QStringLiteral("Image1"));
    frameGrid()->addWidget(image, 0, 0, 2, 1);
}

// Runs the loading steps in a fixed order: settings, connection, version check. The version check
// reads through cnnMain(), so it has to follow the connect. A false result tells the caller that
// the program is ending.
bool frmLogon::load()
{
    const bool goesOn = loadWith([this] {
        const app::RcSettings settings = app::readRcSettings();
        // The schema upkeep of the connect reads the licence schema.
        app::globals().strDlSchema = settings.dlSchema.trimmed();
        if (!connectWithSettings(settings)) {
            endProgram();
            return false;
        }
        return checkVersion();
    });
    if (!goesOn)
        return false;
    // The log-in is queued rather than run here, so load() returns first. Both fields are filled
    // before submitLogin(), because checkTypedLogin() reads the user and password from them.
    if (smokeHookActive()) {
        QTimer::singleShot(0, this, [this] {
            txtUser()->setText(smokeUser());
            txtPassword()->setText(smokePassword());
            submitLogin();
        });
    }
    return true;
}

bool frmLogon::checkVersion()
{
    // The flag lives outside the guarded block so that it can be read afterwards. Only the outcome
    // Older sets it; every other outcome lets the logon go on.
    bool older = false;
    app::guarded([&] {
        const LogonService::VersionCheck check =
            LogonService(db::cnnMain()).checkVersion(programVersion());
        if (check.outcome == LogonService::VersionOutcome::Older) {
            older = true;
            ui::Messages::information(QStringLiteral("Ask Your Administrator For Newer Version ")
                                      + app::formatVersion(check.current)
                                      + QStringLiteral(" please."));
            endProgram();
        }
    });
    return !older;
}

void frmLogon::checkTypedLogin()
{
    const QString user = txtUser()->text();
    LogonService service(db::cnnMain());
    // A failed check returns before the current user is set, so the globals keep their former
    // value and the form stays ready for another try.
    if (!service.passwordMatches(user, txtPassword()->text())) {
        ui::Messages::exclamation(QStringLiteral("Sorry login failed. Try again"));
        txtUser()->setFocus();
        return;
    }
    app::globals().strCurrentUser = user.trimmed();
    for (const Grant &grant : service.grantsOf(app::globals().strCurrentUser)) {
        const MenuEntry *entry = MenuCatalogue::instance().entryForSerial(grant.serial);
        // A grant whose serial has no menu entry is passed over, and the remaining grants still
        // take effect.
        if (!entry)
            continue;
        const bool setsCaption = MenuCatalogue::grantSetsCaption(grant.serial);
        // Three cases follow. A serial that sets no caption passes true below, one with a caption
        // text passes false, and one with a null caption passes true and then raises the error.
        const bool nullCaption = setsCaption && grant.module.isNull();
        // The first grant loads the main window, which reads the user set above. The item
        // is shown before its caption is given, so a null caption leaves it shown.
        frmMainMenu::instance()->grant(*entry, grant.module.toString(),
                                       !setsCaption || nullCaption);
        // Thrown only after the item was granted. It ends the loop, so later grants and
        // finishLogin() are not reached, while the items granted so far stay.
        if (nullCaption)
            throw db::DbError(QStringLiteral("Invalid use of Null"));
    }
    // Also reached when the user has no grants, in which case the loop above has not touched the
    // main window.
    finishLogin();
}

} // namespace qeb::shell
