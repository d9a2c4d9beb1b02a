// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmDLReprint.h"

#include "app/FormHelpers.h"
#include "desks/dlcard/Controls.h"
#include "desks/dlcard/DlClassGrid.h"
#include "desks/dlcard/DlReprintMarkGateway.h"
#include "desks/dlcard/FlexGrid.h"
#include "desks/dlcard/DlWindowParts.h"
#include "desks/dlcard/Guarded.h"
#include "desks/dlcard/LicenceTables.h"
#include "desks/dlcard/frmDLquery.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QTableWidget>

namespace qeb::dlcard {

namespace {
const QString kResultFormat = QStringLiteral(
    "<Application No     |< DL Number                 |                   N"
    "ame                       ");
}

QVariant frmDLReprint::null_hand(const QVariant &xx, int ctype)
{
    return frmDLquery::null_hand(xx, ctype);
}

frmDLReprint::frmDLReprint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDLReprint"));
    // Enter moves on in the five boxes only; there is no Esc handling.
    setEnterMovesFocus(false);
    setEscapeCloses(false);

    const LicenceSearchControls c = buildLicenceSearch(this, false);
    auto *frame6 = c.Frame6;
    DLNO = c.DLNO;
    DLNM = c.DLNM;
    Command1 = c.Command1;
    MSHFlexGrid3 = c.MSHFlexGrid3;
    MSHFlexGrid1 = c.MSHFlexGrid1;
    DLN = makeBox(frame6, QStringLiteral("DLN"));
    DLN->setText(QStringLiteral("DLN"));
    APN = makeBox(frame6, QStringLiteral("APN"));
    APN->setText(QStringLiteral("APPNO"));
    dlnmm = makeBox(frame6, QStringLiteral("dlnmm"));
    dlnmm->setText(QStringLiteral("dlname"));
    Reprint = makeButton(frame6, QStringLiteral("Reprint"), QStringLiteral("REPRINT"));
    auto *picked = new QHBoxLayout;
    picked->addWidget(DLN);
    picked->addWidget(APN);
    picked->addWidget(dlnmm);
    picked->addWidget(Reprint);
    auto *layout = new QVBoxLayout(frame6);
    layout->addWidget(makeLabel(frame6, QStringLiteral("lblLabels(29)"), QString()));
    layout->addWidget(c.Frame1);
    layout->addWidget(MSHFlexGrid3);
    layout->addLayout(picked);
    layout->addWidget(MSHFlexGrid1);
    (new QVBoxLayout(this))->addWidget(frame6);

    setTabOrder(DLNO, DLNM);
    setTabOrder(DLNM, Command1);
    setTabOrder(Command1, DLN);
    setTabOrder(DLN, APN);
    setTabOrder(APN, dlnmm);
    setTabOrder(dlnmm, Reprint);
    setTabOrder(Reprint, MSHFlexGrid1);
    setTabOrder(MSHFlexGrid1, MSHFlexGrid3);
    for (QLineEdit *box : {DLNO, DLNM, DLN, APN, dlnmm}) {
        connect(box, &QLineEdit::returnPressed, this,
                [this] { focusNextPrevChild(true); });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(MSHFlexGrid3, &QTableWidget::cellClicked, this,
            [this] { guarded([this] { pick(); }); });
    connect(Reprint, &QPushButton::clicked, this, [this] { guarded([this] { mark(); }); });
}

void frmDLReprint::search()
{
    const QString qeb = ui::kMainWindowTitle;
    if (DLNO->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Enter DL No."), qeb);
        DLNO->setFocus();
        return;
    }
    if (DLNM->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Enter Name."), qeb);
        DLNM->setFocus();
        return;
    }
    const db::Recordset found = DlReprintMarkGateway(db::cnnMain(), licenceSchema())
                                    .search(DLNO->text(), DLNM->text());
    DLN->clear();
    APN->clear();
    dlnmm->clear();
    clearFlexCells(MSHFlexGrid1);
    if (found.isEmpty()) {
        setFlexFormat(MSHFlexGrid3, kResultFormat, 2);
        ui::Messages::plain(QStringLiteral("No Records Retreived"));
        return;
    }
    setFlexFormat(MSHFlexGrid3, kResultFormat, found.recordCount() + 1);
    int row = 1;
    for (const db::Recordset::Row &fee : found.rows()) {
        for (int column = 0; column < 3; ++column)
            setFlexText(MSHFlexGrid3, row, column, null_hand(fee.at(column), 1).toString());
        ++row;
    }
}

void frmDLReprint::pick()
{
    const int row = MSHFlexGrid3->currentRow() + 1;
    APN->setText(flexText(MSHFlexGrid3, row, 0));
    DLN->setText(flexText(MSHFlexGrid3, row, 1));
    dlnmm->setText(flexText(MSHFlexGrid3, row, 2));
    showLicenceClasses(MSHFlexGrid1, flexText(MSHFlexGrid3, row, 1).trimmed());
}

void frmDLReprint::mark()
{
    const DlReprintMarkGateway::Result result =
        DlReprintMarkGateway(db::cnnMain(), licenceSchema()).mark(APN->text());
    if (result == DlReprintMarkGateway::Result::NotHandedOver) {
        ui::Messages::information(QStringLiteral("License is not handover from the Vendor."),
                                  ui::kMainWindowTitle);
        DLNO->setFocus();
        return;
    }
    ui::Messages::exclamation(QStringLiteral("DL Card Info.Has Been Re-collected!!!"));
    app::clearControls(this);
}

} // namespace qeb::dlcard
