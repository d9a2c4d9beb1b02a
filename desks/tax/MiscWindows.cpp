// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/MiscWindows.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/RegnNoKey.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "desks/tax/MiscCancelGateway.h"
#include "desks/tax/MiscDayReport.h"
#include "desks/tax/TaxWindowKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::tax {

namespace {

const QString kQeb = QString(ui::kMainWindowTitle);

/// Handlers of the report and check windows show their errors under "QEB".
template <typename Handler>
void guardedQeb(Handler &&handler)
{
    app::guarded(std::forward<Handler>(handler), ui::MessageKind::Critical, kQeb);
}

} // namespace

// ---- cancellation ----------------------------------------------------------------------

frmTAXARREARCancel::frmTAXARREARCancel(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTAXARREARCancel"));
    setWindowTitle(QStringLiteral("Tax Arrear Receipt Cancel :"));
    setFocusHighlight(false);

    auto *frame = ui::named(new QGroupBox(QStringLiteral("Enter The Receipt No :"), this),
                            QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtRcptNo = ui::named(new QLineEdit(frame), QStringLiteral("txtRcptNo"));
    ui::makeUpperCase(m_txtRcptNo);
    grid->addWidget(m_txtRcptNo, 0, 0, 1, 2);
    m_txtRegNo = ui::addRowBox(grid, 1, QStringLiteral("txtRegNo"), QStringLiteral("Total Amount. :"),
                               true, 0, QStringLiteral("Label1"));
    m_txtremark = ui::addRowBox(grid, 2, QStringLiteral("txtremark"), QStringLiteral("Remarks :"),
                                false, 0, QStringLiteral("Label2"));
    m_txtremark->setMaxLength(100);
    ui::makeUpperCase(m_txtremark);
    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel..."));
    m_cmdexit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(ui::buttonRow({m_cmdCancel, m_cmdexit}));
    ui::chainTabOrder({m_txtRcptNo, m_txtRegNo, m_txtremark, m_cmdCancel, m_cmdexit});

    addLeaveCheck(m_txtRcptNo, [this] { return lookUp(); });
    setSkipsLeaveChecks(m_cmdexit);
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { app::guarded([this] { cancelReceipt(); }); });
    connect(m_cmdexit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRcptNo->setFocus();
}

bool frmTAXARREARCancel::lookUp()
{
    bool leave = true;
    app::guarded([this, &leave] {
        const MiscCancelGateway::Found f = MiscCancelGateway(db::cnnMain()).lookUp(m_txtRcptNo->text());
        if (f.refusal == MiscCancelGateway::Refusal::None) {
            m_txtRegNo->setText(app::valueText(f.total));
            return;
        }
        ui::Messages::information(MiscCancelGateway::message(f.refusal));
        // A blocked number keeps the focus; an unknown one lets it go.
        leave = f.refusal != MiscCancelGateway::Refusal::Blocked;
    });
    return leave;
}

void frmTAXARREARCancel::cancelReceipt()
{
    using Refusal = MiscCancelGateway::Refusal;
    const Refusal r = MiscCancelGateway(db::cnnMain()).cancel(m_txtRcptNo->text(), m_txtremark->text());
    if (r != Refusal::None) {
        ui::Messages::information(MiscCancelGateway::message(r));
        (r == Refusal::NoRemark ? m_txtremark : m_txtRcptNo)->setFocus();
        return;
    }
    ui::Messages::information(QStringLiteral("The Receipt Has Been Canceled. !!!"));
    app::clearControls(this);
    m_txtRcptNo->setFocus();
}

// ---- day statement ---------------------------------------------------------------------

frmReportTAXARREAR::frmReportTAXARREAR(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmReportTAXARREAR"));
    setWindowTitle(QStringLiteral("Daywise Report Regarding Misc. Cash Collection :"));
    useQuietKeys(this);

    auto *frame = ui::named(new QGroupBox(QStringLiteral("Misc. Cash Collection report :"), this),
                            QStringLiteral("Frame1"));
    auto *row = new QHBoxLayout(frame);
    row->addWidget(ui::addCaption(frame, QStringLiteral("Enter The Report Date :"), QStringLiteral("Label1")));
    m_mskedrptdt = ui::named(new ui::MaskedDateBox(frame), QStringLiteral("mskedrptdt"));
    row->addWidget(m_mskedrptdt);
    m_cmdShow = ui::addButton(this, QStringLiteral("cmdShow"), QStringLiteral("S&HOW..."));
    m_cmdGen = ui::addButton(this, QStringLiteral("cmdGen"), QStringLiteral("&Print Detail"));
    m_cmdCounterWise = ui::addButton(this, QStringLiteral("cmdCounterWise"), QStringLiteral("&Head Wise"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    m_list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    m_list->setHeaders({QStringLiteral("Sl.No."), QStringLiteral("Receipt_no"),
                        QStringLiteral("REGN.No"), QStringLiteral("HEAD"), QStringLiteral("AMOUNT")});
    m_lblRecpCNT = ui::named(new QLabel(this), QStringLiteral("lblRecpCNT"));
    m_lblCashColl = ui::named(new QLabel(this), QStringLiteral("lblCashColl"));
    m_lblCancel = ui::named(new QLabel(this), QStringLiteral("lblCancel"));
    m_lblCancel->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(ui::buttonRow({m_cmdShow, m_cmdGen, m_cmdCounterWise, m_cmdExit}));
    layout->addWidget(m_list);
    layout->addWidget(m_lblRecpCNT);
    layout->addWidget(m_lblCashColl);
    layout->addWidget(m_lblCancel);
    ui::chainTabOrder({m_mskedrptdt, m_cmdShow, m_cmdGen, m_cmdCounterWise, m_cmdExit, m_list});

    ui::addDateCheck(this, m_mskedrptdt, QStringLiteral("Please enter valid Date."));
    setSkipsLeaveChecks(m_cmdExit);
    connect(m_cmdShow, &QPushButton::clicked, this, [this] { guardedQeb([this] { showDay(); }); });
    connect(m_cmdGen, &QPushButton::clicked, this, [this] { guardedQeb([this] { printDetail(); }); });
    connect(m_cmdCounterWise, &QPushButton::clicked, this, [this] { guardedQeb([this] { headWise(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    guardedQeb([this] { app::startAtServerToday({m_mskedrptdt}); });
    m_mskedrptdt->setFocus();
}

void frmReportTAXARREAR::closeEvent(QCloseEvent *event)
{
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

void frmReportTAXARREAR::noData()
{
    ui::Messages::information(MiscDayReport::noDataMessage(), kQeb);
    m_lblCancel->clear();
    m_lblCashColl->clear();
    m_lblRecpCNT->clear();
    m_mskedrptdt->setFocus();
}

void frmReportTAXARREAR::showDay()
{
    m_list->clearRows();
    if (!ui::requireDate(m_mskedrptdt, QStringLiteral("Please enter valid Date.")))
        return;
    const std::optional<MiscDayReport::Day> d =
        MiscDayReport(db::cnnMain(), app::globals().strCurrentUser, m_mskedrptdt->date()).read();
    if (!d) {
        noData();
        return;
    }
    m_lblRecpCNT->setText(QStringLiteral("Total Receipt : ") + QString::number(d->count));
    m_lblCashColl->setText(QStringLiteral("Total Cash  RS/- ") + app::plainNumber(d->total));
    m_lblCancel->setText(d->cancelled);
    int n = 0;
    for (const db::Recordset::Row &row : d->rows.rows()) {
        const auto cell = [](const QVariant &v) {
            const QString text = app::valueText(v);
            return text.isEmpty() ? QStringLiteral(" ") : text;
        };
        m_list->addRow({QString::number(++n), app::valueText(row.at(1)), cell(row.at(2)),
                        cell(row.at(4)), app::valueText(row.at(3))});
    }
}

void frmReportTAXARREAR::printDetail()
{
    if (!ui::requireDate(m_mskedrptdt, QStringLiteral("Please enter valid Date.")))
        return;
    std::optional<report::Report> report =
        MiscDayReport(db::cnnMain(), app::globals().strCurrentUser, m_mskedrptdt->date())
            .detail(windowTitle());
    if (!report) {
        noData();
        return;
    }
    report->showPreview(report::PreviewMode::ModalMaximized, this);
}

void frmReportTAXARREAR::headWise()
{
    if (!ui::requireDate(m_mskedrptdt, QStringLiteral("Please enter valid Date.")))
        return;
    db::Connection &cnn = db::cnnMain();
    const report::Report report =
        MiscDayReport(cnn, app::globals().strCurrentUser, m_mskedrptdt->date())
            .headWise(windowTitle(), m_mskedrptdt->maskedText(), app::globals().strOfficeHead,
                      cnn.serverNow());
    report.showPreview(report::PreviewMode::Modal, this);
}

// ---- receipt check ---------------------------------------------------------------------

frmMISCRcptChk::frmMISCRcptChk(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMISCRcptChk"));
    setWindowTitle(QStringLiteral("RECEIPT  CHECKING  FOR  MISC.  COLLECTION"));
    useQuietKeys(this);

    m_optReg = ui::named(new QRadioButton(QStringLiteral("Registration No."), this), QStringLiteral("optReg"));
    m_optRecpt = ui::named(new QRadioButton(QStringLiteral("Receipt No."), this), QStringLiteral("optRecpt"));
    m_optReg->setChecked(true);
    m_frameRegNo = ui::named(new QGroupBox(QStringLiteral("ENTER  REGN.  NO.  ::"), this),
                             QStringLiteral("frameRegNo"));
    auto *reg = new QHBoxLayout(m_frameRegNo);
    m_txtregs = ui::named(new QLineEdit(m_frameRegNo), QStringLiteral("txtregs"));
    ui::makeUpperCase(m_txtregs);
    m_txtNo = ui::named(new QLineEdit(m_frameRegNo), QStringLiteral("txtNo"));
    reg->addWidget(m_txtregs);
    reg->addWidget(m_txtNo);
    m_frameRcpt = ui::named(new QGroupBox(QStringLiteral("Enter Receipt No."), this), QStringLiteral("frameRcpt"));
    auto *rcpt = new QHBoxLayout(m_frameRcpt);
    m_txtRecptNo = ui::named(new QLineEdit(m_frameRcpt), QStringLiteral("txtRecptNo"));
    ui::makeUpperCase(m_txtRecptNo);
    rcpt->addWidget(m_txtRecptNo);
    m_cmdShow = ui::addButton(this, QStringLiteral("cmdShow"), QStringLiteral("&SHOW"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&XIT"));
    m_list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    m_list->setHeaders({QStringLiteral("REGN.NO."), QStringLiteral("ARR_DATE"), QStringLiteral("RCPT_NO"),
                        QStringLiteral("REMARKS"), QStringLiteral("TOTAL_AMT"), QStringLiteral("HEAD"),
                        QStringLiteral("FROM_DT"), QStringLiteral("TO_DATE"), QStringLiteral("Cashier Code")});

    auto *options = new QHBoxLayout;
    options->addWidget(m_optReg);
    options->addWidget(m_optRecpt);
    // The two frames share one place.
    auto *frames = new QGridLayout;
    frames->addWidget(m_frameRegNo, 0, 0);
    frames->addWidget(m_frameRcpt, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(frames);
    layout->addLayout(ui::buttonRow({m_cmdShow, m_cmdExit}));
    layout->addWidget(m_list);
    ui::chainTabOrder({m_txtregs, m_txtNo, m_txtRecptNo, m_cmdShow, m_cmdExit, m_optReg,
                       m_optRecpt, m_list});

    connect(m_optReg, &QRadioButton::clicked, this, [this] { chooseRegistration(); });
    connect(m_optRecpt, &QRadioButton::clicked, this, [this] { chooseReceipt(); });
    connect(m_txtregs, &QLineEdit::textChanged, m_list, &ui::ReportListView::clearRows);
    connect(m_txtNo, &QLineEdit::textChanged, m_list, &ui::ReportListView::clearRows);
    addLeaveCheck(m_txtNo, [this] {
        buildKey();
        return true;
    });
    connect(m_cmdShow, &QPushButton::clicked, this, [this] { guardedQeb([this] { search(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtregs->setFocus();
}

void frmMISCRcptChk::chooseRegistration()
{
    m_frameRegNo->show();
    m_frameRcpt->hide();
    m_txtregs->setFocus();
}

void frmMISCRcptChk::chooseReceipt()
{
    m_frameRcpt->show();
    m_frameRegNo->hide();
    m_txtRecptNo->setFocus();
    m_txtRecptNo->setSelection(0, int(m_txtRecptNo->text().trimmed().size()));
}

void frmMISCRcptChk::buildKey()
{
    m_regnKey = app::padRegistrationBoxes(m_txtregs, m_txtNo);
}

void frmMISCRcptChk::search()
{
    MiscReceiptCheck check(db::cnnMain());
    const bool byVehicle = m_optReg->isChecked();
    const db::Recordset rows = byVehicle ? check.byRegistration(m_regnKey)
                                         : check.byReceipt(m_txtRecptNo->text());
    if (rows.isEmpty()) {
        ui::Messages::information(byVehicle ? QStringLiteral("REGN.NO. does not exist ...")
                                            : QStringLiteral("RECEIPT NO. does not exist ..."),
                                  kQeb);
        return;
    }
    m_list->clearRows();
    const auto at = [&rows](const db::Recordset::Row &row, const char *name) {
        return app::valueText(row.at(rows.fieldIndex(QLatin1String(name))));
    };
    for (const db::Recordset::Row &row : rows.rows()) {
        m_list->addRow({at(row, "arrear_regn_no"), at(row, "arrear_dt"), at(row, "arrear_rcpt_no"),
                        at(row, "remarks"), at(row, "arrear_amount"), at(row, "head"),
                        at(row, "frd"), at(row, "tod"), at(row, "arrear_user_cd")});
    }
}

} // namespace qeb::tax
