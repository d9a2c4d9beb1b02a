// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/MenuDispatcher.h"

#include "platform/db/Connections.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/ErrorText.h"
#include "shell/FormsDayReports.h"
#include "shell/MenuEntry.h"
#include "shell/MenuGates.h"
#include "shell/frmMainMenu.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

#include <functional>
#include <memory>

namespace qeb::shell {

namespace {

/// Runs a step on the window called @p name when it is first shown, before it paints, so
/// the step sees the window after its own loading.
class BeforeShow : public QObject
{
public:
    BeforeShow(const QString &name, std::function<void(QWidget *)> step)
        : m_name(name)
        , m_step(std::move(step))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_step && event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow() && watched->objectName() == m_name) {
            const auto step = std::move(m_step);
            m_step = nullptr;
            step(static_cast<QWidget *>(watched));
        }
        return false;
    }

private:
    QString m_name;
    std::function<void(QWidget *)> m_step;
};

/// The backlog window shows one input frame and one search button per mode.
void applyBacklogMode(QWidget *window, int mode)
{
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
        if (auto *control = window->findChild<QWidget *>(QString::fromLatin1(row.control)))
            control->setVisible(row.shown[mode - 1]);
    }
}

/// Gives an open window the caption and position again, as a fresh one gets them.
void refresh(QWidget *window, const ui::WindowRegistry::ShowOptions &options)
{
    if (!options.caption.isEmpty()) {
        if (auto *form = qobject_cast<ui::Form *>(window))
            form->setMenuCaption(options.caption);
        else
            window->setWindowTitle(options.caption);
    }
    if (options.positionTwips) {
        const QScreen *screen = window->screen();
        const qreal dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
        const qreal dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
        window->move(ui::WindowRegistry::twipsToPixels(options.positionTwips->x(), dpiX),
                     ui::WindowRegistry::twipsToPixels(options.positionTwips->y(), dpiY));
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

void MenuDispatcher::dispatch(const MenuEntry &entry, const QString &caption)
{
    try {
        run(entry, caption);
    } catch (const std::exception &e) {
        showError(entry, errorText(e));
        if (!entry.retryOnError)
            return;
        try {
            openWindow(entry, caption);
        } catch (const std::exception &again) {
            showError(entry, errorText(again));
        }
    }
}

void MenuDispatcher::run(const MenuEntry &entry, const QString &caption)
{
    MenuGates gates(db::cnnMain());
    for (const GateStep &step : entry.gates) {
        if (!gates.pass(step))
            return;
    }
    FormsDayReports reports(db::cnnMain());
    switch (entry.action) {
    case Action::None:
        return;
    case Action::OpenWindow:
        openWindow(entry, caption);
        return;
    case Action::DailySalesReport:
        reports.showDailySales(&m_mainMenu);
        return;
    case Action::AllUserSalesReport:
        reports.showAllUserSales(&m_mainMenu);
        return;
    case Action::UserWiseStockReport:
        reports.showUserWiseStock(&m_mainMenu);
        return;
    case Action::Exit:
        m_mainMenu.close();
        return;
    }
}

void MenuDispatcher::openWindow(const MenuEntry &entry, const QString &caption)
{
    if (!entry.rptInd.isEmpty())
        m_mainMenu.setRptInd(entry.rptInd);
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    if (!registry.isRegistered(entry.window)) {
        ui::Messages::information(notAvailableText(), ui::kMainWindowTitle);
        return;
    }
    ui::WindowRegistry::ShowOptions options;
    if (entry.copyCaption)
        options.caption = caption;
    if (entry.hasPosition())
        options.positionTwips = entry.position;

    std::unique_ptr<BeforeShow> prepare;
    if (entry.backlogMode > 0) {
        prepare = std::make_unique<BeforeShow>(
            entry.window, [mode = entry.backlogMode](QWidget *w) { applyBacklogMode(w, mode); });
    }
    if (QWidget *open = registry.openWindow(entry.window))
        refresh(open, options);
    if (entry.show == ShowMode::Modal)
        registry.showModal(entry.window, options);
    else
        registry.showModeless(entry.window, options);
}

void MenuDispatcher::showError(const MenuEntry &entry, const QString &text)
{
    switch (entry.error) {
    case ErrorBox::CriticalQeb:
        ui::Messages::critical(text, ui::kMainWindowTitle);
        break;
    case ErrorBox::CriticalApp:
        ui::Messages::critical(text, ui::kApplicationTitle);
        break;
    case ErrorBox::PlainApp:
        ui::Messages::plain(text, ui::kApplicationTitle);
        break;
    }
}

} // namespace qeb::shell
