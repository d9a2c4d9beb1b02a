// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>
#include <vector>

class QLineEdit;

namespace qeb::ui {

namespace Internal { class FormEventFilter; }

/**
 * @brief The base of every window: the shared keyboard and focus conventions.
 *
 * Without any code in the subclass:
 * - Enter (also keypad Enter) moves the focus to the next control in tab order; on a push
 *   button it clicks the button; in a multi-line text box it is left to the box.
 * - Esc closes the window (close(), so closeEvent() overrides still run).
 * - A focused text box (QLineEdit, also the editor of an editable combo box) has its text
 *   selected and the background #C0FFC0; its own colour comes back when it loses the focus.
 *
 * Each convention can be switched off for one window. Checks on leaving a box are
 * registered with addLeaveCheck().
 */
class Form : public QDialog
{
    Q_OBJECT

public:
    /// A check run when the focus tries to leave a box; false keeps the focus in the box.
    using LeaveCheck = std::function<bool()>;

    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    /// The background of a focused text box.
    static QColor focusColour();

    /**
     * @brief Puts the caption of the menu item that opens the window in its title bar.
     * Call it before the window is shown (the window registry does).
     */
    void setMenuCaption(const QString &caption);
    /// The caption given by setMenuCaption(), empty when none was given.
    QString menuCaption() const { return m_menuCaption; }

    /// Enter moves the focus (default true). When false, Enter reaches the controls as usual.
    void setEnterMovesFocus(bool on) { m_enterMovesFocus = on; }
    bool enterMovesFocus() const { return m_enterMovesFocus; }

    /// Esc closes the window (default true).
    void setEscapeCloses(bool on) { m_escapeCloses = on; }
    bool escapeCloses() const { return m_escapeCloses; }

    /// A focused text box is coloured and its text selected (default true).
    void setFocusHighlight(bool on) { m_focusHighlight = on; }
    bool focusHighlight() const { return m_focusHighlight; }

    /**
     * @brief Runs @p check whenever the focus tries to leave @p box.
     *
     * It runs once per attempt made by the operator: Tab, Shift+Tab, Enter, a mouse click on
     * another control (before a clicked button reacts) or a mnemonic. When it returns false
     * the attempt is cancelled: the focus stays in the box, its text selected, and a clicked
     * button does not click. Esc, closing the window, a message box and focus moved by code do
     * not run it. A second call for the same box replaces the check.
     *
     * The check may show messages and move the focus itself; where it puts the focus, the
     * focus stays. A click that ran a check which showed a message is not delivered even when
     * the check passes (the message box took the mouse), so the operator clicks again. A
     * check that throws has its error shown (critical) and counts as refused.
     */
    void addLeaveCheck(QWidget *box, LeaveCheck check);
    /// Removes the check of @p box.
    void removeLeaveCheck(QWidget *box);

    /**
     * @brief A click on @p control (or its mnemonic) leaves a box without running its check,
     * the way Esc does; meant for an Exit button.
     */
    void setSkipsLeaveChecks(QWidget *control, bool skips = true);

signals:
    /**
     * @brief Enter was pressed in @p control; emitted before the focus moves on (and before
     * the leave check of that control runs), so a window can react to Enter in one box.
     */
    void enterPressed(QWidget *control);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class Internal::FormEventFilter;

    bool handleKeyPress(QWidget *receiver, QKeyEvent *event);
    bool handleShortcut(QWidget *receiver);
    bool handleWindowMousePress(QMouseEvent *event);
    bool handleWidgetMousePress(QWidget *receiver, QMouseEvent *event);
    bool handleClick(QWidget *hit);
    void handleFocusIn(QWidget *receiver, QFocusEvent *event);
    void handleFocusOut(QWidget *receiver, QFocusEvent *event);

    QWidget *currentFocus() const;
    QWidget *checkedBoxOf(QWidget *focus) const;
    LeaveCheck checkOf(QWidget *box) const;
    bool skipsChecks(QWidget *target) const;
    bool mayLeave(QWidget *target);
    bool runCheck(QWidget *box);
    void selectBoxText(QWidget *box) const;

    QString m_menuCaption;
    bool m_enterMovesFocus = true;
    bool m_escapeCloses = true;
    bool m_focusHighlight = true;
    bool m_checkRunning = false;
    quint64 m_lastPressTimestamp = 0;
    bool m_lastPressSwallowed = false;
    QPointer<QWidget> m_mouseLeftBox;
    /// The one box painted as focused: focus moved by code while a message
    /// box was up never tells the old box it lost the focus.
    QPointer<QLineEdit> m_paintedBox;
    struct BoxCheck
    {
        QPointer<QWidget> box;
        LeaveCheck check;
    };
    std::vector<BoxCheck> m_leaveChecks;
    QList<QPointer<QWidget>> m_skipChecks;
};

} // namespace qeb::ui
