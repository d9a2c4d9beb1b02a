// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmCheckPrintPelorin.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "desks/dlcard/DlPrintMatchingGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace qeb::dlcard {

// Books a batch of printed cards as collected, by print date and batch number. Leaving the batch
// box runs checkBatch, which shows the number of cards and turns cmdGenerate on when the batch is
// Ready. The button runs collect, which moves the cards under the current user's name. collect
// doesn't rely on the count shown: it sends the date and batch now in the boxes and goes by the
// number of cards moved. Both methods start with refuseBlank.
frmCheckPrintPelorin::frmCheckPrintPelorin(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCheckPrintPelorin"));
    setWindowTitle(QStringLiteral("Collection Of Printed DL From Vendor :"));

    m_mskeddt = ui::named(new ui::MaskedDateBox(this), QStringLiteral("mskeddt"));
    m_txtBatch = ui::named(new QLineEdit(this), QStringLiteral("txtBatch"));
    ui::makeUpperCase(m_txtBatch);
    auto *frame = ui::named(new QGroupBox(QStringLiteral("No. Of Card Matched :"), this),
                        QStringLiteral("Frame2"));
    m_Label3 = ui::addCaption(frame, QString(), QStringLiteral("Label3"));
    (new QVBoxLayout(frame))->addWidget(m_Label3);
    m_cmdGenerate
        = ui::addButton(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Matching..."));
    // Stays off until checkBatch finds a batch that is Ready.
    m_cmdGenerate->setEnabled(false);
    m_cmdexit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("E&xit"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(
        ui::addCaption(this, QStringLiteral("Enter Date  :"), QStringLiteral("Label1")), 0, 0);
    layout->addWidget(m_mskeddt, 0, 1);
    layout->addWidget(
        ui::addCaption(this, QStringLiteral("Enter Batch No.  :"), QStringLiteral("Label2")), 1, 0);
    layout->addWidget(m_txtBatch, 1, 1);
    layout->addWidget(frame, 2, 0, 1, 2);
    layout->addWidget(m_cmdGenerate, 3, 0);
    layout->addWidget(m_cmdexit, 3, 1);
    ui::chainTabOrder({m_mskeddt, m_txtBatch, m_cmdGenerate, m_cmdexit});

    ui::addDateCheck(this, m_mskeddt);
    addLeaveCheck(m_txtBatch, [this] {
        // Starts as false, so an error in checkBatch is shown but lets the focus go. Only a
        // refusal returned by checkBatch holds it.
        bool stay = false;
        app::guarded([&] { stay = !checkBatch(); });
        return !stay;
    });
    connect(m_cmdGenerate, &QPushButton::clicked, this, [this] {
        app::guarded([this] { collect(); }, ui::MessageKind::Critical, ui::kMainWindowTitle);
    });
    connect(m_cmdexit, &QPushButton::clicked, this, &QWidget::close);
}

// True means that the date or the batch number is missing, the reverse of checkBatch, where true
// lets the focus go. The date is tested first, so with both missing only the date is asked for.
bool frmCheckPrintPelorin::refuseBlank()
{
    if (!ui::requireDate(m_mskeddt, QStringLiteral("Please Insert The Date of Printing !!!")))
        return true;
    if (m_txtBatch->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Please Insert The Batch No. !!!"));
        return true;
    }
    return false;
}

bool frmCheckPrintPelorin::checkBatch()
{
    // Blank input doesn't hold the focus. Exit isn't exempt from leave checks in this window, so
    // returning false here would keep the user from reaching it with an empty box.
    if (refuseBlank())
        return true;
    const DlPrintMatchingGateway::CheckResult result
        = DlPrintMatchingGateway(db::cnnMain(), app::licenceSchema())
              .check(m_mskeddt->date(), m_txtBatch->text());
    // The two refusals send the user back to the date, because date and batch number are looked up
    // as a pair and either may be the wrong one.
    switch (result.check) {
    case DlPrintMatchingGateway::Check::NotFound:
        ui::Messages::information(
            QStringLiteral(" Either Collected or Print Date & Batch No. Is Mis-Matching!!!"));
        m_mskeddt->setFocus();
        return false;
    case DlPrintMatchingGateway::Check::AlreadyCollected:
        ui::Messages::information(QStringLiteral(" Data already been Collected!!!"));
        m_mskeddt->setFocus();
        return false;
    case DlPrintMatchingGateway::Check::Ready:
        // The count is for display only and isn't passed on to collect.
        m_Label3->setText(QString::number(result.cards));
        m_cmdGenerate->setEnabled(true);
        break;
    }
    return true;
}

void frmCheckPrintPelorin::collect()
{
    if (refuseBlank())
        return;
    const int moved =
        DlPrintMatchingGateway(db::cnnMain(), app::licenceSchema())
            .collect(m_mskeddt->date(), m_txtBatch->text(), app::globals().strCurrentUser);
    // Zero is possible even after a Ready check, since the boxes may have changed or the batch may
    // have been collected elsewhere in the meantime.
    if (moved == 0) {
        ui::Messages::information(DlPrintMatchingGateway::nothingCollectedMessage());
        // The count and the enabled button belonged to the earlier check. The date and batch stay
        // in their boxes to be corrected.
        m_Label3->clear();
        m_cmdGenerate->setEnabled(false);
        m_mskeddt->setFocus();
        return;
    }
    ui::Messages::information(QStringLiteral("DL Card Has Been Matched And Collected!!!"));
    app::clearControls(this);
    m_mskeddt->clear();
    m_mskeddt->setFocus();
    // The label and the button are reset here so that the count of this batch can't be taken for
    // that of the next, which needs its own check.
    m_Label3->clear();
    m_cmdGenerate->setEnabled(false);
}

} // namespace qeb::dlcard
