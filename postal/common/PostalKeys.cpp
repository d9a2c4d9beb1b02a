// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/common/PostalKeys.h"

#include "app/ReportWindow.h"
#include "platform/ui/Form.h"

namespace qeb::postal {

// Sets key and focus handling for the postal windows; the letter variant builds on the sticker
// variant, so a change to the latter reaches both.
void useLetterWindowKeys(ui::Form &window)
{
    useStickerWindowKeys(window);
    window.setFocusSelectsText(true);
}

void useStickerWindowKeys(ui::Form &window)
{
    app::handleNamedKeysOnly(window);
}

void useStickerWindowKeys(app::ReportDeclaration &declaration)
{
    app::handleNamedKeysOnly(declaration);
}

} // namespace qeb::postal
