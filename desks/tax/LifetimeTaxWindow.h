// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/TaxLifetimeGateway.h"
#include "platform/ui/Form.h"

#include <QList>

#include <initializer_list>

class QLineEdit;
class QPushButton;

namespace qeb::tax {

/**
 * @brief The look the lifetime tax difference desk and its cancellation share: no keys of
 * their own (Enter does not move on, Esc does not close, no focus colour), the boxes under
 * their captions in the frame "Difference Of One Time And Life Time Tax :", the buttons in a
 * panel at the right below it, the last of them Exit ("&Exit", `Command4`), which closes the
 * window once the box it leaves has been checked.
 */
class LifetimeTaxWindow : public ui::Form
{
    Q_OBJECT
protected:
    using Refusal = TaxLifetimeGateway::Refusal;

    /// One box of the frame: the member it goes into, its name and caption; locked unless
    /// @p typed.
    struct Box
    {
        QLineEdit **box;
        const char *name;
        const char *caption;
        bool typed = false;
    };

    LifetimeTaxWindow(const QString &name, const QString &title, QWidget *parent);

    /// Makes @p boxes, @p perRow to a row in their order, and lays the window out: the frame,
    /// @p note (when given) and the panel of @p buttons and Exit.
    void layOut(std::initializer_list<Box> boxes, int perRow, QWidget *note,
                QList<QPushButton *> buttons);

    QPushButton *m_command4 = nullptr;
};

} // namespace qeb::tax
