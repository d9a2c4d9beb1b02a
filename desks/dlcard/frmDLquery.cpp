// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmDLquery.h"

#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/ReportWindow.h"
#include "app/ValueText.h"
#include "desks/dlcard/DlClassGrid.h"
#include "desks/dlcard/DlLicenceQueryGateway.h"
#include "desks/dlcard/DlLicenceSearchControls.h"
#include "desks/dlcard/FlexGrid.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

namespace qeb::dlcard {

// Looks licences up by number and name and shows the classes of the one clicked. search fills
// MSHFlexGrid3 with the matches, and a click on a row runs showClasses, which takes the licence
// number from that row and fills MSHFlexGrid1. The lower grid thus depends on the upper one and is
// emptied when a search succeeds. null_hand stands apart from this path: it is a static rule for
// null values that frmDLReprint passes on.
QVariant frmDLquery::null_hand(const QVariant &xx, int ctype)
{
    // A value that isn't null comes back unchanged, with its type; only null becomes an empty
    // text.
    if (ctype == 1)
        return xx.isNull() ? QVariant(QString()) : xx;
    // Null and empty text both come back as null, while "A" comes back as it is.
    if (ctype == 2)
        return !xx.isNull() && !xx.toString().isEmpty() ? xx : QVariant();
    return {};
}

frmDLquery::frmDLquery(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDLquery"));
    // No key handling of its own: Enter in a box and Esc do nothing, boxes keep their colour.
    app::handleNamedKeysOnly(*this);

    m_c = buildLicenceSearch(this, true);
    auto *frame6 = m_c.Frame6;
    auto *heading =
        ui::addCaption(frame6, QStringLiteral("DL QUERY INFO"), QStringLiteral("lblLabels(29)"));
    auto *layout = new QVBoxLayout(frame6);
    layout->addWidget(heading);
    layout->addWidget(m_c.Frame1);
    layout->addWidget(m_c.MSHFlexGrid3);
    layout->addWidget(m_c.MSHFlexGrid1);
    (new QVBoxLayout(this))->addWidget(frame6);

    ui::chainTabOrder({m_c.DLNM, m_c.DLNO, m_c.MSHFlexGrid3, m_c.Command1, m_c.MSHFlexGrid1});
    connect(m_c.Command1, &QPushButton::clicked, this,
            [this] { app::guarded([this] { search(); }); });
    connect(m_c.MSHFlexGrid3, &QTableWidget::cellClicked, this,
            [this] { app::guarded([this] { showClasses(); }); });
    m_c.DLNM->setFocus();
}

void frmDLquery::search()
{
    // Both texts go to the gateway as typed; unlike frmDLReprint, this window doesn't insist on
    // either.
    const db::Recordset found = DlLicenceQueryGateway(db::cnnMain(), app::licenceSchema())
                                    .searchLicences(m_c.DLNO->text(), m_c.DLNM->text());
    // Cleared only after the query has returned, so a failed search leaves both grids as they
    // were.
    clearFlexCells(m_c.MSHFlexGrid1);
    if (found.isEmpty()) {
        // The no-record header has a wider owner column than the empty one.
        QString format = emptyLicenceFormat();
        // Widens the column from 24 spaces to 28. If the text of emptyLicenceFormat changes and no
        // longer matches, the replacement silently does nothing.
        format.replace(QStringLiteral("<Owner Name") + QString(24, QLatin1Char(' ')),
                       QStringLiteral("<Owner Name") + QString(28, QLatin1Char(' ')));
        setFlexFormat(m_c.MSHFlexGrid3, format, 2);
        ui::Messages::plain(QStringLiteral("No Records Retreived"));
        return;
    }
    // The 9 equals the number of columns in this header. The licence number must stay the first of
    // them, because showClasses reads it from column 0.
    showFoundRows(m_c.MSHFlexGrid3,
                  QStringLiteral("<DL Number     |< DL Date       |<Owner Name                  "
                                 "      |<NT Validity |Tr Validiry | Guardian's Name   |Address1"
                                 "            |Address2                        |Address3"),
                  found, 9, [](const QVariant &value) { return app::storedText(value); });
}

void frmDLquery::showClasses()
{
    // One is added because flexText counts rows one higher than the table: the first row has
    // currentRow 0 and is read as row 1.
    const int row = m_c.MSHFlexGrid3->currentRow() + 1;
    showLicenceClasses(m_c.MSHFlexGrid1, flexText(m_c.MSHFlexGrid3, row, 0).trimmed());
}

} // namespace qeb::dlcard
