// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlWindowParts.h"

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

// Builds the control sets shared by the licence card windows and fills their result grids. The two
// build functions create named widgets under the given window and return plain pointers to them;
// Qt's parent-child ownership deletes them with the window, so callers must not. Signals are left
// for the caller to connect. showFoundRows() later puts a query result into a grid.
// buildCardEntry() installs a grid layout on the window itself, so the window must not have one
// already.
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
    // Starts disabled, so the window has to enable it once there is something to generate.
    c.cmdGenerate->setEnabled(false);
    c.cmdExit = ui::addButton(window, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));

    auto *layout = new QGridLayout(window);
    const QList<QPair<QString, QLineEdit *>> rows{
        {QStringLiteral("Enter Application No."), c.txtRecptNo},
        {QStringLiteral("Driving License Number"), c.txtDlno},
        {QStringLiteral("Name"), c.txtName},
        {QStringLiteral("Date-Of-Birth"), c.txtDOB}};
    // Captions are named from 1 while layout rows count from 0: row 0 gets Label1 and the date of
    // birth in row 3 gets Label4. The fees box then takes row 4 across both columns, without a
    // caption.
    for (int r = 0; r < rows.size(); ++r) {
        layout->addWidget(
            ui::addCaption(window, rows.at(r).first, QStringLiteral("Label%1").arg(r + 1)), r, 0);
        layout->addWidget(rows.at(r).second, r, 1);
    }
    layout->addWidget(c.txtFees, 4, 0, 1, 2);
    layout->addWidget(c.cmdGenerate, 5, 0);
    layout->addWidget(c.cmdExit, 5, 1);
    return c;
}

// Only the inner search frame gets a layout here; placing Frame6, and Frame1 and the two grids
// inside it, is left to the caller.
LicenceSearchControls buildLicenceSearch(QWidget *window, bool nameFirst)
{
    LicenceSearchControls c{};
    c.Frame6 = ui::named(new QGroupBox(window), QStringLiteral("Frame6"));
    c.Frame1 = ui::named(new QGroupBox(c.Frame6), QStringLiteral("Frame1"));
    c.DLNO = ui::named(new QLineEdit(c.Frame1), QStringLiteral("DLNO"));
    ui::makeUpperCase(c.DLNO);
    c.DLNM = ui::named(new QLineEdit(c.Frame1), QStringLiteral("DLNM"));
    ui::makeUpperCase(c.DLNM);
    c.Command1 = ui::addButton(c.Frame1, QStringLiteral("Command1"), QStringLiteral("SEARCH"));
    auto *boxes = new QGridLayout(c.Frame1);
    // The two boxes swap rows 0 and 1: with nameFirst the name is in row 0 and the number in 1 - 0
    // = 1, otherwise the reverse. Object names stay the same either way.
    const int nameRow = nameFirst ? 0 : 1;
    boxes->addWidget(
        ui::addCaption(c.Frame1, QStringLiteral("DL Number"), QStringLiteral("Label1")),
        1 - nameRow, 0);
    boxes->addWidget(c.DLNO, 1 - nameRow, 1);
    boxes->addWidget(ui::addCaption(c.Frame1, QStringLiteral("Name"), QStringLiteral("Label2")),
                     nameRow, 0);
    boxes->addWidget(c.DLNM, nameRow, 1);
    boxes->addWidget(c.Command1, 0, 2, 2, 1);

    c.MSHFlexGrid3 = ui::named(new QTableWidget(c.Frame6), QStringLiteral("MSHFlexGrid3"));
    c.MSHFlexGrid1 = ui::named(new QTableWidget(c.Frame6), QStringLiteral("MSHFlexGrid1"));
    for (QTableWidget *grid : {c.MSHFlexGrid3, c.MSHFlexGrid1}) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    // Row counts include the header, so 5 gives four blank data rows and 2 gives one; the lone bar
    // makes two columns without headings.
    setFlexFormat(c.MSHFlexGrid3, emptyLicenceFormat(), 5);
    setFlexFormat(c.MSHFlexGrid1, QStringLiteral("|"), 2);
    return c;
}

// Values are taken by position, so the query's column order must match the format, and columns
// must not exceed either. Three records ask for 4 rows, header included, and fill rows 1 to 3; an
// empty result leaves only the header.
void showFoundRows(QTableWidget *grid, const QString &format, const db::Recordset &found,
                   int columns, QString (*cellText)(const QVariant &))
{
    setFlexFormat(grid, format, found.recordCount() + 1);
    int row = 1;
    for (const db::Recordset::Row &values : found.rows()) {
        for (int column = 0; column < columns; ++column)
            setFlexText(grid, row, column, cellText(values.at(column)));
        ++row;
    }
}

} // namespace qeb::dlcard
