// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/MiscAccountReportWindows.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/PrintOutcome.h"
#include "desks/tax/MiscAccountDayReport.h"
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

// Runs a small window that asks for a date and then prints or previews a statement of that day.
// The base window owns the controls and the course of Generate, while the two derived windows
// supply only the report through build() and the text for an empty day through noRecordMessage().
// Generate goes through the date check, build() and then the printer or the preview, and stops at
// the first of these that yields nothing. The user and the office head come from the application's
// globals at the moment of the click.
MiscAccountReportWindow::MiscAccountReportWindow(const QString &name, const QString &title,
                                                 QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(name);
    setWindowTitle(title);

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
    // Exit is exempt from the date check, so a half-typed date does not keep the user in the
    // window.
    setSkipsLeaveChecks(m_cmdExit);
    // The handler runs inside guarded() because an exception must not escape from a slot into Qt's
    // event loop.
    connect(m_cmdGen, &QPushButton::clicked, this, [this] { app::guarded([this] { onGenerate(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_mskedrptdt->setFocus();
}

void MiscAccountReportWindow::closeEvent(QCloseEvent *event)
{
    // Done here rather than in the Exit handler, so closing by the title bar restores the status
    // text as well.
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

void MiscAccountReportWindow::onGenerate()
{
    if (!ui::requireDate(m_mskedrptdt))
        return;
    std::optional<report::Report> report = build(m_mskedrptdt->date());
    // A missing report means that the day has no rows. The focus returns to the date so another
    // day can be typed at once.
    if (!report) {
        ui::Messages::information(noRecordMessage());
        m_mskedrptdt->setFocus();
        return;
    }
    // The tick is read only now, after the report is built, so it decides where the report goes
    // and not what it holds.
    if (m_chkDet->isChecked())
        app::showPrintResult(report->print());
    else
        report->showPreview(report::PreviewMode::ModalMaximized, this);
}

frmDiffLifetimeReport::frmDiffLifetimeReport(QWidget *parent)
    : MiscAccountReportWindow(QStringLiteral("frmDiffLifetimeReport"),
                              QStringLiteral("Difference between One time and Lifetime Tax"),
                              parent)
{
}

std::optional<report::Report> frmDiffLifetimeReport::build(const QDate &day)
{
    // One connection serves both the receipts and the clock, so the printed date and time come
    // from the database side and not from this computer.
    db::Connection &cnn = db::cnnMain();
    return MiscAccountDayReport(cnn, app::globals().strCurrentUser, day, QStringLiteral("L"))
        .lifetime(app::globals().strOfficeHead, cnn.serverNow());
}

QString frmDiffLifetimeReport::noRecordMessage() const
{
    return MiscAccountDayReport::lifetimeNoRecordMessage();
}

frmAddArrTaxRpt::frmAddArrTaxRpt(QWidget *parent)
    : MiscAccountReportWindow(QStringLiteral("frmAddArrTaxRpt"),
                              QStringLiteral("Additional Arrear of Tax Daily Report"), parent)
{
}

std::optional<report::Report> frmAddArrTaxRpt::build(const QDate &day)
{
    // This statement prints neither an office head nor a time of printing, so only the user and
    // the day are handed over.
    return MiscAccountDayReport(db::cnnMain(), app::globals().strCurrentUser, day,
                                QStringLiteral("A"))
        .additional();
}

QString frmAddArrTaxRpt::noRecordMessage() const
{
    return MiscAccountDayReport::additionalNoRecordMessage();
}

} // namespace qeb::tax
