// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/DateChecks.h"

#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"

namespace qeb::ui {

// Checks dates on leaving a box, at a button and between two boxes, each time showing a message
// and returning false on refusal.
bool dateMayBeLeft(MaskedDateBox *box, const QString &message, const QString &title)
{
    if (box->isEmpty() || box->isValidDate())
        return true;
    Messages::information(message, title);
    return false;
}

void addDateCheck(Form *form, MaskedDateBox *box, const QString &message, const QString &title)
{
    // Message and title are copied because the check runs after this call has returned; the box
    // must outlive the check.
    form->addLeaveCheck(box, [box, message, title] { return dateMayBeLeft(box, message, title); });
}

bool requireDate(MaskedDateBox *box, const QString &message, const QString &title)
{
    // Unlike dateMayBeLeft(), this refuses a blank box.
    if (box->isValidDate())
        return true;
    Messages::information(message, title);
    box->setFocus();
    box->selectAll();
    return false;
}

bool requireDateOrder(const QDate &from, const QDate &to, QWidget *fromControl,
                      const QString &message, const QString &title)
{
    // Equal dates pass.
    if (from <= to)
        return true;
    Messages::information(message, title);
    if (fromControl)
        fromControl->setFocus();
    return false;
}

} // namespace qeb::ui
