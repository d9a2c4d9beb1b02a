// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmCheckPrint.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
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

frmCheckPrint::frmCheckPrint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCheckPrint"));
    setWindowTitle(QStringLiteral("Collection Of Printed RC From Vendor :"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Enter Date  :"), this), 0, 0);
    m_mskeddt = new ui::MaskedDateBox(this);
    m_mskeddt->setObjectName(QStringLiteral("mskeddt"));
    grid->addWidget(m_mskeddt, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Enter Batch No.  :"), this), 1, 0);
    m_txtBatch = new QLineEdit(this);
    m_txtBatch->setObjectName(QStringLiteral("txtBatch"));
    ui::makeUpperCase(m_txtBatch);
    grid->addWidget(m_txtBatch, 1, 1);
    auto *matched = new QGroupBox(QStringLiteral("No. Of Card Matched :"), this);
    m_label3 = new QLabel(matched);
    m_label3->setObjectName(QStringLiteral("Label3"));
    (new QVBoxLayout(matched))->addWidget(m_label3);
    grid->addWidget(matched, 2, 0, 1, 2);

    m_cmdGenerate
        = ui::addButton(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Matching..."));
    m_cmdGenerate->setEnabled(false);
    m_cmdexit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("E&xit"));
    auto *buttons = ui::buttonRow({m_cmdGenerate, m_cmdexit});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    ui::chainTabOrder({m_mskeddt, m_txtBatch, m_cmdGenerate, m_cmdexit});

    ui::addDateCheck(this, m_mskeddt);
    addLeaveCheck(m_txtBatch, [this] { return checkBatch(); });
    setSkipsLeaveChecks(m_cmdexit);
    connect(m_cmdGenerate, &QPushButton::clicked, this, &frmCheckPrint::collect);
    connect(m_cmdexit, &QPushButton::clicked, this, &QWidget::close);
    m_mskeddt->setFocus();
}

bool frmCheckPrint::checkBatch()
{
    auto refuse = [this](const char *message, QWidget *focus, bool disable) {
        ui::Messages::information(QString::fromLatin1(message));
        if (disable)
            m_cmdGenerate->setEnabled(false);
        focus->setFocus();
        return false;
    };
    if (m_mskeddt->isEmpty())
        return refuse("Please enter The Date of Printing !!!", m_mskeddt, false);
    if (m_txtBatch->text().trimmed().isEmpty())
        return refuse("Please enter The Batch No. !!!", m_txtBatch, false);
    RcPrintMatchingGateway::Check check;
    if (!app::guarded([&] {
            check = RcPrintMatchingGateway(db::cnnMain())
                        .check(m_mskeddt->date(), m_txtBatch->text());
        }))
        return true;
    if (check.batchRows == 0)
        return refuse("Either These Data Is Collected Or Print Date & Batch No. Is"
                      " Mis-Matching!!!",
                      m_mskeddt, true);
    if (!check.matches())
        return refuse("Printing Data Mismatch,Please Check It Out At vendor Site!!!", m_mskeddt,
                      true);
    m_label3->setText(QString::number(check.batchRows));
    m_cmdGenerate->setEnabled(true);
    return true;
}

void frmCheckPrint::collect()
{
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
    if (moved == 0) {
        ui::Messages::information(RcPrintMatchingGateway::nothingCollectedMessage());
        m_label3->clear();
        m_cmdGenerate->setEnabled(false);
        m_mskeddt->setFocus();
        return;
    }
    ui::Messages::information(QStringLiteral("RC Card Has Been Matched And Collected!!!"));
    app::clearControls(this);
    m_mskeddt->clear();
    m_mskeddt->setFocus();
    m_label3->clear();
    m_cmdGenerate->setEnabled(false);
}

} // namespace qeb::rccard
