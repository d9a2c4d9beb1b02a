// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/TaxReportKeys.h"

#include "app/ReportWindow.h"
#include "platform/ui/Form.h"

namespace qeb::taxreports {

// Gives tax report windows one common key behaviour, applied to a declaration or to a window, and
// lets chosen boxes have Enter move the focus again.
void taxReportKeys(app::ReportDeclaration &declaration)
{
    app::handleNamedKeysOnly(declaration);
}

void taxReportKeys(ui::Form &window)
{
    app::handleNamedKeysOnly(window);
}

void enterMovesOnFrom(ui::Form &window, const QList<QWidget *> &boxes)
{
    // The lambda keeps its own copy of the box list, and the window as context ends the connection
    // when it is destroyed.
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
