// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlLicenceSearchControls.h"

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

// Builds the search boxes, button and two grids shared by the licence search windows, and fills a
// results grid from a recordset. The builder connects no signals: the window gets the widget
// pointers back and wires the search itself. The widgets belong to their Qt parents under the
// given window, so the returned struct owns nothing and must not be used after that window is
// gone.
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
    // = 1, otherwise the name is in row 1 and the number in 0.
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
    setFlexFormat(c.MSHFlexGrid3, emptyLicenceFormat(), 5);
    setFlexFormat(c.MSHFlexGrid1, QStringLiteral("|"), 2);
    return c;
}

// Row 0 is the header, so 3 found rows make a grid of 4 and fill rows 1 to 3, and an empty result
// leaves the header alone. The recordset must have at least as many columns as asked for, since
// the values are read by position.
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
