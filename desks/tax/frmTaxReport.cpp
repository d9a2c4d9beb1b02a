// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmTaxReport.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/PrintOutcome.h"
#include "app/Today.h"
#include "desks/tax/TaxDayReport.h"
#include "desks/tax/TaxWindowKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::tax {

frmTaxReport::frmTaxReport(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTaxReport"));
    setWindowTitle(QStringLiteral("Report On Arrear Of Tax :"));

    auto *frame1 = ui::named(
        new QGroupBox(QStringLiteral("Report Regarding Registration Certificate Card :"), this),
        QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame1);
    grid->addWidget(ui::addCaption(frame1, QStringLiteral("Enter The Report Date :"),
                                   QStringLiteral("Label1")),
                    0, 0);
    m_mskedrptdt = ui::named(new ui::MaskedDateBox(frame1), QStringLiteral("mskedrptdt"));
    grid->addWidget(m_mskedrptdt, 0, 1);
    m_chkDet = ui::named(new QCheckBox(QStringLiteral("Direct Print :"), frame1),
                         QStringLiteral("chkDet"));
    m_chkDet->setLayoutDirection(Qt::RightToLeft);
    grid->addWidget(m_chkDet, 1, 0);

    m_cmdGen = ui::addButton(this, QStringLiteral("cmdGen"), QStringLiteral("&Generate..."));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(ui::buttonFrame(this, {m_cmdGen, m_cmdExit}));
    ui::chainTabOrder({m_mskedrptdt, m_chkDet, m_cmdGen, m_cmdExit});
    useReportKeys(this, m_cmdExit);

    ui::addDateCheck(this, m_mskedrptdt);
    setSkipsLeaveChecks(m_cmdExit);
    connect(m_cmdGen, &QPushButton::clicked, this, [this] { app::guarded([this] { generate(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);

    app::guarded([this] { app::startAtServerToday({m_mskedrptdt}); });
    m_mskedrptdt->setFocus();
}

void frmTaxReport::closeEvent(QCloseEvent *event)
{
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

void frmTaxReport::generate()
{
    if (!ui::requireDate(m_mskedrptdt))
        return;
    TaxDayReport day(db::cnnMain(), app::globals().strCurrentUser, m_mskedrptdt->date());
    const bool direct = m_chkDet->isChecked();
    std::optional<report::Report> report = day.build(app::globals().strOfficeHead, direct);
    if (!report) {
        ui::Messages::information(TaxDayReport::noRecordMessage());
        m_mskedrptdt->setFocus();
        return;
    }
    if (direct)
        app::showPrintResult(report->print());
    else
        report->showPreview(report::PreviewMode::ModalMaximized, this);
}

} // namespace qeb::tax
