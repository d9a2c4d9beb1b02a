// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/common/PostalKeys.h"

#include "app/ReportWindow.h"
#include "platform/ui/Form.h"

namespace qeb::postal {

void useLetterWindowKeys(ui::Form &window)
{
    useStickerWindowKeys(window);
    window.setFocusSelectsText(true);
}

void useStickerWindowKeys(ui::Form &window)
{
    window.setEnterMovesFocus(false);
    window.setEscapeCloses(false);
    window.setFocusHighlight(false);
}

void useStickerWindowKeys(app::ReportDeclaration &declaration)
{
    declaration.enterMovesFocus = false;
    declaration.escape = app::ReportEscape::Ignored;
    declaration.focusHighlight = false;
}

} // namespace qeb::postal
