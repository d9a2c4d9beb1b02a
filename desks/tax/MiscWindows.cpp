// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/MiscWindows.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/RegnNoKey.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "desks/tax/MiscDayReport.h"
#include "desks/tax/TaxMiscCancelGateway.h"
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
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::tax {

namespace {

// Provides three windows for miscellaneous receipts: one cancels a receipt, one lists and prints a
// day, and one searches by registration or receipt number. The windows keep the database work in
// the gateways and in MiscDayReport and deal with focus, messages and display themselves. The
// cancellation and search windows build their controls by hand, while the day statement is
// described by a declaration that its base class turns into controls. Database work started from a
// button or a leave check runs under a guard or inside a declared action.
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
    // Despite its name, this box shows the receipt's amount, which lookUp() fills in.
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

    // The receipt is looked up whenever the focus is about to leave the number, and the result
    // decides whether it may.
    addLeaveCheck(m_txtRcptNo, [this] { return lookUp(); });
    // Without this, a blocked number would hold the focus and Exit could not be reached.
    setSkipsLeaveChecks(m_cmdexit);
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { app::guarded([this] { cancelReceipt(); }); });
    connect(m_cmdexit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRcptNo->setFocus();
}

bool frmTAXARREARCancel::lookUp()
{
    // Starts as true so that an error inside the guarded part, which never reaches the assignment
    // below, does not lock the user into the box.
    bool leave = true;
    app::guarded([this, &leave] {
        const TaxMiscCancelGateway::Found f =
            TaxMiscCancelGateway(db::cnnMain()).lookUp(m_txtRcptNo->text());
        if (f.refusal == TaxMiscCancelGateway::Refusal::None) {
            m_txtRegNo->setText(app::valueText(f.total));
            return;
        }
        ui::Messages::information(TaxMiscCancelGateway::message(f.refusal));
        // A blocked number keeps the focus; an unknown one lets it go.
        leave = f.refusal != TaxMiscCancelGateway::Refusal::Blocked;
    });
    return leave;
}

void frmTAXARREARCancel::cancelReceipt()
{
    using Refusal = TaxMiscCancelGateway::Refusal;
    // The texts are read from the boxes again, and the amount shown by lookUp() plays no part: the
    // gateway makes its own tests and may refuse a receipt that was found before.
    const Refusal r =
        TaxMiscCancelGateway(db::cnnMain()).cancel(m_txtRcptNo->text(), m_txtremark->text());
    // On a refusal the boxes keep their text, so only the wrong entry has to be corrected: the
    // remark if it is missing, the number in the other cases.
    if (r != Refusal::None) {
        ui::Messages::information(TaxMiscCancelGateway::message(r));
        (r == Refusal::NoRemark ? m_txtremark : m_txtRcptNo)->setFocus();
        return;
    }
    ui::Messages::information(QStringLiteral("The Receipt Has Been Canceled. !!!"));
    // Cleared only after success, so the amount and remark of a finished receipt cannot be taken
    // for those of the next one.
    app::clearControls(this);
    m_txtRcptNo->setFocus();
}

// ---- day statement ---------------------------------------------------------------------

namespace {

// This name links the date box to the checks, the refusal and the tab order, so it must be the
// same in all of them.
const QString kDayDate = QStringLiteral("mskedrptdt");
const QString kDayDateMessage = QStringLiteral("Please enter valid Date.");

/// No receipt of the cashier that day: the totals are emptied, the date takes the focus.
app::ReportRefused noMiscData(app::ReportForm &form)
{
    // The names must match the label displays in declaration(). The refusal is returned and not
    // thrown here, so each caller's own throw marks the end of its step.
    for (const char *total : {"lblCancel", "lblCashColl", "lblRecpCNT"})
        form.control<QLabel>(QString::fromLatin1(total))->clear();
    return app::ReportRefused(
        {MiscDayReport::noDataMessage(), kDayDate, ui::MessageKind::Information, kQeb});
}

} // namespace

frmReportTAXARREAR::frmReportTAXARREAR(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // The base constructor has already made the controls from the declaration, so they can be
    // fetched by name here. The cancelled receipts form one long line, which has to wrap.
    control<QLabel>(QStringLiteral("lblCancel"))->setWordWrap(true);
    // "S&HOW..." and "&Head Wise" both mark H: Alt+H lists, as a click on SHOW does, instead
    // of only moving the focus between the two.
    button(QStringLiteral("cmdCounterWise"))->setShortcut(QKeySequence());
    // The declaration marks the date as unchecked, and the check on leaving the box is added here
    // with this window's own message and title.
    ui::addDateCheck(this, control<ui::MaskedDateBox>(kDayDate), kDayDateMessage, kQeb);
}

app::ReportDeclaration frmReportTAXARREAR::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;
    // One check serves all three buttons, so a wrong date gives the same message whichever is
    // pressed.
    const app::ReportCheck validDay = app::reportChecks::validDate(kDayDate, kDayDateMessage)
                                          .shownAs(ui::MessageKind::Information, kQeb);

    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("S&HOW...")};
    show.checks = {validDay};
    // Old rows and totals go before the new search, so a refused date or an empty day does not
    // leave another day's figures on show. The Print Detail action does not set this, so
    // noMiscData() empties the totals itself.
    show.emptiesDisplaysFirst = true;
    show.lookUp = [](app::ReportForm &form) -> std::optional<app::ReportFound> {
        const std::optional<MiscDayReport::Day> d =
            MiscDayReport(db::cnnMain(), app::globals().strCurrentUser, form.date(kDayDate))
                .read();
        if (!d)
            throw noMiscData(form);
        QList<QStringList> rows;
        // An empty registration number or head becomes a single space, so the cell is not left
        // without text.
        const auto cell = [](const QVariant &v) {
            const QString text = app::valueText(v);
            return text.isEmpty() ? QStringLiteral(" ") : text;
        };
        // The columns are taken by position and in another order than the query gives them: the
        // head (4) comes before the amount (3), to match the list's headings. The serial number is
        // the current size plus 1, so the first row gets 1.
        for (const db::Recordset::Row &row : d->rows.rows())
            rows << QStringList{QString::number(rows.size() + 1), app::valueText(row.at(1)),
                                cell(row.at(2)), cell(row.at(4)), app::valueText(row.at(3))};
        // The count and total come from read() and not from the list, because some listed rows may
        // not be counted as receipts.
        return app::ReportFound()
            .text(QStringLiteral("lblRecpCNT"),
                  QStringLiteral("Total Receipt : ") + QString::number(d->count))
            .text(QStringLiteral("lblCashColl"),
                  QStringLiteral("Total Cash  RS/- ") + app::plainNumber(d->total))
            .text(QStringLiteral("lblCancel"), d->cancelled)
            .rows(QStringLiteral("ListView1"), rows);
    };
    show.errorTitle = kQeb;

    app::ReportAction detail{QStringLiteral("cmdGen"), QStringLiteral("&Print Detail")};
    detail.checks = {validDay};
    // The day is read again for printing, so the button works without a listing first, and the
    // paper may show receipts added since the list was filled.
    detail.step = [](app::ReportForm &form) {
        std::optional<report::Report> printout =
            MiscDayReport(db::cnnMain(), app::globals().strCurrentUser, form.date(kDayDate))
                .detail(form.windowTitle());
        if (!printout)
            throw noMiscData(form);
        return printout;
    };
    detail.preview = report::PreviewMode::ModalMaximized;
    detail.errorTitle = kQeb;

    app::ReportAction heads{QStringLiteral("cmdCounterWise"), QStringLiteral("&Head Wise")};
    heads.checks = {validDay};
    // Unlike the other two actions, this one has no refusal for an empty day, because headWise()
    // gives a report in any case. The date is passed twice, as a value to choose the rows and as
    // typed text to print.
    heads.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        db::Connection &cnn = db::cnnMain();
        return MiscDayReport(cnn, app::globals().strCurrentUser, form.date(kDayDate))
            .headWise(form.windowTitle(), form.text(kDayDate), app::globals().strOfficeHead,
                      cnn.serverNow());
    };
    heads.errorTitle = kQeb;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmReportTAXARREAR");
    d.caption = QStringLiteral("Daywise Report Regarding Misc. Cash Collection :");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Misc. Cash Collection report :");
    // The box opens with the server's current day, so a cashier can list today without typing.
    d.criteria = {ReportCriterion::maskedDate(kDayDate, QStringLiteral("Enter The Report Date :"))
                      .labelled(QStringLiteral("Label1"))
                      .from(ReportCriterion::Start::ServerToday)
                      .uncheckedDate()};
    d.displays = {ReportDisplay::list(QStringLiteral("ListView1"),
                                      {QStringLiteral("Sl.No."), QStringLiteral("Receipt_no"),
                                       QStringLiteral("REGN.No"), QStringLiteral("HEAD"),
                                       QStringLiteral("AMOUNT")}),
                  ReportDisplay::label(QStringLiteral("lblRecpCNT")),
                  ReportDisplay::label(QStringLiteral("lblCashColl")),
                  ReportDisplay::label(QStringLiteral("lblCancel"))};
    d.actions = {show, detail, heads};
    d.exitCaption = QStringLiteral("&Exit");
    // Exit passes by the date check, so an invalid date does not hold the window open.
    d.exitSkipsChecks = true;
    d.escape = app::ReportEscape::Ignored;
    // Enter and Esc have no part in moving through or leaving this window; Tab and the buttons do
    // that.
    d.enterMovesFocus = false;
    d.focusHighlight = false;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    // The list comes last, after Exit, so tabbing from the date reaches the buttons without
    // passing through the rows.
    d.tabOrder = {kDayDate,
                  QStringLiteral("cmdShow"),
                  QStringLiteral("cmdGen"),
                  QStringLiteral("cmdCounterWise"),
                  QStringLiteral("cmdExit"),
                  QStringLiteral("ListView1")};
    return d;
}

// ---- receipt check ---------------------------------------------------------------------

frmMISCRcptChk::frmMISCRcptChk(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMISCRcptChk"));
    setWindowTitle(QStringLiteral("RECEIPT  CHECKING  FOR  MISC.  COLLECTION"));
    // These three settings switch off the form's own keys and focus colour before any control is
    // made.
    setEnterMovesFocus(false);
    setEscapeCloses(false);
    setFocusHighlight(false);

    m_optReg = ui::named(new QRadioButton(QStringLiteral("Registration No."), this), QStringLiteral("optReg"));
    m_optRecpt = ui::named(new QRadioButton(QStringLiteral("Receipt No."), this), QStringLiteral("optRecpt"));
    // setChecked() does not emit clicked, so chooseRegistration() does not run while the window is
    // being built.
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
    // The two frames share one place; both are shown at first, the registration frame on top.
    auto *frames = new QGridLayout;
    frames->addWidget(m_frameRegNo, 0, 0);
    frames->addWidget(m_frameRcpt, 0, 0);
    // The frames lie in the same grid cell, and a group box does not paint a background by itself.
    // Without the fill, the lower frame would show through the upper one.
    m_frameRegNo->setAutoFillBackground(true);
    m_frameRcpt->setAutoFillBackground(true);
    m_frameRegNo->raise();
    // Entering the receipt box selects its trimmed text, by Tab or click too.
    setFocusSelectsTrimmedText(true);
    setFocusStyle(m_txtRecptNo, FocusStyle::Selected);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(frames);
    layout->addLayout(ui::buttonRow({m_cmdShow, m_cmdExit}));
    layout->addWidget(m_list);
    ui::chainTabOrder({m_txtregs, m_txtNo, m_txtRecptNo, m_cmdShow, m_cmdExit, m_optReg,
                       m_optRecpt, m_list});

    connect(m_optReg, &QRadioButton::clicked, this, [this] { chooseRegistration(); });
    connect(m_optRecpt, &QRadioButton::clicked, this, [this] { chooseReceipt(); });
    // A change in either registration box empties the list at once, so rows of one vehicle never
    // stand under the number of another.
    connect(m_txtregs, &QLineEdit::textChanged, m_list, &ui::ReportListView::clearRows);
    connect(m_txtNo, &QLineEdit::textChanged, m_list, &ui::ReportListView::clearRows);
    // Leaving the number box is the moment when the search key is made. The check returns true in
    // every case, so it never holds the focus.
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
    // The wanted frame is shown before its box takes the focus, since a hidden box cannot receive
    // typing. Hiding the other frame also takes its boxes out of the tab order.
    m_frameRegNo->show();
    m_frameRcpt->hide();
    m_txtregs->setFocus();
}

void frmMISCRcptChk::chooseReceipt()
{
    m_frameRcpt->show();
    m_frameRegNo->hide();
    m_txtRecptNo->setFocus();
}

void frmMISCRcptChk::buildKey()
{
    // The key is stored, because search() uses it and does not read the two boxes. It stays as it
    // is until the number box is left again.
    m_regnKey = app::padRegistrationBoxes(m_txtregs, m_txtNo);
}

void frmMISCRcptChk::search()
{
    TaxMiscDayGateway check(db::cnnMain());
    // The choice is read once, so the query and the message for an empty result speak of the same
    // kind of number.
    const bool byVehicle = m_optReg->isChecked();
    const db::Recordset rows = byVehicle ? check.byRegistration(m_regnKey)
                                         : check.byReceipt(m_txtRecptNo->text());
    // An empty result returns before the list is touched, so only a successful search replaces the
    // rows.
    if (rows.isEmpty()) {
        ui::Messages::information(byVehicle ? QStringLiteral("REGN.NO. does not exist ...")
                                            : QStringLiteral("RECEIPT NO. does not exist ..."),
                                  kQeb);
        return;
    }
    // addRow() adds to what is there, so the rows of the last search have to go first.
    m_list->clearRows();
    // Values are fetched by column name, so the order of the query's columns does not matter here;
    // a name missing from the rows would give no usable index.
    const auto at = [&rows](const db::Recordset::Row &row, const char *name) {
        return app::valueText(row.at(rows.fieldIndex(QLatin1String(name))));
    };
    for (const db::Recordset::Row &row : rows.rows()) {
        // The nine values must follow the order of the headings set in the constructor, since
        // nothing else ties a value to its column.
        m_list->addRow({at(row, "arrear_regn_no"), at(row, "arrear_dt"), at(row, "arrear_rcpt_no"),
                        at(row, "remarks"), at(row, "arrear_amount"), at(row, "head"),
                        at(row, "frd"), at(row, "tod"), at(row, "arrear_user_cd")});
    }
}

} // namespace qeb::tax
