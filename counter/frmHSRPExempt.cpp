// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmHSRPExempt.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "counter/CounterHsrpGateway.h"
#include "counter/frmHSRPExemptConf.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::counter {

// Takes a registration number, checks its plate order and passes an exemption on for confirmation.
// Leaving the number box, or pressing Enter in it with both boxes filled, runs leaveNumber(),
// which forms the key and has CheckHsrpExport() look it up. An exportable order fills the upload
// boxes and enables Proceed. proceed() then gathers the key, the export details and the remarks
// and hands them to frmHSRPExemptConf, which does the writing. The key and export file kept
// between these steps belong to the last check, so editing either registration box discards them.
frmHSRPExempt::frmHSRPExempt(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmHSRPExempt"));
    setWindowTitle(QStringLiteral("Allow Further Transaction Without HSRP"));

    auto *frame1 = ui::named(new QGroupBox(QStringLiteral("Enter Regn No And Press Enter"), this),
                             QStringLiteral("Frame1"));
    m_txtReg = ui::named(new QLineEdit(frame1), QStringLiteral("txtReg"));
    m_txtReg->setMaxLength(6);
    ui::makeUpperCase(m_txtReg);
    m_txtNo = ui::named(new QLineEdit(frame1), QStringLiteral("txtNo"));
    ui::makeDigitsOnly(m_txtNo, 4);
    auto *regn = new QHBoxLayout(frame1);
    regn->addWidget(ui::addCaption(frame1, QStringLiteral("Regn No:"), QStringLiteral("lblRegnNo")));
    regn->addWidget(m_txtReg);
    regn->addWidget(m_txtNo);
    regn->addStretch();

    auto *frame2 = ui::named(new QGroupBox(QStringLiteral("Enter Remarks And Proceed"), this),
                             QStringLiteral("Frame2"));
    auto *grid = new QGridLayout(frame2);
    m_txtUpldDt = ui::addRowBox(grid, 0, QStringLiteral("txtUpldDt"),
                                QStringLiteral("Date Of Upload:"), true, 0,
                                QStringLiteral("lblDateOfUpld"));
    m_txtUpldBy = ui::addRowBox(grid, 1, QStringLiteral("txtUpldBy"), QStringLiteral("Upload By:"),
                                true, 0, QStringLiteral("Label1"));
    m_txtRemarks = ui::addRowBox(grid, 2, QStringLiteral("txtRemarks"), QStringLiteral("Remarks:"),
                                 false, 0, QStringLiteral("lblRemarks"));
    m_txtRemarks->setMaxLength(100);
    m_txtRemarks->setMinimumWidth(fontMetrics().horizontalAdvance(QString(50, QLatin1Char('x'))));
    m_cmdProceed = ui::addButton(frame2, QStringLiteral("cmdProceed"), QStringLiteral("Proceed"));
    m_cmdCancel = ui::addButton(frame2, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    grid->addLayout(ui::buttonRow({m_cmdProceed, m_cmdCancel}), 3, 0, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    ui::chainTabOrder({m_txtReg, m_txtNo, m_txtUpldDt, m_txtUpldBy, m_txtRemarks, m_cmdProceed,
                       m_cmdCancel});

    // The boxes are coloured while focused, but for the two locked ones, and no text is
    // selected (remarks typed before the check stay when it brings the focus there); Enter
    // moves on only where this window says.
    setEnterMovesFocus(false);
    setEscapeCloses(false);
    setFocusSelectsText(false);
    setFocusStyle(m_txtUpldDt, FocusStyle::Plain);
    setFocusStyle(m_txtUpldBy, FocusStyle::Plain);
    m_cmdProceed->setEnabled(false);

    // In the number box the focus moves on first and the check runs second. A successful check
    // puts the focus on the remarks, and in the opposite order focusNextChild() would carry it
    // past them to Proceed.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtReg || control == m_txtRemarks) {
            focusNextChild();
        } else if (control == m_txtNo && !m_txtReg->text().trimmed().isEmpty()
                   && !m_txtNo->text().trimmed().isEmpty()) {
            focusNextChild();
            leaveNumber();
        }
    });
    // The result is true whatever the check finds, so a refused vehicle does not hold the user in
    // the number box.
    addLeaveCheck(m_txtNo, [this] {
        leaveNumber();
        return true;
    });
    // The key is formed only as the number box is left: a registration edited after its
    // check is not the vehicle checked, so nothing of that check may reach Proceed.
    for (QLineEdit *box : {m_txtReg, m_txtNo})
        connect(box, &QLineEdit::textEdited, this, [this] { dropCheck(); });
    connect(m_cmdProceed, &QPushButton::clicked, this, [this] { app::guarded([this] { proceed(); }); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    m_txtReg->setFocus();
}

// The key must be formed before CheckHsrpExport(), which reads it from m_regnKey and not from the
// boxes. Both steps run under one guard, so a failure in either ends with Proceed disabled, even
// if an earlier check had enabled it.
void frmHSRPExempt::leaveNumber()
{
    const bool checked = app::guarded([this] {
        m_regnKey = app::padRegistrationBoxes(m_txtReg, m_txtNo);
        CheckHsrpExport();
    });
    // A check that did not finish lets no exemption follow.
    if (!checked)
        m_cmdProceed->setEnabled(false);
}

// Connected to textEdited, which Qt emits for the user's typing but not for setText(), so text set
// by code does not discard a check. The remarks are kept, since they do not depend on the vehicle
// looked up.
void frmHSRPExempt::dropCheck()
{
    m_regnKey.clear();
    m_exportFile.clear();
    m_txtUpldDt->clear();
    m_txtUpldBy->clear();
    m_cmdProceed->setEnabled(false);
}

void frmHSRPExempt::CheckHsrpExport()
{
    const CounterHsrpGateway::Export found = CounterHsrpGateway(db::cnnMain()).check(m_regnKey);
    // Anything but Exportable ends here with the gateway's own text. Proceed is disabled
    // explicitly because it may still be enabled from an earlier check.
    if (found.check != CounterHsrpGateway::Check::Exportable) {
        ui::Messages::information(CounterHsrpGateway::message(found.check));
        m_cmdProceed->setEnabled(false);
        return;
    }
    // The date is kept only as the text of this box; proceed() parses it back with
    // parseDateText(), so the two formats must agree.
    m_txtUpldDt->setText(app::toDayText(found.exportDate));
    m_txtUpldBy->setText(found.exportedBy);
    m_exportFile = found.exportFile;
    m_cmdProceed->setEnabled(true);
    m_txtRemarks->setFocus();
}

// Proceed and m_regnKey are left alone. After a completed exemption another click therefore stops
// at the blank remarks and, once remarks are typed, at the blank upload date, until a new check
// fills that box.
void frmHSRPExempt::ClearHsrpDetails()
{
    m_txtUpldBy->clear();
    m_txtUpldDt->clear();
    m_txtRemarks->clear();
}

// Nothing is written in this method. It tests the remarks, then the upload date, then asks a first
// question; the exemption is written only if Yes is pressed in the confirmation window.
void frmHSRPExempt::proceed()
{
    if (m_txtRemarks->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Remarks Must Not Be Blank"));
        m_txtRemarks->setFocus();
        return;
    }
    if (m_txtUpldDt->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Upload Date Can Not Be Blank"));
        return;
    }
    if (!ui::Messages::question(
            QStringLiteral("\r\n\r\nHSRP Data Already Exported.Do You Want To Bypass HSRP ?")))
        return;
    CounterHsrpGateway::Exemption exemption;
    // The key comes from the last check and not from the registration boxes, so the vehicle
    // exempted is the one whose export was shown.
    exemption.regnKey = m_regnKey;
    exemption.exportDate = app::parseDateText(m_txtUpldDt->text());
    exemption.exportFile = m_exportFile;
    exemption.exportedBy = m_txtUpldBy->text().trimmed();
    exemption.remarks = m_txtRemarks->text().trimmed();
    exemption.user = app::globals().strCurrentUser;
    frmHSRPExemptConf confirmation(exemption, this);
    if (confirmation.exec() != QDialog::Accepted) {
        // A plain No leaves Proceed enabled and the remarks in place, so the user can go on again.
        // After a refusal the earlier check no longer holds, so a new one is needed.
        if (confirmation.refused())
            m_cmdProceed->setEnabled(false);
        return;
    }
    ui::Messages::information(QStringLiteral("Hsrp Exemption Completed."));
    ClearHsrpDetails();
}

} // namespace qeb::counter
