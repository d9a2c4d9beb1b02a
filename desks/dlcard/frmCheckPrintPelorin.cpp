// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmCheckPrintPelorin.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "desks/dlcard/DlPrintMatchingGateway.h"
#include "desks/dlcard/DlWindowParts.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>

namespace qeb::dlcard {

frmCheckPrintPelorin::frmCheckPrintPelorin(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCheckPrintPelorin"));
    setWindowTitle(QStringLiteral("Collection Of Printed DL From Vendor :"));

    mskeddt = ui::named(new ui::MaskedDateBox(this), QStringLiteral("mskeddt"));
    txtBatch = ui::named(new QLineEdit(this), QStringLiteral("txtBatch"));
    ui::makeUpperCase(txtBatch);
    auto *frame = ui::named(new QGroupBox(QStringLiteral("No. Of Card Matched :"), this),
                        QStringLiteral("Frame2"));
    Label3 = ui::addCaption(frame, QString(), QStringLiteral("Label3"));
    (new QVBoxLayout(frame))->addWidget(Label3);
    cmdGenerate
        = ui::addButton(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Matching..."));
    cmdGenerate->setEnabled(false);
    cmdexit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("E&xit"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(
        ui::addCaption(this, QStringLiteral("Enter Date  :"), QStringLiteral("Label1")), 0, 0);
    layout->addWidget(mskeddt, 0, 1);
    layout->addWidget(
        ui::addCaption(this, QStringLiteral("Enter Batch No.  :"), QStringLiteral("Label2")), 1, 0);
    layout->addWidget(txtBatch, 1, 1);
    layout->addWidget(frame, 2, 0, 1, 2);
    layout->addWidget(cmdGenerate, 3, 0);
    layout->addWidget(cmdexit, 3, 1);
    setTabOrder(mskeddt, txtBatch);
    setTabOrder(txtBatch, cmdGenerate);
    setTabOrder(cmdGenerate, cmdexit);

    ui::addDateCheck(this, mskeddt);
    addLeaveCheck(txtBatch, [this] {
        bool stay = false;
        app::guarded([&] { stay = !checkBatch(); });
        return !stay;
    });
    setSkipsLeaveChecks(cmdexit);
    connect(cmdGenerate, &QPushButton::clicked, this, [this] {
        app::guarded([this] { collect(); }, ui::MessageKind::Critical, ui::kMainWindowTitle);
    });
    connect(cmdexit, &QPushButton::clicked, this, &QWidget::close);
}

bool frmCheckPrintPelorin::refuseBlank()
{
    if (!mskeddt->isValidDate()) {
        ui::Messages::information(QStringLiteral("Please Insert The Date of Printing !!!"));
        return true;
    }
    if (txtBatch->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Please Insert The Batch No. !!!"));
        return true;
    }
    return false;
}

bool frmCheckPrintPelorin::checkBatch()
{
    if (refuseBlank())
        return true;
    const DlPrintMatchingGateway::CheckResult result
        = DlPrintMatchingGateway(db::cnnMain(), app::licenceSchema())
              .check(mskeddt->date(), txtBatch->text());
    switch (result.check) {
    case DlPrintMatchingGateway::Check::NotFound:
        ui::Messages::information(
            QStringLiteral(" Either Collected or Print Date & Batch No. Is Mis-Matching!!!"));
        mskeddt->setFocus();
        return false;
    case DlPrintMatchingGateway::Check::AlreadyCollected:
        ui::Messages::information(QStringLiteral(" Data already been Collected!!!"));
        mskeddt->setFocus();
        return false;
    case DlPrintMatchingGateway::Check::Ready:
        Label3->setText(QString::number(result.cards));
        cmdGenerate->setEnabled(true);
        break;
    }
    return true;
}

void frmCheckPrintPelorin::collect()
{
    if (refuseBlank())
        return;
    const int moved =
        DlPrintMatchingGateway(db::cnnMain(), app::licenceSchema())
            .collect(mskeddt->date(), txtBatch->text(), app::globals().strCurrentUser);
    if (moved == 0) {
        ui::Messages::information(DlPrintMatchingGateway::nothingCollectedMessage());
        Label3->clear();
        cmdGenerate->setEnabled(false);
        mskeddt->setFocus();
        return;
    }
    ui::Messages::information(QStringLiteral("DL Card Has Been Matched And Collected!!!"));
    app::clearControls(this);
    mskeddt->clear();
    mskeddt->setFocus();
    Label3->clear();
    cmdGenerate->setEnabled(false);
}

} // namespace qeb::dlcard
