// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmFeesMaster.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "desks/rccard/frmFeeslist.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace qeb::rccard {

frmFeesMaster::frmFeesMaster(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFeesMaster"));
    setWindowTitle(QStringLiteral("Fees Master :"));

    auto *frame = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtCode = ui::addRowBox(grid, 0, QStringLiteral("txtCode"), QStringLiteral("Code :"), false,
                              0, QStringLiteral("Label1"));
    ui::makeDigitsOnly(m_txtCode, 3);
    m_txtFeeType = ui::addRowBox(grid, 1, QStringLiteral("txtFeeType"),
                                 QStringLiteral("Fee Type :"), false, 0, QStringLiteral("Label2"));
    ui::makeUpperCase(m_txtFeeType);
    m_txtAmount = ui::addRowBox(grid, 2, QStringLiteral("txtAmount"), QStringLiteral("Amount :"),
                                false, 0, QStringLiteral("Label3"));
    ui::makeDigitsOnly(m_txtAmount);
    // No longer than the amount the table can hold.
    app::guarded(
        [this] { m_txtAmount->setMaxLength(RcFeeMasterGateway(db::cnnMain()).amountLength()); });
    m_txtamtword = ui::addRowBox(grid, 3, QStringLiteral("txtamtword"),
                                 QStringLiteral("Amount-In-Word :"), false, 0,
                                 QStringLiteral("Label5"));
    ui::makeUpperCase(m_txtamtword);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Status  :"), QStringLiteral("Label4")), 4,
                    0);
    m_cmbStatus = ui::named(new QComboBox(frame), QStringLiteral("cmbStatus"));
    grid->addWidget(m_cmbStatus, 4, 1);

    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    m_cmbExit = ui::addButton(this, QStringLiteral("cmbExit"), QStringLiteral("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(ui::buttonFrame(this, {m_cmdSave, m_cmbExit}));
    ui::chainTabOrder(
        {m_txtCode, m_txtFeeType, m_txtAmount, m_txtamtword, m_cmbStatus, m_cmdSave, m_cmbExit});

    ui::onKey(m_txtCode, Qt::Key_F2, [this] { openList(); });
    connect(m_cmdSave, &QPushButton::clicked, this, &frmFeesMaster::save);
    connect(m_cmbExit, &QPushButton::clicked, this, &QWidget::close);
    resetBoxes();
    m_txtCode->setFocus();
}

void frmFeesMaster::resetBoxes()
{
    const int chosen = m_cmbStatus->currentIndex();
    m_cmbStatus->clear();
    m_cmbStatus->addItems({QStringLiteral("ACTIVE"), QStringLiteral("PASSIVE")});
    m_cmbStatus->setCurrentIndex(chosen);
}

void frmFeesMaster::loadForUpdate(const RcFeeMasterGateway::Fee &fee)
{
    // Field by field: a field without a value stops the load where it stands.
    const QString values[] = {fee.code, fee.type, fee.amount, fee.words};
    QLineEdit *boxes[] = {m_txtCode, m_txtFeeType, m_txtAmount, m_txtamtword};
    for (int i = 0; i < 4; ++i) {
        if (fee.firstNull == i)
            throw std::runtime_error("Invalid use of Null");
        boxes[i]->setText(values[i]);
    }
    if (fee.firstNull == 4)
        throw std::runtime_error("Invalid use of Null");
    const int status = m_cmbStatus->findText(fee.status);
    if (status < 0)
        throw std::runtime_error("Invalid property value");
    m_cmbStatus->setCurrentIndex(status);
    m_cmdSave->setText(QStringLiteral("&Update"));
    m_txtCode->setEnabled(false);
}

void frmFeesMaster::openList()
{
    bool empty = true;
    if (!app::guarded([&] { empty = RcFeeMasterGateway(db::cnnMain()).fees().isEmpty(); }))
        return;
    if (empty) {
        ui::Messages::information(QStringLiteral("There is no Record In The List"));
        return;
    }
    frmFeeslist list(this);
    list.exec();
}

void frmFeesMaster::save()
{
    using Refusal = RcFeeMasterGateway::Refusal;
    const bool updating = m_cmdSave->text() == QLatin1String("&Update");
    const RcFeeMasterGateway::Fee fee{m_txtCode->text(), m_txtFeeType->text(), m_txtAmount->text(),
                             m_txtamtword->text(), m_cmbStatus->currentText()};
    Refusal refusal = Refusal::None;
    QString refused;
    bool found = false;
    const bool stored = app::guarded([&] {
        RcFeeMasterGateway master(db::cnnMain());
        const QString user = app::globals().strCurrentUser;
        refusal = updating ? master.update(fee, user, &found) : master.save(fee, user);
        refused = master.message(refusal);
    });
    if (!stored)
        return;
    if (refusal != Refusal::None) {
        ui::Messages::information(refused);
        QLineEdit *focus = m_txtCode;
        if (refusal == Refusal::NoType)
            focus = m_txtFeeType;
        else if (refusal == Refusal::NoAmount || refusal == Refusal::BadAmount)
            focus = m_txtAmount;
        else if (refusal == Refusal::NoWords)
            focus = m_txtamtword;
        focus->setFocus();
        return;
    }
    if (!updating)
        ui::Messages::information(QStringLiteral("The Record Has Been Saved"));
    else if (found)
        ui::Messages::information(QStringLiteral("The Record Has Been Updated"));
    else
        ui::Messages::information(RcFeeMasterGateway::nothingUpdatedMessage());
    app::clearControls(this);
    resetBoxes();
    m_txtCode->setEnabled(true);
    m_cmdSave->setText(QStringLiteral("&Save"));
    m_txtCode->setFocus();
}

} // namespace qeb::rccard
