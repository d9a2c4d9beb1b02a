// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmConTaxRpt.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/Today.h"
#include "desks/tax/TaxConsolidatedReport.h"
#include "desks/tax/TaxWindowKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::tax {

namespace {

using ConRefusal = TaxConsolidatedReport::Refusal;

} // namespace

frmConTaxRpt::frmConTaxRpt(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmConTaxRpt"));
    setWindowTitle(QStringLiteral("Cosolidated Report :"));

    auto *frame1 = ui::named(
        new QGroupBox(QStringLiteral("Report Regarding Arrear Of Tax Collection :"), this),
        QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame1);
    grid->addWidget(ui::addCaption(frame1, QStringLiteral("Select Cashier"), QStringLiteral("Label4")),
                    0, 0);
    m_cboCashier = ui::named(new QComboBox(frame1), QStringLiteral("cboCashier"));
    m_cboCashier->setEditable(false);
    grid->addWidget(m_cboCashier, 0, 1);
    grid->addWidget(ui::addCaption(frame1, QStringLiteral("From Date :"), QStringLiteral("Label1")),
                    1, 0);
    m_mskedrptdt = ui::named(new ui::MaskedDateBox(frame1), QStringLiteral("mskedrptdt"));
    grid->addWidget(m_mskedrptdt, 1, 1);
    grid->addWidget(ui::addCaption(frame1, QStringLiteral("To Date :"), QStringLiteral("Label3")),
                    2, 0);
    m_mskToDate = ui::named(new ui::MaskedDateBox(frame1), QStringLiteral("mskToDate"));
    grid->addWidget(m_mskToDate, 2, 1);

    m_cmdGen = ui::addButton(this, QStringLiteral("cmdGen"), QStringLiteral("&Generate..."));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(ui::buttonFrame(this, {m_cmdGen, m_cmdExit}));
    ui::chainTabOrder({m_cboCashier, m_mskedrptdt, m_mskToDate, m_cmdGen, m_cmdExit});
    useReportKeys(this, m_cmdExit);

    ui::addDateCheck(this, m_mskedrptdt);
    ui::addDateCheck(this, m_mskToDate, QStringLiteral("Please Insert A Valid Date."));
    setSkipsLeaveChecks(m_cmdExit);
    connect(m_cmdGen, &QPushButton::clicked, this, [this] { app::guarded([this] { generate(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);

    app::guarded([this] { fillCashierList(); }, ui::MessageKind::Critical, ui::kMainWindowTitle);
    app::guarded([this] { app::startAtServerToday({m_mskedrptdt, m_mskToDate}); });
    m_cboCashier->setFocus();
}

void frmConTaxRpt::closeEvent(QCloseEvent *event)
{
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

void frmConTaxRpt::fillCashierList()
{
    m_cboCashier->clear();
    m_cboCashier->addItems(TaxConsolidatedReport::cashierList(db::cnnMain()));
    m_cboCashier->setCurrentIndex(-1);
}

void frmConTaxRpt::generate()
{
    TaxConsolidatedReport::Criteria criteria;
    criteria.cashier = m_cboCashier->currentIndex() < 0 ? QString() : m_cboCashier->currentText();
    criteria.fromTyped = !m_mskedrptdt->isEmpty();
    criteria.from = m_mskedrptdt->date();
    criteria.toTyped = !m_mskToDate->isEmpty();
    criteria.to = m_mskToDate->date();

    TaxConsolidatedReport report(db::cnnMain(), criteria);
    const ConRefusal refused =
        report.build(app::globals().strOfficeHead, app::getServerDateText(),
                     app::getServerTimeText());
    if (refused != ConRefusal::None) {
        // The checks of the boxes answer under the main window's title.
        const bool boxCheck = refused != ConRefusal::NoReceipt && refused != ConRefusal::NoPaid
                              && refused != ConRefusal::FromNotADate;
        ui::Messages::information(TaxConsolidatedReport::message(refused),
                                  boxCheck ? QString(ui::kMainWindowTitle)
                                           : QString(ui::kApplicationTitle));
        switch (refused) {
        case ConRefusal::NoCashier:
            m_cboCashier->setFocus();
            break;
        case ConRefusal::NoToDate:
        case ConRefusal::ToNotADate:
            m_mskToDate->setFocus();
            break;
        default:
            m_mskedrptdt->setFocus();
            break;
        }
        return;
    }
    report.report()->showPreview(report::PreviewMode::ModalMaximized, this);
}

} // namespace qeb::tax
