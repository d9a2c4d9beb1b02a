// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/WindowRegistry.h"

#include "platform/ui/Form.h"

#include <QDialog>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qeb::ui {

namespace {

constexpr int kTwipsPerInch = 1440;

void bringToFront(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

/**
 * @brief The window manager's frame around @p window as its platform window reports it now.
 * The widget's own copy (frameGeometry()) is brought up to date only when the window itself
 * moves or resizes, so it may still say "no frame" after the window manager has framed it.
 */
QMargins frameMarginsOf(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle(); handle && handle->handle())
        return handle->frameMargins();
    return {};
}

/// Whether the widget's own copy of the frame is the frame @p margins just reported.
bool knowsFrame(const QWidget *window, const QMargins &margins)
{
    return window->frameGeometry().size() == window->size().grownBy(margins);
}

/// Where the frame of @p window stands now, with @p margins around the window's own area.
QPoint frameTopLeftOf(const QWidget *window, const QMargins &margins)
{
    if (knowsFrame(window, margins))
        return window->frameGeometry().topLeft();
    return window->geometry().topLeft() - QPoint(margins.left(), margins.top());
}

/**
 * @brief Keeps the frame of @p window, to stand at @p topLeft, inside the available area of
 * its screen (WindowRegistry::keptInside()). A window without a layout keeps its size: nothing
 * says how small its controls allow it to be.
 * @return the frame margins counted.
 */
QMargins keepOnScreen(QWidget *window, const QPoint &topLeft)
{
    const QMargins margins = frameMarginsOf(window);
    const QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return margins;
    const QRect area = screen->availableGeometry();
    const QSize minimum = window->layout() ? window->minimumSize() : window->size();
    QRect kept = WindowRegistry::keptInside(QRect(topLeft, window->size().grownBy(margins)),
                                            margins, minimum, area);
    if (kept.size() != window->size().grownBy(margins)) {
        window->resize(kept.size().shrunkBy(margins));
        // Placed by the size it took: its layout may stop short of the size asked for.
        kept = WindowRegistry::keptInside(QRect(topLeft, window->size().grownBy(margins)),
                                          margins, window->size(), area);
    }
    if (knowsFrame(window, margins)) {
        // The widget places its frame where it is told.
        if (kept.topLeft() != window->frameGeometry().topLeft())
            window->move(kept.topLeft());
    } else if (kept.topLeft() != frameTopLeftOf(window, margins)) {
        // Its copy of the frame is older than the one just reported: place its own area.
        window->setGeometry(QRect(kept.topLeft() + QPoint(margins.left(), margins.top()),
                                  window->size()));
    }
    return margins;
}

/**
 * @brief Keeps every window the registry shows on its screen, whatever its size: when it
 * shows (where its menu item placed it, else where it stands), again when it grows while it
 * is shown (a window that sizes itself as it opens), at its first activation, and whenever the
 * window manager's frame around it changes (a frame is often added only after the window
 * shows). A window the operator moves is left where it is put, also when it is hidden and
 * shown again.
 */
class ScreenKeeper : public QObject
{
public:
    explicit ScreenKeeper(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    void setTopLeft(const QPoint &topLeft) { m_topLeft = topLeft; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
            m_margins = keepOnScreen(
                window, m_topLeft.value_or(frameTopLeftOf(window, frameMarginsOf(window))));
            m_topLeft.reset();
            break;
        case QEvent::Resize: {
            // Only growing can carry it past an edge; a window the operator moved stays put.
            const auto *resize = static_cast<QResizeEvent *>(event);
            if (resize->size().width() > resize->oldSize().width()
                || resize->size().height() > resize->oldSize().height())
                keepInPlace(window);
            break;
        }
        case QEvent::WindowActivate:
            if (!m_activated || frameChanged(window)) {
                m_activated = true;
                keepInPlace(window);
            }
            break;
        case QEvent::Move:
            // The operator's moves leave the frame as it is; a window manager that frames the
            // window moves it.
            if (frameChanged(window))
                keepInPlace(window);
            break;
        case QEvent::Hide:
            // Shown again, a dialog would place itself anew (centred) unless it counts as
            // placed: it comes back where it stood, wherever the operator had put it.
            window->setAttribute(Qt::WA_Moved);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool frameChanged(const QWidget *window) const
    {
        return window->isVisible() && m_margins && frameMarginsOf(window) != *m_margins;
    }

    void keepInPlace(QWidget *window)
    {
        if (!window->isVisible() || window->isMaximized() || window->isFullScreen())
            return;
        const QMargins margins = frameMarginsOf(window);
        m_margins = margins;
        keepOnScreen(window, frameTopLeftOf(window, margins));
    }

    /// Where the menu item placed the window, until it shows there.
    std::optional<QPoint> m_topLeft;
    /// The frame counted at the last look.
    std::optional<QMargins> m_margins;
    bool m_activated = false;
};

ScreenKeeper *keeperOf(QWidget *window)
{
    // Not a Q_OBJECT class: findChild() would take any child for it.
    for (QObject *child : window->children()) {
        if (auto *keeper = dynamic_cast<ScreenKeeper *>(child))
            return keeper;
    }
    return new ScreenKeeper(window);
}

} // namespace

WindowRegistry &WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::add(const QString &name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

bool WindowRegistry::isRegistered(const QString &name) const
{
    return m_factories.contains(name);
}

QStringList WindowRegistry::names() const
{
    QStringList all = m_factories.keys();
    all.sort();
    return all;
}

QWidget *WindowRegistry::openWindow(const QString &name) const
{
    return m_open.value(name).data();
}

int WindowRegistry::twipsToPixels(int twips, qreal dotsPerInch)
{
    return int(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

QRect WindowRegistry::keptInside(const QRect &frame, const QMargins &margins,
                                 const QSize &minimum, const QRect &area)
{
    const QSize own = frame.size().shrunkBy(margins);
    const QSize room = area.size().shrunkBy(margins);
    QSize size = own;
    if (own.width() > room.width() || own.height() > room.height())
        size = own.boundedTo(room).expandedTo(minimum).boundedTo(own);
    const QSize outer = size.grownBy(margins);
    QPoint to = frame.topLeft();
    to.setX(std::max(std::min(to.x(), area.right() + 1 - outer.width()), area.left()));
    to.setY(std::max(std::min(to.y(), area.bottom() + 1 - outer.height()), area.top()));
    return QRect(to, outer);
}

QWidget *WindowRegistry::create(const QString &name, const ShowOptions &options)
{
    const Factory factory = m_factories.value(name);
    if (!factory)
        return nullptr;
    QWidget *window = factory();
    if (!window)
        return nullptr;
    if (window->objectName().isEmpty())
        window->setObjectName(name);
    keeperOf(window);
    apply(window, options);
    m_open.insert(name, window);
    return window;
}

void WindowRegistry::apply(QWidget *window, const ShowOptions &options)
{
    if (!options.caption.isEmpty()) {
        if (auto *form = qobject_cast<Form *>(window))
            form->setMenuCaption(options.caption);
        else
            window->setWindowTitle(options.caption);
    }
    if (options.positionTwips) {
        const QScreen *screen = window->screen() ? window->screen()
                                                 : QGuiApplication::primaryScreen();
        const qreal dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
        const qreal dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
        const QPoint topLeft(twipsToPixels(options.positionTwips->x(), dpiX),
                             twipsToPixels(options.positionTwips->y(), dpiY));
        window->move(topLeft);
        if (window->isVisible())
            keepOnScreen(window, topLeft);
        else
            keeperOf(window)->setTopLeft(topLeft);
    }
    if (options.prepare)
        options.prepare(window);
}

int WindowRegistry::showModal(const QString &name, const ShowOptions &options)
{
    if (QWidget *open = openWindow(name)) {
        apply(open, options);
        bringToFront(open);
        return -1;
    }
    QWidget *window = create(name, options);
    auto *dialog = qobject_cast<QDialog *>(window);
    if (!dialog) {
        delete window;
        m_open.remove(name);
        return -1;
    }
    const QPointer<QDialog> guard(dialog);
    const int result = dialog->exec();
    delete guard.data();
    m_open.remove(name);
    return result;
}

QWidget *WindowRegistry::showModeless(const QString &name, const ShowOptions &options)
{
    if (QWidget *open = openWindow(name)) {
        apply(open, options);
        bringToFront(open);
        return open;
    }
    QWidget *window = create(name, options);
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // accept()/reject() only hide a dialog; the window goes when it is closed either way.
    if (auto *dialog = qobject_cast<QDialog *>(window))
        QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    bringToFront(window);
    return window;
}

} // namespace qeb::ui
