// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/VehicleTaxWindows.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "app/UserIdsService.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/TextBoxes.h"
#include "platform/ui/UpperCaseCombo.h"
#include "reports/tax/RoadTaxReports.h"
#include "reports/tax/StatementFamily.h"
#include "reports/tax/TaxClearReport.h"
#include "reports/tax/RoadTaxRefundGateway.h"
#include "reports/tax/TaxRefundReport.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::taxreports {

// --- tax pending --------------------------------------------------------------------------

frmTaxPending::frmTaxPending(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmTaxPending::declaration()
{
    app::ReportAction print{QStringLiteral("Command1"), QStringLiteral("&Print")};
    print.checks = {app::reportChecks::inOrder(QStringLiteral("DTPicker1"),
                                               QStringLiteral("dtpToDt"),
                                               QStringLiteral("To date can not be earlier than from date."))
                        .focusOn(QStringLiteral("dtpToDt"))};
    print.step = [](app::ReportForm &form) {
        return TaxPendingReport::fill(db::cnnMain(), form.date(QStringLiteral("DTPicker1")),
                                      form.date(QStringLiteral("dtpToDt")),
                                      app::globals().strOfficeHead);
    };
    print.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmTaxPending");
    d.caption = QStringLiteral("     T A X      P E N D I N G      ::");
    d.criteriaCaption = QStringLiteral("SELECT  DATE  LIMIT ::");
    d.criteria = {app::ReportCriterion::datePicker(QStringLiteral("DTPicker1"), QStringLiteral("From")),
                  app::ReportCriterion::datePicker(QStringLiteral("dtpToDt"), QStringLiteral("To"))
                      .beside()};
    d.actions = {print};
    d.exitName.clear();
    d.focusHighlight = false;
    return d;
}

// --- refund report ------------------------------------------------------------------------

frmTaxRefundReport::frmTaxRefundReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *content = new QWidget(this);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    m_byDate = ui::named(new QRadioButton(QStringLiteral("Date Between"), content),
                         QStringLiteral("optDate_REGN(0)"));
    m_byNumber = ui::named(new QRadioButton(QStringLiteral("Registration No"), content),
                           QStringLiteral("optDate_REGN(1)"));
    m_txtRegnNo = ui::named(new QLineEdit(content), QStringLiteral("txtRegnNo"));
    ui::makeUpperCase(m_txtRegnNo);
    grid->addWidget(m_byDate, 0, 0);
    grid->addWidget(m_byNumber, 0, 1);
    grid->addWidget(ui::addCaption(content, QStringLiteral("Enter Registration No")), 1, 0);
    grid->addWidget(m_txtRegnNo, 1, 1);
    addContent(content);
    connect(m_byDate, &QRadioButton::clicked, this, [this] { chooseMode(); });
    connect(m_byNumber, &QRadioButton::clicked, this, [this] { chooseMode(); });
    m_byDate->setChecked(true);
    chooseMode();
    ui::chainTabOrder({m_byNumber, m_txtRegnNo});
    m_byDate->setFocus();
}

app::ReportDeclaration frmTaxRefundReport::declaration()
{
    app::ReportAction show{QStringLiteral("cmdReport"), QStringLiteral("&Show Report")};
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        auto &self = static_cast<frmTaxRefundReport &>(form);
        RoadTaxRefundGateway gateway(db::cnnMain());
        const db::Recordset refunds =
            self.m_byDate->isChecked()
                ? gateway.refundsEnteredBetween(form.date(QStringLiteral("DTPicker1")),
                                                form.date(QStringLiteral("DTPicker2")))
                : gateway.refundsOf(app::regnNoKeyOf(self.m_txtRegnNo->text()));
        std::optional<report::Report> printout =
            TaxRefundReport::fill(refunds, app::globals().strOfficeHead);
        if (!printout)
            throw app::ReportRefused({QStringLiteral("No Record Found"), QString(),
                                      ui::MessageKind::Information, form.windowTitle()});
        return printout;
    };
    show.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmTaxRefundReport");
    d.caption = QStringLiteral("Report on Tax Refund");
    d.heading = QStringLiteral("REPORT  ON  TAX  REFUND");
    d.headingName = QStringLiteral("Label49");
    d.criteria = {app::ReportCriterion::datePicker(QStringLiteral("DTPicker1"), QStringLiteral("From Date :")),
                  app::ReportCriterion::datePicker(QStringLiteral("DTPicker2"), QStringLiteral("To Date :"))
                      .beside()};
    d.actions = {show};
    d.exitCaption = QStringLiteral("&Exit");
    d.tabOrder = {QStringLiteral("optDate_REGN(0)"), QStringLiteral("optDate_REGN(1)"),
                  QStringLiteral("DTPicker1"),       QStringLiteral("DTPicker2"),
                  QStringLiteral("txtRegnNo"),       QStringLiteral("cmdReport"),
                  QStringLiteral("cmdExit")};
    d.focusHighlight = false;
    return d;
}

void frmTaxRefundReport::chooseMode()
{
    const bool byDate = m_byDate->isChecked();
    control<QWidget>(QStringLiteral("DTPicker1"))->setEnabled(byDate);
    control<QWidget>(QStringLiteral("DTPicker2"))->setEnabled(byDate);
    m_txtRegnNo->clear();
    m_txtRegnNo->setEnabled(!byDate);
    if (!byDate)
        m_txtRegnNo->setFocus();
}

// --- road tax -----------------------------------------------------------------------------

frmRDTax::frmRDTax(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *options = new QHBoxLayout;
    m_byNumber = ui::named(new QRadioButton(QStringLiteral("By Regn. No."), content),
                           QStringLiteral("optSearchOpt(0)"));
    m_byDate = ui::named(new QRadioButton(QStringLiteral("By Date and user"), content),
                         QStringLiteral("optSearchOpt(1)"));
    options->addWidget(m_byNumber);
    options->addWidget(m_byDate);
    layout->addLayout(options);

    m_frameRegn = ui::named(new QGroupBox(content), QStringLiteral("FrameRegn"));
    auto *regn = new QHBoxLayout(m_frameRegn);
    regn->addWidget(ui::addCaption(m_frameRegn, QStringLiteral("Regn. No")));
    auto *series = ui::named(new QLineEdit(m_frameRegn), QStringLiteral("txtRegSr"));
    series->setMaxLength(6);
    ui::makeUpperCase(series);
    auto *number = ui::named(new QLineEdit(m_frameRegn), QStringLiteral("txtRegNo"));
    ui::makeDigitsOnly(number, 4);
    regn->addWidget(series);
    regn->addWidget(number);
    layout->addWidget(m_frameRegn);

    m_frameDate = ui::named(new QGroupBox(content), QStringLiteral("FrameDate"));
    auto *dates = new QGridLayout(m_frameDate);
    auto *from = ui::named(new ui::MaskedDateBox(m_frameDate), QStringLiteral("mskFromDate"));
    auto *to = ui::named(new ui::MaskedDateBox(m_frameDate), QStringLiteral("mskToDate"));
    auto *user = ui::named(new QComboBox(m_frameDate), QStringLiteral("cboUser"));
    user->setEditable(true);
    user->setInsertPolicy(QComboBox::NoInsert);
    dates->addWidget(ui::addCaption(m_frameDate, QStringLiteral("From")), 0, 0);
    dates->addWidget(from, 0, 1);
    dates->addWidget(ui::addCaption(m_frameDate, QStringLiteral("To")), 0, 2);
    dates->addWidget(to, 0, 3);
    dates->addWidget(ui::addCaption(m_frameDate, QStringLiteral("Cleared By")), 1, 0);
    dates->addWidget(user, 1, 1, 1, 3);
    layout->addWidget(m_frameDate);
    addContent(content);

    app::startAtServerToday({from, to});
    user->addItem(QString());
    app::guarded(
        [user] { user->addItems(app::UserIdsService(db::cnnMain()).userIdsIgnoringCase()); });
    user->setCurrentIndex(0);
    user->setEditText(QString());
    m_byNumber->setChecked(true);
    connect(m_byNumber, &QRadioButton::clicked, this, [this] { chooseMode(true); });
    connect(m_byDate, &QRadioButton::clicked, this, [this] { chooseMode(false); });
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_byNumber)
            this->control<QWidget>(QStringLiteral("txtRegSr"))->setFocus();
        else if (control == m_byDate)
            this->control<QWidget>(QStringLiteral("mskFromDate"))->setFocus();
    });
    m_byNumber->setFocus();
}

app::ReportDeclaration frmRDTax::declaration()
{
    app::ReportAction report{QStringLiteral("cmdRpt"), QStringLiteral("&Report")};
    report.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        auto &self = static_cast<frmRDTax &>(form);
        using app::ReportRefused;
        const QString fromBox = QStringLiteral("mskFromDate");
        const QString toBox = QStringLiteral("mskToDate");
        RoadTaxCriteria criteria;
        if (self.m_byDate->isChecked()) {
            auto *from = form.control<ui::MaskedDateBox>(fromBox);
            auto *to = form.control<ui::MaskedDateBox>(toBox);
            const QDate today = db::cnnMain().serverToday();
            if (from->isEmpty())
                throw ReportRefused({QStringLiteral("Date From can not be left blank."), fromBox});
            if (!from->isValidDate())
                throw ReportRefused({QStringLiteral("Invalid date."), fromBox});
            if (from->date() > today)
                throw ReportRefused({QStringLiteral("Future date not accepted."), fromBox});
            if (to->isEmpty()) {
                to->setDate(today);
            } else {
                if (!to->isValidDate())
                    throw ReportRefused({QStringLiteral("Invalid date."), toBox});
                if (to->date() < from->date())
                    throw ReportRefused(
                        {QStringLiteral("To date can not be less than from date."), toBox});
            }
            criteria.from = from->date();
            criteria.to = to->date();
            criteria.text = QStringLiteral("Date: From-%1 To-%2")
                                .arg(from->maskedText().trimmed(), to->maskedText().trimmed());
            criteria.user = form.text(QStringLiteral("cboUser")).trimmed();
            if (!criteria.user.isEmpty())
                criteria.text += QStringLiteral("\r\nUserID:-") + criteria.user;
        } else {
            const QString series = form.text(QStringLiteral("txtRegSr")).trimmed();
            const QString number = form.text(QStringLiteral("txtRegNo")).trimmed();
            if (series.isEmpty())
                throw ReportRefused({QStringLiteral("Input registration no. series."),
                                     QStringLiteral("txtRegSr")});
            if (number.isEmpty())
                throw ReportRefused(
                    {QStringLiteral("Input registration no."), QStringLiteral("txtRegNo")});
            criteria.byNumber = true;
            criteria.regnNo = app::makeRegnNoKey(series, number);
            criteria.text = QStringLiteral("\r\nRegn. No.:-") + criteria.regnNo.trimmed();
        }
        auto printout = RoadTaxReport::fill(db::cnnMain(), criteria, app::globals().strOfficeHead);
        if (!printout)
            throw app::ReportRefused({QStringLiteral("No data found.")});
        return printout;
    };

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmRDTax");
    d.caption = QStringLiteral("Report on Tax Clear");
    d.actions = {report};
    d.tabOrder = {QStringLiteral("optSearchOpt(0)"), QStringLiteral("optSearchOpt(1)"),
                  QStringLiteral("txtRegSr"),        QStringLiteral("txtRegNo"),
                  QStringLiteral("mskFromDate"),     QStringLiteral("mskToDate"),
                  QStringLiteral("cboUser"),         QStringLiteral("cmdRpt"),
                  QStringLiteral("cmdExit")};
    d.focusHighlight = false;
    return d;
}

void frmRDTax::chooseMode(bool byNumber)
{
    m_frameRegn->setEnabled(byNumber);
    m_frameDate->setEnabled(!byNumber);
    if (byNumber) {
        control<ui::MaskedDateBox>(QStringLiteral("mskFromDate"))->clear();
        control<ui::MaskedDateBox>(QStringLiteral("mskToDate"))->clear();
        control<QComboBox>(QStringLiteral("cboUser"))->setEditText(QString());
    } else {
        control<QLineEdit>(QStringLiteral("txtRegNo"))->clear();
        control<QLineEdit>(QStringLiteral("txtRegSr"))->clear();
    }
}

// --- clearance details --------------------------------------------------------------------

frmTaxClear::frmTaxClear(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTaxClear"));
    setWindowTitle(QStringLiteral("Tax Clear Details"));
    setFocusHighlight(false);

    auto *layout = new QVBoxLayout(this);
    auto *heading = ui::addCaption(this, QStringLiteral("TAX  CLEAR  DETAILS"), QStringLiteral("Label5"));
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    auto *criteria = new QHBoxLayout;
    auto *fromFrame = new QGroupBox(QStringLiteral("Enter Start Date ::"), this);
    m_from = ui::named(new ui::DatePicker(fromFrame), QStringLiteral("mskOpDt"));
    (new QHBoxLayout(fromFrame))->addWidget(m_from);
    auto *toFrame = new QGroupBox(QStringLiteral("Enter End Date ::"), this);
    m_to = ui::named(new ui::DatePicker(toFrame), QStringLiteral("mskOpDt1"));
    (new QHBoxLayout(toFrame))->addWidget(m_to);
    auto *regFrame = new QGroupBox(QStringLiteral("Select Registration No."), this);
    m_cboRegNo = ui::upperCaseCombo(regFrame, QStringLiteral("cboRegNo"));
    (new QHBoxLayout(regFrame))->addWidget(m_cboRegNo);
    criteria->addWidget(fromFrame);
    criteria->addWidget(toFrame);
    criteria->addWidget(regFrame);
    layout->addLayout(criteria);

    auto *details = new QGroupBox(QStringLiteral("Registration Tax Details"), this);
    auto *grid = new QGridLayout(details);
    m_clearFr = ui::named(new ui::MaskedDateBox(details), QStringLiteral("mskClearFr"));
    m_clearTo = ui::named(new ui::MaskedDateBox(details), QStringLiteral("mskClearTo"));
    grid->addWidget(ui::addCaption(details, QStringLiteral("Clear From :")), 0, 0);
    grid->addWidget(m_clearFr, 0, 1);
    grid->addWidget(ui::addCaption(details, QStringLiteral("Clear To :")), 0, 2);
    grid->addWidget(m_clearTo, 0, 3);
    m_dealCd = ui::addRowBox(grid, 1, QStringLiteral("txtDealCD"), QStringLiteral("Deal CD :"), true);
    m_remark = ui::addRowBox(grid, 2, QStringLiteral("txtRemark"), QStringLiteral("Remark :"), true);
    m_issAuth = ui::addRowBox(grid, 3, QStringLiteral("txtIssAuth"), QStringLiteral("ISS. Auth :"), true);
    m_vhCls = ui::addRowBox(grid, 4, QStringLiteral("txtVhCls"), QStringLiteral("Veh. Class :"), true);
    m_oName = ui::addRowBox(grid, 5, QStringLiteral("txtOName"), QStringLiteral("O_Name :"), true);
    m_amt = ui::addRowBox(grid, 6, QStringLiteral("txtAmt"), QStringLiteral("Road Tax Amt. Clear : Rs."), true);
    grid->addWidget(ui::addCaption(details, QStringLiteral("/-")), 6, 2);
    layout->addWidget(details);
    // A caption with an empty value beside it, as the window has always shown.
    auto *total = new QHBoxLayout;
    total->addWidget(ui::addCaption(this, QStringLiteral("Total ::"), QStringLiteral("Label6")));
    total->addWidget(ui::addCaption(this, QString(), QStringLiteral("lblTot")));
    total->addStretch();
    layout->addLayout(total);

    auto *cmdSearch = ui::addButton(this, QStringLiteral("cmdSearch"), QStringLiteral("Go >>"));
    cmdSearch->setToolTip(QStringLiteral("Click to Search Data"));
    m_cmdPrint = ui::addButton(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    cmdExit->setToolTip(QStringLiteral("Click to Exit"));
    layout->addWidget(ui::buttonFrame(this, {cmdSearch, m_cmdPrint, cmdExit}));
    ui::chainTabOrder({m_from, m_to, m_cboRegNo, cmdSearch, cmdExit, m_cmdPrint});
    for (QWidget *w : {static_cast<QWidget *>(m_clearFr), static_cast<QWidget *>(m_clearTo)})
        w->setFocusPolicy(Qt::NoFocus);
    m_clearFr->setReadOnly(true);
    m_clearTo->setReadOnly(true);

    m_cmdPrint->setEnabled(false);
    app::guarded([this] { app::startAtServerToday({m_from, m_to}); });
    // Leaving the end date builds the list of remarked numbers for the range.
    addLeaveCheck(m_to, [this] {
        app::guarded([this] { rebuildList(); });
        return true;
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && (now == m_cboRegNo || m_cboRegNo->isAncestorOf(now))) {
            // The number box shows cyan while it has the focus, its text selected.
            m_cboRegNo->setStyleSheet(QStringLiteral("QComboBox { background: #00FFFF; }"));
            m_cboRegNo->lineEdit()->selectAll();
        } else {
            m_cboRegNo->setStyleSheet(QString());
        }
        if (now && (now == m_from || m_from->isAncestorOf(now))) {
            m_cboRegNo->setEditText(QString());
            emptyDisplay();
        }
    });
    connect(m_cboRegNo, &QComboBox::activated, this, [this] { emptyDisplay(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { app::guarded([this] { search(); }); });
    connect(m_cmdPrint, &QPushButton::clicked, this, [this] { app::guarded([this] { print(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    setSkipsLeaveChecks(cmdExit);
    m_from->setFocus();
}

void frmTaxClear::rebuildList()
{
    m_cboRegNo->clear();
    m_cboRegNo->addItems(
        RoadTaxClearGateway(db::cnnMain()).numbersWithRemark(m_from->date(), m_to->date()));
    m_cboRegNo->setCurrentIndex(-1);
    m_cboRegNo->setEditText(QString());
}

void frmTaxClear::emptyDisplay()
{
    m_clearFr->clear();
    m_clearTo->clear();
    for (QLineEdit *box : {m_dealCd, m_remark, m_issAuth, m_vhCls, m_oName, m_amt})
        box->clear();
}

void frmTaxClear::search()
{
    m_cmdPrint->setEnabled(false);
    const QString regnNo = m_cboRegNo->currentText();
    // A search never leaves another vehicle's details on show.
    emptyDisplay();
    if (regnNo.isEmpty()) {
        ui::Messages::information(QStringLiteral("Enter date range or select registration no "));
        return;
    }
    const auto found =
        RoadTaxClearGateway(db::cnnMain()).search(regnNo, m_from->date(), m_to->date());
    if (!found)
        return;
    m_clearFr->setDate(QDate::fromString(found->clearFrom, QStringLiteral("dd/MM/yyyy")));
    m_clearTo->setDate(QDate::fromString(found->clearTo, QStringLiteral("dd/MM/yyyy")));
    m_dealCd->setText(found->dealer);
    m_remark->setText(found->remark);
    m_issAuth->setText(found->issuedBy);
    m_vhCls->setText(found->vehicleClass);
    m_oName->setText(found->ownerName);
    m_amt->setText(found->amount);
    bool any = false;
    for (QLineEdit *box : {m_issAuth, m_remark, m_vhCls, m_amt, m_oName})
        any = any || !box->text().isEmpty();
    m_cmdPrint->setEnabled(any);
}

void frmTaxClear::print()
{
    TaxClearTexts texts;
    texts.regnNo = m_cboRegNo->currentText();
    texts.clearFrom = m_clearFr->isEmpty() ? QString() : m_clearFr->maskedText();
    texts.clearTo = m_clearTo->isEmpty() ? QString() : m_clearTo->maskedText();
    texts.amount = m_amt->text();
    texts.ownerName = m_oName->text();
    texts.vehicleClass = m_vhCls->text();
    texts.remark = m_remark->text();
    texts.dealer = m_dealCd->text();
    texts.issuedBy = m_issAuth->text();
    TaxClearReport::fill(texts).showPreview(report::PreviewMode::Modal, this);
}

} // namespace qeb::taxreports
