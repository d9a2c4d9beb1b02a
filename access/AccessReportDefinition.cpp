// SPDX-License-Identifier: LicenseRef-QEB
#include "access/AccessReportDefinition.h"

namespace qeb::access {

namespace {
// Describes the four access reports as constant values, from which the shared window, filling and
// reads take their differences. Each function builds its definition on the first call and returns
// the same object from then on, so references and the pointers in all() stay valid while the
// program runs. The shared texts here are copied during that first call, so it should not come
// from the initialiser of a global in another source file, where the order is not fixed.
const QString kSelectUser = QStringLiteral("Select a User.");
const QString kSelectMenu = QStringLiteral("Select a menu.");
const QString kUserLabel = QStringLiteral("User :");
const QString kMenuLabel = QStringLiteral("Menu :");
using Rights = AccessReportGateway::Rights;
} // namespace

// The message parts carry their own blanks, because the window joins them without adding any: for
// "ABC" it reads "No Record Found Corresponding ABC User".
const AccessReportDefinition &AccessReportDefinition::userAccess()
{
    // Designated initialisers must follow the order of the fields in the struct. A field left out
    // keeps its default; here focusStartsOnExit stays false, so the window sets no focus order of
    // its own.
    static const AccessReportDefinition definition{
        .windowName = QStringLiteral("frmUserAccess"),
        .storedCaption = QStringLiteral("User Access"),
        .heading = QStringLiteral("User   Access"),
        .choiceLabel = kUserLabel,
        .rights = Rights::UserMenus,
        .showsName = true,
        .layout = QStringLiteral("UserAccess"),
        .emptyChoiceMessage = kSelectUser,
        .noRecordPrefix = QStringLiteral("No Record Found Corresponding "),
        .noRecordSuffix = QStringLiteral(" User"),
    };
    return definition;
}

// The rows are users and the choice is a menu, so there is no single name to show: showsName stays
// false and the window gets no name box. The suffix stays empty, so the no-record message ends
// with the chosen menu.
const AccessReportDefinition &AccessReportDefinition::menuWiseAccess()
{
    static const AccessReportDefinition definition{
        .windowName = QStringLiteral("frmMenuWiseAccess"),
        .storedCaption = QStringLiteral("Menu wise access"),
        .heading = QStringLiteral("Menu   Access"),
        .choiceLabel = kMenuLabel,
        .rights = Rights::MenuUsers,
        .layout = QStringLiteral("MenuAccess"),
        .emptyChoiceMessage = kSelectMenu,
        .noRecordPrefix = QStringLiteral("No Record Found Corresponding menu "),
    };
    return definition;
}

// Offers the same user list as userAccess but reads this program's own rights, for which the
// choice is trimmed before it is compared.
const AccessReportDefinition &AccessReportDefinition::qebUserWiseAccess()
{
    static const AccessReportDefinition definition{
        .windowName = QStringLiteral("frmQEBUserWiseAccess"),
        .storedCaption = QStringLiteral("User Wise Menu Access (QEB)"),
        .heading = QStringLiteral("User Wise Menu Access (QEB)"),
        .choiceLabel = kUserLabel,
        .rights = Rights::QebUserFunctions,
        .showsName = true,
        .focusStartsOnExit = true,
        .layout = QStringLiteral("drptUserAccessQEB"),
        .emptyChoiceMessage = kSelectUser,
        .noRecordPrefix = QStringLiteral("No Record Found Corresponding "),
        .noRecordSuffix = QStringLiteral(" User"),
    };
    return definition;
}

// The reverse of qebUserWiseAccess: the list offers functions and the rows are their users, so no
// name is looked up.
const AccessReportDefinition &AccessReportDefinition::menuWiseUserQeb()
{
    static const AccessReportDefinition definition{
        .windowName = QStringLiteral("frmMenuWiseUserQEB"),
        .storedCaption = QStringLiteral("Menu Wise User List (QEB)"),
        .heading = QStringLiteral("Menu Wise User List (QEB)"),
        .choiceLabel = kMenuLabel,
        .rights = Rights::QebFunctionUsers,
        .focusStartsOnExit = true,
        .layout = QStringLiteral("drptMenuWiseUserQEB"),
        .emptyChoiceMessage = kSelectMenu,
        .noRecordPrefix = QStringLiteral("No User Found Corresponding menu."),
    };
    return definition;
}

// Holds pointers to the definitions themselves, not copies, and the first call builds all four. A
// new definition must be added here too, at its place in the menu order, or code that goes through
// this list will not meet it.
const std::vector<const AccessReportDefinition *> &AccessReportDefinition::all()
{
    static const std::vector<const AccessReportDefinition *> definitions = {
        &userAccess(), &menuWiseAccess(), &qebUserWiseAccess(), &menuWiseUserQeb()};
    return definitions;
}

} // namespace qeb::access
