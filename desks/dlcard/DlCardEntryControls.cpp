// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlCardEntryControls.h"

#include "desks/dlcard/DlClassGrid.h"
#include "desks/dlcard/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace qeb::dlcard {


// Makes the controls shared by the card windows, then places them in a two-column grid. The window
// is the parent of each control and deletes them with itself, so the returned pointers are only
// for use, not for deleting. No signals are connected here; that is left to the caller, as is
// enabling Generate.
CardEntryControls buildCardEntry(QWidget *window)
{
    CardEntryControls c{};
    c.txtRecptNo = ui::named(new QLineEdit(window), QStringLiteral("txtRecptNo"));
    ui::makeUpperCase(c.txtRecptNo);
    c.txtDlno = ui::named(new QLineEdit(window), QStringLiteral("txtDlno"));
    c.txtName = ui::named(new QLineEdit(window), QStringLiteral("txtName"));
    c.txtDOB = ui::named(new QLineEdit(window), QStringLiteral("txtDOB"));
    c.txtFees = ui::named(new QLineEdit(window), QStringLiteral("txtFees"));
    for (QLineEdit *box : {c.txtDlno, c.txtName, c.txtDOB, c.txtFees})
        ui::makeReadOnly(box);
    c.cmdGenerate = ui::addButton(window, QStringLiteral("cmdGenerate"),
                               QStringLiteral("&Generate..."));
    c.cmdGenerate->setEnabled(false);
    c.cmdExit = ui::addButton(window, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));

    // Constructed on the window, the grid becomes its layout, so the window must not have one
    // already.
    auto *layout = new QGridLayout(window);
    const QList<QPair<QString, QLineEdit *>> rows{
        {QStringLiteral("Enter Application No."), c.txtRecptNo},
        {QStringLiteral("Driving License Number"), c.txtDlno},
        {QStringLiteral("Name"), c.txtName},
        {QStringLiteral("Date-Of-Birth"), c.txtDOB}};
    // The index gives both the grid row and the caption's name: r = 0 puts Label1 in row 0, r = 3
    // puts Label4 in row 3.
    for (int r = 0; r < rows.size(); ++r) {
        layout->addWidget(
            ui::addCaption(window, rows.at(r).first, QStringLiteral("Label%1").arg(r + 1)), r, 0);
        layout->addWidget(rows.at(r).second, r, 1);
    }
    // Rows 4 and 5 are fixed numbers that follow the four rows above; another entry in the list
    // would need them moved down.
    layout->addWidget(c.txtFees, 4, 0, 1, 2);
    layout->addWidget(c.cmdGenerate, 5, 0);
    layout->addWidget(c.cmdExit, 5, 1);
    return c;
}

} // namespace qeb::dlcard
