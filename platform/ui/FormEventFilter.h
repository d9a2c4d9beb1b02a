// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QObject>

namespace qeb::ui {

class Form;

namespace Internal {

/**
 * One application-wide event filter that hands the events of every Form's controls to that
 * Form. Being installed on the application, it sees each event before the controls and their
 * own filters do, and it sees a mouse press at the window before focus is given away.
 */
class FormEventFilter : public QObject
{
    Q_OBJECT

public:
    static void attach(Form *form);
    static void detach(Form *form);

    bool eventFilter(QObject *watched, QEvent *event) override;

    /// How many modal windows (message boxes, pop-ups, pick lists) have been shown since the
    /// first Form was made.
    static int modalWindowsShown();

private:
    explicit FormEventFilter(QObject *parent);

    Form *formOfWidget(QObject *watched) const;
    Form *formOfWindow(QObject *watched) const;

    QList<Form *> m_forms;
};

} // namespace Internal
} // namespace qeb::ui
