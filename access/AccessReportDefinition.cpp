// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessReportDefinition.h"

namespace qeb::access {

namespace {

const QString kUserList = QStringLiteral(
    "SELECT user_id AS user_id_name FROM users ORDER BY upper(user_id)");
const QString kSelectUser = QStringLiteral("Select a User.");
const QString kSelectMenu = QStringLiteral("Select a menu.");
const QString kUserLabel = QStringLiteral("User :");
const QString kMenuLabel = QStringLiteral("Menu :");
} // namespace

// The report orders compare the stored text byte by byte, never folding letter case.

const AccessReportDefinition &AccessReportDefinition::userAccess()
{
    static const AccessReportDefinition definition{
        QStringLiteral("frmUserAccess"), QStringLiteral("User Access"),
        QStringLiteral("User   Access"), kUserLabel, true, false, false, kUserList,
        QStringLiteral("user_id_name"),
        QStringLiteral("SELECT a.menu_name FROM menu_master a, usr_permissions b"
                       " WHERE a.internal_name = b.internal_name AND b.user_id = ?"
                       " ORDER BY a.menu_name COLLATE \"C\""),
        QStringLiteral("UserAccess"), kSelectUser,
        QStringLiteral("No Record Found Corresponding "), QStringLiteral(" User")};
    return definition;
}

const AccessReportDefinition &AccessReportDefinition::menuWiseAccess()
{
    static const AccessReportDefinition definition{
        QStringLiteral("frmMenuWiseAccess"), QStringLiteral("Menu wise access"),
        QStringLiteral("Menu   Access"), kMenuLabel, false, false, false,
        QStringLiteral("SELECT a.menu_name FROM menu_master a ORDER BY upper(a.menu_name)"),
        QStringLiteral("menu_name"),
        QStringLiteral("SELECT c.user_id, c.comments FROM menu_master a, usr_permissions b,"
                       " users c WHERE a.internal_name = b.internal_name"
                       " AND b.user_id = c.user_id AND a.menu_name = ?"
                       " ORDER BY c.user_id COLLATE \"C\""),
        QStringLiteral("MenuAccess"), kSelectMenu,
        QStringLiteral("No Record Found Corresponding menu "), QString()};
    return definition;
}

const AccessReportDefinition &AccessReportDefinition::qebUserWiseAccess()
{
    static const AccessReportDefinition definition{
        QStringLiteral("frmQEBUserWiseAccess"), QStringLiteral("User Wise Menu Access (QEB)"),
        QStringLiteral("User Wise Menu Access (QEB)"), kUserLabel, true, true, true, kUserList,
        QStringLiteral("user_id_name"),
        QStringLiteral("SELECT module FROM tpx_carduser_master WHERE usr = ? ORDER BY slno"),
        QStringLiteral("drptUserAccessQEB"), kSelectUser,
        QStringLiteral("No Record Found Corresponding "), QStringLiteral(" User")};
    return definition;
}

const AccessReportDefinition &AccessReportDefinition::menuWiseUserQeb()
{
    static const AccessReportDefinition definition{
        QStringLiteral("frmMenuWiseUserQEB"), QStringLiteral("Menu Wise User List (QEB)"),
        QStringLiteral("Menu Wise User List (QEB)"), kMenuLabel, false, true, true,
        QStringLiteral("SELECT module FROM tpx_menu_master ORDER BY upper(module)"),
        QStringLiteral("module"),
        QStringLiteral("SELECT c.user_id, c.comments FROM tpx_menu_master a,"
                       " tpx_carduser_master b, users c WHERE a.slno = b.slno"
                       " AND b.usr = c.user_id AND a.module = ?"
                       " ORDER BY c.user_id COLLATE \"C\""),
        QStringLiteral("drptMenuWiseUserQEB"), kSelectMenu,
        QStringLiteral("No User Found Corresponding menu."), QString()};
    return definition;
}

} // namespace qeb::access
