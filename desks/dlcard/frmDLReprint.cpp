// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmDLReprint.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/ReportWindow.h"
#include "desks/dlcard/DlClassGrid.h"
#include "desks/dlcard/DlReprintMarkGateway.h"
#include "desks/dlcard/DlLicenceSearchControls.h"
#include "desks/dlcard/FlexGrid.h"
#include "desks/dlcard/frmDLquery.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qeb::dlcard {

namespace {
// Finds a licence card by number and name and marks it for a second print. search lists the
// matches in MSHFlexGrid3, and a click on a row runs pick, which copies the row into three boxes
// and shows the licence's classes in MSHFlexGrid1. The REPRINT button runs mark, which sends the
// application number to the gateway. mark reads that number from the APN box and not from the
// grid, so the box must always belong to the current search.
const QString kResultFormat = QStringLiteral(
    "<Application No     |< DL Number                 |                   N"
    "ame                       ");
}

// Passes on to the licence view's version, so both windows keep one rule for nulls. search calls
// it with ctype 1.
QVariant frmDLReprint::null_hand(const QVariant &xx, int ctype)
{
    return frmDLquery::null_hand(xx, ctype);
}

frmDLReprint::frmDLReprint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDLReprint"));
    // Enter moves on in the five boxes only; there is no Esc handling, and boxes keep their
    // colour.
    app::handleNamedKeysOnly(*this);

    m_c = buildLicenceSearch(this, false);
    auto *frame6 = m_c.Frame6;
    m_DLN = ui::named(new QLineEdit(frame6), QStringLiteral("DLN"));
    // The three pick boxes open with fixed texts, which stay until a search empties them or a pick
    // fills them.
    m_DLN->setText(QStringLiteral("DLN"));
    m_APN = ui::named(new QLineEdit(frame6), QStringLiteral("APN"));
    m_APN->setText(QStringLiteral("APPNO"));
    m_dlnmm = ui::named(new QLineEdit(frame6), QStringLiteral("dlnmm"));
    m_dlnmm->setText(QStringLiteral("dlname"));
    m_Reprint = ui::addButton(frame6, QStringLiteral("Reprint"), QStringLiteral("REPRINT"));
    auto *picked = new QHBoxLayout;
    picked->addWidget(m_DLN);
    picked->addWidget(m_APN);
    picked->addWidget(m_dlnmm);
    picked->addWidget(m_Reprint);
    auto *layout = new QVBoxLayout(frame6);
    layout->addWidget(ui::addCaption(frame6, QString(), QStringLiteral("lblLabels(29)")));
    layout->addWidget(m_c.Frame1);
    layout->addWidget(m_c.MSHFlexGrid3);
    layout->addLayout(picked);
    layout->addWidget(m_c.MSHFlexGrid1);
    (new QVBoxLayout(this))->addWidget(frame6);

    ui::chainTabOrder({m_c.DLNO, m_c.DLNM, m_c.Command1, m_DLN, m_APN, m_dlnmm, m_Reprint,
                       m_c.MSHFlexGrid1, m_c.MSHFlexGrid3});
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        const QList<QWidget *> boxes{m_c.DLNO, m_c.DLNM, m_DLN, m_APN, m_dlnmm};
        if (boxes.contains(control))
            tabFrom(control);
    });
    connect(m_c.Command1, &QPushButton::clicked, this,
            [this] { app::guarded([this] { search(); }); });
    connect(m_c.MSHFlexGrid3, &QTableWidget::cellClicked, this,
            [this] { app::guarded([this] { pick(); }); });
    connect(m_Reprint, &QPushButton::clicked, this, [this] { app::guarded([this] { mark(); }); });
}

void frmDLReprint::search()
{
    const QString qeb = ui::kMainWindowTitle;
    // Both texts are required, and the number is asked for first. These refusals return before
    // anything is cleared, so an earlier pick stays in its boxes.
    if (m_c.DLNO->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Enter DL No."), qeb);
        m_c.DLNO->setFocus();
        return;
    }
    if (m_c.DLNM->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Enter Name."), qeb);
        m_c.DLNM->setFocus();
        return;
    }
    // The earlier pick goes before the search runs, so a failed search leaves nothing that a
    // REPRINT could still mark.
    m_DLN->clear();
    m_APN->clear();
    m_dlnmm->clear();
    clearFlexCells(m_c.MSHFlexGrid1);
    const db::Recordset found = DlReprintMarkGateway(db::cnnMain(), app::licenceSchema())
                                    .search(m_c.DLNO->text(), m_c.DLNM->text());
    // An empty result is a normal outcome: the grid gets its bare header again, and the pick boxes
    // are already empty.
    if (found.isEmpty()) {
        setFlexFormat(m_c.MSHFlexGrid3, kResultFormat, 2);
        ui::Messages::plain(QStringLiteral("No Records Retreived"));
        return;
    }
    // The 3 equals the number of columns in kResultFormat, and the two must change together. Null
    // values become empty text.
    showFoundRows(m_c.MSHFlexGrid3, kResultFormat, found, 3,
                  [](const QVariant &value) { return null_hand(value, 1).toString(); });
}

void frmDLReprint::pick()
{
    // The table counts its rows from 0, while flexText is asked for one more: a click on the third
    // row gives currentRow 2 and reads row 3.
    const int row = m_c.MSHFlexGrid3->currentRow() + 1;
    // The column numbers follow kResultFormat: 0 is the application number, 1 the licence number
    // and 2 the name. A change in that order must be made here too.
    m_APN->setText(flexText(m_c.MSHFlexGrid3, row, 0));
    m_DLN->setText(flexText(m_c.MSHFlexGrid3, row, 1));
    m_dlnmm->setText(flexText(m_c.MSHFlexGrid3, row, 2));
    // Only the look-up of the classes gets the number trimmed; the DLN box keeps the cell's text
    // as it is.
    showLicenceClasses(m_c.MSHFlexGrid1, flexText(m_c.MSHFlexGrid3, row, 1).trimmed());
}

void frmDLReprint::mark()
{
    // Of the three pick boxes only APN counts here; DLN and dlnmm just show the user which card
    // was picked.
    const DlReprintMarkGateway::Result result =
        DlReprintMarkGateway(db::cnnMain(), app::licenceSchema()).mark(m_APN->text());
    // Any result other than NotHandedOver is reported as done, so a new Result value needs its own
    // branch.
    if (result == DlReprintMarkGateway::Result::NotHandedOver) {
        ui::Messages::information(QStringLiteral("License is not handover from the Vendor."),
                                  ui::kMainWindowTitle);
        // The pick boxes keep their contents after this refusal, while the focus goes back to the
        // number for a new search.
        m_c.DLNO->setFocus();
        return;
    }
    ui::Messages::exclamation(QStringLiteral("DL Card Info.Has Been Re-collected!!!"));
    app::clearControls(this);
}

} // namespace qeb::dlcard
