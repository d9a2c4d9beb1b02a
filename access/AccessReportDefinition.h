// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::access {

/**
 * @brief The declaration of one access report window: what its list offers, which rows
 * its report prints and how its window reads. Each window is one such value; the window
 * and the queries behind it are shared.
 */
struct AccessReportDefinition
{
    QString windowName;
    QString storedCaption;
    /// The centred heading of the window.
    QString heading;
    /// The caption left of the choice box ("User :" or "Menu :").
    QString choiceLabel;
    /// The window shows the chosen user's full name in txtName and prints it.
    bool showsName = false;
    /// The report query compares the choice without its surrounding blanks.
    bool trimsChoice = false;
    /// The focus starts on Exit rather than on the choice box.
    bool focusStartsOnExit = false;
    /// The list query and the column it offers.
    QString listSql;
    QString listColumn;
    /// The report query, with one placeholder for the choice.
    QString reportSql;
    /// The layout in the access area's layouts.
    QString layout;
    /// Shown when Show Report is pressed with nothing chosen.
    QString emptyChoiceMessage;
    /// The no-record message: this text followed by the choice, then noRecordSuffix.
    QString noRecordPrefix;
    QString noRecordSuffix;

    static const AccessReportDefinition &userAccess();
    static const AccessReportDefinition &menuWiseAccess();
    static const AccessReportDefinition &qebUserWiseAccess();
    static const AccessReportDefinition &menuWiseUserQeb();
};

} // namespace qeb::access
