// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmCardcash.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/ReceiptBooks.h"
#include "desks/rccard/RcCardGeneration.h"
#include "desks/rccard/RcDeskErrors.h"
#include "desks/rccard/RcFeeLine.h"
#include "desks/rccard/RcReceiptCheck.h"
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
    setSkipsLeaveChecks(m_c.cmdExit);
    connect(m_c.cmdGenerate, &QPushButton::clicked, this, &frmCardcash::generate);

    showFeeLine();
    m_c.txtRecptNo->setFocus();
}

void frmCardcash::showFeeLine()
{
    m_varFeeAmount = QVariant();
    try {
        if (const auto line = RcFeeLine::read(db::cnnMain())) {
            m_c.txtFees->setText(line->text);
            m_varFeeAmount = line->amount;
        }
    } catch (const std::exception &e) {
        m_varFeeAmount = QVariant();
        showCritical(e);
    }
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
    try {
        RcReceiptCheck check(db::cnnMain());
        const RcCheckResult result = check.check(m_c.txtRecptNo->text());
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
    } catch (const std::exception &e) {
        showCritical(e);
    }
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
    try {
        // The transaction is over (committed or rolled back) before any message.
        outcome = RcCardGeneration(db::cnnMain()).generate(in);
    } catch (const std::exception &e) {
        showCritical(e);
        return;
    }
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

    try {
        const print::PrintResult printed = RcReceiptPrinter::print(outcome.captions);
        if (!printed.ok)
            throw std::runtime_error(printed.message().toStdString());
        if (printed.savedToFile)
            ui::Messages::information(printed.message());
    } catch (const std::exception &e) {
        ui::Messages::critical(errorText(e) + QStringLiteral("\n\nThe receipt ")
                               + outcome.cardReceiptNo
                               + QStringLiteral(" is saved. Print it again from the reprint"
                                                " window."));
        return;
    }

    try {
        clearVehicleData();
        app::clearControls(this);
        showFeeLine();
        m_c.txtRecptNo->setFocus();
        app::getRcReceiptNo();
        if (g.intNoReceipt == 1)
            close();
    } catch (const std::exception &e) {
        showCritical(e);
    }
}

} // namespace qeb::rccard
