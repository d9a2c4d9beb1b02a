// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlDayReportWindow.h"

#include "app/AmountToWords.h"
#include "app/Globals.h"
#include "desks/dlcard/Controls.h"
#include "desks/dlcard/DlWindowParts.h"
#include "desks/dlcard/Guarded.h"
#include "desks/dlcard/LicenceTables.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLocale>

namespace qeb::dlcard {

DlDayReportWindow::DlDayReportWindow(Source source, QWidget *parent)
    : ui::Form(parent)
    , m_source(source)
{
    const bool batch = source == Source::BatchReceipts;
    setEscapeCloses(false);
    auto *frame1 = named(new QGroupBox(batch ? QString()
                                             : QStringLiteral("Report Regarding Driving License"
                                                              " Card :"),
                                       this),
                         QStringLiteral("Frame1"));
    mskedrptdt = named(new ui::MaskedDateBox(frame1), QStringLiteral("mskedrptdt"));
    chkCon = named(new QCheckBox(QStringLiteral("Consolidated Report :"), frame1),
                   QStringLiteral("chkCon"));
    chkDet = named(new QCheckBox(QStringLiteral("Details Report :"), frame1),
                   QStringLiteral("chkDet"));
    // The captions stand left of their boxes.
    chkCon->setLayoutDirection(Qt::RightToLeft);
    chkDet->setLayoutDirection(Qt::RightToLeft);
    auto *grid = new QGridLayout(frame1);
    grid->addWidget(makeLabel(frame1, QStringLiteral("Label1"),
                              QStringLiteral("Enter The Report Date :")),
                    0, 0);
    grid->addWidget(mskedrptdt, 0, 1);
    grid->addWidget(batch ? chkCon : chkDet, 1, 0, 1, 2);
    grid->addWidget(batch ? chkDet : chkCon, 2, 0, 1, 2);

    cmdGen = makeButton(this, QStringLiteral("cmdGen"), QStringLiteral("&Generate..."));
    cmdExit = makeButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(buttonFrame(this, {cmdGen, cmdExit}));

    if (batch) {
        setTabOrder(chkCon, chkDet);
        setTabOrder(chkDet, mskedrptdt);
        setTabOrder(mskedrptdt, cmdGen);
    } else {
        setTabOrder(mskedrptdt, chkDet);
        setTabOrder(chkDet, chkCon);
        setTabOrder(chkCon, cmdGen);
    }
    setTabOrder(cmdGen, cmdExit);

    addLeaveCheck(mskedrptdt, [this] { return acceptTypedDate(mskedrptdt); });
    // At most one report type is ticked.
    connect(chkCon, &QCheckBox::clicked, this, [this] { chkDet->setChecked(false); });
    connect(chkDet, &QCheckBox::clicked, this, [this] { chkCon->setChecked(false); });
    connect(cmdGen, &QPushButton::clicked, this,
            [this] { guarded([this] { generate(); }, generateTitle()); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

QString DlDayReportWindow::generateTitle() const
{
    return m_source == Source::BatchReceipts ? QString(ui::kMainWindowTitle)
                                             : QString(ui::kApplicationTitle);
}

void DlDayReportWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc goes to the Exit button here instead of closing.
    if (event->key() == Qt::Key_Escape) {
        cmdExit->setFocus();
        event->accept();
        return;
    }
    ui::Form::keyPressEvent(event);
}

void DlDayReportWindow::closeEvent(QCloseEvent *event)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *panel = top->findChild<QLabel *>(QStringLiteral("MainStatusBarPanel1")))
            panel->setText(QStringLiteral("Main Menu Of Regional Dorum"));
    }
    ui::Form::closeEvent(event);
}

void DlDayReportWindow::generate()
{
    if (!mskedrptdt->isValidDate())
        throw db::DbError(QStringLiteral("The report date \"%1\" is not a valid date.")
                              .arg(mskedrptdt->maskedText()));
    const QDate day = mskedrptdt->date();
    const QString user = app::globals().strCurrentUser.trimmed();
    DlFeeReportGateway gateway(db::cnnMain(), licenceSchema(), m_source);
    if (!gateway.hasRows(user, day)) {
        if (m_source == Source::BatchReceipts) {
            ui::Messages::information(
                QStringLiteral("There Is No Such Record On This Date and/Or User."),
                ui::kMainWindowTitle);
        } else {
            ui::Messages::information(QStringLiteral("Please Check Your User ID !!!"));
        }
        mskedrptdt->setFocus();
        return;
    }
    const QString cancelled = gateway.cancelledList(user, day);
    if (chkCon->isChecked())
        consolidated(gateway, day, cancelled);
    else if (chkDet->isChecked())
        details(gateway, day, cancelled);
}

void DlDayReportWindow::consolidated(DlFeeReportGateway &gateway, const QDate &day,
                                     const QString &cancelled)
{
    const QString user = app::globals().strCurrentUser;
    const DlFeeReportGateway::Totals totals = gateway.totals(user.trimmed(), day);
    const QString printed = QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy"));
    const QString header = QStringLiteral("section2");
    const bool batch = m_source == Source::BatchReceipts;
    // The batch desk's statement is the one the RC desk's day report fills too.
    report::Report statement = report::Report::fromResource(
        batch ? QStringLiteral("app") : QStringLiteral("dlcard"),
        batch ? QStringLiteral("rptConsolidated") : QStringLiteral("rptConsolidatedPelorin"));
    statement.setCaption(header, QStringLiteral("lblRTOName"), app::globals().strOfficeHead);
    statement.setCaption(header, QStringLiteral("lblCashCollection"), totals.total);
    statement.setCaption(header, QStringLiteral("lblreceiptCount"), totals.count);
    statement.setCaption(header, QStringLiteral("lblDatedon"), printed);
    statement.setCaption(header, QStringLiteral("lbluser"), user);
    if (batch) {
        statement.setCaption(header, QStringLiteral("can"), cancelled);
        statement.setCaption(header, QStringLiteral("lblcaption"),
                             QStringLiteral("Receipt of Fees for Driving License Card"));
        statement.setCaption(header, QStringLiteral("label4"), QStringLiteral("No. of Cards"));
        statement.setCaption(header, QStringLiteral("lblInWords"),
                             QStringLiteral("(Rs. ")
                                 + app::amountToWords(totals.totalValue, QStringLiteral("Paisa"))
                                 + QStringLiteral(")"));
        statement.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    } else {
        statement.bindPrintStub(QStringLiteral("DL"), QStringLiteral("Print DL"));
    }
    statement.showPreview(report::PreviewMode::ModalMaximized, this);
}

void DlDayReportWindow::details(DlFeeReportGateway &gateway, const QDate &day,
                                const QString &cancelled)
{
    const QString user = app::globals().strCurrentUser;
    const DlFeeReportGateway::Totals totals = gateway.totals(user.trimmed(), day);
    const db::Recordset rows = gateway.details(user.trimmed(), day);
    if (rows.isEmpty())
        return;
    const QString printed = QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy"));
    const QString header = QStringLiteral("section2");
    const QString footer = QStringLiteral("section5");
    const bool batch = m_source == Source::BatchReceipts;
    report::Report list = report::Report::fromResource(
        QStringLiteral("dlcard"),
        batch ? QStringLiteral("DataReport1") : QStringLiteral("rptDetailsDL"));
    list.setCaption(header, QStringLiteral("lblDatedon"), printed);
    list.setCaption(header, QStringLiteral("lbluser"), user);
    list.setCaption(footer, QStringLiteral("lblCashCollection"), totals.total);
    if (batch) {
        list.setCaption(footer, QStringLiteral("lblCount"), totals.count);
        list.setCaption(footer, QStringLiteral("can"), cancelled);
        list.setCaption(footer, QStringLiteral("lblInWords"),
                        QStringLiteral("(Rs. ")
                            + app::amountToWords(totals.totalValue, QStringLiteral("Paisa"))
                            + QStringLiteral(")"));
    } else {
        list.setCaption(header, QStringLiteral("lblRTOName"), app::globals().strOfficeHead);
        list.setCaption(footer, QStringLiteral("lblreceiptCount"), totals.count);
    }
    list.setData(rows);
    list.showPreview(report::PreviewMode::ModalMaximized, this);
}

} // namespace qeb::dlcard
