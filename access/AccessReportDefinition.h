// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "access/AccessReportGateway.h"

#include <QString>

#include <vector>

namespace qeb::access {

/**
 * @brief One access report window of the family: which rights it reads, what its window
 * shows and which layout it prints. Each window is one such value; the window class
 * (AccessReportForm), the filling (AccessReport) and the reads (AccessReportGateway) are shared.
 */
struct AccessReportDefinition
{
    QString windowName;
    QString storedCaption;
    /// The centred heading of the window.
    QString heading;
    /// The caption left of the choice box ("User :" or "Menu :").
    QString choiceLabel;
    AccessReportGateway::Rights rights = AccessReportGateway::Rights::UserMenus;
    /// The window shows the chosen user's full name in txtName and prints it.
    bool showsName = false;
    /// The focus starts on Exit rather than on the choice box.
    bool focusStartsOnExit = false;
    /// The layout in the access area's layouts.
    QString layout;
    /// Shown when Show Report is pressed with nothing chosen.
    QString emptyChoiceMessage;
    /// The no-record message: this text followed by the choice, then noRecordSuffix.
    QString noRecordPrefix;
    QString noRecordSuffix = {};

    static const AccessReportDefinition &userAccess();
    static const AccessReportDefinition &menuWiseAccess();
    static const AccessReportDefinition &qebUserWiseAccess();
    static const AccessReportDefinition &menuWiseUserQeb();
    /// The four, in menu order.
    static const std::vector<const AccessReportDefinition *> &all();
};

} // namespace qeb::access
