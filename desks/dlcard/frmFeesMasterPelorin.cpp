// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmFeesMasterPelorin.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "desks/dlcard/DlWindowParts.h"
#include "desks/dlcard/frmFeeslistPelorin.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>

namespace qeb::dlcard {

frmFeesMasterPelorin::frmFeesMasterPelorin(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFeesMasterPelorin"));
    setWindowTitle(QStringLiteral("Fees Master :"));

    auto *frame1 = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    txtCode = ui::named(new QLineEdit(frame1), QStringLiteral("txtCode"));
    ui::makeDigitsOnly(txtCode, 3);
    txtFeeType = ui::named(new QLineEdit(frame1), QStringLiteral("txtFeeType"));
    txtAmount = ui::named(new QLineEdit(frame1), QStringLiteral("txtAmount"));
    ui::makeDigitsOnly(txtAmount);
    txtamtword = ui::named(new QLineEdit(frame1), QStringLiteral("txtamtword"));
    cmbStatus = ui::named(new QComboBox(frame1), QStringLiteral("cmbStatus"));
    cmbStatus->addItems({QStringLiteral("ACTIVE"), QStringLiteral("PASSIVE")});
    cmbStatus->setCurrentIndex(-1);
    auto *grid = new QGridLayout(frame1);
    const QList<QPair<QString, QWidget *>> rows{{QStringLiteral("Code :"), txtCode},
                                                {QStringLiteral("Fee Type :"), txtFeeType},
                                                {QStringLiteral("Amount :"), txtAmount},
                                                {QStringLiteral("Amount-In-Word :"), txtamtword},
                                                {QStringLiteral("Status  :"), cmbStatus}};
    const char *const labels[] = {"Label1", "Label2", "Label3", "Label5", "Label4"};
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(ui::addCaption(frame1, rows.at(r).first, QString::fromLatin1(labels[r])), r,
                        0);
        grid->addWidget(rows.at(r).second, r, 1);
    }
    cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmbExit = ui::addButton(this, QStringLiteral("cmbExit"), QStringLiteral("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(ui::buttonFrame(this, {cmdSave, cmbExit}));
    setTabOrder(txtCode, txtFeeType);
    setTabOrder(txtFeeType, txtAmount);
    setTabOrder(txtAmount, txtamtword);
    setTabOrder(txtamtword, cmbStatus);
    setTabOrder(cmbStatus, cmdSave);
    setTabOrder(cmdSave, cmbExit);

    txtCode->installEventFilter(this);
    txtAmount->installEventFilter(this);
    connect(cmdSave, &QPushButton::clicked, this, [this] { app::guarded([this] { save(); }); });
    connect(cmbExit, &QPushButton::clicked, this, &QWidget::close);
}

bool frmFeesMasterPelorin::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == txtCode || watched == txtAmount)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == txtCode && key == Qt::Key_F2) {
            app::guarded([this] { openList(); });
            return true;
        }
        // Every key of these boxes goes through the digit filter, Backspace too.
        if (key == Qt::Key_Backspace)
            return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void frmFeesMasterPelorin::openList()
{
    if (DlFeeMasterGateway(db::cnnMain(), app::licenceSchema()).isEmpty()) {
        ui::Messages::information(QStringLiteral("There is no Record In The List"));
        return;
    }
    frmFeeslistPelorin list(this);
    list.exec();
}

DlFeeMasterGateway::Fee frmFeesMasterPelorin::typed() const
{
    return {txtCode->text(), txtFeeType->text(), txtAmount->text(), txtamtword->text(),
            cmbStatus->currentText()};
}

void frmFeesMasterPelorin::save()
{
    auto blank = [](QLineEdit *box, const char *message) {
        if (!box->text().trimmed().isEmpty())
            return false;
        ui::Messages::information(QString::fromLatin1(message));
        box->setFocus();
        return true;
    };
    const bool updating = cmdSave->text() == QLatin1String("&Update");
    if (!updating && blank(txtCode, "The Fee Code Can't Be Blank!"))
        return;
    if (blank(txtFeeType, "The Fee Type Can't Be Blank!")
        || blank(txtAmount, "The Fee Amount Can't Be Blank!")
        || blank(txtamtword, "Please Write The Fees In Word!")) {
        return;
    }
    if (updating)
        update();
    else
        saveNew();
}

void frmFeesMasterPelorin::saveNew()
{
    DlFeeMasterGateway fees(db::cnnMain(), app::licenceSchema());
    if (fees.codeExists(txtCode->text())) {
        ui::Messages::information(QStringLiteral("The Fee(Define.) Code Is Duplicate"));
        txtCode->setFocus();
        return;
    }
    fees.insert(typed(), app::globals().strCurrentUser);
    ui::Messages::information(QStringLiteral("The Record Has Been Saved"));
    afterWrite();
}

void frmFeesMasterPelorin::update()
{
    if (DlFeeMasterGateway(db::cnnMain(), app::licenceSchema())
            .update(typed(), app::globals().strCurrentUser)) {
        ui::Messages::information(QStringLiteral("The Record Has Been Updated"));
    } else {
        ui::Messages::information(DlFeeMasterGateway::nothingUpdatedMessage());
    }
    afterWrite();
    txtCode->setEnabled(true);
    cmdSave->setText(QStringLiteral("&Save"));
}

void frmFeesMasterPelorin::afterWrite()
{
    app::clearControls(this);
    txtCode->setFocus();
}

bool frmFeesMasterPelorin::loadForUpdate(const DlFeeMasterGateway::Fee &fee)
{
    txtCode->setText(fee.code);
    txtFeeType->setText(fee.type);
    txtAmount->setText(fee.amount);
    txtamtword->setText(fee.words);
    const int status = cmbStatus->findText(fee.status);
    if (status < 0) {
        ui::Messages::critical(QStringLiteral("Invalid property value: the status \"%1\" is not in"
                                              " the list.")
                                   .arg(fee.status));
        return false;
    }
    cmbStatus->setCurrentIndex(status);
    cmdSave->setText(QStringLiteral("&Update"));
    txtCode->setEnabled(false);
    return true;
}

} // namespace qeb::dlcard
