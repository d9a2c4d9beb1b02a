// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/WindowRegistry.h"

#include "platform/ui/Form.h"

#include <QDialog>
#include <QGuiApplication>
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

/// Moves @p window, whose frame is to stand at @p topLeft, back inside the available area of
/// its screen where it would cross the area's edge; a window larger than the area keeps its
/// top-left corner in it. A window inside the area is left where it is.
void keepOnScreen(QWidget *window, const QPoint &topLeft)
{
    const QRect frame(topLeft, window->frameGeometry().size());
    const QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QPoint to = topLeft;
    to.setX(std::max(std::min(to.x(), area.right() + 1 - frame.width()), area.left()));
    to.setY(std::max(std::min(to.y(), area.bottom() + 1 - frame.height()), area.top()));
    if (to != topLeft)
        window->move(to);
}

/// Keeps a window placed in twips on the screen once its size is known: when it shows, and
/// again when it is first activated, when the window manager's frame is known too.
class ScreenKeeper : public QObject
{
public:
    ScreenKeeper(QWidget *window, const QPoint &topLeft)
        : QObject(window)
        , m_topLeft(topLeft)
    {
        window->installEventFilter(this);
    }

    void setTopLeft(const QPoint &topLeft) { m_topLeft = topLeft; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show) {
            keepOnScreen(window, m_topLeft);
        } else if (event->type() == QEvent::WindowActivate) {
            keepOnScreen(window, window->frameGeometry().topLeft());
            window->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPoint m_topLeft;
};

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
        else if (auto *keeper = window->findChild<ScreenKeeper *>(QString(),
                                                                  Qt::FindDirectChildrenOnly))
            keeper->setTopLeft(topLeft);
        else
            new ScreenKeeper(window, topLeft);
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
