// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/frmOldDLSearch.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "reports/licence/LicReportCriteria.h"
#include "reports/licence/LicStatusGateway.h"
#include "reports/licence/LicStatusReport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace qeb::licence {

namespace {

// Searches backlog licences by old or new number and prints the matches. Search first puts away
// the earlier result, then its lookup turns the controls into a BacklogQuery and hands back the
// lines and the count, and endSearch() reveals the print button when the list has rows. Print does
// not reuse those lines: it makes the same checks, builds the query again from the controls and
// reads the rows afresh. The two combo boxes are read by position, so the order of their entries
// is tied to backlogQuery().
const QString kBacklogType = QStringLiteral("cmbDLNoType");
const QString kBacklogOperator = QStringLiteral("cmbOperator");
const QString kBacklogNumber = QStringLiteral("txtDLNo");
const QString kBacklogList = QStringLiteral("lvwResult");
const QString kBacklogCount = QStringLiteral("lblCount");
const QString kBacklogPrint = QStringLiteral("cmdPrint");
// Shown bare while there is no result, and followed by the number once there is one.
const QString kCountCaption = QStringLiteral("TOTAL Record :");

/// Search and print make the same checks, in this order.
std::vector<app::ReportCheck> backlogChecks()
{
    // Builds a test that is true while the named box has no entry selected (index -1). The name is
    // captured by value because the test outlives this call.
    const auto unchosen = [](const QString &choice) {
        return [choice](const app::ReportForm &form) {
            return form.control<QComboBox>(choice)->currentIndex() < 0;
        };
    };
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

// Must run after backlogChecks() has passed: an operator index of -1 would read outside the
// matches array.
BacklogQuery backlogQuery(const app::ReportForm &form)
{
    // Same order as the entries offered for the operator box. Choosing "ENDS WITH", the third
    // entry, gives index 2 and so NumberMatch::EndsWith. A new operator has to go into both places
    // at the same position.
    static const NumberMatch matches[] = {NumberMatch::Equal, NumberMatch::StartsWith,
                                          NumberMatch::EndsWith, NumberMatch::Contains};
    BacklogQuery query;
    // Index 0 is "OLD DL NUMBER", the first entry offered; the other entry searches by the new
    // number.
    query.byOldNumber = form.control<QComboBox>(kBacklogType)->currentIndex() == 0;
    query.match = matches[form.control<QComboBox>(kBacklogOperator)->currentIndex()];
    query.text = form.text(kBacklogNumber);
    return query;
}

} // namespace

// The controls come from the declaration, so they can be reset once the base class is built. This
// also hides the print button until a search has found something.
frmOldDLSearch::frmOldDLSearch(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    startSearch();
}

void frmOldDLSearch::startSearch()
{
    button(kBacklogPrint)->hide();
    control<ui::ReportListView>(kBacklogList)->clearRows();
    control<QLabel>(kBacklogCount)->setText(kCountCaption);
}

void frmOldDLSearch::endSearch()
{
    // Judges by the rows in the list, so the lookup's result has to be in the list before this
    // runs. With no rows the print button stays hidden, as startSearch() left it.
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
        static_cast<frmOldDLSearch &>(form).startSearch();
    };
    search.checks = backlogChecks();
    // Returns the result for the form to show instead of writing to the controls itself. Three
    // lines found give the label "TOTAL Record : 3".
    search.lookUp = [](app::ReportForm &form) -> std::optional<app::ReportFound> {
        LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
        const QList<QStringList> lines = LicStatusReport::backlogLines(gateway, backlogQuery(form));
        return app::ReportFound()
            .rows(kBacklogList, lines)
            .text(kBacklogCount, kCountCaption + QLatin1Char(' ') + QString::number(lines.size()));
    };
    search.after = [](app::ReportForm &form) { static_cast<frmOldDLSearch &>(form).endSearch(); };

    app::ReportAction print{kBacklogPrint, QStringLiteral("&Print Result")};
    // The criteria can be edited between Search and Print, and backlogQuery() depends on a chosen
    // operator, so the checks are made again here.
    print.checks = backlogChecks();
    print.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        // Puts the choices into words for the printout's head, for example "Report Criteria : OLD
        // DL NUMBER STARTS WITH 123".
        const QString criteria = QStringLiteral("Report Criteria : ") + form.text(kBacklogType)
                                 + QLatin1Char(' ') + form.text(kBacklogOperator)
                                 + QLatin1Char(' ') + form.text(kBacklogNumber);
        LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
        // Read again with the criteria as they stand now, so the printout agrees with the criteria
        // line above even if the list on screen came from an earlier search.
        const db::Recordset rows = LicStatusReport::backlogRows(gateway, backlogQuery(form));
        // Nothing found any more: nothing to print either.
        if (rows.isEmpty()) {
            form.button(kBacklogPrint)->hide();
            return std::nullopt;
        }
        const LookUpHead head = lookUpHead(criteria);
        // A failure while the layout is filled or shown ends the report without a message.
        return app::fillingQuietly([&] { return LicStatusReport::backlog(rows, head); });
    };
    print.printoutErrorsEndQuietly = true;
    print.noRows = QStringLiteral("No Record Found.");

    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    d.name = QStringLiteral("frmOldDLSearch");
    d.caption = QStringLiteral("frmOldDLSearch");
    // Both choices start at their first entry, so an untouched form searches for an exact old
    // number. The number box turns its text into capitals.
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
    // The eight widths pair with the eight headings by position. A twip is 1/1440 inch, so 1440 is
    // one inch and the serial number column, at 500, is about a third of an inch.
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
    return d;
}

} // namespace qeb::licence
