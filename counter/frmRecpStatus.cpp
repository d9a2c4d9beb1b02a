// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmRecpStatus.h"

#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/ReportWindow.h"
#include "app/ValueText.h"
#include "app/ReceiptBox.h"
#include "counter/CounterReceiptStatusGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::counter {

namespace {

/// A display box inside a disabled frame: read, but neither focused nor edited.
QLineEdit *displayBox(QWidget *parent, const QString &name, const QString &caption,
                      QHBoxLayout *row)
{
    // The wrapper is disabled rather than the box: Qt passes the disabled state on to child
    // widgets, so caption and box both go grey, while code can still set the text. The box belongs
    // to the wrapper and the wrapper to the parent, so the caller does not delete the returned
    // pointer.
    auto *frame = new QWidget(parent);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, frame));
    auto *box = ui::named(new QLineEdit(frame), name);
    layout->addWidget(box);
    frame->setEnabled(false);
    row->addWidget(frame);
    return box;
}

} // namespace

frmRecpStatus::frmRecpStatus(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRecpStatus"));
    setWindowTitle(QStringLiteral("Receipt Status"));

    auto *receiptFrame = ui::named(new QGroupBox(QStringLiteral("Enter Receipt No And Press Enter"), this),
                                   QStringLiteral("Frame1"));
    auto *top = new QHBoxLayout(receiptFrame);
    m_txtRcptno = ui::named(new QLineEdit(receiptFrame), QStringLiteral("txtRcptno"));
    app::makeReceiptBox(m_txtRcptno, app::ReceiptLetters::Capitals);
    top->addWidget(m_txtRcptno);
    m_txtFeedt = displayBox(receiptFrame, QStringLiteral("txtFeedt"), QStringLiteral("Fees Taken On :"), top);
    m_txtvehReno = displayBox(receiptFrame, QStringLiteral("txtvehReno"),
                              QStringLiteral("Vehicle Regs. No. :"), top);

    auto *feeFrame = ui::named(new QGroupBox(QStringLiteral("Fees Details :"), this),
                               QStringLiteral("Frame2"));
    auto *feeLayout = new QVBoxLayout(feeFrame);
    m_listFees = ui::named(new ui::ReportListView(feeFrame), QStringLiteral("listFees"));
    m_listFees->setHeaders({QStringLiteral("Purpose"), QStringLiteral("Amt.")});
    ui::setColumnWidthsInTwips(m_listFees, {3800, 1471});
    m_listFees->headerItem()->setTextAlignment(1, Qt::AlignRight);
    // Neither this list nor the approvals list takes the focus, which leaves the receipt box and
    // Exit as the two stops; the Esc handling below counts on that.
    m_listFees->setFocusPolicy(Qt::NoFocus);
    feeLayout->addWidget(m_listFees);

    m_lvwVerify = ui::named(new ui::ReportListView(this), QStringLiteral("lvwVerify"));
    m_lvwVerify->setHeaders({QStringLiteral("Service"), QStringLiteral("Veryfied"),
                             QStringLiteral("Veryfied by"), QStringLiteral("Date")});
    ui::setColumnWidthsInTwips(m_lvwVerify, {1200, 700, 1500, 800});
    m_lvwVerify->setFocusPolicy(Qt::NoFocus);

    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));

    auto *lists = new QHBoxLayout;
    lists->addWidget(feeFrame, 1);
    lists->addWidget(m_lvwVerify, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(receiptFrame);
    layout->addLayout(lists, 1);
    layout->addWidget(ui::separator(this));
    layout->addLayout(ui::buttonRow({m_cmdExit}));
    resize(760, 420);

    // Enter in the receipt box looks it up; Esc moves to Exit, and in the receipt box it is
    // a key like any other: the display is emptied and the approvals read again. Exit is the
    // only other control that takes the focus, so Esc there leaves it where it is.
    app::handleNamedKeysOnly(*this);
    ui::chainTabOrder({m_txtRcptno, m_cmdExit});
    m_txtRcptno->setFocus();
    // The focus moves before the guarded part, so Esc reaches Exit even when reading the approvals
    // fails.
    ui::onKey(m_txtRcptno, Qt::Key_Escape, [this] {
        m_cmdExit->setFocus(Qt::ShortcutFocusReason);
        app::guarded([this] {
            clearReceiptDisplay();
            listApprovals();
        });
    });

    // The signal reports Enter from any control of the form, so the other ones are filtered out
    // first.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control != m_txtRcptno)
            return;
        // The display is emptied first because lookUp() appends its fee rows to whatever the list
        // holds. After a refusal the approvals are not read again, and that list keeps what the
        // last key press put there.
        app::guarded([this] {
            clearReceiptDisplay();
            if (lookUp())
                listApprovals();
        });
    });
    // The approvals follow the box at every key.
    connect(m_txtRcptno, &QLineEdit::textEdited, this, [this] {
        // The vehicle, date and fees wait for Enter, so they are emptied at once; otherwise the
        // details of the last receipt would stand beside a different number. The approvals are
        // queried anew at each edit, even for a number still half typed.
        app::guarded([this] {
            clearReceiptDisplay();
            listApprovals();
        });
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmRecpStatus::clearReceiptDisplay()
{
    // The approvals list is left out here because listApprovals() empties it itself.
    m_txtvehReno->clear();
    m_txtFeedt->clear();
    m_listFees->clearRows();
}

bool frmRecpStatus::lookUp()
{
    // Fills the display from one gateway answer and expects clearReceiptDisplay() to have run
    // before it.
    const QString receipt = m_txtRcptno->text().trimmed();
    const CounterReceiptStatusGateway::Receipt found =
        CounterReceiptStatusGateway(db::cnnMain()).lookUp(receipt);
    // Set before the refusal test, so a refused receipt still shows whatever vehicle number the
    // gateway returned with it.
    m_txtvehReno->setText(found.regnNo);
    if (found.refusal != CounterReceiptStatusGateway::Refusal::None) {
        ui::Messages::information(CounterReceiptStatusGateway::message(found.refusal));
        m_txtRcptno->setFocus();
        // Returning false keeps the Enter handler from going on to the approvals.
        return false;
    }
    // A receipt without a valid fee date leaves the date box empty.
    if (found.feeDate.isValid())
        m_txtFeedt->setText(app::toDayText(found.feeDate));
    // Amounts travel in cents and become text only here. The total below is the gateway's own
    // figure, not a sum made in this loop.
    for (const auto &fee : found.fees) {
        auto *row = m_listFees->addRow(
            {fee.purpose, CounterReceiptStatusGateway::amountText(fee.cents)});
        row->setTextAlignment(1, Qt::AlignRight);
    }
    // The closing rows, which are a blank one, a rule of dashes and the total, are added even when
    // the receipt has no fees.
    m_listFees->addRow({});
    m_listFees->addRow({QString(31, QLatin1Char('-')), QString(20, QLatin1Char('-'))})
        ->setTextAlignment(1, Qt::AlignRight);
    m_listFees->addRow({QStringLiteral("TOTAL FEES TAKEN"),
                        CounterReceiptStatusGateway::amountText(found.totalCents)})
        ->setTextAlignment(1, Qt::AlignRight);
    return true;
}

void frmRecpStatus::listApprovals()
{
    // Emptied before the query, so if the query throws, the list is blank rather than showing the
    // approvals of another receipt.
    m_lvwVerify->clearRows();
    // The number is taken from the box as it stands, including when it is empty, because this also
    // runs while the user is typing or deleting.
    const auto rows =
        CounterReceiptStatusGateway(db::cnnMain()).approvals(m_txtRcptno->text().trimmed());
    for (const auto &row : rows)
        m_lvwVerify->addRow({row.service, row.flag, row.by,
                             app::storedText(row.on, app::TimeOfDay::ShownWhenSet)});
}

void frmRecpStatus::closeEvent(QCloseEvent *event)
{
    // The main window's status text is put back before the base class handles the close.
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

} // namespace qeb::counter
