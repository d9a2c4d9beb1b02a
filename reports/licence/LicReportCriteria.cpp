// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicReportCriteria.h"

#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "platform/ui/ReportListView.h"

#include <QLineEdit>

namespace qeb::licence {

// Builds the boxes, checks and buttons that several licence report windows have in common, so that
// their wording and order of checks agree. One group serves windows that print a typed period, the
// other windows that count by kind and period. A check returns the text of its refusal, or an
// empty text to let the action go on. The period boxes made here are the base of both groups,
// which then add the Enter key handling themselves.
std::vector<app::ReportCriterion> periodBoxes(const QString &from, const QString &fromLabel,
                                              const QString &to, const QString &toLabel)
{
    return {app::ReportCriterion::maskedDate(from, QStringLiteral("From Date:"))
                .labelled(fromLabel)
                .uncheckedDate(),
            app::ReportCriterion::maskedDate(to, QStringLiteral("To Date:"))
                .labelled(toLabel)
                .uncheckedDate()
                .beside()};
}

// Turns a yes-or-no predicate into a check: true yields the text, false an empty string, which
// counts as passed. An empty text would therefore never refuse.
app::ReportCheck refusal(std::function<bool(const app::ReportForm &)> refused,
                         const QString &text, const QString &focus)
{
    app::ReportCheck c;
    c.test = [refused = std::move(refused), text](const app::ReportForm &form) {
        return refused(form) ? text : QString();
    };
    c.focus = focus;
    return c;
}

namespace {

/// @p check, whose refused box takes the focus with its whole text selected, also in a
/// window without the focus colour (a box given the focus by the program keeps its selection).
app::ReportCheck selectingBox(app::ReportCheck check)
{
    // The old test is moved into the new one, which then takes its place, so the wrapped check
    // still decides and still words the refusal. The focus name is copied at this moment; a
    // focusOn applied after wrapping would not change which box is selected.
    check.test = [test = std::move(check.test), focus = check.focus](const app::ReportForm &f) {
        const QString text = test(f);
        if (!text.isEmpty()) {
            // A name that matches no line edit gives null, and then only the selection is skipped;
            // the refusal is still returned.
            if (auto *box = f.findChild<QLineEdit *>(focus))
                box->selectAll();
        }
        return text;
    };
    return check;
}

} // namespace

app::ReportAction typedPeriodPrint()
{
    using namespace app::reportChecks;
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
    // The order of the dates is compared last, after the checks that both are given and real. That
    // check stays unwrapped because its focus name is null, and findChild takes a null name as
    // matching any line edit, so wrapping it could select an unrelated box.
    print.checks = {
        selectingBox(given(kTypedFrom, QStringLiteral("Please give a valid from date"))),
        selectingBox(given(kTypedTo, QStringLiteral("Please give a valid to date"))),
        selectingBox(validDate(kTypedTo, QStringLiteral("Invalid to date"))),
        selectingBox(validDate(kTypedFrom, QStringLiteral("Invalid from date"))),
        inOrder(kTypedFrom, kTypedTo, QStringLiteral("From Date is greater than to date."))
            .focusOn(QString()),
    };
    print.noRows = QStringLiteral("No Data found.");
    return print;
}

app::ReportDeclaration typedPeriodWindow(const QString &name, const QString &caption,
                                         const app::ReportAction &print)
{
    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    d.name = name;
    d.caption = caption;
    d.criteriaCaption = QStringLiteral("Enter The Date");
    d.criteria = periodBoxes(kTypedFrom, QStringLiteral("Label1"), kTypedTo, QStringLiteral("Label2"));
    // Taken by reference, so that the boxes in the declaration change and not copies of them.
    for (app::ReportCriterion &box : d.criteria)
        box.movesOnAtEnter();
    d.actions = {print};
    d.exitCaption = QStringLiteral("Exit");
    return d;
}

LookUpHead lookUpHead(const QString &criteria)
{
    LookUpHead head;
    head.officeHead = app::globals().strOfficeHead;
    head.criteria = criteria;
    head.dateText = app::getServerDateText();
    head.timeText = app::getServerTimeText();
    return head;
}

std::vector<app::ReportCriterion> countKindAndPeriod(const QStringList &kinds)
{
    std::vector<app::ReportCriterion> criteria = periodBoxes(
        kCountFrom, QStringLiteral("lblFromDate"), kCountTo, QStringLiteral("lblToDate"));
    // The kind list goes in front so that it comes first in the window. Inserting there also keeps
    // the To box directly after From, which it is placed beside.
    criteria.insert(criteria.begin(),
                    app::ReportCriterion::choice(kCountKind, QStringLiteral("Select DL Type:"))
                        .labelled(QStringLiteral("lblDlOPt"))
                        .offering(kinds));
    for (app::ReportCriterion &criterion : criteria)
        criterion.movesOnAtEnter();
    return criteria;
}

app::ReportCheck countKindChosen()
{
    return app::reportChecks::given(kCountKind, QStringLiteral("Select a DL service type."));
}

std::vector<app::ReportCheck> countPeriodChecks()
{
    using namespace app::reportChecks;
    const QString invalid = QStringLiteral("Invalid date.");
    // Only From is held against today. With today the 10th, a From of the 11th is refused, while
    // From the 1st to the 20th passes. The order check puts its focus on To, the box its message
    // speaks of.
    return {
        given(kCountFrom, QStringLiteral("From date can not be left blank.")),
        validDate(kCountFrom, invalid),
        notAfterToday(kCountFrom, QStringLiteral("Future date not acceptable.")),
        given(kCountTo, QStringLiteral("To date can not be left blank.")),
        validDate(kCountTo, invalid),
        inOrder(kCountFrom, kCountTo, QStringLiteral("To date can not be less than from date."))
            .focusOn(kCountTo),
    };
}

app::ReportAction countShow(std::vector<app::ReportCheck> checks,
                            std::function<void(app::ReportForm &)> fill)
{
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("Show")};
    // Emptied before the checks run, so that counts of an earlier period never stand under
    // criteria that were just refused. The window must own a list of this name.
    show.before = [](app::ReportForm &form) {
        form.control<ui::ReportListView>(QStringLiteral("lvwShowReport"))->clearRows();
    };
    show.checks = std::move(checks);
    // The counts appear in the window's own list, so there is no report to hand back. The return
    // type is spelled out because nullopt alone would not make the lambda return an optional
    // report.
    show.step = [fill = std::move(fill)](app::ReportForm &form) -> std::optional<report::Report> {
        fill(form);
        return std::nullopt;
    };
    return show;
}

} // namespace qeb::licence
