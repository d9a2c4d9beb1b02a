// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmCardcashPelorin.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/ReceiptBooks.h"
#include "app/ReportWindow.h"
#include "desks/dlcard/DlCardOnlyGateway.h"
#include "desks/dlcard/DlCardOnlyPrinter.h"
#include "desks/dlcard/DlCardEntryControls.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>
#include <QPushButton>

namespace qeb::dlcard {

namespace {
// Takes the card fee for one application at a time. Leaving the application box, or Enter in it,
// runs checkApplication, which fills the licence boxes and turns cmdGenerate on when the
// application is Found. The button runs takeFee, which charges the fee, shows the receipt and
// makes the window ready for the next application. showFeeLine supplies both the text of the fee
// box and m_feeAmount, the amount takeFee charges, so it has to run before a fee is taken.
const QString kTitle = ui::kMainWindowTitle;
}

frmCardcashPelorin::frmCardcashPelorin(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCardcashPelorin"));
    setWindowTitle(QStringLiteral("DL Card Cash Collection :"));
    // No key handling of the window's own: Enter in the application box runs its checks
    // without moving on, Esc does nothing, boxes keep their colour.
    app::handleNamedKeysOnly(*this);

    m_controls = buildCardEntry(this);
    // The names bind by position, so they must keep the field order of CardEntryControls.
    auto &[txtRecptNo, txtDlno, txtName, txtDOB, txtFees, cmdGenerate, cmdExit] = m_controls;
    ui::chainTabOrder({cmdGenerate, txtFees, txtRecptNo, cmdExit, txtDlno, txtName, txtDOB});

    addLeaveCheck(txtRecptNo, [this] { return checkApplication(); });
    // After each fee the focus waits in the emptied box, whose check refuses an empty number
    // and keeps the focus, and Esc does nothing here: Exit closes without the check.
    setSkipsLeaveChecks(cmdExit);
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_controls.txtRecptNo)
            checkApplication();
    });
    connect(cmdGenerate, &QPushButton::clicked, this,
            [this] { app::guarded([this] { takeFee(); }, ui::MessageKind::Critical, kTitle); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // An error while reading the fee line is shown and the window still opens, with m_feeAmount
    // left empty.
    app::guarded([this] { showFeeLine(); });
}

namespace {

// A value other than NoRecord and Waiting gets the already-printed text, so a new Check value
// needs a branch of its own here.
void showRefusal(DlCardOnlyGateway::Check check)
{
    if (check == DlCardOnlyGateway::Check::NoRecord) {
        ui::Messages::information(
            QStringLiteral("Please Check, There Is No Record OF This Application No. !!!"));
        return;
    }
    ui::Messages::information(check == DlCardOnlyGateway::Check::Waiting
                                  ? QStringLiteral("This DL-Card Is Waiting For Printing !!!")
                                  : QStringLiteral("This DL-Card Is Already Printed !!!"),
                              kTitle);
}

} // namespace

// The box shows line->text while takeFee charges line->amount through m_feeAmount. Without a fee
// line neither is touched, so m_feeAmount keeps its last value.
void frmCardcashPelorin::showFeeLine()
{
    const std::optional<DlCardOnlyGateway::FeeLine> line =
        DlCardOnlyGateway(db::cnnMain(), app::licenceSchema()).feeLine();
    if (line) {
        m_controls.txtFees->setText(line->text);
        m_feeAmount = line->amount;
    }
}

// Also serves as the leave check of the box: true lets the focus go, false holds it.
bool frmCardcashPelorin::checkApplication()
{
    DlCardOnlyGateway::CheckResult result;
    // After an error the result was never filled, so this branch has to return before result.check
    // is read.
    if (!app::guarded([&] {
                result = DlCardOnlyGateway(db::cnnMain(), app::licenceSchema())
                             .check(m_controls.txtRecptNo->text());
            }, ui::MessageKind::Critical, kTitle)) {
        m_controls.cmdGenerate->setEnabled(false);
        return false;
    }
    if (result.check == DlCardOnlyGateway::Check::Found) {
        m_controls.txtDlno->setText(result.dlNo);
        m_controls.txtName->setText(result.name);
        m_controls.txtDOB->setText(result.dob);
        m_controls.cmdGenerate->setEnabled(true);
        return true;
    }
    // A refused application must not be charged with the last one's data.
    m_controls.cmdGenerate->setEnabled(false);
    m_controls.txtDlno->clear();
    m_controls.txtName->clear();
    m_controls.txtDOB->clear();
    showRefusal(result.check);
    m_controls.txtRecptNo->setFocus();
    return false;
}

void frmCardcashPelorin::takeFee()
{
    const std::optional<DlCardOnlyGateway::Fee> fee =
        DlCardOnlyGateway(db::cnnMain(), app::licenceSchema())
            .takeFee(m_controls.txtRecptNo->text(), m_feeAmount, app::globals().strCurrentUser);
    // No value at all means there is no receipt number to issue, so the window closes. A fee that
    // came back but isn't stored is a refused application, handled below with the window left
    // open.
    if (!fee) {
        ui::Messages::information(
            QStringLiteral("Please Contact The Authority,For New Receipt Number !!!"));
        close();
        return;
    }
    // Off before the receipt is filled, so an error there can't leave a button that charges the
    // same application twice. Only a Found check turns it on again.
    m_controls.cmdGenerate->setEnabled(false);
    if (!fee->stored()) {
        showRefusal(fee->check);
        m_controls.txtRecptNo->setFocus();
        return;
    }

    // The application number is still read from the box here, so the receipt must be filled before
    // clearControls runs.
    report::Report receipt = DlCardOnlyPrinter::fill(*fee, m_controls.txtRecptNo->text(),
                                                      app::globals().strOfficeHead);
    receipt.showPreview(report::PreviewMode::ModalMaximized, this);

    app::clearControls(this);
    // The fee is read anew for the next application, as the clearing takes in the whole window.
    showFeeLine();
    m_controls.txtRecptNo->setFocus();
    app::getDlReceiptNo();
    // The flag counts only after getDlReceiptNo has run. At 1 the window closes instead of waiting
    // for another application.
    if (app::globals().intNoReceipt == 1)
        close();
}

} // namespace qeb::dlcard
