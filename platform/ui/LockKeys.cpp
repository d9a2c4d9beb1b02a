// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/LockKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace qeb::ui {

#ifdef QEB_HAVE_X11
namespace Internal {
// In a file of its own: the X headers define names (KeyPress, Bool) that clash with Qt's.
bool readX11LockKeys(void *display, bool &numLock, bool &capsLock);
} // namespace Internal
#endif

// Reads the lock keys from the platform and turns timer ticks, key events and program activation
// into one signal. They all end in refresh(), which emits changed() only when a fresh reading
// differs from the stored one. A reading starts as both off and stays so where no platform branch
// fills it in.
LockKeyState readLockKeys()
{
    LockKeyState state;
#ifdef Q_OS_WIN
    // The low bit is the toggle state; the high bit would tell whether the key is held down.
    state.numLock = (GetKeyState(VK_NUMLOCK) & 1) != 0;
    state.capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
#elif defined(QEB_HAVE_X11) && QT_CONFIG(xcb)
    if (qGuiApp) {
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            Internal::readX11LockKeys(x11->display(), state.numLock, state.capsLock);
    }
#endif
    return state;
}

// m_reader is declared before m_state, so it is set when the first reading calls it. That reading
// emits nothing.
LockKeyWatch::LockKeyWatch(QObject *parent)
    : QObject(parent)
    , m_reader(readLockKeys)
    , m_state(m_reader())
    , m_timer(new QTimer(this))
{
    if (qApp)
        qApp->installEventFilter(this);
    connect(m_timer, &QTimer::timeout, this, &LockKeyWatch::refresh);
    m_timer->start(500);
}

void LockKeyWatch::setReader(Reader reader)
{
    // Calling an empty std::function throws, so an empty reader falls back to the real one.
    m_reader = reader ? std::move(reader) : Reader(readLockKeys);
    refresh();
}

void LockKeyWatch::refresh()
{
    const LockKeyState now = m_reader();
    if (now == m_state)
        return;
    // Stored before the signal, so a slot that calls state() gets the new value.
    m_state = now;
    emit changed(m_state);
}

bool LockKeyWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_NumLock || key == Qt::Key_CapsLock)
            refresh();
        break;
    }
    case QEvent::ApplicationActivate:
        refresh();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qeb::ui
