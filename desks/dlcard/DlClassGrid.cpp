// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlClassGrid.h"

#include "app/LicenceSchema.h"
#include "desks/dlcard/DlLicenceQueryGateway.h"
#include "desks/dlcard/FlexGrid.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"

#include <QTableWidget>

namespace qeb::dlcard {

// Shows the classes of one licence in a grid, one line per class, read afresh from the licence
// query gateway on each call. The column layout is set anew for both results, so a grid that
// showed the empty nine-column header gets its two class columns back on the next hit.
QString emptyLicenceFormat()
{
    return QStringLiteral(
        "<DL Number  |< DL Date       |<Owner Name                        |<Guardian Name"
        "                     |Address1                         |Adress2                 "
        "                        |Address3                                    |Id Mark   "
        "                     |Blood Group");
}

void showLicenceClasses(QTableWidget *grid, const QString &dlNo)
{
    const db::Recordset classes =
        DlLicenceQueryGateway(db::cnnMain(), app::licenceSchema()).classesOf(dlNo);
    if (classes.isEmpty()) {
        setFlexFormat(grid, emptyLicenceFormat(), 2);
        ui::Messages::plain(QStringLiteral("No Records Retreived"));
        return;
    }
    // The extra row is the header: three classes make four rows, and the data goes into rows 1 to
    // 3.
    setFlexFormat(grid,
                  QStringLiteral("<DL Number             |< Category                         "),
                  classes.recordCount() + 1);
    int row = 1;
    for (const db::Recordset::Row &line : classes.rows()) {
        setFlexText(grid, row, 0, line.at(0).toString());
        setFlexText(grid, row, 1, line.at(1).toString());
        ++row;
    }
}

} // namespace qeb::dlcard
