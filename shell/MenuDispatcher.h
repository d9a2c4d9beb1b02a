// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Messages.h"
#include "shell/MenuEntry.h"

#include <QString>

namespace qeb::shell {

class frmMainMenu;

/**
 * @brief What a click on a menu item does: its gates, then the window opened by name
 * through the window registry with the item's caption, position and modality, or one of
 * the reports its area registered to print from the menu. Every failure is shown in the
 * item's error box.
 */
class MenuDispatcher
{
public:
    explicit MenuDispatcher(frmMainMenu &mainMenu);

    /// The text shown for an item whose window is not in the program yet.
    static QString notAvailableText();

    void dispatch(const MenuEntry &entry, const QString &caption);

private:
    void run(const MenuEntry &entry, const QString &caption);
    void openWindow(const MenuEntry &entry, const QString &caption);
    /// Runs the menu report of @p name over the main window; an unregistered one is not
    /// available yet.
    void runReport(const QString &name);
    struct ErrorBoxLook
    {
        ui::MessageKind kind;
        QString title;
    };
    /// The icon and title of an item's error box.
    static ErrorBoxLook errorBoxLook(ErrorBox box);

    frmMainMenu &m_mainMenu;
};

} // namespace qeb::shell
