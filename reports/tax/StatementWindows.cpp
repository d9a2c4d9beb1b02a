// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/StatementWindows.h"

#include "app/CashierList.h"
#include "app/Globals.h"
#include "app/MainStatus.h"
#include "app/ReportChecks.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "reports/tax/CollectionStatements.h"
#include "reports/tax/StatementFamily.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

namespace qeb::taxreports {

namespace {

// Builds three tax statement windows on app::ReportForm: misc collection, additional arrear and
// lifetime. Each passes a declaration of its criteria and actions to the base class and then loads
// its boxes. A button's step reads the form when it runs, forms a StatementRange and asks a
// statement on the main connection for the printout; bad input or an empty result ends it with
// app::ReportRefused, which carries the message and the box to focus. The misc window validates in
// selection(), the other two mainly through declared checks. The misc window can also list its
// receipts on screen.
const QString kQeb = QString(ui::kMainWindowTitle);

// Gives a declared check the icon and title that qebRefusal() gives a refusal thrown inside a
// step, so both kinds look alike to the user.
app::ReportCheck qebCheck(app::ReportCheck check)
{
    return check.shownAs(ui::MessageKind::Information, kQeb);
}

/// A refusal of a step under "QEB" (information icon).
app::ReportRefusal qebRefusal(const QString &message, const QString &focus)
{
    return {message, focus, ui::MessageKind::Information, kQeb};
}

StatementRange rangeOf(const app::ReportForm &form, const QString &from, const QString &to)
{
    return {form.date(from), form.date(to),
            app::CashierList::cashier(form.text(QStringLiteral("cboCashier")))};
}

} // namespace

// --- misc collection --------------------------------------------------------------------

frmRepArTaxAllCashier::frmRepArTaxAllCashier(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // The boxes filled here were made by the base class from declaration(). The to date gets an
    // empty message and so no check on leaving; an unusable text in it is refused by selection()
    // when a button is pressed.
    loadStatementWindow(this, kQeb, QStringLiteral("mskedrptdt"),
                        QStringLiteral("Please Insert A Valid Date. ! "),
                        QStringLiteral("mskToDate"), QString());

    auto *content = new QWidget(this);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    m_list = ui::named(new ui::ReportListView(content), QStringLiteral("ListView1"));
    // showStatement() fills the rows by position, so a change of these headers has to be matched
    // in its addRow() call.
    m_list->setHeaders({QStringLiteral("Sl.No."), QStringLiteral("User ID"),
                        QStringLiteral("Receipt No."), QStringLiteral("Receipt Date"),
                        QStringLiteral("REGN.No"), QStringLiteral("HEAD"),
                        QStringLiteral("AMOUNT")});
    m_count = ui::addCaption(content, QString(), QStringLiteral("lblRecpCNT"));
    m_cash = ui::addCaption(content, QString(), QStringLiteral("lblCashColl"));
    m_cash->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cancelled = ui::addCaption(content, QString(), QStringLiteral("lblCancel"));
    m_cancelled->setWordWrap(true);
    m_cancelled->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_cancelledList =
        ui::named(new ui::ReportListView(content), QStringLiteral("lvwRcptCancelled"));
    m_cancelledList->setHeaders({QStringLiteral("Sl.No."), QStringLiteral("ReceiptNo")});
    grid->addWidget(m_list, 0, 0, 1, 2);
    grid->addWidget(m_count, 1, 0);
    grid->addWidget(m_cash, 1, 1);
    grid->addWidget(m_cancelled, 2, 0);
    grid->addWidget(m_cancelledList, 2, 1);
    addContent(content);
    // "S&HOW..." and "&Head Wise" both mark H: Alt+H lists, as a click on SHOW does, instead
    // of only moving the focus between the two.
    control<QPushButton>(QStringLiteral("cmdCounterWise"))->setShortcut(QKeySequence());
}

// Evaluated as the argument of the base constructor, before this window's own members exist. It
// must therefore not touch them; the steps reach the window through their form argument later.
app::ReportDeclaration frmRepArTaxAllCashier::declaration()
{
    app::ReportAction print{QStringLiteral("cmdGen"), QStringLiteral("&Print Detail")};
    print.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        // The step receives the base class. The cast holds because this declaration is handed only
        // to this window's constructor.
        auto &self = static_cast<frmRepArTaxAllCashier &>(form);
        const StatementRange range = self.selection();
        auto printout = MiscStatement(db::cnnMain()).detail(range, self.heading());
        // An empty range yields no printout. It is turned into a refusal here so that the user
        // gets a message and the focus returns to the from date.
        if (!printout)
            throw app::ReportRefused(qebRefusal(QStringLiteral("No transaction found !!!"),
                                                QStringLiteral("mskedrptdt")));
        return printout;
    };
    app::ReportAction headWise{QStringLiteral("cmdCounterWise"), QStringLiteral("&Head Wise")};
    headWise.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        auto &self = static_cast<frmRepArTaxAllCashier &>(form);
        const StatementRange range = self.selection();
        auto printout = MiscStatement(db::cnnMain()).headWise(range, self.heading());
        if (!printout)
            throw app::ReportRefused(qebRefusal(QStringLiteral("No transaction found !!!"),
                                                QStringLiteral("mskedrptdt")));
        return printout;
    };
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("S&HOW...")};
    // The result goes into the window's own lists, so there is no printout to return. Refusals
    // from selection() or from an empty range pass through as exceptions.
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmRepArTaxAllCashier &>(form).showStatement();
        return std::nullopt;
    };
    // Works through pointers on the three local actions, so it has to run before they are copied
    // into d.actions.
    for (app::ReportAction *action : {&print, &headWise, &show}) {
        action->preview = report::PreviewMode::ModalMaximized;
        action->errorTitle = kQeb;
    }
    // Replaces the mode the loop has just set, so it must stay after the loop.
    show.preview = report::PreviewMode::Modal;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmRepArTaxAllCashier");
    d.caption = QStringLiteral("Report On MISC. Colllection Cashier wise");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Misc. Cash Collection report :");
    // The names given here are the keys by which the load, selection() and the refusals find the
    // boxes; renaming one means changing it in all those places.
    d.criteria = {
        ReportDateBox::criterion(QStringLiteral("mskedrptdt"), QStringLiteral("From Date :"),
                                 QStringLiteral("Label1")),
        ReportDateBox::criterion(QStringLiteral("mskToDate"), QStringLiteral("To Date :"),
                                 QStringLiteral("Label3"))
            .beside(),
        app::CashierList::criterion().beside(),
    };
    d.actions = {print, headWise, show};
    d.exitCaption = QStringLiteral("&Exit");
    d.escape = app::ReportEscape::Ignored;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    d.focusHighlight = false;
    return d;
}

// Common gate of all three buttons: returns a range only when every test passes and otherwise
// throws at the first failure. The order decides which message appears when several inputs are
// wrong: from date, cashier, to date, then the order of the two dates.
StatementRange frmRepArTaxAllCashier::selection() const
{
    auto *from = control<ui::MaskedDateBox>(QStringLiteral("mskedrptdt"));
    auto *to = control<ui::MaskedDateBox>(QStringLiteral("mskToDate"));
    const QString fromName = QStringLiteral("mskedrptdt");
    const QString toName = QStringLiteral("mskToDate");
    // Blank and invalid are tested apart because they have different messages, and both come
    // before the comparisons, which need a real date.
    if (from->isEmpty())
        throw app::ReportRefused(qebRefusal(QStringLiteral("Enter Date."), fromName));
    if (!from->isValidDate())
        throw app::ReportRefused(qebRefusal(QStringLiteral("Invalid Date."), fromName));
    // Compared with the server's day, not the workstation's clock. Today itself passes, as only a
    // later date is refused.
    if (from->date() > db::cnnMain().serverToday())
        throw app::ReportRefused(qebRefusal(QStringLiteral("Future Date."), fromName));
    // A text of blanks counts as no choice. In a StatementRange an empty cashier means all of
    // them, so a blank box must not get that far.
    if (text(QStringLiteral("cboCashier")).trimmed().isEmpty())
        throw app::ReportRefused(
            qebRefusal(QStringLiteral("Please select user id."), QStringLiteral("cboCashier")));
    if (to->isEmpty())
        throw app::ReportRefused(qebRefusal(QStringLiteral("Enter Date."), toName));
    if (!to->isValidDate())
        throw app::ReportRefused(qebRefusal(QStringLiteral("Invalid Date."), toName));
    // Equal dates pass and make a statement of one day.
    if (to->date() < from->date())
        throw app::ReportRefused(qebRefusal(QStringLiteral("Less than FROM DATE."), fromName));
    return rangeOf(*this, fromName, toName);
}

StatementHeading frmRepArTaxAllCashier::heading() const
{
    return {windowTitle(), text(QStringLiteral("cboCashier")), app::globals().strOfficeHead};
}

// Fills the window from four reads over the same range. Clears first, validates next and writes
// last, so rows of an earlier range never stand beside a refusal of the new one.
void frmRepArTaxAllCashier::showStatement()
{
    m_list->clearRows();
    m_cancelledList->clearRows();
    const StatementRange range = selection();
    MiscStatement statement(db::cnnMain());
    // Leaves before the totals, the cancelled numbers and the list are read.
    if (!statement.anyValid(range))
        throw app::ReportRefused(
            qebRefusal(QStringLiteral("No transaction found!!!"), QStringLiteral("mskedrptdt")));
    const MiscStatement::Totals totals = statement.totals(range);
    const db::Recordset cancelled = statement.cancelled(range);
    // Raised before use, so the first row is number 1; it is set back to 0 for the second list.
    int serial = 0;
    for (const db::Recordset::Row &row : cancelled.rows())
        m_cancelledList->addRow({QString::number(++serial), row.value(0).toString()});
    m_count->setText(QStringLiteral("Total Receipt : %1").arg(totals.count));
    // With a NULL sum the label ends after "RS/- " instead of showing 0.
    m_cash->setText(QStringLiteral("Total Cash  RS/- ") +
                    (totals.sum.isNull() ? QString() : app::valueText(totals.sum)));
    m_cancelled->setText(MiscStatement::cancelledText(cancelled));
    serial = 0;
    // Gives a single blank for NULL; used for the registration number and the head only.
    const auto blankWhenNull = [](const QVariant &value) {
        return value.isNull() ? QStringLiteral(" ") : app::valueText(value);
    };
    const db::Recordset listed = statement.list(range);
    for (const db::Recordset::Row &row : listed.rows()) {
        // The record's order differs from the columns shown: the amount is field 4 and the head
        // field 5, but the head is displayed first. Hence 3, 5, 4 at the end.
        m_list->addRow({QString::number(++serial), app::valueText(row.value(0)),
                        app::valueText(row.value(1)), app::valueText(row.value(2)),
                        blankWhenNull(row.value(3)), blankWhenNull(row.value(5)),
                        app::valueText(row.value(4))});
    }
    // Called last, when the rows are in the list.
    m_list->autoSizeColumns();
}

// --- additional arrear ------------------------------------------------------------------

frmAddArrTaxRptUserWise::frmAddArrTaxRptUserWise(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // Both dates are checked on leaving here, and a failure to fill the cashier box appears under
    // the application title rather than kQeb.
    loadStatementWindow(this, QString(ui::kApplicationTitle), QStringLiteral("mskFromDate"),
                        QStringLiteral("Please Insert A Valid Date."),
                        QStringLiteral("mskToDate"), QStringLiteral("Please Insert A Valid Date."));
}

app::ReportDeclaration frmAddArrTaxRptUserWise::declaration()
{
    namespace checks = app::reportChecks;
    const QString from = QStringLiteral("mskFromDate");
    const QString to = QStringLiteral("mskToDate");
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    // The plain checks of the form are declared as data, so the step below holds no validation of
    // its own and relies on them for two usable dates and a chosen cashier.
    generate.checks = {
        checks::given(from, QStringLiteral("From Date can not be blank.")),
        checks::given(to, QStringLiteral("To Date can not be blank.")),
        checks::validDate(from, QStringLiteral("Invalid from Date.")),
        checks::validDate(to, QStringLiteral("Invalid to Date.")),
        checks::notAfterToday(from, QStringLiteral("From Date can not future date.")).focusOn(to),
        checks::inOrder(from, to, QStringLiteral("From Date can not be greater than to date."))
            .focusOn(to),
        checks::given(QStringLiteral("cboCashier"), QStringLiteral("Please select user id.")),
    };
    // The names are captured by value because the step is stored in the declaration and runs long
    // after this function's locals are gone.
    generate.step = [from, to](app::ReportForm &form) -> std::optional<report::Report> {
        const StatementRange range = rangeOf(form, from, to);
        // The tick box alone selects the consolidated form, whichever cashier is chosen. The
        // braces fill a StatementHeading in field order: caption, cashier box, office heading.
        auto printout = MiscAccountStatement(db::cnnMain())
                            .additional(range, form.ticked(QStringLiteral("chkOpt")),
                                        {form.windowTitle(), form.text(QStringLiteral("cboCashier")),
                                         app::globals().strOfficeHead});
        // Only message and focus are given, so icon and title stay at the defaults of
        // ReportRefusal.
        if (!printout)
            throw app::ReportRefused({QStringLiteral("No Data Found."), from});
        return printout;
    };
    generate.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmAddArrTaxRptUserWise");
    d.caption = QStringLiteral("Additional Arrear of Tax Use Wise Report");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {
        app::ReportCriterion::tick(QStringLiteral("chkOpt"), QStringLiteral("Consolidated")),
        app::CashierList::criterion(),
        ReportDateBox::criterion(from, QStringLiteral("From Date :")),
        ReportDateBox::criterion(to, QStringLiteral("To Date :")).beside(),
    };
    d.actions = {generate};
    d.exitCaption = QStringLiteral("&Exit");
    d.escape = app::ReportEscape::Ignored;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    // The tick box comes first among the criteria, but the focus is to start on the cashier.
    d.firstFocus = QStringLiteral("cboCashier");
    d.focusHighlight = false;
    return d;
}

// --- lifetime ---------------------------------------------------------------------------

frmConDiffLifetimeReport::frmConDiffLifetimeReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    loadStatementWindow(this, kQeb, QStringLiteral("mskedrptdt"),
                        QStringLiteral("Please Insert A Valid Date. ! "),
                        QStringLiteral("mskToDate"), QStringLiteral("Please Insert A Valid Date."));
}

// Splits the validation: blank boxes and the to date are covered by declared checks, while the
// from date's validity and the order of the dates are tested in the step.
app::ReportDeclaration frmConDiffLifetimeReport::declaration()
{
    namespace checks = app::reportChecks;
    const QString from = QStringLiteral("mskedrptdt");
    const QString to = QStringLiteral("mskToDate");
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    generate.checks = {
        qebCheck(checks::given(QStringLiteral("cboCashier"), QStringLiteral("Please select user id."))),
        qebCheck(checks::given(from, QStringLiteral("Enter From Date."))),
        qebCheck(checks::given(to, QStringLiteral("Enter To Date."))),
        qebCheck(checks::validDate(to, QStringLiteral("Invalid Date."))),
    };
    // Captures the box names by value, as the step outlives this function.
    generate.step = [from, to](app::ReportForm &form) -> std::optional<report::Report> {
        // A from date that is no date cannot be compared; its own leave check normally
        // stops it.
        if (!form.date(from).isValid())
            throw app::ReportRefused({QStringLiteral("Invalid Date."), from,
                                      ui::MessageKind::Critical, QString(ui::kApplicationTitle)});
        // Needs both dates to be valid, which the test above and the declared check on the to date
        // provide. The same day in both boxes is accepted.
        if (form.date(to) < form.date(from))
            throw app::ReportRefused(
                qebRefusal(QStringLiteral("To date is less than from date."), from));
        const StatementRange range = rangeOf(form, from, to);
        // No consolidated flag is passed, unlike in the additional-arrear window: lifetime() gets
        // only the range and the heading.
        auto printout = MiscAccountStatement(db::cnnMain())
                            .lifetime(range, {form.windowTitle(), form.text(QStringLiteral("cboCashier")),
                                              app::globals().strOfficeHead});
        // An empty result becomes a message with the focus on the from date, with the default icon
        // and title.
        if (!printout)
            throw app::ReportRefused(
                {QStringLiteral("No receipt found for the given date range."), from});
        return printout;
    };
    generate.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmConDiffLifetimeReport");
    d.caption = QStringLiteral("Consolidated Report on Life Time Tax Arrear");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {
        app::CashierList::criterion(),
        ReportDateBox::criterion(from, QStringLiteral("From Date :")),
        ReportDateBox::criterion(to, QStringLiteral("To Date :")).beside(),
    };
    d.actions = {generate};
    d.exitCaption = QStringLiteral("&Exit");
    // Differs from the other two windows, which set Esc to Ignored.
    d.escape = app::ReportEscape::FocusesExit;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    d.focusHighlight = false;
    return d;
}

} // namespace qeb::taxreports
