// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::app {
struct ReportDeclaration;
}
namespace qeb::ui {
class Form;
}

namespace qeb::postal {

/// The keys of the forwarding-letter, release and batch windows: Enter moves on only from the
/// boxes a window names, Esc does nothing, a box that takes the focus has its text selected,
/// and no box changes colour.
void useLetterWindowKeys(ui::Form &window);

/// The keys of the sticker, returned-card, address-list and trail windows: Enter moves on only
/// from the boxes a window names, Esc does nothing, and a focused box neither changes colour nor
/// selects its text unless the window says so.
void useStickerWindowKeys(ui::Form &window);
void useStickerWindowKeys(app::ReportDeclaration &declaration);

} // namespace qeb::postal
