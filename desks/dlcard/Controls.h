// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace qeb::dlcard {

/// Small makers for the windows' controls, each named as the window names it.
template <typename Widget>
Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

inline QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QLabel(caption, parent), name);
}

inline QLineEdit *makeBox(QWidget *parent, const QString &name)
{
    return named(new QLineEdit(parent), name);
}

inline QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

/// A box that only shows a found value: disabled on a light grey ground.
inline void makeDisplayOnly(QLineEdit *box)
{
    box->setEnabled(false);
    box->setStyleSheet(QStringLiteral("QLineEdit { background-color: #E0E0E0; }"));
}

/// A box the operator cannot change (its text stays selectable).
inline void makeLocked(QLineEdit *box)
{
    box->setReadOnly(true);
}

} // namespace qeb::dlcard
