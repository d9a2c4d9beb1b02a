// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/TaxReportKeys.h"

#include "app/ReportWindow.h"
#include "platform/ui/Form.h"

namespace qeb::taxreports {

void taxReportKeys(app::ReportDeclaration &declaration)
{
    declaration.escape = app::ReportEscape::Ignored;
    declaration.enterMovesFocus = false;
    declaration.focusHighlight = false;
}

void taxReportKeys(ui::Form &window)
{
    window.setEscapeCloses(false);
    window.setEnterMovesFocus(false);
    window.setFocusHighlight(false);
}

void enterMovesOnFrom(ui::Form &window, const QList<QWidget *> &boxes)
{
    QObject::connect(&window, &ui::Form::enterPressed, &window,
                     [&window, boxes](QWidget *control) {
                         for (QWidget *box : boxes) {
                             // A combo box's editor is the box too.
                             if (box == control || box->isAncestorOf(control)) {
                                 window.tabFrom(control);
                                 return;
                             }
                         }
                     });
}

} // namespace qeb::taxreports
