// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>

class QFrame;
class QLabel;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qeb::rccard {

/// A text box named @p name under its caption in cell (@p row, @p column) of
/// @p grid (each row takes two grid rows); read-only boxes stay in the tab order.
/// The caption label is named @p labelName when one is given.
QLineEdit *addBox(QGridLayout *grid, int row, int column, const QString &name,
                  const QString &caption, bool readOnly = false, int columnSpan = 1,
                  const QString &labelName = {});
/// Widens @p box so that @p chars capitals show whole: a centred text wider
/// than its box loses both ends.
void fitCapitals(QLineEdit *box, int chars);
/// A text box named @p name with its caption to the left, in row @p row.
QLineEdit *addRowBox(QGridLayout *grid, int row, const QString &name, const QString &caption,
                     bool readOnly = false, int column = 0, const QString &labelName = {});
/// A caption label named @p name (unnamed when @p name is empty).
QLabel *addCaption(QWidget *parent, const QString &caption, const QString &name = {});
QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption);
/// A thin rule across the window.
QFrame *separator(QWidget *parent);
/// A row holding @p buttons at its right.
QHBoxLayout *buttonRow(const QList<QPushButton *> &buttons);
/// A plain frame named Frame2 holding @p buttons at its right.
QFrame *buttonFrame(QWidget *parent, const QList<QPushButton *> &buttons);
/// While any mouse button is held down on @p button, @p rsLabel and @p amount show the
/// cashier's RC card fees of the day, read afresh at each press.
void wireDayTotal(QPushButton *button, QLabel *rsLabel, QLabel *amount);
/// Puts @p widgets in this tab order.
void chainTabOrder(const QList<QWidget *> &widgets);

} // namespace qeb::rccard
