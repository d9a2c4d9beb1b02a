// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/LogonSteps.h"

#include "app/Guarded.h"
#include "app/StoredSettings.h"
#include "app/clsDBConnect.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/Messages.h"
#include "shell/frmSplash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace qeb::shell {

bool connectWithSettings(const app::RcSettings &settings)
{
    app::clsDBConnect connection;
    connection.killCnn();
    connection.setConnectionString(settings.connectionString);
    connection.DatabaseType(app::databaseTypeFromSetting(settings.databaseType));
    connection.UserName(settings.userName);
    connection.UserPassword(settings.password);
    // A first logon after an upgrade may take a while: it says what it is doing meanwhile, in
    // a window beside whatever the operator works in, which keeps the activation and the keys.
    std::unique_ptr<QLabel> notice;
    connection.setUpkeepProgress([&notice](const QString &doing) {
        std::fprintf(stderr, "QEB: %s\n", qUtf8Printable(doing));
        if (!notice) {
            notice = std::make_unique<QLabel>(nullptr, Qt::Window | Qt::WindowDoesNotAcceptFocus);
            notice->setObjectName(QStringLiteral("lblUpkeep"));
            notice->setWindowTitle(ui::kApplicationTitle);
            notice->setMargin(12);
            notice->setAttribute(Qt::WA_ShowWithoutActivating);
        }
        notice->setText(doing);
        notice->adjustSize();
        notice->show();
        // The work that follows holds the program, so the window is drawn before: once the
        // window system shows it (for a moment at the most).
        QElapsedTimer waited;
        waited.start();
        while (!(notice->windowHandle() && notice->windowHandle()->isExposed()) && waited.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(10);
        }
        notice->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    const int result = connection.dbConnect();
    notice.reset();
    if (result == app::clsDBConnect::Connected) {
        // An office must be able to work, so a failed upkeep only tells the operator.
        const QString upkeep = connection.upkeepMessage();
        if (!upkeep.isEmpty())
            ui::Messages::exclamation(upkeep);
        // Once for the database: whoever logs on first passes it to the administrator, who
        // finds it again where the notice is kept.
        const app::KeptIndexNotice &notice = connection.upkeepNotice();
        if (!notice.text.isEmpty())
            ui::Messages::detailed(ui::MessageKind::Information, notice.text, notice.statements);
        return true;
    }
    // The operator's message names no reason; whoever sets the workstation up (TLS, a
    // password) needs the client library's. The connection has masked the password in it.
    const QString reason = db::cnnMain().openError();
    if (!reason.isEmpty())
        app::logFailure("the connection at logon", db::DbError(reason));
    if (result == app::clsDBConnect::Unreachable) {
        ui::Messages::critical(QStringLiteral("Please Check Whether Database Server is on?"));
    } else if (result == app::clsDBConnect::Privileged) {
        // The details name what decided, for whoever looks after the database.
        ui::Messages::detailed(ui::MessageKind::Critical, app::privilegedLogInMessage(),
                               app::refusalDetails(db::cnnMain().refusals()));
        app::deleteRcSettings();
    } else {
        ui::Messages::critical(QStringLiteral("Sorry connection failed.\n"
                                              "Again start the programme and build the "
                                              "connection,\n"
                                              "OR Called the Administrator to build the "
                                              "connection."));
        app::deleteRcSettings();
    }
    return false;
}

void showSplash()
{
    auto *splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
}

} // namespace qeb::shell
