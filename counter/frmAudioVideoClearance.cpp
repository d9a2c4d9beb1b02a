// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmAudioVideoClearance.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ReportWindow.h"
#include "app/Today.h"
#include "app/ReceiptBox.h"
#include "counter/CounterClearanceGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::counter {

// Takes a registration number, audio or video, a period and a receipt number, and asks the
// clearance gateway to record the clearance. Clicking an option stores its tag in m_purpose, which
// save() turns back into a number. save() gathers all the fields into one request; the gateway
// decides, and its outcome comes back as a message for the clerk.
frmAudioVideoClearance::frmAudioVideoClearance(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmAudioVideoClearance"));
    setWindowTitle(QStringLiteral("Audio Video Clearance"));

    auto *frame = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtRegNo = ui::addRowBox(grid, 0, QStringLiteral("txtRegNo"), QStringLiteral("Reg. No."));
    m_txtRegNo->setMaxLength(10);
    const char *captions[] = {"Audio", "Video"};
    // Runs parallel to the captions: index 0 is audio and index 1 is video. A change of order must
    // be made in both arrays.
    const int tags[] = {CounterClearanceGateway::kAudio, CounterClearanceGateway::kVideo};
    auto *options = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        m_optAudioVideo[i] = ui::named(new QRadioButton(QString::fromLatin1(captions[i]), frame),
                                       QStringLiteral("optAudioVideo(%1)").arg(i));
        // The gateway's purpose number travels as text on the button, so the click handler needs
        // no case for each option.
        m_optAudioVideo[i]->setProperty("Tag", QString::number(tags[i]));
        options->addWidget(m_optAudioVideo[i]);
        // The index is captured by value because the loop is over when a click arrives. The
        // clicked signal is not sent by setChecked(), so an option checked from code would leave
        // m_purpose as it was.
        connect(m_optAudioVideo[i], &QRadioButton::clicked, this, [this, i] {
            m_purpose = m_optAudioVideo[i]->property("Tag").toString();
        });
    }
    options->addStretch();
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Option Checked")), 1, 0);
    grid->addLayout(options, 1, 1);
    m_dtpFromDate = ui::named(new ui::DatePicker(frame), QStringLiteral("dtpFromDate"));
    m_dtpToDate = ui::named(new ui::DatePicker(frame), QStringLiteral("dtpToDate"));
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Form Date")), 2, 0);
    grid->addWidget(m_dtpFromDate, 2, 1);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("To Date")), 3, 0);
    grid->addWidget(m_dtpToDate, 3, 1);
    m_txtReceiptNo =
        ui::addRowBox(grid, 4, QStringLiteral("txtReceiptNo"), QStringLiteral("Receipt No."));
    m_txtReceiptNo->setMaxLength(11);
    ui::makeUpperCase(m_txtRegNo);
    app::makeReceiptBox(m_txtReceiptNo, app::ReceiptLetters::Capitals);

    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdSave);
    buttons->addStretch();
    buttons->addWidget(m_cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    ui::chainTabOrder({m_txtRegNo, m_optAudioVideo[0], m_optAudioVideo[1], m_dtpFromDate,
                       m_dtpToDate, m_txtReceiptNo, m_cmdSave, m_cmdExit});

    app::handleNamedKeysWithOfficeLook(*this);
    // The period is judged by the workstation's calendar, as the clerk sees it.
    const QDate today = app::workstationToday();
    m_dtpFromDate->setDate(today);
    // The period offered runs from today to tomorrow; addDays() carries over month ends, so 31
    // January gives 1 February.
    m_dtpToDate->setDate(today.addDays(1));

    // guarded() surrounds the whole of save(), so errors thrown while reading or recording are
    // handled there; refusals come back as an outcome instead.
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { app::guarded([this] { save(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRegNo->setFocus();
}

void frmAudioVideoClearance::save()
{
    CounterClearanceGateway::Request r;
    // The request carries the key made from the typed number, not the text as typed.
    r.regnNo = app::regnNoKeyOf(m_txtRegNo->text());
    r.receipt = m_txtReceiptNo->text();
    // With neither option checked the purpose is 0, whatever m_purpose holds. The same number goes
    // to the gateway and later to message(), so both speak of the same choice.
    r.purpose = m_optAudioVideo[0]->isChecked() || m_optAudioVideo[1]->isChecked()
                    ? m_purpose.trimmed().toInt()
                    : 0;
    r.from = m_dtpFromDate->date();
    r.to = m_dtpToDate->date();
    // Read again at each save, so a window left open past midnight uses the new day and not the
    // one it was opened on.
    r.today = app::workstationToday();
    r.stateCode = app::globals().strStateCode;
    r.rtoCode = app::globals().intRtoCode;
    const CounterClearanceGateway::Outcome outcome =
        CounterClearanceGateway(db::cnnMain()).give(r);
    // Each outcome is shown, success included, and the fields keep their contents afterwards.
    ui::Messages::information(CounterClearanceGateway::message(outcome, r.purpose));
}

} // namespace qeb::counter
