// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmCardcash.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/PrintOutcome.h"
#include "app/ReceiptBooks.h"
#include "desks/rccard/RcCardGenerationGateway.h"
#include "desks/rccard/RcFeeLineGateway.h"
#include "desks/rccard/RcReceiptCheckGateway.h"
#include "desks/rccard/RcReceiptPrinter.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>
#include <QPushButton>

namespace qeb::rccard {

frmCardcash::frmCardcash(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCardcash"));
    setWindowTitle(QStringLiteral("RC Card Cash Collection :"));

    m_c = CardcashControls::build(this, {QStringLiteral("txtRecptNo"),
                                         QStringLiteral("cmdExit"), false});

    addLeaveCheck(m_c.txtRecptNo, [this] { return checkReceipt(); });
    // Exit, as Esc, closes the desk at any time.
    setSkipsLeaveChecks(m_c.cmdExit);
    connect(m_c.cmdGenerate, &QPushButton::clicked, this, &frmCardcash::generate);

    showFeeLine();
    m_c.txtRecptNo->setFocus();
}

void frmCardcash::showFeeLine()
{
    m_varFeeAmount = QVariant();
    // The line shows the fee the desk now charges, or none: the slip prints it, so a line left
    // from an earlier read would put on the receipt a fee it is not stored with.
    m_c.txtFees->clear();
    app::guarded([&] {
        if (const auto line = RcFeeLineGateway::read(db::cnnMain())) {
            m_c.txtFees->setText(line->text);
            m_varFeeAmount = line->amount;
        }
    });
}

void frmCardcash::clearVehicleData()
{
    m_c.txtRegnNo->clear();
    m_regnTag.clear();
    m_c.lblFncrNm->clear();
    m_financierTag.clear();
    m_strPurposeText.clear();
}

bool frmCardcash::checkReceipt()
{
    if (m_c.txtRecptNo->text().trimmed().isEmpty())
        return true;
    // Only a check that passes for the number now in the box opens Generate.
    m_c.cmdGenerate->setEnabled(false);
    clearVehicleData();
    m_c.lblMaker->clear();
    m_c.txtVehClass->clear();
    showFeeLine();
    RcCheckResult result;
    if (!app::guarded(
            [&] { result = RcReceiptCheckGateway(db::cnnMain()).check(m_c.txtRecptNo->text()); }))
        return true;
    if (!result.passed()) {
        ui::Messages::information(result.message, result.title);
        return !result.focusToReceipt;
    }
    m_regnTag = result.regnTag;
    m_financierTag = result.financier;
    m_strPurposeText = result.purposeText;
    m_c.txtRegnNo->setText(result.regnNo);
    m_c.lblFncrNm->setText(result.financier);
    m_c.lblMaker->setText(result.maker);
    m_c.txtVehClass->setText(result.vehClass);
    m_c.cmdGenerate->setEnabled(true);
    return true;
}

void frmCardcash::generate()
{
    m_c.cmdGenerate->setEnabled(false);
    app::Globals &g = app::globals();
    RcGenerateInput in;
    in.govtReceipt = m_c.txtRecptNo->text();
    in.regnNo = m_c.txtRegnNo->text();
    in.regnTag = m_regnTag;
    in.vehClass = m_c.txtVehClass->text();
    in.maker = m_c.lblMaker->text();
    in.financier = m_c.lblFncrNm->text();
    in.purposeText = m_strPurposeText;
    in.feeAmount = m_varFeeAmount;
    in.feeLine = m_c.txtFees->text();
    in.user = g.strCurrentUser;
    in.officeHead = g.strOfficeHead;

    RcGenerateOutcome outcome;
    if (!app::guarded([&] {
        // The transaction is over (committed or rolled back) before any message.
        outcome = RcCardGenerationGateway(db::cnnMain()).generate(in);
    }))
        return;
    if (!outcome.stored()) {
        if (outcome.title.isEmpty())
            ui::Messages::information(outcome.message);
        else
            ui::Messages::information(outcome.message, outcome.title);
        if (outcome.focusToReceipt)
            m_c.txtRecptNo->setFocus();
        return;
    }
    g.strCurrentRcptNo = outcome.cardReceiptNo;

    // The rows stand whatever the printer does; a failure shows its error as it is, and the
    // receipt is printed again from the reprint window.
    if (!app::guarded([&] { app::showPrintResult(RcReceiptPrinter::print(outcome.captions)); }))
        return;

    app::guarded([&] {
        clearVehicleData();
        app::clearControls(this);
        showFeeLine();
        m_c.txtRecptNo->setFocus();
        app::getRcReceiptNo();
        if (g.intNoReceipt == 1)
            close();
    });
}

} // namespace qeb::rccard
