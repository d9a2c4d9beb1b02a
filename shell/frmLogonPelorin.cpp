// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/frmLogonPelorin.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/Scramble.h"
#include "app/StoredSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/workstation/Display.h"
#include "shell/LogonSteps.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qeb::shell {

namespace {

// The window's own pair, which applies to each value the settings do not hold.
const QString kBuiltInUser = QStringLiteral("quvo");
const QString kBuiltInPassword = QStringLiteral("zex");

/// A log-in value: the built-in one when none is stored, else the stored value unscrambled
/// (empty when it is not in the scrambled form: a plain "1234" would read as "{").
QString logInValue(const QString &valueName, const QString &builtIn)
{
    const QString stored = app::getRegString(app::kDlSettingsKey, valueName);
    if (stored.trimmed().isEmpty())
        return builtIn;
    return app::isScrambledForm(stored) ? app::unscrambleSetting(stored) : QString();
}

} // namespace

QString frmLogonPelorin::unreadableMessage()
{
    return QStringLiteral("The licence-only log-in stored in the settings %1 and %2 of the %3 "
                          "group cannot be read. Store each value scrambled, as the connection "
                          "settings are, or remove both to use the built-in log-in.")
        .arg(userSetting(), passwordSetting(), app::kDlSettingsKey);
}

frmLogonPelorin::frmLogonPelorin(QWidget *parent)
    : LogonForm(QStringLiteral("frmLogonPelorin"), QStringLiteral("M-D E S K : "), 1, parent)
{
    QLabel *label3 = ui::addCaption(this, QStringLiteral("Enter The User-ID &  Password "),
                                    QStringLiteral("Label3"));
    frameGrid()->addWidget(label3, 0, 1, 1, 2);

    // Decoration only: two more frames, a picture and two labels without text.
    auto *image = ui::named(new QLabel(this), QStringLiteral("Image1"));
    frameGrid()->addWidget(image, 0, 0, 3, 1);
    for (const char *name : {"Frame2", "Frame3"}) {
        auto *frame = ui::named(new QFrame(this), QString::fromLatin1(name));
        frame->setFrameShape(QFrame::HLine);
        frameGrid()->addWidget(frame, name[5] == '2' ? 3 : 4, 0, 1, 3);
    }
    for (const char *name : {"Label4", "Label5"}) {
        auto *label = ui::named(new QLabel(this), QString::fromLatin1(name));
        frameGrid()->addWidget(label, name[5] == '4' ? 5 : 6, 0, 1, 3);
    }
}

bool frmLogonPelorin::load()
{
    return loadWith([this] {
        if (!offerScreenMode())
            return false;
        if (connectWithSettings(app::readDlSettings()))
            return true;
        endProgram();
        return false;
    });
}

bool frmLogonPelorin::offerScreenMode()
{
    workstation::Display &display = workstation::display();
    if (display.size() == QSize(800, 600))
        return true;
    if (!ui::Messages::question(QStringLiteral("This application works best in 800 X 600 screen "
                                               "mode.\nDo you want to switch to this mode ?")))
        return true;
    ChangeRes(800, 600, display.depth());
    endProgram();
    return false;
}

void frmLogonPelorin::checkTypedLogin()
{
    // A value stored in another form, or one that reads as empty, refuses everyone: the
    // built-in pair must not come back in place of one the office chose.
    const QString expectedUser = logInValue(userSetting(), kBuiltInUser);
    const QString expectedPassword = logInValue(passwordSetting(), kBuiltInPassword);
    if (expectedUser.isEmpty() || expectedPassword.isEmpty()) {
        ui::Messages::exclamation(unreadableMessage());
        return;
    }
    const QString user = txtUser()->text().trimmed();
    if (user != expectedUser || txtPassword()->text().trimmed() != expectedPassword) {
        ui::Messages::information(QStringLiteral("Please Check User-ID And Password"));
        return;
    }
    app::globals().strCurrentUser = user;
    finishLogin();
}

} // namespace qeb::shell
