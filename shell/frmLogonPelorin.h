// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "shell/LogonForm.h"

namespace qeb::shell {

/**
 * @brief The logon of the licence-only mode: one running copy, the screen-mode question on a
 * screen other than 800 x 600, the licence-only settings and the connection, then one
 * user id and password (Enter in the password box logs in). It grants no menu items and
 * leaves the licence schema empty. The pair is the window's own ("quvo", "zex") unless the
 * licence-only settings hold another; a stored value not in the scrambled form, or one that
 * reads as empty, refuses every login.
 */
class frmLogonPelorin : public LogonForm
{
    Q_OBJECT

public:
    /// Where another log-in for this window is kept, in the licence-only settings
    /// (scrambled); each value not stored is the window's own.
    static QString userSetting() { return QStringLiteral("DLLogonUser"); }
    static QString passwordSetting() { return QStringLiteral("DLLogonPassword"); }
    /// The refusal while a stored value cannot be read; it names both and their group.
    static QString unreadableMessage();

    explicit frmLogonPelorin(QWidget *parent = nullptr);

    /// Single copy, screen mode and connect; false when the program is ending.
    bool load();

protected:
    /// The typed user and password against the pair in force.
    void checkTypedLogin() override;

private:
    /// On a screen other than 800 x 600, offers to switch to it; Yes tries the switch and
    /// ends the program whatever it came to. @return false when the program is ending.
    bool offerScreenMode();
};

} // namespace qeb::shell
