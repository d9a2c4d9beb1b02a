// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::ui {
class Form;
class MaskedDateBox;
}

namespace qeb::rccard {

/// Leaving @p box with a text that is neither the empty mask nor a date
/// shows "Please Insert A Valid Date. ! " and keeps the focus in it.
void addDateCheck(ui::Form *form, ui::MaskedDateBox *box);
/// The check itself: false, after the message, when @p box may not be left.
bool dateMayBeLeft(ui::MaskedDateBox *box);

} // namespace qeb::rccard
