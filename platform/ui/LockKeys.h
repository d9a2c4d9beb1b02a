// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QObject>

#include <functional>

class QTimer;

namespace qeb::ui {

/// Whether Num Lock and Caps Lock are on.
struct LockKeyState
{
    bool numLock = false;
    bool capsLock = false;

    bool operator==(const LockKeyState &) const = default;
};

/**
 * @brief The lock keys as the windowing system tells them: read from the X server or from
 * Windows; both off where the system does not say (Wayland, the offscreen platform).
 */
LockKeyState readLockKeys();

/**
 * @brief Follows the lock keys for a status bar: reads them again whenever a lock key is
 * pressed or released in the program, when the program becomes active, and twice a second
 * (a lock key pressed in another program sends this one nothing).
 */
class LockKeyWatch : public QObject
{
    Q_OBJECT

public:
    using Reader = std::function<LockKeyState()>;

    explicit LockKeyWatch(QObject *parent = nullptr);

    LockKeyState state() const { return m_state; }
    /// Reads the keys with @p reader from now on (tests) and at once.
    void setReader(Reader reader);
    /// Reads the keys again; changed() follows when they differ.
    void refresh();

signals:
    void changed(qeb::ui::LockKeyState state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Reader m_reader;
    LockKeyState m_state;
    QTimer *m_timer = nullptr;
};

} // namespace qeb::ui
