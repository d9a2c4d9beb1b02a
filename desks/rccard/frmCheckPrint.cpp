// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmCheckPrint.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/ReportRefusal.h"
#include "desks/rccard/RcPrintMatchingGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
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

// Checks a batch of printed cards by print date and batch number, then collects it. Leaving the
// batch box runs checkBatch(), which asks batchRefusal() for a reason to stop; a check that
// matches shows the card count and opens the Matching button. Editing the date closes the button
// again, so the working order is date, batch, Matching. collect() sends the current contents of
// both boxes to the gateway, and the number of cards moved decides what is reset.
frmCheckPrint::frmCheckPrint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCheckPrint"));
    setWindowTitle(QStringLiteral("Collection Of Printed RC From Vendor :"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Enter Date  :"), this), 0, 0);
    m_mskeddt = ui::named(new ui::MaskedDateBox(this), QStringLiteral("mskeddt"));
    grid->addWidget(m_mskeddt, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Enter Batch No.  :"), this), 1, 0);
    m_txtBatch = ui::named(new QLineEdit(this), QStringLiteral("txtBatch"));
    ui::makeUpperCase(m_txtBatch);
    grid->addWidget(m_txtBatch, 1, 1);
    auto *matched = new QGroupBox(QStringLiteral("No. Of Card Matched :"), this);
    m_label3 = ui::named(new QLabel(matched), QStringLiteral("Label3"));
    (new QVBoxLayout(matched))->addWidget(m_label3);
    grid->addWidget(matched, 2, 0, 1, 2);

    m_cmdGenerate
        = ui::addButton(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Matching..."));
    // Closed from the start: only a matching check in batchRefusal() opens it.
    m_cmdGenerate->setEnabled(false);
    m_cmdexit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("E&xit"));
    auto *buttons = ui::buttonRow({m_cmdGenerate, m_cmdexit});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    ui::chainTabOrder({m_mskeddt, m_txtBatch, m_cmdGenerate, m_cmdexit});

    ui::addDateCheck(this, m_mskeddt);
    addLeaveCheck(m_txtBatch, [this] { return checkBatch(); });
    // The batch was checked for the date it was typed with: another date waits for its own check.
    connect(m_mskeddt, &QLineEdit::textEdited, this, [this] {
        // textEdited is sent for typing, not for changes made by code, so collect() has to reset
        // the count and the button itself when it clears the date.
        m_cmdGenerate->setEnabled(false);
        m_label3->clear();
    });
    connect(m_cmdGenerate, &QPushButton::clicked, this, &frmCheckPrint::collect);
    connect(m_cmdexit, &QPushButton::clicked, this, &QWidget::close);
    m_mskeddt->setFocus();
}

bool frmCheckPrint::checkBatch()
{
    // A refusal is shown and false returned, which marks the leave check as failed; no refusal
    // lets the focus go on.
    if (const std::optional<app::ReportRefusal> refusal = batchRefusal()) {
        app::showRefusal(this, *refusal);
        return false;
    }
    return true;
}

std::optional<app::ReportRefusal> frmCheckPrint::batchRefusal()
{
    // This is the object name the constructor gives the date box. A refusal names its box by this
    // text, so the two strings must stay alike.
    const QString date = QStringLiteral("mskeddt");
    // The empty fields are tested before the database is asked, the date first: with both empty,
    // only the date is reported.
    if (m_mskeddt->isEmpty())
        return app::ReportRefusal{QStringLiteral("Please enter The Date of Printing !!!"), date};
    if (m_txtBatch->text().trimmed().isEmpty())
        return app::ReportRefusal{QStringLiteral("Please enter The Batch No. !!!"),
                                  QStringLiteral("txtBatch")};
    RcPrintMatchingGateway::Check check;
    // A failed query is not a refusal, so the user is not held in the box; the lines that show the
    // count and open the button are not reached.
    if (!app::guarded([&] {
            check = RcPrintMatchingGateway(db::cnnMain())
                        .check(m_mskeddt->date(), m_txtBatch->text());
        }))
        return std::nullopt;
    // A batch that does not match cannot be collected until it is typed again.
    if (check.batchRows == 0 || !check.matches())
        m_cmdGenerate->setEnabled(false);
    // No rows at all is told apart from rows that do not match, since each has its own message.
    // Both send the user to the date, not to the batch number.
    if (check.batchRows == 0)
        return app::ReportRefusal{QStringLiteral("Either These Data Is Collected Or Print Date"
                                                 " & Batch No. Is Mis-Matching!!!"),
                                  date};
    if (!check.matches())
        return app::ReportRefusal{
            QStringLiteral("Printing Data Mismatch,Please Check It Out At vendor Site!!!"), date};
    // The count is shown only for a batch that matches: 40 rows give "40".
    m_label3->setText(QString::number(check.batchRows));
    m_cmdGenerate->setEnabled(true);
    return std::nullopt;
}

void frmCheckPrint::collect()
{
    // The boxes are tested again because the gateway gets what they hold at the click, not what
    // was checked earlier.
    if (!ui::requireDate(m_mskeddt, QStringLiteral("Please Insert The Date of Printing !!!"),
                         ui::kMainWindowTitle))
        return;
    if (m_txtBatch->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Please Insert The Batch No. !!!"),
                                  ui::kMainWindowTitle);
        return;
    }
    int moved = 0;
    if (!app::guarded(
            [&] {
                moved = RcPrintMatchingGateway(db::cnnMain())
                            .collect(m_mskeddt->date(), m_txtBatch->text());
            },
            ui::MessageKind::Critical, ui::kMainWindowTitle))
        return;
    // Nothing may be left to move, for instance when the batch was collected elsewhere after the
    // check. The typed date and batch stay for correction, but a new check is needed to open the
    // button.
    if (moved == 0) {
        ui::Messages::information(RcPrintMatchingGateway::nothingCollectedMessage());
        m_label3->clear();
        m_cmdGenerate->setEnabled(false);
        m_mskeddt->setFocus();
        return;
    }
    ui::Messages::information(QStringLiteral("RC Card Has Been Matched And Collected!!!"));
    app::clearControls(this);
    // The date, the count and the button are reset one by one here, besides the general clearing,
    // so the next batch starts with its own check.
    m_mskeddt->clear();
    m_mskeddt->setFocus();
    m_label3->clear();
    m_cmdGenerate->setEnabled(false);
}

} // namespace qeb::rccard
