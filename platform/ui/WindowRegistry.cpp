// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/WindowRegistry.h"

#include "platform/ui/Form.h"

#include <QDialog>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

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
 * @brief Keeps the frame of @p window, to stand at @p topLeft, inside the available area of
 * its screen: a window larger than the area is made as large as the area (as far as its
 * minimum size allows), one that would cross the area's edge is moved back inside, and one
 * larger than the area even so keeps its top-left corner in it. A window inside the area is
 * left as it is.
 */
void keepOnScreen(QWidget *window, const QPoint &topLeft)
{
    const QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window manager's frame comes on top of the window's own size. A window without a
    // layout keeps its size: nothing says how small its controls allow it to be.
    const QSize room = area.size() - (window->frameGeometry().size() - window->size());
    if (window->layout() && (window->width() > room.width() || window->height() > room.height()))
        window->resize(window->size().boundedTo(room));
    const QRect frame(topLeft, window->frameGeometry().size());
    QPoint to = topLeft;
    to.setX(std::max(std::min(to.x(), area.right() + 1 - frame.width()), area.left()));
    to.setY(std::max(std::min(to.y(), area.bottom() + 1 - frame.height()), area.top()));
    if (to != window->frameGeometry().topLeft())
        window->move(to);
}

/**
 * @brief Keeps every window the registry shows on its screen, whatever its size: when it
 * shows (where its menu item placed it, else where it stands), again when it grows while it
 * is shown (a window that sizes itself as it opens), and once at its first activation (the
 * window manager's frame known). A window the operator moves is left where it is put.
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
            keepOnScreen(window, m_topLeft.value_or(window->frameGeometry().topLeft()));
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
            // The window manager's frame is known from the first activation on.
            if (!m_activated) {
                m_activated = true;
                keepInPlace(window);
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void keepInPlace(QWidget *window)
    {
        if (window->isVisible() && !window->isMaximized() && !window->isFullScreen())
            keepOnScreen(window, window->frameGeometry().topLeft());
    }

    /// Where the menu item placed the window, until it shows there.
    std::optional<QPoint> m_topLeft;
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
