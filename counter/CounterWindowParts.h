// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QLineEdit;
class QWidget;

namespace qeb::ui {
class Form;
}

namespace qeb::counter {

/// Key settings the counter windows share.
namespace Keys {
/// No key handling of the window's own: Enter and Esc do nothing (Enter on a focused button
/// still clicks it) and a focused box keeps its colour.
void none(ui::Form *window);
/// Enter moves to the next control from every control, buttons included; Esc takes the focus
/// to @p exit; a focused box keeps its colour.
void enterMovesEscapeToExit(ui::Form *window, QWidget *exit);
} // namespace Keys

/// A size given in twips (1440 to the inch) as pixels at 96 dots per inch.
inline int twips(int value)
{
    return value * 96 / 1440;
}

/// Puts @p text in the main window's status bar whenever @p window closes.
void statusTextOnClose(QDialog *window, const QString &text);

/// Letters typed into @p box show as capitals and a typed blank is refused.
void makeUpperCaseWithoutBlanks(QLineEdit *box);

/// Chooses a file to open (the file dialog, or a test's stand-in); empty when cancelled.
QString chooseFileToOpen(QWidget *parent, const QString &title, const QString &filter);
/// Answers every later chooseFileToOpen() with @p chooser (none: the file dialog again).
void setFileChooser(std::function<QString()> chooser);

} // namespace qeb::counter
