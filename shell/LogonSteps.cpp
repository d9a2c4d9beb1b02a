// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/LogonSteps.h"

#include "app/StoredSettings.h"
#include "app/clsDBConnect.h"
#include "platform/ui/Messages.h"
#include "shell/frmSplash.h"

namespace qeb::shell {

bool connectWithSettings(const app::RcSettings &settings)
{
    app::clsDBConnect connection;
    connection.killCnn();
    connection.setConnectionString(settings.connectionString);
    connection.DatabaseType(app::databaseTypeFromSetting(settings.databaseType));
    connection.UserName(settings.userName);
    connection.UserPassword(settings.password);
    const int result = connection.dbConnect();
    if (result == app::clsDBConnect::Connected) {
        // An office must be able to work, so a failed upkeep only tells the operator.
        const QString upkeep = connection.upkeepMessage();
        if (!upkeep.isEmpty())
            ui::Messages::exclamation(upkeep);
        return true;
    }
    if (result == app::clsDBConnect::Unreachable) {
        ui::Messages::critical(QStringLiteral("Please Check Whether Database Server is on?"));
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
