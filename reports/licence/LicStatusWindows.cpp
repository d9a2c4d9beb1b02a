// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicStatusWindows.h"

#include "app/Globals.h"
#include "app/LicenceSchema.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "reports/licence/LicReportCriteria.h"
#include "reports/licence/LicStatusGateway.h"
#include "reports/licence/LicStatusReport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qeb::licence {

// ---- Card receipt status ----

frmCardReceiptStatus::frmCardReceiptStatus(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

// Describes the whole window as data: controls, actions and layout. It is static because the
// constructor calls it to feed the base class, before the window object exists, so the actions
// reach the window only through the form they are handed when they run.
app::ReportDeclaration frmCardReceiptStatus::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;
    const QString number = QStringLiteral("txtDlno");
    const QString list = QStringLiteral("lvwShowReport");

    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("&SHOW")};
    show.checks = {app::reportChecks::given(number, QStringLiteral("Select a DLNumber."))};
    // A failure leaves the list empty, as the rows are removed before the search.
    show.emptiesDisplaysFirst = true;
    // The two names are captured by copy because the action outlives this function, whose local
    // strings are gone by the time the button is clicked.
    show.lookUp = [number, list](app::ReportForm &form) -> std::optional<app::ReportFound> {
        // The gateway is made anew for each click. Its constructor throws when the schema name is
        // unusable, so that error arises inside the action and not while the window is being
        // built.
        LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
        // The text is a prefix, not a whole number: typing AB1 lists the receipts of AB1 and of
        // AB12 alike. Blanks around it are removed first, as they would otherwise be part of the
        // prefix.
        QList<QStringList> lines =
            LicStatusReport::cardReceiptLines(gateway, form.text(number).trimmed());
        if (lines.isEmpty())
            return std::nullopt;
        return app::ReportFound().rows(list, std::move(lines));
    };
    show.noRows = QStringLiteral("No Record found.");
    show.errorKind = ui::MessageKind::Information;

    app::ReportAction clear{QStringLiteral("Command1"), QStringLiteral("CLEAR")};
    // This action has neither checks nor a look-up, so the whole clearing is done here: the box is
    // emptied and takes the focus for the next number, and the list loses its rows.
    clear.after = [number, list](app::ReportForm &form) {
        auto *box = form.control<QLineEdit>(number);
        box->clear();
        box->setFocus();
        form.control<ui::ReportListView>(list)->clearRows();
    };

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmCardReceiptStatus");
    d.caption = QStringLiteral("Card Status");
    // The box and the three buttons stand in one frame without a caption.
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {ReportCriterion::text(number, QStringLiteral("   DL Number:"))
                      .labelled(QStringLiteral("Label1"))
                      .capitals()};
    // Headers and widths pair up by position with the four texts cardReceiptLines builds, so a
    // column must be added or moved in all three places. 1440 twips are one inch, which makes the
    // name column two and a half inches wide.
    d.displays = {ReportDisplay::list(list, {QStringLiteral("Receipt No."),
                                             QStringLiteral("Receipt Date"),
                                             QStringLiteral("Application No."),
                                             QStringLiteral("Name")})
                      .widthsInTwips({1440, 1440, 1440, 3600})};
    d.displayCaption = QStringLiteral("Details :");
    d.actions = {show, clear};
    d.exitCaption = QStringLiteral("E&XIT");
    // Copies the frame name, so criteriaFrame must already be set at this point.
    d.buttonFrame = d.criteriaFrame;
    d.escape = app::ReportEscape::Ignored;
    d.focusHighlight = false;
    d.tabOrder = {number, QStringLiteral("cmdShow"), QStringLiteral("Command1"),
                  QStringLiteral("cmdExit"), list};
    return d;
}

// ---- Status log ----

namespace {

/// The office, the criteria and the server's date and time a look-up's printout shows.
LookUpHead lookUpHead(const QString &criteria)
{
    // Built at the moment of printing, so the heading carries the date and time of that print and
    // not of the opening of the window.
    LookUpHead head;
    head.officeHead = app::globals().strOfficeHead;
    head.criteria = criteria;
    head.dateText = app::getServerDateText();
    head.timeText = app::getServerTimeText();
    return head;
}

// These names serve both to declare the controls and to find them again on the form, so the
// declaration and the helpers below must go on sharing the same constants.
const QString kLogByNumber = QStringLiteral("optCriteria(0)");
const QString kLogByDates = QStringLiteral("optCriteria(1)");
const QString kLogNumber = QStringLiteral("txtDLNo");
const QString kLogFrom = QStringLiteral("mskEdFromDt");
const QString kLogTo = QStringLiteral("mskEdToDt");
const QString kLogList = QStringLiteral("lvwResult");

bool logByNumber(const app::ReportForm &form)
{
    return form.ticked(kLogByNumber);
}

bool logByDates(const app::ReportForm &form)
{
    // Defined as the opposite of logByNumber, so exactly one of the two holds and the checks
    // always cover one criterion, in line with how statusLogQuery sets byNumber.
    return !form.ticked(kLogByNumber);
}

/// Search and print check the criteria alike; the first refusal ends the click.
std::vector<app::ReportCheck> statusLogChecks()
{
    using namespace app::reportChecks;
    // The order matters: a date must be given before it is tested as valid, and both must be valid
    // before they are compared. With the period chosen and both boxes empty, the user is told of
    // the missing from date first. A range refusal puts the focus on the second date.
    return {
        onlyWhen(logByNumber, given(kLogNumber, QStringLiteral("Enter DL Number."))),
        onlyWhen(logByDates, given(kLogFrom, QStringLiteral("Enter Date (from)."))),
        onlyWhen(logByDates, given(kLogTo, QStringLiteral("Enter Date (to)."))),
        onlyWhen(logByDates, validDate(kLogFrom, QStringLiteral("Invalid Date (from)."))),
        onlyWhen(logByDates, validDate(kLogTo, QStringLiteral("Invalid Date (to)."))),
        onlyWhen(logByDates,
                 inOrder(kLogFrom, kLogTo, QStringLiteral("Invalid Date range.")).focusOn(kLogTo)),
    };
}

StatusLogQuery statusLogQuery(const app::ReportForm &form)
{
    // Both criteria are read whichever is chosen. That does no harm, as the report looks at the
    // number or at the dates according to byNumber, and the checks have covered the chosen one.
    StatusLogQuery query;
    query.byNumber = form.ticked(kLogByNumber);
    query.dlNo = form.text(kLogNumber).trimmed();
    query.from = form.date(kLogFrom);
    query.to = form.date(kLogTo);
    return query;
}

} // namespace

frmDLActivationLog::frmDLActivationLog(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // Choosing a criterion, even the chosen one again, clears the list.
    for (const QString &option : {kLogByNumber, kLogByDates}) {
        // The clicked signal also comes when the option is already chosen, which toggled would not
        // do. It does not come when code sets the button, so only the user's own choice empties
        // the list.
        connect(control<QRadioButton>(option), &QRadioButton::clicked, this,
                [this] { control<ui::ReportListView>(kLogList)->clearRows(); });
    }
}

app::ReportDeclaration frmDLActivationLog::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;

    app::ReportAction search{QStringLiteral("cmdSearch"), QStringLiteral("&Search")};
    // The list is cleared first, also when a check then refuses.
    search.before = [](app::ReportForm &form) {
        form.control<ui::ReportListView>(kLogList)->clearRows();
    };
    search.checks = statusLogChecks();
    // Returning nothing for an empty result leaves the answer to the noRows text; otherwise the
    // rows go into the list as they are.
    search.lookUp = [](app::ReportForm &form) -> std::optional<app::ReportFound> {
        LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
        const QList<QStringList> lines =
            LicStatusReport::statusLogLines(gateway, statusLogQuery(form));
        if (lines.isEmpty())
            return std::nullopt;
        return app::ReportFound().rows(kLogList, lines);
    };
    search.noRows = QStringLiteral("No record found.");
    search.errorTitle = QStringLiteral("SYSTEM ERROR");

    // The list is neither read nor changed by a print.
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("&Print")};
    print.checks = statusLogChecks();
    // Queries the database again with what the boxes hold now, so the paper can differ from the
    // list if the criteria or the data have changed since the search.
    print.step = [](app::ReportForm &form) {
        const StatusLogQuery query = statusLogQuery(form);
        // The heading shows the texts as they stand in the boxes, whereas the query uses the
        // trimmed number and the parsed dates.
        const QString criteria =
            query.byNumber ? QStringLiteral("For DL Number : ") + form.text(kLogNumber)
                           : QStringLiteral("For Applition Date Range : ") + form.text(kLogFrom)
                                 + QStringLiteral(" TO ") + form.text(kLogTo);
        LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
        return LicStatusReport::statusLog(gateway, query, form.windowTitle(),
                                          lookUpHead(criteria));
    };
    print.noRows = QStringLiteral("No record found.");
    print.errorTitle = QStringLiteral("SYSTEM ERROR");
    print.orientation = QPageLayout::Landscape;

    // The empty strings are the label names; the captions come from periodBoxes itself. The result
    // holds the from box first and the to box second, and the lines below rely on that order. Only
    // the from box is given the frame here, the to box being declared to stand beside it.
    std::vector<ReportCriterion> dates =
        periodBoxes(kLogFrom, QString(), kLogTo, QString());
    dates.front().inFrame(QStringLiteral("frameDate"));

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmDLActivationLog");
    d.caption = QStringLiteral("DL Activation Log");
    d.criteriaCaption = QStringLiteral("Search Criteria");
    // The two options share one group name, so choosing one releases the other, and each enables
    // the frame that holds its own boxes. The number option starts chosen, which is why firstFocus
    // below names the number box.
    d.criteria = {
        ReportCriterion::option(kLogByNumber, QStringLiteral("By DL Number"),
                                QStringLiteral("optCriteria"))
            .enabling({QStringLiteral("frameDL")})
            .chosen(),
        ReportCriterion::option(kLogByDates, QStringLiteral("By Date Range"),
                                QStringLiteral("optCriteria"))
            .enabling({QStringLiteral("frameDate")})
            .beside(),
        ReportCriterion::text(kLogNumber, QStringLiteral("DL. Number"))
            .limitedTo(16)
            .capitals()
            .inFrame(QStringLiteral("frameDL")),
        dates.at(0),
        dates.at(1),
    };
    // The nine headers must follow the column order of the gateway's status log, since the lines
    // are passed on without any mapping. The widths add up to 14580 twips, a little over ten
    // inches.
    d.displays = {ReportDisplay::list(kLogList,
                                      {QStringLiteral("SL NO."), QStringLiteral("DL. Number"),
                                       QStringLiteral("Letter Printed On"),
                                       QStringLiteral("Activation Date"),
                                       QStringLiteral("Pushed On"), QStringLiteral("Apprv. On"),
                                       QStringLiteral("Fees Date"),
                                       QStringLiteral("Application No."),
                                       QStringLiteral("Remarks")})
                      .widthsInTwips({500, 1440, 1440, 1440, 1440, 1440, 1440, 1440, 4000})};
    d.actions = {search, print};
    d.exitName = QStringLiteral("cmdClose");
    d.exitCaption = QStringLiteral("&Close");
    d.escape = app::ReportEscape::Ignored;
    d.enterMovesFocus = false;
    d.focusHighlight = false;
    d.firstFocus = kLogNumber;
    return d;
}

// ---- Status look-up ----

namespace {

const QString kStatusNumber = QStringLiteral("txtDLNo");
const QString kActivations = QStringLiteral("lsActivationDtls");
const QString kApprovals = QStringLiteral("lstApprovalDetails");
const QString kApplications = QStringLiteral("lstFeesDetails");

// Builds one of the three lists of the status window. @p letters needs one entry for each header,
// in the same order: the fees list has four headers and the widths 22, 12, 39 and 39.
app::ReportDisplay statusList(const QString &name, const QString &caption,
                              const QStringList &headers, const QList<int> &letters)
{
    app::ReportDisplay list = app::ReportDisplay::list(name, headers).widthsInZLetters(letters);
    list.caption = caption;
    return list;
}

} // namespace

frmDLStatus::frmDLStatus(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // The lists can be reached only here, after the base class has built them from the
    // declaration.
    const QFont tahoma(QStringLiteral("Tahoma"));
    for (const QString &list : {kActivations, kApprovals, kApplications})
        control<ui::ReportListView>(list)->setFont(tahoma);
}

app::ReportDeclaration frmDLStatus::declaration()
{
    using app::ReportCriterion;

    // Leaving the box looks the number up, exactly as typed; nothing found is no message.
    app::ReportAction lookUp;
    // The action has a name but no caption; what starts it is leaving the number box. The displays
    // are emptied first, so the details of the previous number do not stay beside a new one.
    lookUp.name = QStringLiteral("lookUp");
    lookUp.runsOnLeaving = kStatusNumber;
    lookUp.emptiesDisplaysFirst = true;
    lookUp.lookUp = [](app::ReportForm &form) -> std::optional<app::ReportFound> {
        LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
        LicStatusReport::LicenceStatus status =
            LicStatusReport::licenceStatus(gateway, form.text(kStatusNumber));
        // A result is returned even when all three lists are empty, unlike the look-ups that
        // return nothing to bring up a message. The lists are moved out of status, which is not
        // used again.
        return app::ReportFound()
            .rows(kActivations, std::move(status.activations))
            .rows(kApprovals, std::move(status.approvals))
            .rows(kApplications, std::move(status.applications));
    };
    lookUp.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmDLStatus");
    d.caption = QStringLiteral("DL Status");
    d.criteria = {ReportCriterion::text(kStatusNumber, QStringLiteral("Driving License Number :"))
                      .limitedTo(16)};
    const QString licence = QStringLiteral("Driving License No");
    // The headers follow the column order of the gateway's look-ups, for instance inchassisno,
    // inwardno, trname and infedt for the applications, so the two must be changed together.
    d.displays = {
        statusList(kActivations, QStringLiteral("Activation Details:"),
                   {licence, QStringLiteral("Activation Date")}, {22, 39}),
        statusList(kApprovals, QStringLiteral("Approval Details:"),
                   {licence, QStringLiteral("Approved By"), QStringLiteral("Approval Date")},
                   {22, 17, 39}),
        statusList(kApplications, QStringLiteral("Fees Details:"),
                   {licence, QStringLiteral("Inward No"), QStringLiteral("Purpose"),
                    QStringLiteral("Date")},
                   {22, 12, 39, 39}),
    };
    d.displayCaption = QStringLiteral("Status of Driving License ");
    d.actions = {lookUp};
    // No buttons.
    d.exitName.clear();
    d.escape = app::ReportEscape::Ignored;
    d.focusHighlight = false;
    return d;
}

// ---- Backlog search ----

namespace {

const QString kBacklogType = QStringLiteral("cmbDLNoType");
const QString kBacklogOperator = QStringLiteral("cmbOperator");
const QString kBacklogNumber = QStringLiteral("txtDLNo");
const QString kBacklogList = QStringLiteral("lvwResult");
const QString kBacklogCount = QStringLiteral("lblCount");
const QString kBacklogPrint = QStringLiteral("cmdPrint");
// The bare caption stands while there is no result; a search puts a blank and the number after it,
// as in "TOTAL Record : 3".
const QString kCountCaption = QStringLiteral("TOTAL Record :");

/// Search and print make the same checks, in this order.
std::vector<app::ReportCheck> backlogChecks()
{
    // Makes a test for one combo box, whose index is -1 while nothing is chosen. The name is
    // captured by copy because the test is kept in the check after this function has returned.
    const auto unchosen = [](const QString &choice) {
        return [choice](const app::ReportForm &form) {
            return form.control<QComboBox>(choice)->currentIndex() < 0;
        };
    };
    // The refusals of an unchosen box also protect backlogQuery, which uses the match box's index
    // to read an array: with -1 it would read outside it. They must therefore stay in both actions
    // that build a query.
    return {
        refusal(unchosen(kBacklogType), QStringLiteral("Select DL Number Type"))
            .shownAs(ui::MessageKind::Plain),
        refusal(unchosen(kBacklogOperator), QStringLiteral("Select Match Pattern"))
            .shownAs(ui::MessageKind::Plain),
        // Blanks count as characters here.
        refusal([](const app::ReportForm &form) { return form.text(kBacklogNumber).isEmpty(); },
                QStringLiteral("Enter DL Number.")),
    };
}

BacklogQuery backlogQuery(const app::ReportForm &form)
{
    // Must stand in the order in which the match box offers its entries. "ENDS WITH" is the third
    // entry, so index 2 gives EndsWith; an entry added to only one side would shift the matches or
    // run past the end.
    static const NumberMatch matches[] = {NumberMatch::Equal, NumberMatch::StartsWith,
                                          NumberMatch::EndsWith, NumberMatch::Contains};
    BacklogQuery query;
    // The first entry of the type box is the old number, so index 0 means old and the other one
    // new.
    query.byOldNumber = form.control<QComboBox>(kBacklogType)->currentIndex() == 0;
    query.match = matches[form.control<QComboBox>(kBacklogOperator)->currentIndex()];
    // Not trimmed, in keeping with the check: a blank typed before or after the number is searched
    // for as well.
    query.text = form.text(kBacklogNumber);
    return query;
}

} // namespace

frmOldDLSearch::frmOldDLSearch(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // Gives the new window the same state as before a search: no print button, an empty list and
    // the count caption without a number.
    startSearch();
}

// Runs from the constructor and as the first step of each search, ahead of the checks. A refused
// search therefore also leaves the list empty and the print button hidden, so old rows are not
// taken for an answer to the new criteria.
void frmOldDLSearch::startSearch()
{
    button(kBacklogPrint)->hide();
    control<ui::ReportListView>(kBacklogList)->clearRows();
    control<QLabel>(kBacklogCount)->setText(kCountCaption);
}

// Judges the search by the rows in the list, so it must run after the look-up's result has been
// put there. The count itself was already set by the look-up; with no rows the print button simply
// stays hidden, as startSearch left it.
void frmOldDLSearch::endSearch()
{
    if (control<ui::ReportListView>(kBacklogList)->topLevelItemCount() == 0) {
        ui::Messages::information(QStringLiteral("No Record Found."));
        return;
    }
    button(kBacklogPrint)->show();
}

app::ReportDeclaration frmOldDLSearch::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;

    app::ReportAction search{QStringLiteral("cmdSearch"), QStringLiteral("&Search")};
    search.before = [](app::ReportForm &form) {
        // The cast holds only because this declaration is given to a frmOldDLSearch; another form
        // built from it would break here. The lambda may call the private method since it is
        // written inside a member of the class.
        static_cast<frmOldDLSearch &>(form).startSearch();
    };
    search.checks = backlogChecks();
    search.lookUp = [](app::ReportForm &form) -> std::optional<app::ReportFound> {
        LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
        const QList<QStringList> lines = LicStatusReport::backlogLines(gateway, backlogQuery(form));
        // Returned for no lines too, so that the label then reads "TOTAL Record : 0". The message
        // for an empty search comes from endSearch, which is why this action sets no noRows text.
        return app::ReportFound()
            .rows(kBacklogList, lines)
            .text(kBacklogCount, kCountCaption + QLatin1Char(' ') + QString::number(lines.size()));
    };
    search.after = [](app::ReportForm &form) { static_cast<frmOldDLSearch &>(form).endSearch(); };

    // Named by the constant with which startSearch and endSearch find the button to hide or show
    // it.
    app::ReportAction print{kBacklogPrint, QStringLiteral("&Print Result")};
    print.checks = backlogChecks();
    print.step = [](app::ReportForm &form) {
        const BacklogQuery query = backlogQuery(form);
        // Reads like the search itself, for instance "Report Criteria : OLD DL NUMBER STARTS WITH
        // AB1". It is put together from the boxes as they are at the click, as is the query.
        const QString criteria = QStringLiteral("Report Criteria : ") + form.text(kBacklogType)
                                 + QLatin1Char(' ') + form.text(kBacklogOperator)
                                 + QLatin1Char(' ') + form.text(kBacklogNumber);
        LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
        std::optional<report::Report> printout =
            LicStatusReport::backlog(gateway, query, lookUpHead(criteria));
        // Nothing found any more: nothing to print either.
        if (!printout)
            form.button(kBacklogPrint)->hide();
        return printout;
    };
    print.noRows = QStringLiteral("No Record Found.");

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmOldDLSearch");
    d.caption = QStringLiteral("frmOldDLSearch");
    // The order of the entries carries meaning, because backlogQuery goes by index and not by
    // text. Both boxes start at their first entry, so an untouched window searches old numbers for
    // an exact match.
    d.criteria = {
        ReportCriterion::choice(kBacklogType, QStringLiteral("Select DL No. Type"))
            .offering({QStringLiteral("OLD DL NUMBER"), QStringLiteral("NEW DL NUMBER")})
            .startingAt(0),
        ReportCriterion::choice(kBacklogOperator)
            .offering({QStringLiteral("="), QStringLiteral("STARTS WITH"),
                       QStringLiteral("ENDS WITH"), QStringLiteral("CONTAINS")})
            .startingAt(0)
            .beside(),
        ReportCriterion::text(kBacklogNumber).capitals().beside(),
    };
    // The label must be declared along with the list, as startSearch and the look-up both write
    // the count into it.
    d.displays = {
        ReportDisplay::list(kBacklogList,
                            {QStringLiteral("SL. NO."), QStringLiteral("Old Dl. Number"),
                             QStringLiteral("New Dl Number"), QStringLiteral("Dl Holder Name"),
                             QStringLiteral("BackLog By"), QStringLiteral("Back Log Date"),
                             QStringLiteral("Approved By"), QStringLiteral("Approved Date")})
            .widthsInTwips({500, 1440, 1440, 1440, 1440, 1440, 1440, 1440}),
        ReportDisplay::label(kBacklogCount),
    };
    d.actions = {search, print};
    // No button of its own for closing.
    d.exitName.clear();
    d.escape = app::ReportEscape::Ignored;
    d.enterMovesFocus = false;
    d.focusHighlight = false;
    return d;
}

} // namespace qeb::licence
