// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmFeesMasterPelorin.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/ReportRefusal.h"
#include "desks/dlcard/frmFeeslistPelorin.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


namespace qeb::dlcard {

// Builds the fee entry window and carries what is typed in it to the fee table through
// DlFeeMasterGateway. save() looks for blank boxes and then goes to update() or saveNew(), as
// updating() says; both end in backToSave() unless the row is refused. openList() shows the pick
// list, which hands a chosen row back through loadForUpdate() and so turns the next save into an
// update. A gateway is built for each operation on the main connection and the current schema, and
// none is kept between calls.
frmFeesMasterPelorin::frmFeesMasterPelorin(QWidget *parent)
    : app::CodeMasterForm(parent)
{
    setObjectName(QStringLiteral("frmFeesMasterPelorin"));
    setWindowTitle(QStringLiteral("Fees Master :"));

    auto *frame1 = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    m_txtFeeType = ui::named(new QLineEdit(frame1), QStringLiteral("txtFeeType"));
    m_txtAmount = ui::named(new QLineEdit(frame1), QStringLiteral("txtAmount"));
    ui::makeDigitsOnly(m_txtAmount);
    // No longer than the amount the table can hold (read once the program is connected to a
    // usable licence schema; without one the save says why).
    if (db::cnnMain().isOpen() && app::isUsableSchema(app::licenceSchema())) {
        // The length is read from the database, so the read is guarded: when it fails, the window
        // still opens and the box goes without this limit.
        app::guarded([this] {
            m_txtAmount->setMaxLength(
                DlFeeMasterGateway(db::cnnMain(), app::licenceSchema()).amountLength());
        });
    }
    m_txtamtword = ui::named(new QLineEdit(frame1), QStringLiteral("txtamtword"));
    auto *grid = new QGridLayout(frame1);
    // The row index also picks the caption's object name from the labels below, so both lists must
    // keep the same length and order.
    const QList<QPair<QString, QWidget *>> rows{{QStringLiteral("Code :"), m_txtCode},
                                                {QStringLiteral("Fee Type :"), m_txtFeeType},
                                                {QStringLiteral("Amount :"), m_txtAmount},
                                                {QStringLiteral("Amount-In-Word :"), m_txtamtword},
                                                {QStringLiteral("Status  :"), m_cmbStatus}};
    // Label5 stands before Label4 here, so the names cannot be worked out from the row number.
    const char *const labels[] = {"Label1", "Label2", "Label3", "Label5", "Label4"};
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(ui::addCaption(frame1, rows.at(r).first, QString::fromLatin1(labels[r])), r,
                        0);
        grid->addWidget(rows.at(r).second, r, 1);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(ui::buttonFrame(this, {m_cmdSave, m_cmbExit}));
    ui::chainTabOrder({m_txtCode, m_txtFeeType, m_txtAmount, m_txtamtword, m_cmbStatus, m_cmdSave,
                       m_cmbExit});

    // Every key of these boxes goes through the digit filter, Backspace too.
    ui::onKey(m_txtCode, Qt::Key_Backspace, {});
    ui::onKey(m_txtAmount, Qt::Key_Backspace, {});
    // saveNew() and update() catch nothing themselves; what their gateway calls throw ends in this
    // guard.
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { app::guarded([this] { save(); }); });
}

void frmFeesMasterPelorin::openList()
{
    bool empty = true;
    // A failed read leaves here, so that a database error is not told to the user as an empty
    // list.
    if (!app::guarded(
            [&] { empty = DlFeeMasterGateway(db::cnnMain(), app::licenceSchema()).isEmpty(); }))
        return;
    if (empty) {
        ui::Messages::information(QStringLiteral("There is no Record In The List"));
        return;
    }
    // The list is modal and gets this window as its master: when exec() returns, a row taken from
    // it is already in the boxes.
    frmFeeslistPelorin list(this);
    list.exec();
}

// Gives the boxes' texts as they stand, untrimmed, in the order of Fee's fields. save() trims only
// for its blank test.
DlFeeMasterGateway::Fee frmFeesMasterPelorin::typed() const
{
    return {m_txtCode->text(), m_txtFeeType->text(), m_txtAmount->text(), m_txtamtword->text(),
            m_cmbStatus->currentText()};
}

void frmFeesMasterPelorin::save()
{
    // True means the box was blank and the user has been told. The checks below are joined by ||,
    // so they stop at the first blank box: with fee type and amount both empty, only the fee type
    // message shows.
    auto blank = [](QLineEdit *box, const char *message) {
        if (!box->text().trimmed().isEmpty())
            return false;
        ui::Messages::information(QString::fromLatin1(message));
        box->setFocus();
        return true;
    };
    // Only a new row must have a code here; an update starts its checks at the fee type.
    if (!updating() && blank(m_txtCode, "The Fee Code Can't Be Blank!"))
        return;
    if (blank(m_txtFeeType, "The Fee Type Can't Be Blank!")
        || blank(m_txtAmount, "The Fee Amount Can't Be Blank!")
        || blank(m_txtamtword, "Please Write The Fees In Word!")) {
        return;
    }
    if (updating())
        update();
    else
        saveNew();
}

// Any outcome but Stored leaves the typed values in the boxes, to be mended and saved again.
void frmFeesMasterPelorin::saveNew()
{
    DlFeeMasterGateway master(db::cnnMain(), app::licenceSchema());
    const DlFeeMasterGateway::Outcome outcome =
        master.insert(typed(), app::globals().strCurrentUser);
    if (outcome != DlFeeMasterGateway::Outcome::Stored) {
        app::showRefusal(this, refusalOf(master, outcome));
        return;
    }
    ui::Messages::information(QStringLiteral("The Record Has Been Saved"));
    backToSave();
}

// Only BadAmount keeps the window in update mode with its values. Each other outcome shows its
// message, updated or nothing updated, and goes back to Save mode.
void frmFeesMasterPelorin::update()
{
    DlFeeMasterGateway master(db::cnnMain(), app::licenceSchema());
    const DlFeeMasterGateway::Outcome outcome =
        master.update(typed(), app::globals().strCurrentUser);
    if (outcome == DlFeeMasterGateway::Outcome::BadAmount) {
        app::showRefusal(this, refusalOf(master, outcome));
        return;
    }
    ui::Messages::information(outcome == DlFeeMasterGateway::Outcome::Stored
                                  ? QStringLiteral("The Record Has Been Updated")
                                  : DlFeeMasterGateway::nothingUpdatedMessage());
    backToSave();
}

// The box to focus is given by object name, so a renamed box must be renamed here too. Outcomes
// other than BadAmount point to the code box.
app::ReportRefusal frmFeesMasterPelorin::refusalOf(DlFeeMasterGateway &master,
                                                   DlFeeMasterGateway::Outcome outcome)
{
    return {master.message(outcome),
            outcome == DlFeeMasterGateway::Outcome::BadAmount ? QStringLiteral("txtAmount")
                                                               : QStringLiteral("txtCode")};
}

void frmFeesMasterPelorin::loadForUpdate(const DlFeeMasterGateway::Fee &fee)
{
    // The loading comes before the change of mode: it throws on an unlisted status, and the next
    // save must then not count as an update.
    app::loadCardFee(fee, {m_txtCode, m_txtFeeType, m_txtAmount, m_txtamtword, m_cmbStatus});
    startUpdating();
}

} // namespace qeb::dlcard
