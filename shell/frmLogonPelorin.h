// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "shell/LogonForm.h"

namespace qeb::shell {

/**
 * @brief The logon of the licence-only mode: one running copy, the licence-only settings
 * and the connection, then one configured user id and password (Enter in the password box
 * logs in). It grants no menu items and leaves the licence schema empty.
 */
class frmLogonPelorin : public LogonForm
{
    Q_OBJECT

public:
    /// Where the log-in of this window is kept, in the licence-only settings (scrambled).
    static QString userSetting() { return QStringLiteral("DLLogonUser"); }
    static QString passwordSetting() { return QStringLiteral("DLLogonPassword"); }

    explicit frmLogonPelorin(QWidget *parent = nullptr);

    /// Single copy and connect; false when the program is ending.
    bool load();
    /// The login of Enter in the password box.
    void checkLogin();

protected:
    void enterInPassword() override { checkLogin(); }
};

} // namespace qeb::shell
