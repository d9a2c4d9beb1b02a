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
#include "desks/rccard/RcWidgets.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::rccard {

frmCardcash::frmCardcash(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCardcash"));
    setWindowTitle(QStringLiteral("RC Card Cash Collection :"));

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_txtRecptNo = addBox(grid, 0, 0, QStringLiteral("txtRecptNo"), QStringLiteral("Receipt No."));
    m_txtRegnNo = addBox(grid, 0, 1, QStringLiteral("txtRegnNo"),
                         QStringLiteral("Registration No."), true);
    m_txtVehClass = addBox(grid, 0, 2, QStringLiteral("txtVehClass"),
                           QStringLiteral("Vehicle Class"), true);
    m_txtFees = addBox(grid, 2, 0, QStringLiteral("txtFees"), QString(), true, 3);
    m_lblMaker = addBox(grid, 3, 0, QStringLiteral("lblMaker"), QStringLiteral("Maker"), true);
    m_lblFncrNm = addBox(grid, 3, 1, QStringLiteral("lblFncrNm"), QStringLiteral("Financer"),
                         true, 2);
    ui::makeUpperCase(m_txtRecptNo);

    m_label6 = new QLabel(QStringLiteral("Rs."), this);
    m_label6->setObjectName(QStringLiteral("Label6"));
    m_label6->hide();
    m_lblAmount = new QLabel(this);
    m_lblAmount->setObjectName(QStringLiteral("lblAmount"));
    m_cmdGenerate = addButton(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate..."));
    m_cmdGenerate->setEnabled(false);
    m_cmdExit = addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    m_cmdShowTotal = addButton(this, QStringLiteral("cmdShowTotal"), QStringLiteral("..."));
    m_cmdShowTotal->setToolTip(QStringLiteral("Click To See The Total Amount Collected..."));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_label6);
    buttons->addWidget(m_lblAmount);
    buttons->addStretch();
    buttons->addWidget(m_cmdGenerate);
    buttons->addWidget(m_cmdExit);
    buttons->addWidget(m_cmdShowTotal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(separator(this));
    layout->addLayout(buttons);

    chainTabOrder({m_txtRecptNo, m_cmdGenerate, m_cmdExit, m_txtRegnNo, m_txtVehClass, m_txtFees,
                   m_lblMaker, m_lblFncrNm, m_cmdShowTotal});

    addLeaveCheck(m_txtRecptNo, [this] { return checkReceipt(); });
    setSkipsLeaveChecks(m_cmdExit);
    connect(m_cmdGenerate, &QPushButton::clicked, this, &frmCardcash::generate);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    wireDayTotal(m_cmdShowTotal, m_label6, m_lblAmount);

    showFeeLine();
    m_txtRecptNo->setFocus();
}

void frmCardcash::showFeeLine()
{
    m_varFeeAmount = QVariant();
    try {
        if (const auto line = RcFeeLine::read(db::cnnMain())) {
            m_txtFees->setText(line->text);
            m_varFeeAmount = line->amount;
        }
    } catch (const std::exception &e) {
        m_varFeeAmount = QVariant();
        showCritical(e);
    }
}

void frmCardcash::clearVehicleData()
{
    m_txtRegnNo->clear();
    m_regnTag.clear();
    m_lblFncrNm->clear();
    m_financierTag.clear();
    m_strPurposeText.clear();
}

bool frmCardcash::checkReceipt()
{
    if (m_txtRecptNo->text().trimmed().isEmpty())
        return true;
    // Only a check that passes for the number now in the box opens Generate.
    m_cmdGenerate->setEnabled(false);
    clearVehicleData();
    m_lblMaker->clear();
    m_txtVehClass->clear();
    showFeeLine();
    try {
        RcReceiptCheck check(db::cnnMain());
        const RcCheckResult result = check.check(m_txtRecptNo->text());
        if (!result.passed()) {
            ui::Messages::information(result.message, result.title);
            return !result.focusToReceipt;
        }
        m_regnTag = result.regnTag;
        m_financierTag = result.financier;
        m_strPurposeText = result.purposeText;
        m_txtRegnNo->setText(result.regnNo);
        m_lblFncrNm->setText(result.financier);
        m_lblMaker->setText(result.maker);
        m_txtVehClass->setText(result.vehClass);
        m_cmdGenerate->setEnabled(true);
    } catch (const std::exception &e) {
        showCritical(e);
    }
    return true;
}

void frmCardcash::generate()
{
    m_cmdGenerate->setEnabled(false);
    app::Globals &g = app::globals();
    RcGenerateInput in;
    in.govtReceipt = m_txtRecptNo->text();
    in.regnNo = m_txtRegnNo->text();
    in.regnTag = m_regnTag;
    in.vehClass = m_txtVehClass->text();
    in.maker = m_lblMaker->text();
    in.financier = m_lblFncrNm->text();
    in.purposeText = m_strPurposeText;
    in.feeAmount = m_varFeeAmount;
    in.feeLine = m_txtFees->text();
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
        ui::Messages::information(outcome.message);
        if (outcome.focusToReceipt)
            m_txtRecptNo->setFocus();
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
        m_txtRecptNo->setFocus();
        app::getRcReceiptNo();
        if (g.intNoReceipt == 1)
            close();
    } catch (const std::exception &e) {
        showCritical(e);
    }
}

} // namespace qeb::rccard
