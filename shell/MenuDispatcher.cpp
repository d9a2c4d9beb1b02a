// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/MenuDispatcher.h"

#include "app/Guarded.h"
#include "app/MenuReports.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuEntry.h"
#include "shell/MenuGates.h"
#include "shell/frmMainMenu.h"


#include <functional>

namespace qeb::shell {

namespace {

/// The backlog window shows one input frame and one search button per mode.
void applyBacklogMode(QWidget *window, int mode)
{
    // The three flags of a row stand for modes 1, 2 and 3, so mode 1 shows Frame4 with cmdSrc1,
    // mode 2 Frame1 with cmdSrc2, and mode 3 Frame1 with cmdSrc3.
    const struct
    {
        const char *control;
        bool shown[3];
    } table[] = {
        {"Frame1", {false, true, true}},  {"Frame4", {true, false, false}},
        {"cmdSrc1", {true, false, false}}, {"cmdSrc2", {false, true, false}},
        {"cmdSrc3", {false, false, true}},
    };
    for (const auto &row : table) {
        // A control the window lacks is passed over. The mode must lie in 1..3, since mode - 1
        // indexes the three flags directly.
        if (auto *control = window->findChild<QWidget *>(QString::fromLatin1(row.control)))
            control->setVisible(row.shown[mode - 1]);
    }
}

} // namespace

MenuDispatcher::MenuDispatcher(frmMainMenu &mainMenu)
    : m_mainMenu(mainMenu)
{
}

QString MenuDispatcher::notAvailableText()
{
    return QStringLiteral("This function is not available yet.");
}

// A gate that refuses ends run() with a normal return, not an error, so a refusal by itself does
// not lead to the retry below.
void MenuDispatcher::dispatch(const MenuEntry &entry, const QString &caption)
{
    const ErrorBoxLook look = errorBoxLook(entry.error);
    if (app::guarded([&] { run(entry, caption); }, look.kind, look.title))
        return;
    // The second attempt calls openWindow() directly, so the gates are not asked again and their
    // messages do not reappear.
    if (entry.retryOnError)
        app::guarded([&] { openWindow(entry, caption); }, look.kind, look.title);
}

void MenuDispatcher::run(const MenuEntry &entry, const QString &caption)
{
    MenuGates gates(db::cnnMain());
    // Gates are asked in the entry's order and the first refusal ends the click, so the order
    // decides which message the user sees when several would refuse.
    for (const GateStep &step : entry.gates) {
        if (!gates.pass(step))
            return;
    }
    switch (entry.action) {
    case Action::None:
        return;
    case Action::OpenWindow:
        openWindow(entry, caption);
        return;
    case Action::DailySalesReport:
        runReport(QStringLiteral("DailySalesReport"));
        return;
    case Action::AllUserSalesReport:
        runReport(QStringLiteral("AllUserSalesReport"));
        return;
    case Action::UserWiseStockReport:
        runReport(QStringLiteral("UserWiseStockReport"));
        return;
    case Action::Exit:
        m_mainMenu.close();
        return;
    }
}

void MenuDispatcher::runReport(const QString &name)
{
    if (!app::runMenuReport(name, &m_mainMenu))
        ui::Messages::information(notAvailableText(), ui::kMainWindowTitle);
}

void MenuDispatcher::openWindow(const MenuEntry &entry, const QString &caption)
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    // An entry may name a window nobody has registered; the user then gets the notice and no
    // window is shown.
    if (!registry.isRegistered(entry.window)) {
        ui::Messages::information(notAvailableText(), ui::kMainWindowTitle);
        return;
    }
    ui::WindowRegistry::ShowOptions options;
    if (entry.copyCaption)
        options.caption = caption;
    // Only the left value is tested: (0, 0) is a real position, while the default (-1, -1) leaves
    // the option unset.
    if (entry.hasPosition())
        options.positionTwips = entry.position;

    // Mode 0 means the entry is not a backlog item and needs no preparation. The lambda copies the
    // mode, so it does not depend on the entry staying alive.
    if (entry.backlogMode > 0)
        options.prepare = [mode = entry.backlogMode](QWidget *w) { applyBacklogMode(w, mode); };
    if (entry.show == ShowMode::Modal)
        registry.showModal(entry.window, options);
    else
        registry.showModeless(entry.window, options);
}

MenuDispatcher::ErrorBoxLook MenuDispatcher::errorBoxLook(ErrorBox box)
{
    switch (box) {
    case ErrorBox::CriticalQeb:
        return {ui::MessageKind::Critical, ui::kMainWindowTitle};
    case ErrorBox::CriticalApp:
        return {ui::MessageKind::Critical, ui::kApplicationTitle};
    case ErrorBox::PlainApp:
        return {ui::MessageKind::Plain, ui::kApplicationTitle};
    }
    // Each listed value returns inside the switch; anything else gets the same look as
    // CriticalQeb, the default of an entry.
    return {ui::MessageKind::Critical, ui::kMainWindowTitle};
}

} // namespace qeb::shell
