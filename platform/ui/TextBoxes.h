// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

class QKeyEvent;
class QLineEdit;
class QString;

namespace qeb::ui {

/// Whether an upper-case box takes a typed blank.
enum class Blanks { Taken, Refused };

/**
 * @brief Every letter typed or pasted into @p box shows and reads as a capital.
 * Text set by code is turned to capitals too. With Blanks::Refused a text holding a blank (a
 * tab, a no-break space too) is not taken, and the box says so (ui::tellRefused). Replaces any
 * validator of the box.
 */
void makeUpperCase(QLineEdit *box, Blanks blanks = Blanks::Taken);

/**
 * @brief A small letter a to z typed into @p box is taken as its capital; text pasted or set
 * by code stays as it is (a name picked from a list still finds its row).
 */
void makeTypedLettersCapital(QLineEdit *box);

/**
 * @brief @p box takes only the digits 0 to 9 (editing keys such as Backspace still work), and
 * says what it refused (ui::tellRefused).
 * @param maxLength the most digits it takes; 0 leaves the box's own limit.
 * Replaces any validator of the box.
 */
void makeDigitsOnly(QLineEdit *box, int maxLength = 0);

/**
 * @brief @p box takes an amount: the digits 0 to 9 and the decimal point, and says what it
 * refused (ui::tellRefused). Whether the text is one amount its column stores (one point, the
 * column's decimals) is judged where it is saved (app::AmountColumn). Replaces any validator.
 */
void makeAmountBox(QLineEdit *box);

/**
 * @brief @p box is never laid out narrower than @p widest needs to show whole: a value a
 * clerk types or reads is not clipped when the window is squeezed.
 */
void keepWideEnoughFor(QLineEdit *box, const QString &widest);

/**
 * @brief Selects @p box's text from its start over as many characters as the text has once
 * the blanks at both ends are removed, so that typing replaces the value and a padded box keeps
 * its trailing blanks.
 */
void selectTrimmedText(QLineEdit *box);

/**
 * @brief Whether @p key types a character into a text box: a printable character or
 * Backspace. Enter, Esc and Tab belong to the window, and Delete types nothing.
 */
bool typesCharacter(const QKeyEvent *key);

} // namespace qeb::ui
