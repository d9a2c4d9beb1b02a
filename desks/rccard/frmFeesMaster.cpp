// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmFeesMaster.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "desks/rccard/frmFeeslist.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


namespace qeb::rccard {

// Enters new card fee rows and corrects existing ones. The window has two modes: save() stores a
// new row until loadForUpdate() fills the fields and calls startUpdating(), after which it updates
// instead. openList() shows the pick list, whose choice comes back through loadForUpdate(). Once
// the store has gone through without a refusal, backToSave() ends the correction.
frmFeesMaster::frmFeesMaster(QWidget *parent)
    : app::CodeMasterForm(parent)
{
    setObjectName(QStringLiteral("frmFeesMaster"));
    setWindowTitle(QStringLiteral("Fees Master :"));

    auto *frame = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Code :"), QStringLiteral("Label1")), 0,
                    0);
    // The code box, the status list and the buttons come from the base form; here they are only
    // given their place.
    grid->addWidget(m_txtCode, 0, 1);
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
    grid->addWidget(m_cmbStatus, 4, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(ui::buttonFrame(this, {m_cmdSave, m_cmbExit}));
    ui::chainTabOrder(
        {m_txtCode, m_txtFeeType, m_txtAmount, m_txtamtword, m_cmbStatus, m_cmdSave, m_cmbExit});

    connect(m_cmdSave, &QPushButton::clicked, this, &frmFeesMaster::save);
    m_txtCode->setFocus();
}

void frmFeesMaster::loadForUpdate(const RcFeeMasterGateway::Fee &fee)
{
    // The mode changes last because loading can throw on a bad field. In the other order a
    // half-filled window would already be set to update.
    app::loadCardFee(fee, {m_txtCode, m_txtFeeType, m_txtAmount, m_txtamtword, m_cmbStatus});
    startUpdating();
}

void frmFeesMaster::openList()
{
    // The rows are read here only to learn whether there are any; the list reads them again for
    // itself.
    bool empty = true;
    if (!app::guarded([&] { empty = RcFeeMasterGateway(db::cnnMain()).fees().isEmpty(); }))
        return;
    if (empty) {
        ui::Messages::information(QStringLiteral("There is no Record In The List"));
        return;
    }
    // exec() returns when the list is closed, so the local object lives long enough, and a picked
    // fee is already loaded by then.
    frmFeeslist list(this);
    list.exec();
}

void frmFeesMaster::save()
{
    using Refusal = RcFeeMasterGateway::Refusal;
    // Taken once, so the store and the message after it go by the same mode.
    const bool updating = this->updating();
    // The values are matched by position: code, type, amount, words, status. A change of order in
    // Fee must be followed here.
    const RcFeeMasterGateway::Fee fee{m_txtCode->text(), m_txtFeeType->text(), m_txtAmount->text(),
                             m_txtamtword->text(), m_cmbStatus->currentText()};
    Refusal refusal = Refusal::None;
    QString refused;
    bool found = false;
    // A refusal is an ordinary result, while an error makes guarded() return false. The text is
    // fetched inside because the gateway object ends with the lambda.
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
        // The code box is the default, so a refusal not named below sends the focus there.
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
    // Only an update passes found to the gateway. If it stays false, no error occurred but no row
    // was updated, and the user is told so.
    if (!updating)
        ui::Messages::information(QStringLiteral("The Record Has Been Saved"));
    else if (found)
        ui::Messages::information(QStringLiteral("The Record Has Been Updated"));
    else
        ui::Messages::information(RcFeeMasterGateway::nothingUpdatedMessage());
    backToSave();
}

} // namespace qeb::rccard
