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
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/TextBoxes.h"
#include "reports/tax/RoadTaxRefundGateway.h"
#include "reports/tax/RoadTaxReports.h"
#include "reports/tax/StatementFamily.h"
#include "reports/tax/TaxClearReport.h"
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

// Describes the window as data: two date pickers and one Print button. It is called before the
// form object exists, because the constructor passes its result to the base class. The print step
// therefore reaches the form through its argument and reads the dates when it runs.
app::ReportDeclaration frmTaxPending::declaration()
{
    app::ReportAction print{QStringLiteral("Command1"), QStringLiteral("&Print")};
    // The step hands both dates to the report without comparing them, so this check is what stops
    // a range that ends before it starts. It puts the focus on the end date, the box its message
    // speaks of.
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
    d.criteria = {app::ReportCriterion::datePicker(QStringLiteral("DTPicker1"), QStringLiteral("From"))
                      .showingMonthName(),
                  app::ReportCriterion::datePicker(QStringLiteral("dtpToDt"), QStringLiteral("To"))
                      .showingMonthName()
                      .beside()};
    d.actions = {print};
    d.exitName.clear();
    d.focusHighlight = false;
    // No exit button and no keys of its own: it closes with its frame.
    d.escape = app::ReportEscape::Ignored;
    d.enterMovesFocus = false;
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
    // setChecked() does not emit clicked(), so chooseMode() has to be called by hand to bring the
    // boxes in line with the option chosen at start.
    m_byDate->setChecked(true);
    chooseMode();
    ui::chainTabOrder({m_byNumber, m_txtRegnNo});
    m_byDate->setFocus();
}

// Describes the refund window, whose one button serves both searches. The step reads the option,
// fetches the refunds by entry date or by registration number, and lets TaxRefundReport::fill()
// turn them into a printout. The values of the search not chosen are not read.
app::ReportDeclaration frmTaxRefundReport::declaration()
{
    app::ReportAction show{QStringLiteral("cmdReport"), QStringLiteral("&Show Report")};
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        // The cast holds because the frmTaxRefundReport constructor hands this declaration to its
        // own base class; with a form of another type the access to m_byDate and m_txtRegnNo would
        // be invalid.
        auto &self = static_cast<frmTaxRefundReport &>(form);
        RoadTaxRefundGateway gateway(db::cnnMain());
        const db::Recordset refunds =
            self.m_byDate->isChecked()
                ? gateway.refundsEnteredBetween(form.date(QStringLiteral("DTPicker1")),
                                                form.date(QStringLiteral("DTPicker2")))
                : gateway.refundsOf(app::regnNoKeyOf(self.m_txtRegnNo->text()));
        std::optional<report::Report> printout =
            TaxRefundReport::fill(refunds, app::globals().strOfficeHead);
        // fill() gives nothing for an empty record set, and that is turned into a message here.
        // The second field, where the refusals about a single box name that box, stays empty
        // because no one box is to blame.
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
    d.criteria = {app::ReportCriterion::datePicker(QStringLiteral("DTPicker1"), QStringLiteral("From Date :"))
                      .showingMonthName(),
                  app::ReportCriterion::datePicker(QStringLiteral("DTPicker2"), QStringLiteral("To Date :"))
                      .showingMonthName()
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

// Brings the boxes in line with the chosen option, at start and on each click of either one. The
// pickers are made by the base class from the declaration, so they are looked up by name; they are
// only disabled here and keep their dates.
void frmTaxRefundReport::chooseMode()
{
    const bool byDate = m_byDate->isChecked();
    control<QWidget>(QStringLiteral("DTPicker1"))->setEnabled(byDate);
    control<QWidget>(QStringLiteral("DTPicker2"))->setEnabled(byDate);
    // Runs in both modes, and clicked() also fires for an option that is already on, so clicking
    // the number option again empties a number typed before.
    m_txtRegnNo->clear();
    m_txtRegnNo->setEnabled(!byDate);
    // Qt gives no focus to a disabled widget, so this has to follow setEnabled().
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
    // An id may be typed as well as picked, and NoInsert keeps typed text from being added to the
    // list on Enter. The report step does not compare the text with the list, so the list is a
    // help and not a limit.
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
    // The blank entry comes first so that the search can be made for no particular user; it is
    // added ahead of the query and so is there whatever the query returns.
    user->addItem(QString());
    app::guarded(
        [user] { user->addItems(app::UserIdsService(db::cnnMain()).userIdsIgnoringCase()); });
    user->setCurrentIndex(0);
    user->setEditText(QString());
    m_byNumber->setChecked(true);
    connect(m_byNumber, &QRadioButton::clicked, this, [this] { chooseMode(true); });
    connect(m_byDate, &QRadioButton::clicked, this, [this] { chooseMode(false); });
    // Enter on an option goes to the first box of its group. This handler moves the focus only and
    // does not check the option, so the chosen mode stays as it was.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_byNumber)
            this->control<QWidget>(QStringLiteral("txtRegSr"))->setFocus();
        else if (control == m_byDate)
            this->control<QWidget>(QStringLiteral("mskFromDate"))->setFocus();
    });
    m_byNumber->setFocus();
}

// Describes the road tax window, whose one step turns the chosen search into a RoadTaxCriteria.
// The checks sit inside the step, since which boxes matter depends on the option. Each refusal
// throws at the first fault and names the box concerned, so later lines can rely on what the
// earlier ones let through.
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
            // The day comes from the database server and not from the workstation clock, and is
            // read once so that the future check and the default end date agree.
            const QDate today = db::cnnMain().serverToday();
            // Blank is tested ahead of invalid so that an empty box gets its own message, and both
            // ahead of the comparison, which needs a real date.
            if (from->isEmpty())
                throw ReportRefused({QStringLiteral("Date From can not be left blank."), fromBox});
            if (!from->isValidDate())
                throw ReportRefused({QStringLiteral("Invalid date."), fromBox});
            if (from->date() > today)
                throw ReportRefused({QStringLiteral("Future date not accepted."), fromBox});
            // A blank end date becomes today and is written back to the box. With a server date of
            // 10 May and a start of 5 May the range is 5 to 10 May; it needs no order check, as a
            // start later than today was already refused.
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
            // The wording of the search travels with the criteria. For a user ABC a second line
            // reading UserID:-ABC is added below; with a blank user there is no second line and
            // criteria.user stays empty.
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
            // Only the copy for the text is trimmed; criteria.regnNo keeps the key just as
            // makeRegnNoKey() built it.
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

// Enables the group of the chosen search and empties the one switched off, so that no old value is
// left showing there. The dates are not set to today again on the way back: the user has to enter
// the start date, while a blank end date is filled by the report step.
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
    : app::ReportForm(declaration(), parent)
{
    button(QStringLiteral("cmdSearch"))->setToolTip(QStringLiteral("Click to Search Data"));
    button(QStringLiteral("cmdExit"))->setToolTip(QStringLiteral("Click to Exit"));
    for (const QString &name : {QStringLiteral("mskClearFr"), QStringLiteral("mskClearTo")})
        control<QWidget>(name)->setFocusPolicy(Qt::NoFocus);
    // The number box shows cyan while it has the focus, its text selected.
    auto *number = control<QComboBox>(QStringLiteral("cboRegNo"));
    setFocusColour(QColor(0x00, 0xFF, 0xFF));
    setFocusStyle(number, FocusStyle::HighlightedSelected);
    // Going back to the start date starts a new search: no number, nothing shown.
    auto *from = control<QWidget>(QStringLiteral("mskOpDt"));
    // The signal comes from the application and reports focus changes in all its windows; passing
    // the form as context ends the connection with it. The new widget is null when nothing in the
    // application takes the focus, hence the test before isAncestorOf().
    connect(qApp, &QApplication::focusChanged, this, [this, number, from](QWidget *, QWidget *now) {
        if (now && (now == from || from->isAncestorOf(now))) {
            number->setEditText(QString());
            emptyDisplays();
        }
    });
    // activated() fires on the user's own choice and not when code refills the list, so the
    // details shown before are cleared just when a number is picked.
    connect(number, &QComboBox::activated, this, [this] { emptyDisplays(); });
}

// Describes the clearance window as a chain of three actions: leaving the end date fills the
// number list, Go looks up one vehicle and fills the displays, and Print builds the printout from
// what they hold. The lambdas copy the local names they use, since they are stored in the
// declaration and run after this function has returned.
app::ReportDeclaration frmTaxClear::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;
    const QString fromPicker = QStringLiteral("mskOpDt");
    const QString toPicker = QStringLiteral("mskOpDt1");
    const QString number = QStringLiteral("cboRegNo");
    const QString print = QStringLiteral("cmdPrint");

    // Leaving the end date builds the list of remarked numbers for the range.
    app::ReportAction numbers;
    numbers.name = QStringLiteral("numbersWithRemark");
    numbers.runsOnLeaving = toPicker;
    numbers.step = [=](app::ReportForm &form) -> std::optional<report::Report> {
        auto *box = form.control<QComboBox>(number);
        // The old list goes before the query runs, so numbers from an earlier range cannot stay if
        // the query fails.
        box->clear();
        box->addItems(RoadTaxClearGateway(db::cnnMain())
                          .numbersWithRemark(form.date(fromPicker), form.date(toPicker)));
        // Filling an empty combo box makes Qt select its first entry. Without these two lines the
        // window would look as if the user had chosen that number, and Go would search for it.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
        return std::nullopt;
    };

    // A search never leaves another vehicle's details on show.
    app::ReportAction search{QStringLiteral("cmdSearch"), QStringLiteral("Go >>")};
    search.before = [=](app::ReportForm &form) {
        // Print reads the displays, so it is switched off together with emptying them; the after
        // step turns it on again if the new result has something to print.
        form.button(print)->setEnabled(false);
        static_cast<frmTaxClear &>(form).emptyDisplays();
    };
    app::ReportCheck numberGiven;
    numberGiven.test = [=](const app::ReportForm &form) {
        return form.text(number).isEmpty()
                   ? QStringLiteral("Enter date range or select registration no ")
                   : QString();
    };
    search.checks = {numberGiven};
    // The number and both dates go to the gateway together. The values found are passed on by
    // name, so each name here has to match a display declared further down.
    search.lookUp = [=](app::ReportForm &form) -> std::optional<app::ReportFound> {
        const auto found = RoadTaxClearGateway(db::cnnMain())
                               .search(form.text(number), form.date(fromPicker),
                                       form.date(toPicker));
        if (!found)
            return std::nullopt;
        return app::ReportFound()
            .text(QStringLiteral("mskClearFr"), found->clearFrom)
            .text(QStringLiteral("mskClearTo"), found->clearTo)
            .text(QStringLiteral("txtDealCD"), found->dealer)
            .text(QStringLiteral("txtRemark"), found->remark)
            .text(QStringLiteral("txtIssAuth"), found->issuedBy)
            .text(QStringLiteral("txtVhCls"), found->vehicleClass)
            .text(QStringLiteral("txtOName"), found->ownerName)
            .text(QStringLiteral("txtAmt"), found->amount);
    };
    // Print is offered while the details hold anything worth printing.
    search.after = [=](app::ReportForm &form) {
        // The dates and the dealer are not counted: a result that holds only those leaves Print
        // off, while a single filled box among the five named here is enough.
        bool any = false;
        for (const char *box : {"txtIssAuth", "txtRemark", "txtVhCls", "txtAmt", "txtOName"})
            any = any || !form.text(QString::fromLatin1(box)).isEmpty();
        form.button(print)->setEnabled(any);
    };

    app::ReportAction printout{print, QStringLiteral("Print")};
    // Nothing has been looked up when the window opens, so there is nothing to print until a
    // search enables the button.
    printout.startsDisabled = true;
    // Works from the screen and not from a second query, so the details printed are the ones the
    // displays hold.
    printout.step = [=](app::ReportForm &form) -> std::optional<report::Report> {
        // An empty masked box yields an empty string here instead of its masked text, so a missing
        // date leaves its label blank.
        const auto dateText = [&form](const char *name) {
            auto *box = form.control<ui::MaskedDateBox>(QString::fromLatin1(name));
            return box->isEmpty() ? QString() : box->maskedText();
        };
        TaxClearTexts texts;
        texts.regnNo = form.text(number);
        texts.clearFrom = dateText("mskClearFr");
        texts.clearTo = dateText("mskClearTo");
        texts.amount = form.text(QStringLiteral("txtAmt"));
        texts.ownerName = form.text(QStringLiteral("txtOName"));
        texts.vehicleClass = form.text(QStringLiteral("txtVhCls"));
        texts.remark = form.text(QStringLiteral("txtRemark"));
        texts.dealer = form.text(QStringLiteral("txtDealCD"));
        texts.issuedBy = form.text(QStringLiteral("txtIssAuth"));
        return TaxClearReport::fill(texts);
    };

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmTaxClear");
    d.caption = QStringLiteral("Tax Clear Details");
    d.heading = QStringLiteral("TAX  CLEAR  DETAILS");
    d.headingName = QStringLiteral("Label5");
    d.criteria = {
        ReportCriterion::datePicker(fromPicker).inFrame(QString(), QStringLiteral("Enter Start Date ::")),
        ReportCriterion::datePicker(toPicker)
            .inFrame(QString(), QStringLiteral("Enter End Date ::"))
            .beside(),
        ReportCriterion::choice(number)
            .typed()
            .capitals()
            .inFrame(QString(), QStringLiteral("Select Registration No."))
            .beside(),
    };
    d.displayCaption = QStringLiteral("Registration Tax Details");
    d.displays = {
        ReportDisplay::box(QStringLiteral("mskClearFr"), QStringLiteral("Clear From :")).masked(),
        ReportDisplay::box(QStringLiteral("mskClearTo"), QStringLiteral("Clear To :"))
            .masked()
            .beside(),
        ReportDisplay::box(QStringLiteral("txtDealCD"), QStringLiteral("Deal CD :")),
        ReportDisplay::box(QStringLiteral("txtRemark"), QStringLiteral("Remark :")),
        ReportDisplay::box(QStringLiteral("txtIssAuth"), QStringLiteral("ISS. Auth :")),
        ReportDisplay::box(QStringLiteral("txtVhCls"), QStringLiteral("Veh. Class :")),
        ReportDisplay::box(QStringLiteral("txtOName"), QStringLiteral("O_Name :")),
        ReportDisplay::box(QStringLiteral("txtAmt"), QStringLiteral("Road Tax Amt. Clear : Rs."))
            .followedBy(QStringLiteral("/-")),
        // A caption with an empty value beside it, as the window has always shown.
        ReportDisplay::label(QStringLiteral("lblTot"), QStringLiteral("Total ::"))
            .captionNamed(QStringLiteral("Label6")),
    };
    d.actions = {numbers, search, printout};
    d.buttonFrame = QStringLiteral("Frame2");
    d.exitSkipsChecks = true;
    d.focusHighlight = false;
    d.tabOrder = {fromPicker, toPicker, number, QStringLiteral("cmdSearch"),
                  QStringLiteral("cmdExit"), print};
    return d;
}

} // namespace qeb::taxreports
