// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QValidator>

#include <functional>
#include <optional>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;

namespace qeb::ui {

/**
 * @brief The one way a box says what it refused: a tip shown at the box, in words that name
 * what the box takes and the character it did not take (for a paste, the text pasted too).
 *
 * Said only while the operator is at work in the box (it has the focus, or lent it to its own
 * menu): it takes no focus, opens no window and leaves every key to the window. A text set by
 * code while the operator is elsewhere is shown as set, and nothing is said. What was said
 * vanishes when the operator changes the box's text to one it takes (a character typed,
 * Backspace) or leaves the box; a new refusal replaces it.
 */
void tellRefused(QLineEdit *box, const QString &said);

/**
 * @brief For a box that sorts keys itself (a mask, a date picker) rather than by a validator:
 * whether @p offered (a text pasted or dropped; the blanks around one of several characters
 * passed over) holds a character @p takes refuses. If so it is said at @p box, with @p
 * takesText, what the box takes.
 */
bool refusesText(QLineEdit *box, const QString &offered, const std::function<bool(char32_t)> &takes,
                 const QString &takesText);
/// The same for a key: a character typed, or a paste (Ctrl+V) of the clipboard's text. A key
/// it refuses must go no further.
bool refusesKey(QLineEdit *box, const QKeyEvent *event, const std::function<bool(char32_t)> &takes,
                const QString &takesText);

/// What @p box says now of a text it refused; empty when it says nothing.
QString refusalSaid(const QLineEdit *box);

/// The tip of @p box vanishes, as on an accepted edit.
void clearRefusal(QLineEdit *box);

/// Whether the operator is at work in @p box: the place where a refusal is said.
bool atWorkIn(const QLineEdit *box);

/**
 * @brief @p refused as an operator reads it: "\"A\"", "\"ß\" (U+00DF)" for a character beyond
 * ASCII (a letter of another script may look like one of A to Z), "a blank", "a tab (U+0009)",
 * "a no-break space (U+00A0)", and a character that shows as nothing by its code.
 */
QString characterName(char32_t refused);

/**
 * @brief What a box says when it refused @p refused: @p takes (what the box takes, one
 * sentence), then the character, or for a text of several characters (a paste) that text and
 * the character in it. @p offered without @p refused: the box already held it; empty: the
 * text is not the operator's (a save refused).
 *   "Only the digits 0 to 9 are taken here. \"A\" was not taken."
 *   "Only the digits 0 to 9 are taken here. \"12A4\" was not taken: it holds \"A\"."
 */
QString refusalText(const QString &takes, const QString &offered, char32_t refused);

/**
 * @brief The validator of every box that refuses characters: a text holding a character the
 * box does not take (takes()) is not taken, and the box says so (tellRefused()) with its
 * sentence of what it takes. A subclass may rewrite each character first (adjust(), keeping
 * the text's length: capitals, plain blanks). Its parent is the box.
 */
class RefusingValidator : public QValidator
{
public:
    RefusingValidator(QLineEdit *box, QString takes);

    State validate(QString &input, int &pos) const final;

    /// The first character of @p text, once adjusted, that the box does not take.
    std::optional<char32_t> refusedCharacter(const QString &text) const;
    /// The sentence saying what the box takes.
    const QString &takesText() const { return m_takes; }

protected:
    /// Whether the box takes @p c (after adjust()).
    virtual bool takes(char32_t c) const = 0;
    /// Rewrites @p input as the box keeps it, character for character; by default as it is.
    virtual void adjust(QString &input) const;

private:
    QLineEdit *m_box;
    QString m_takes;
};

/**
 * @brief What a box says when a paste (or a drop, or a middle click) held more than it has
 * room for (QLineEdit::maxLength): it keeps the first characters, and says the rest.
 *   "This box holds at most 6 characters. \"78\" was not taken."
 */
QString leftOutText(int maxLength, const QString &leftOut);

/**
 * @brief Every text box says what a paste cut to its length left out (leftOutText()): Ctrl+V,
 * Shift+Insert, its menu's Paste, a drop or a middle click; a box that hides its text (a
 * password) says how many characters it left out, never which. A box with an input mask keeps its
 * own rules. Installed on the application as it is made; calling it again does nothing.
 */
void sayWhatPastesLeaveOut();

/// The Paste of a box's standard menu (QLineEdit::createStandardContextMenu()), if it has one.
QAction *standardPasteAction(const QMenu *menu);

/// The text a middle click pastes: the selection of an X11 desktop, or a test's stand-in.
QString selectionText();
/// Answers every later selectionText() with @p standIn (a test's selection); an empty
/// optional puts the desktop's selection back.
void setSelectionStandIn(std::optional<QString> standIn);

/// Sets @p validator on @p box, deleting a RefusingValidator the box had.
void replaceValidator(QLineEdit *box, QValidator *validator);

} // namespace qeb::ui
