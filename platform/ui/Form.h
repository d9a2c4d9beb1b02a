// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

namespace qeb::ui {

namespace Internal { class FormEventFilter; }

/**
 * @brief The base of every window: the shared keyboard and focus conventions.
 *
 * Keys and focus are handled here and nowhere else: a window chooses its conventions with the
 * switches below, in its constructor, and writes no key handling of its own.
 *
 * | switch                           | default     | what it does                                   |
 * |----------------------------------|-------------|------------------------------------------------|
 * | setEnterMovesFocus()             | on          | Enter in a control moves to the next one       |
 * | setEnterClicksFocusedButton()    | on          | Enter on a focused push button clicks it       |
 * | setEnterMovesOnAfterClick()      | off         | Enter on a button clicks it, then moves on     |
 * | enterActsAsTab()                 | -           | Enter moves on from every control, a button too|
 * | setEscapeCloses()                | on          | Esc closes the window                          |
 * | setEscapeFocuses(control)        | none        | Esc takes the focus to @p control instead      |
 * | setEscapeClicks(button)          | none        | Esc clicks @p button (a cancel button) instead |
 * | setFocusHighlight()              | on          | the focused text box is coloured, text selected|
 * | setFocusColour(colour)           | #C0FFC0     | the colour of the focused text box             |
 * | setFocusSelectsText()            | as highlight| a text box taking the focus has its text selected|
 * | setFocusSelectsTrimmedText()     | off         | a selection covers only the trimmed text's length|
 * | setClicksActAfterChecks()        | off         | a click leaving a checked box acts after its check|
 *
 * Enter (also keypad Enter), in this order:
 * - on a focused push button it clicks the button (when enabled) while
 *   setEnterClicksFocusedButton() is on, and then, while setEnterMovesOnAfterClick() is on,
 *   moves the focus on from it when the click left the focus there;
 * - in a multi-line text box it is left to the box;
 * - anywhere else enterPressed() is emitted first, so a window reacts to Enter in one box by
 *   connecting to it. Then, while enterMovesFocus() is on, the focus moves to the next control
 *   in tab order once the box's leave check allows it; when it is off, Enter does nothing more.
 *   The focus never moves on when a handler of enterPressed() or the leave check moved the
 *   focus itself, when the check refused, or when a handler of enterPressed() showed a
 *   message or opened another modal window: the focus stays in the box, its text selected
 *   (unless the box's own focus style selects none). A check that lets the box go after a
 *   message (it only tells what it found) lets the focus move on.
 *
 * Esc: with an Esc target (setEscapeFocuses()) the leave check of the box being left runs
 * first and, when it allows it, the target takes the focus; the window stays open. Else, with
 * an Esc button (setEscapeClicks()), Esc clicks it when it is enabled, with no leave check, as a
 * cancel button is pressed. Otherwise Esc closes the window while escapeCloses() is on
 * (close(), so closeEvent() overrides run, and no leave check runs), and does nothing when it
 * is off.
 *
 * Focus highlight: the one text box (QLineEdit, also the editor of an editable combo box) that
 * is the window's focus control wears the focus colour, whatever moved the focus there (a key,
 * a click, code, a message box, a control disabled under it); every other box has its own
 * colour. A box that takes the focus from a key, a click or code has its text selected; one
 * that gets it back when its window is activated again keeps its selection.
 *
 * A window with no key handling of its own switches off the three conventions:
 * @code
 * setEnterMovesFocus(false);
 * setEscapeCloses(false);
 * setFocusHighlight(false);
 * @endcode
 * Enter on a focused button still clicks it there, as on every window.
 *
 * Other common settings:
 * @code
 * setFocusColour(QColor(0xFF, 0xFF, 0xC0));    // the light yellow of the enforcement windows
 * setFocusSelectsText(false);                  // coloured, the text left as it is
 * setFocusStyle(txtAmount, FocusStyle::Selected); // one box that differs from the window
 * setEscapeFocuses(cmdExit);                   // Esc moves the focus to Exit, after the check
 * setEscapeCloses(false);                      // Esc unbound
 * setEnterMovesOnWhen(txtNo, [this] { return filled(); }); // Enter waits until the box is filled
 * connect(this, &Form::enterPressed, this, [this](QWidget *control) { ... }); // Enter in a box
 * // With setEnterMovesFocus(false), Enter as Tab in one box only:
 * connect(this, &Form::enterPressed, this, [this](QWidget *c) { if (c == txtNo) tabFrom(c); });
 * @endcode
 *
 * Checks on leaving a box are registered with addLeaveCheck().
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

    /// The background of a focused text box unless a window chooses another: #C0FFC0.
    static QColor defaultFocusColour();

    /**
     * @brief Puts the caption of the menu item that opens the window in its title bar.
     * Call it before the window is shown (the window registry does).
     */
    void setMenuCaption(const QString &caption);
    /// The caption given by setMenuCaption(), empty when none was given.
    QString menuCaption() const { return m_menuCaption; }

    /**
     * @brief The size of the window's own area that its description gives, in twips (1440 to
     * the inch); 0 (the default): none given. The window opens at least that large, both ways,
     * and at least as wide as a window manager needs to show its caption whole
     * (titleBarWidth()). A window whose layout fixes its size keeps its rows together, centred
     * in the height given.
     */
    void setDescribedSize(int widthTwips, int heightTwips)
    {
        m_describedWidth = widthTwips;
        m_describedHeight = heightTwips;
    }
    /// The size the window opens at least, in pixels at its resolution.
    QSize leastOpeningSize() const;

    /// Enter in a control moves the focus to the next one (default true). When false, Enter
    /// there only emits enterPressed().
    void setEnterMovesFocus(bool on) { m_enterMovesFocus = on; }
    bool enterMovesFocus() const { return m_enterMovesFocus; }

    /// Enter on a focused push button clicks it (default true). When false, Enter on a button
    /// is handled as in any other control.
    void setEnterClicksFocusedButton(bool on) { m_enterClicksFocusedButton = on; }

    /// For a window that sends a Tab for Enter and lets the key go on to the button: Enter on a
    /// focused push button clicks it, then moves the focus on as Tab does where the click left
    /// the focus on the button and the window open (default false).
    void setEnterMovesOnAfterClick(bool on) { m_enterMovesOnAfterClick = on; }

    /// For a window that sees every key first, turns Enter into Tab and drops the key: Enter
    /// moves on from every control, a focused button too, which it never presses.
    void enterActsAsTab()
    {
        setEnterMovesFocus(true);
        setEnterClicksFocusedButton(false);
    }

    /// Esc closes the window (default true); ignored while an Esc target is set.
    void setEscapeCloses(bool on) { m_escapeCloses = on; }
    bool escapeCloses() const { return m_escapeCloses; }

    /**
     * @brief Esc takes the focus to @p control (an Exit button, say) instead of closing the
     * window, after the leave check of the box it leaves; nullptr switches it off (default).
     */
    void setEscapeFocuses(QWidget *control) { m_escapeFocus = control; }

    /**
     * @brief Esc clicks @p button (the window's cancel button) when it is enabled, instead of
     * closing the window; nullptr switches it off (default). An Esc target wins over it.
     */
    void setEscapeClicks(QAbstractButton *button) { m_escapeClick = button; }

    /// The focused text box is coloured and its text selected (default true).
    void setFocusHighlight(bool on);
    bool focusHighlight() const { return m_focusHighlight; }

    /// The colour of the focused text box in this window (default defaultFocusColour()).
    void setFocusColour(const QColor &colour);
    QColor focusColour() const { return m_focusColour; }

    /// Whether a text box taking the focus has its text selected, apart from its colour: true
    /// selects it also where the highlight is off, false leaves the text unselected (also after
    /// Tab) where the highlight is on. Until called it follows focusHighlight().
    void setFocusSelectsText(bool on) { m_focusSelects = on; }
    bool focusSelectsText() const { return m_focusSelects.value_or(m_focusHighlight); }

    /// A box whose text is selected (on taking the focus, after a refusal) has it selected from
    /// its start over the length of its trimmed text rather than whole (selectTrimmedText()).
    void setFocusSelectsTrimmedText(bool on) { m_selectsTrimmed = on; }

    /// How one box looks when it takes the focus, where it differs from the window's switches.
    enum class FocusStyle {
        Plain,              ///< neither coloured nor selected
        Highlighted,        ///< coloured, its text not selected
        Selected,           ///< its text selected, not coloured
        HighlightedSelected ///< coloured and its text selected
    };
    /// @p box (a text box or combo box) takes the focus as @p style says, whatever the
    /// window's switches, also after a refusal: a style that selects no text leaves it
    /// unselected then too, so what is typed next goes after it. The box's own event filters see
    /// the focus come in as usual (an action of ui::onFocusIn() runs), before the style's
    /// selection is made.
    void setFocusStyle(QWidget *box, FocusStyle style);

    /**
     * @brief Runs @p check whenever the focus tries to leave @p box.
     *
     * It runs once per attempt made by the operator: Tab, Shift+Tab, Enter, a mouse click on
     * another control (before a clicked button reacts) or a mnemonic. When it returns false
     * the attempt is cancelled: the focus stays in the box, its text selected (unless the box's
     * focus style selects none), and a clicked button does not click (but see
     * setClicksActAfterChecks()). Esc, closing the window, a message box and focus moved by code do
     * not run it. A second call for the same box replaces the check.
     *
     * The check may show messages (or open another modal window, which counts as its message)
     * and move the focus itself; where it puts the focus, the
     * focus stays. A check that puts the focus back into its own box refuses: it returns
     * false. A check that throws has its error shown (critical) and counts as refused. What a
     * click on another control does after the check is setClicksActAfterChecks()'s.
     */
    void addLeaveCheck(QWidget *box, LeaveCheck check);
    /// Removes the check of @p box.
    void removeLeaveCheck(QWidget *box);

    /**
     * @brief Moves the focus on from @p control as a Tab keystroke does, its leave check
     * first; nothing when @p control does not have the focus. For a window whose Enter moves on
     * from some boxes only: call it from a handler of enterPressed().
     */
    void tabFrom(QWidget *control);

    /**
     * @brief A click on @p control (or its mnemonic) leaves a box without running its check,
     * the way Esc does; meant for an Exit button.
     */
    void setSkipsLeaveChecks(QWidget *control, bool skips = true);
    /// As setSkipsLeaveChecks() for the check of @p box alone: a click on @p control still
    /// runs the checks of the other boxes. False runs that check again.
    void setSkipsLeaveCheckOf(QWidget *box, QWidget *control, bool skips = true);

    /**
     * @brief What a click on another control (or a button's access key) does after the check
     * of the box it leaves.
     *
     * Off (the default), the check decides: a refusal holds the click, the focus staying in the
     * box; a check that lets the box go without a word lets the click act; one that lets it go
     * after a message (or another modal window it opened) does not deliver the click (that
     * window took the press), and the
     * focus goes on to the control clicked, whose next click acts (an option button not chosen
     * yet is chosen there, its click handling run), unless the check put it elsewhere.
     *
     * On, the check is what the box does as it loses the focus, which holds no click back: the
     * control clicked acts once the check has run, after its message and wherever it put the
     * focus, also where it refused (a button clicks, an option is chosen, a tick box toggles).
     * A click on a box or a list takes the focus only where the check let the box go. The
     * focus stays where the check put it; a check that let the box go and left the focus there
     * hands it to the control clicked.
     */
    void setClicksActAfterChecks(bool on) { m_clicksActAfterChecks = on; }
    /// As setClicksActAfterChecks() for the check of @p box alone, whatever the window's.
    void setClicksActAfterCheckOf(QWidget *box, bool on);

    /**
     * @brief Enter in @p box moves on (its leave check first) only while @p test holds; when
     * it does not, Enter there only emits enterPressed() and nothing runs or moves. For a box
     * whose Enter waits until it and its partners are filled. A second call replaces the test.
     */
    void setEnterMovesOnWhen(QWidget *box, std::function<bool()> test);

signals:
    /**
     * @brief Enter was pressed in @p control; emitted before the focus moves on (and before
     * the leave check of that control runs), so a window can react to Enter in one box.
     */
    void enterPressed(QWidget *control);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    /// Moves the focus on as the Tab key does, with the focus mark the keyboard's moves show.
    bool focusNextPrevChild(bool next) override;

private:
    friend class Internal::FormEventFilter;

    bool handleKeyPress(QWidget *receiver, QKeyEvent *event);
    bool handleShortcut(QWidget *receiver);
    bool handleWindowMousePress(QMouseEvent *event);
    bool handleWidgetMousePress(QWidget *receiver, QMouseEvent *event);
    bool handleClick(QWidget *hit);
    bool handleFocusIn(QWidget *receiver, QFocusEvent *event);
    bool highlights(QWidget *focus) const;
    bool selectsOnFocus(QWidget *focus) const;
    bool hasOwnStyle(QWidget *focus) const;
    void handleFocusOut(QWidget *receiver, QFocusEvent *event);
    void handleActivation();
    bool handleEnter(QWidget *focus);
    void markKeyboardMove(const QPointer<QWidget> &from);
    bool enterMayMoveOn(QWidget *focus) const;
    bool handleEscape();
    /// Makes the window as large as leastOpeningSize() where it is smaller.
    void growToLeastSize();
    void syncHighlight();

    QWidget *currentFocus() const;
    QWidget *checkedBoxOf(QWidget *focus) const;
    LeaveCheck checkOf(QWidget *box) const;
    bool skipsChecks(QWidget *target, QWidget *box) const;
    bool clicksActAfterCheckOf(QWidget *box) const;
    bool handFocusAfterCheck(QWidget *control, QWidget *focusBefore);
    void actAfterCheck(QWidget *control, bool passed, QWidget *focusBefore);
    void setSkips(QWidget *control, QWidget *box, bool allBoxes, bool skips);
    bool mayLeave(QWidget *target);
    bool runCheck(QWidget *box);
    void selectBoxText(QWidget *box) const;
    /// Selects the text of @p box after a refusal, as far as its look selects it.
    void selectRefusedText(QWidget *box) const;
    void selectText(QLineEdit *edit) const;

    QString m_menuCaption;
    int m_describedWidth = 0;
    int m_describedHeight = 0;
    bool m_enterMovesFocus = true;
    bool m_enterClicksFocusedButton = true;
    bool m_enterMovesOnAfterClick = false;
    bool m_escapeCloses = true;
    QPointer<QWidget> m_escapeFocus;
    QPointer<QAbstractButton> m_escapeClick;
    bool m_focusHighlight = true;
    std::optional<bool> m_focusSelects;
    bool m_selectsTrimmed = false;
    QColor m_focusColour;
    struct BoxStyle
    {
        QPointer<QWidget> box;
        FocusStyle style;
    };
    std::vector<BoxStyle> m_boxStyles;
    bool m_checkRunning = false;
    /// While Enter (or tabFrom()) is moving the focus on.
    bool m_enterRunning = false;
    bool m_deliveringFocusIn = false;
    quint64 m_lastPressTimestamp = 0;
    bool m_lastPressSwallowed = false;
    QPointer<QWidget> m_mouseLeftBox;
    /// The one box painted as focused. It follows the window's focus control rather than
    /// focus events: focus moved by code while the window is inactive sends none.
    QPointer<QLineEdit> m_paintedBox;
    struct BoxCheck
    {
        QPointer<QWidget> box;
        LeaveCheck check;
    };
    std::vector<BoxCheck> m_leaveChecks;
    /// A control whose click leaves a box without its check: every box's (allBoxes), or
    /// that of @p box alone.
    struct SkipCheck
    {
        QPointer<QWidget> control;
        QPointer<QWidget> box;
        bool allBoxes = true;
    };
    std::vector<SkipCheck> m_skipChecks;
    bool m_clicksActAfterChecks = false;
    struct ClickingBox
    {
        QPointer<QWidget> box;
        bool acts = false;
    };
    std::vector<ClickingBox> m_clickingBoxes;
    struct EnterTest
    {
        QPointer<QWidget> box;
        std::function<bool()> test;
    };
    std::vector<EnterTest> m_enterTests;
};

} // namespace qeb::ui
