// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxWindowKeys.h"

#include "platform/ui/Form.h"

namespace qeb::tax {

// Sets what Enter, Esc and focus do on a form, one function for each kind of window. Each function
// sets all three switches itself, so the result does not rest on the form's defaults.
void useDeskKeys(ui::Form *form)
{
    form->setEnterMovesFocus(true);
    form->setEscapeCloses(true);
    form->setFocusHighlight(false);
}

void useQuietKeys(ui::Form *form)
{
    form->setEnterMovesFocus(false);
    form->setEscapeCloses(false);
    form->setFocusHighlight(false);
}

void useReportKeys(ui::Form *form, QWidget *exitButton)
{
    form->setEnterMovesFocus(true);
    form->setFocusHighlight(false);
    form->setEscapeCloses(false);
    form->setEscapeFocuses(exitButton);
}

} // namespace qeb::tax
