// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcDateCheck.h"

#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"

namespace qeb::rccard {

// Holds the user in a date box until its text is a date or empty; addDateCheck() makes this test
// the box's leave check.
bool dateMayBeLeft(ui::MaskedDateBox *box)
{
    if (box->isEmpty() || box->isValidDate())
        return true;
    ui::Messages::information(QStringLiteral("Please Insert A Valid Date. ! "));
    return false;
}

void addDateCheck(ui::Form *form, ui::MaskedDateBox *box)
{
    // The lambda keeps the bare pointer, so the box must exist whenever the check runs.
    form->addLeaveCheck(box, [box] { return dateMayBeLeft(box); });
}

} // namespace qeb::rccard
