// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmDuplicateTax.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReportWindow.h"
#include "app/ValueText.h"
#include "app/ReceiptBox.h"
#include "counter/DuplicateTaxPrinter.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::counter {

// Looks up a tax receipt by its number and prints a duplicate of it. Leaving the receipt box runs
// lookUp(), which fills the read-only boxes and enables Print when the receipt passes. The
// looked-up record stays in m_token, because print() needs values from it that the boxes hold only
// as text. Editing the number disables Print again, and after printing everything is cleared for
// the next receipt.
frmDuplicateTax::frmDuplicateTax(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDuplicateTax"));
    setWindowTitle(QStringLiteral("Duplicate Tax"));

    auto *frame = ui::named(new QGroupBox(QStringLiteral("Duplicate Tax Details"), this),
                            QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtReceiptNo = ui::addRowBox(grid, 0, QStringLiteral("txtReceiptNo"), QStringLiteral("Receipt Number:"));
    app::makeReceiptBox(m_txtReceiptNo, app::ReceiptLetters::Capitals);
    // Builds one result box; read-only, so what print() takes from it is what lookUp() put there.
    const auto result = [grid](int row, const char *name, const char *caption) {
        QLineEdit *box = ui::addRowBox(grid, row, QString::fromLatin1(name), QString::fromLatin1(caption));
        ui::makeReadOnly(box);
        return box;
    };
    m_txtRegNo = result(1, "txtRegNo", "Registration Number:");
    m_TxtRcptNo = result(2, "TxtRcptNo", "Receipt Number:");
    m_txtRcptDt = result(3, "txtRcptDt", "Receipt Date:");
    // A receipt stamped with a time of day shows its date and time whole.
    ui::keepWideEnoughFor(m_txtRcptDt, QStringLiteral("88.88.8888 88:88:88"));
    m_txtFees = result(4, "txtFees", "Fees:");
    m_txtServiceFee = result(5, "txtServiceFee", "Service Fee:");
    m_txtClearTo = result(6, "txtClearTo", "Clear To:");

    m_cmdDupprint = ui::addButton(this, QStringLiteral("cmdDupprint"), QStringLiteral("&Print"));
    m_cmdcancel = ui::addButton(this, QStringLiteral("cmdcancel"), QStringLiteral("&Clear"));
    m_cmdexit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("&Exit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(ui::buttonRow({m_cmdDupprint, m_cmdcancel, m_cmdexit}));
    ui::chainTabOrder({m_txtReceiptNo, m_cmdDupprint, m_cmdcancel, m_cmdexit, m_txtRegNo,
                       m_TxtRcptNo, m_txtRcptDt, m_txtFees, m_txtServiceFee, m_txtClearTo});

    // No key handling of its own; a focused box wears the office's green, its text selected.
    app::handleNamedKeysWithOfficeLook(*this);
    m_cmdDupprint->setEnabled(false);
    // Coming into the receipt box empties the results.
    ui::onFocusIn(m_txtReceiptNo, [this] { clearResults(); });
    // The answer starts as false, so an error during the lookup counts as a failed check, just
    // like a refusal.
    addLeaveCheck(m_txtReceiptNo, [this] {
        bool passed = false;
        app::guarded([&] { passed = lookUp(); });
        return passed;
    });
    // Also fires when lookUp() itself rewrites the number, which is why lookUp() enables Print
    // only as its last step.
    connect(m_txtReceiptNo, &QLineEdit::textChanged, this,
            [this] { m_cmdDupprint->setEnabled(false); });
    connect(m_cmdDupprint, &QPushButton::clicked, this, [this] {
        app::guarded([this] { print(); }, ui::MessageKind::Information);
    });
    connect(m_cmdcancel, &QPushButton::clicked, this, [this] {
        clearControls();
        m_txtRegNo->setFocus();
    });
    connect(m_cmdexit, &QPushButton::clicked, this, &QWidget::close);
    m_txtReceiptNo->setFocus();
}

void frmDuplicateTax::clearResults()
{
    for (QLineEdit *box : {m_txtRegNo, m_TxtRcptNo, m_txtRcptDt, m_txtFees, m_txtServiceFee,
                           m_txtClearTo})
        box->clear();
}

void frmDuplicateTax::clearControls()
{
    m_txtReceiptNo->clear();
    clearResults();
    // Drops the record together with the boxes, so that no values of the earlier receipt are left
    // for print().
    m_token = {};
    // Needed besides the textChanged handler: clearing a box that is already empty sends no
    // signal.
    m_cmdDupprint->setEnabled(false);
}

bool frmDuplicateTax::lookUp()
{
    // " ab12 " is looked up as "AB12", and the box is changed to show the same.
    const QString receipt = m_txtReceiptNo->text().toUpper().trimmed();
    if (m_txtReceiptNo->text() != receipt)
        m_txtReceiptNo->setText(receipt);
    // Replaces the earlier record whatever the outcome, so m_token belongs to the latest lookup.
    m_token = CounterDuplicateTaxGateway(db::cnnMain()).lookUp(receipt);
    switch (m_token.outcome) {
    case CounterDuplicateTaxGateway::Outcome::NotFound:
        // An unknown number passes the check without a message, and the result boxes are not
        // filled. This lets the operator leave the box, even when it is empty and no such receipt
        // is found.
        return true;
    case CounterDuplicateTaxGateway::Outcome::UseDorum:
    case CounterDuplicateTaxGateway::Outcome::NotApproved:
        // These two outcomes are explained to the operator and fail the leave check.
        ui::Messages::information(CounterDuplicateTaxGateway::message(m_token.outcome),
                                  QString(ui::kMainWindowTitle));
        return false;
    case CounterDuplicateTaxGateway::Outcome::Passed:
        break;
    }
    m_txtRegNo->setText(m_token.regnNo.toString());
    m_TxtRcptNo->setText(m_token.recpNo.toString());
    m_txtRcptDt->setText(app::valueText(m_token.recpDate, app::TimeOfDay::ShownWhenSet));
    m_txtFees->setText(app::valueText(m_token.fees));
    // The service fee is the office's current setting and not part of the receipt's record.
    m_txtServiceFee->setText(QString::number(app::globals().intServiceCharge));
    m_txtClearTo->setText(app::valueText(m_token.clearTo));
    m_cmdDupprint->setEnabled(true);
    return true;
}

void frmDuplicateTax::print()
{
    DuplicateTaxPrinter::Token token;
    token.receiptNo = m_TxtRcptNo->text();
    // Taken from the record, since the box may show a time of day after the date.
    token.receiptDate = m_token.recpDate.toDate();
    token.regnNo = m_txtRegNo->text().trimmed();
    token.fee = m_txtFees->text();
    // Passed as the variant itself, so the printer can still tell a date from a text or a null.
    token.clearTo = m_token.clearTo;
    token.serviceCharge = app::globals().intServiceCharge;
    // This inner guard gives failures of filling or previewing a critical box under the main
    // window's title; anything thrown outside it goes to the guard around print().
    app::guarded(
        [&] {
            // The preview is modal, so the clearing below waits until it is closed.
            DuplicateTaxPrinter::fill(token).showPreview(report::PreviewMode::ModalMaximized,
                                                         this);
        },
        ui::MessageKind::Critical, QString(ui::kMainWindowTitle));
    clearControls();
}

} // namespace qeb::counter
