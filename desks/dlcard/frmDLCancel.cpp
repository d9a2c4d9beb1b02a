// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmDLCancel.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "desks/dlcard/DlCancelGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>

namespace qeb::dlcard {

frmDLCancel::frmDLCancel(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDLCancel"));
    setWindowTitle(QStringLiteral("DL Cancel :"));

    auto *frame = ui::named(new QGroupBox(QStringLiteral("Enter The Receipt No :"), this),
                        QStringLiteral("Frame1"));
    txtRcptNo = ui::named(new QLineEdit(frame), QStringLiteral("txtRcptNo"));
    ui::makeUpperCase(txtRcptNo);
    txtDLNo = ui::named(new QLineEdit(frame), QStringLiteral("txtDLNo"));
    ui::makeReadOnly(txtDLNo);
    txtRemark = ui::named(new QLineEdit(frame), QStringLiteral("txtRemark"));
    txtRemark->setMaxLength(100);
    ui::makeUpperCase(txtRemark);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(txtRcptNo, 0, 0, 1, 2);
    grid->addWidget(
        ui::addCaption(frame, QStringLiteral("License No. :"), QStringLiteral("Label1")), 1, 0);
    grid->addWidget(txtDLNo, 1, 1);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Remarks :"), QStringLiteral("Label2")), 2,
                    0);
    grid->addWidget(txtRemark, 2, 1);
    cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel..."));
    cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(frame, 0, 0, 1, 2);
    layout->addWidget(cmdCancel, 1, 0);
    layout->addWidget(cmdExit, 1, 1);
    setTabOrder(txtRcptNo, txtDLNo);
    setTabOrder(txtDLNo, txtRemark);
    setTabOrder(txtRemark, cmdCancel);
    setTabOrder(cmdCancel, cmdExit);

    // Leaving the box (also by Enter) looks the receipt up; it never holds the focus.
    addLeaveCheck(txtRcptNo, [this] {
        app::guarded([this] { lookup(); });
        return true;
    });
    setSkipsLeaveChecks(cmdExit);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { app::guarded([this] { cancel(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

namespace {
const QLatin1String kSharedNumber{
    "More Than One Receipt Bears This Receipt No.: It Can't Be Canceled Here !!!"};
}

void frmDLCancel::lookup()
{
    const std::optional<DlCancelGateway::Summary> receipt =
        DlCancelGateway(db::cnnMain(), app::licenceSchema()).lookup(txtRcptNo->text());
    if (!receipt) {
        ui::Messages::information(
            QStringLiteral("There Is No Such Receipt No./Receipt Already Cancel !!!"));
        return;
    }
    if (receipt->shared) {
        ui::Messages::information(kSharedNumber);
        return;
    }
    txtDLNo->setText(receipt->payer + QStringLiteral(",     Rs. ") + receipt->totalFees);
}

void frmDLCancel::cancel()
{
    using Result = DlCancelGateway::Result;
    const Result result = DlCancelGateway(db::cnnMain(), app::licenceSchema())
                              .cancel(txtRcptNo->text(), txtRemark->text());
    switch (result) {
    case Result::BlankRemark:
        ui::Messages::information(QStringLiteral("Please Insert The Remark !!!"));
        txtRemark->setFocus();
        return;
    case Result::RemarkTooLong:
        ui::Messages::information(
            QStringLiteral("The Remark Can't Be Longer Than %1 Characters !!!")
                .arg(DlCancelGateway::kReasonWidth));
        txtRemark->setFocus();
        return;
    case Result::NotToday:
        ui::Messages::information(
            QStringLiteral("Receipt No. Can't Be Canceled (Not Today's Receipt) !!!"));
        txtRcptNo->setFocus();
        return;
    case Result::SharedNumber:
        ui::Messages::information(kSharedNumber);
        txtRcptNo->setFocus();
        return;
    case Result::Cancelled:
        ui::Messages::information(QStringLiteral("The Receipt Has Been Canceled. !!!"));
        app::clearControls(this);
        txtRcptNo->setFocus();
        return;
    }
}

} // namespace qeb::dlcard
