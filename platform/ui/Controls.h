// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>

class QColor;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qeb::ui {

/// Gives @p widget the objectName its window knows it by; returns it, so a control is made,
/// named and kept in one line: `m_txtX = named(new QLineEdit(this), "txtX")`.
template <typename Widget>
Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

/// A caption label named @p name (unnamed when @p name is empty).
QLabel *addCaption(QWidget *parent, const QString &caption, const QString &name = {});

/// A push button named @p name. It is never auto-default, so Enter in a text box does not
/// press the last focused button.
QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption);

/**
 * @brief A text box named @p name under its caption in cell (@p row, @p column) of @p grid;
 * each row takes two grid rows. A read-only box shows its text centred and stays in the tab
 * order. The caption label is named @p labelName when one is given.
 */
QLineEdit *addBox(QGridLayout *grid, int row, int column, const QString &name,
                  const QString &caption, bool readOnly = false, int columnSpan = 1,
                  const QString &labelName = {});

/// A text box named @p name with its caption to its left, in row @p row of @p grid.
QLineEdit *addRowBox(QGridLayout *grid, int row, const QString &name, const QString &caption,
                     bool readOnly = false, int column = 0, const QString &labelName = {});

/// A box the operator may not change but can still tab into and copy from (locked).
void makeReadOnly(QLineEdit *box);

/// A box that only shows a found value: disabled, on a light grey ground, out of the tab order.
void makeDisplayOnly(QLineEdit *box);

/// Widens @p box so that @p chars capitals show whole: a centred text wider than its box
/// loses both ends.
void fitCapitals(QLineEdit *box, int chars);

/// A thin sunken rule across the window.
QFrame *separator(QWidget *parent);

/// A row holding @p buttons side by side at its right.
QHBoxLayout *buttonRow(const QList<QPushButton *> &buttons);

/// The window's button frame: a plain panel named @p name (Frame2 unless the window's
/// description names it otherwise) holding buttonRow(@p buttons).
QFrame *buttonFrame(QWidget *parent, const QList<QPushButton *> &buttons,
                    const QString &name = QStringLiteral("Frame2"));

/// Fills @p window's background with @p colour (a window whose description gives it one).
void fillBackground(QWidget *window, const QColor &colour);

/// Writes @p control's text in @p colour: a caption's and a box's alike.
void setTextColour(QWidget *control, const QColor &colour);

/// Puts @p widgets in this tab order.
void chainTabOrder(const QList<QWidget *> &widgets);

} // namespace qeb::ui
