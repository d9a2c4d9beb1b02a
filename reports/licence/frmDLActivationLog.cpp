// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/frmDLActivationLog.h"

#include "app/LicenceSchema.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "platform/ui/ReportListView.h"
#include "reports/licence/LicReportCriteria.h"
#include "reports/licence/LicStatusGateway.h"
#include "reports/licence/LicStatusReport.h"

#include <QRadioButton>

namespace qeb::licence {

namespace {

// Lists or prints the activation log of one licence number or of a range of dates. Two option
// buttons choose the criterion, and the checks, the query and the printed heading all follow the
// first of them. Search and print build their checks and their StatusLogQuery with the same
// helpers, so equal input asks for the same records; search then fills the list, while print makes
// a report from its own query.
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

// Tests the first option instead of the second, so exactly one of logByNumber and logByDates holds
// in any state, and the checks agree with the byNumber flag of the query.
bool logByDates(const app::ReportForm &form)
{
    return !form.ticked(kLogByNumber);
}

/// Search and print check the criteria alike; the first refusal ends the click.
std::vector<app::ReportCheck> statusLogChecks()
{
    using namespace app::reportChecks;
    // The order matters: both dates must be given, then be real, and only then are they compared.
    // A period from 05/03/2024 to 01/03/2024 passes the first four date checks and is refused by
    // the last, which puts the focus on the end date.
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
    // All four fields are filled whichever option is chosen. The checks of the criterion not
    // chosen are skipped, so its values may be blank or invalid, and byNumber has to be looked at
    // before the others are used.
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
        // The signal clicked also comes when the chosen button is pressed again, which toggled
        // would miss, and it does not come from setChecked(). Passing this as context ends the
        // connection together with the form.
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
    search.lookUp = [](app::ReportForm &form) -> std::optional<app::ReportFound> {
        LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
        const QList<QStringList> lines =
            LicStatusReport::statusLogLines(gateway, statusLogQuery(form));
        // Without rows the list stays as the before step left it, empty.
        if (lines.isEmpty())
            return std::nullopt;
        return app::ReportFound().rows(kLogList, lines);
    };
    search.noRows = QStringLiteral("No record found.");
    search.errorTitle = QStringLiteral("SYSTEM ERROR");

    // The list is neither read nor changed by a print.
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("&Print")};
    print.checks = statusLogChecks();
    print.step = [](app::ReportForm &form) {
        const StatusLogQuery query = statusLogQuery(form);
        // The + binds tighter than the ?:, so the " TO " part belongs to the date branch alone.
        // The heading shows the boxes as typed, while the query takes the number trimmed: " AB12"
        // is searched as "AB12".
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

    std::vector<ReportCriterion> dates =
        periodBoxes(kLogFrom, QString(), kLogTo, QString());
    // This has to happen before the boxes are copied into d.criteria below, as a later change to
    // dates would not reach the copies.
    dates.front().inFrame(QStringLiteral("frameDate"));

    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    d.name = QStringLiteral("frmDLActivationLog");
    d.caption = QStringLiteral("DL Activation Log");
    d.criteriaCaption = QStringLiteral("Search Criteria");
    // The two options share the group optCriteria. Each enables the frame named in enabling(), so
    // those names must be the same as the ones given to inFrame(). The first option is chosen at
    // the start, which makes the number box the usable one.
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
    // The nine headers and nine widths pair up by position, and the lines from statusLogLines must
    // keep the same column order.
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
    // The number box belongs to the option chosen at the start, so the focus begins in an enabled
    // frame.
    d.firstFocus = kLogNumber;
    return d;
}

} // namespace qeb::licence
