// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "shell/LogonForm.h"

namespace qeb::shell {

/**
 * @brief The vehicle-side logon: one running copy, the stored settings, the connection and
 * the version check, then the user id and password (Enter in the password box logs in).
 * A successful login makes the user's granted menu items visible in the main window,
 * closes this window and shows the splash.
 */
class frmLogon : public LogonForm
{
    Q_OBJECT

public:
    explicit frmLogon(QWidget *parent = nullptr);

    /**
     * @brief What the window does before it is first shown: single copy, settings, connect,
     * version check. @return false when the program is ending.
     */
    bool load();

protected:
    /// The typed user and the digest of the typed password against the user tables; the
    /// user's grants then show his menu items.
    void checkTypedLogin() override;

private:
    bool checkVersion();
};

} // namespace qeb::shell
