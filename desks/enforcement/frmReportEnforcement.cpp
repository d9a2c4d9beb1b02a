// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmReportEnforcement.h"

#include "app/Globals.h"
#include "desks/enforcement/EnfCashierDayGateway.h"
#include "desks/enforcement/EnfForm.h"
#include "desks/enforcement/EnfStatementReport.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/ReportListView.h"

#include <QLabel>

namespace qeb::enforcement {

namespace {

// Describes the cashier's day report as data: a date, a list, three labels and the actions Show
// and Print, which the base form carries out. Both actions first check that the logged-on cashier
// has receipts on the chosen day, then build the statement anew through statementOf(). Show turns
// it into list rows and label texts, Print into a report for preview. The lambdas keep no results
// between runs and read the date from the form handed to them. These constants name the controls
// in the declaration and find them again later, so both uses must agree.
const QString kDay = QStringLiteral("DTPicker1");
const QString kList = QStringLiteral("ListView1");
const QString kCount = QStringLiteral("lblRecpCNT");
const QString kCash = QStringLiteral("lblCashColl");
const QString kCancelled = QStringLiteral("lblCancel");

/// The check that the logged-on cashier took a receipt on the day; refused with @p refusal,
/// the focus back on the date.
app::ReportCheck receiptsOfTheDay(const QString &refusal)
{
    // An empty result lets the action go on, any other text is the refusal to show. The text is
    // captured by value because the check is kept in the declaration long after this call has
    // returned.
    app::ReportCheck check{[refusal](const app::ReportForm &form) {
        return EnfCashierDayGateway(db::cnnMain())
                       .hasReceipts(app::globals().strCurrentUser, form.date(kDay))
                   ? QString()
                   : refusal;
    }};
    check.focusOn(kDay).shownAs(ui::MessageKind::Information, QString(ui::kMainWindowTitle));
    return check;
}

/// The statement of the logged-on cashier's day.
EnfStatementReport::Statement statementOf(const app::ReportForm &form)
{
    EnfCashierDayGateway receipts(db::cnnMain());
    return EnfStatementReport::statement(receipts, app::globals().strCurrentUser, form.date(kDay));
}

} // namespace

frmReportEnforcement::frmReportEnforcement(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    EnfForm::setFocusLook(*this, EnfForm::Focus::Yellow);
    // The label can be looked up here only because the base constructor has already built the
    // controls from the declaration.
    control<QLabel>(kCancelled)->setWordWrap(true);
    resize(720, 480);
}

// Static, because the constructor passes the result to the base class before this object's own
// part exists. For the same reason the lambdas take the form as an argument and don't capture it.
app::ReportDeclaration frmReportEnforcement::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("S&how...")};
    // The list and its labels are emptied first, also when the check then refuses.
    show.before = [](app::ReportForm &form) {
        form.control<ui::ReportListView>(kList)->clearRows();
        for (const QString &label : {kCount, kCash, kCancelled})
            form.control<QLabel>(label)->clear();
    };
    show.checks = {receiptsOfTheDay(
        QStringLiteral("No Enforcement related fees collected by You on selected Date."))};
    show.lookUp = [](app::ReportForm &form) -> std::optional<app::ReportFound> {
        const EnfStatementReport::Statement s = statementOf(form);
        if (s.rows.rowCount() == 0)
            return std::nullopt;
        // Used for the registration number and the fees head: a null or empty value becomes a
        // single space, other values keep their text.
        const auto orBlank = [](const QVariant &v) {
            return v.isNull() || v.toString().isEmpty() ? QStringLiteral(" ") : v.toString();
        };
        QList<QStringList> lines;
        // The serial number is the count of lines so far plus one, so the first row gets 1. The
        // row's values are read from index 1 on, and their order must match the headers given to
        // the list in the displays below.
        for (const report::ReportData::Row &row : s.rows.rows())
            lines.append({QString::number(lines.size() + 1), row.at(1).toString(),
                          orBlank(row.at(2)), row.at(3).toString(), orBlank(row.at(4)),
                          row.at(5).toString()});
        return app::ReportFound()
            .text(kCount, QStringLiteral("TOTAL RECEIPT :  ") + QString::number(s.receiptCount))
            .text(kCash, QStringLiteral("TOTAL CASH :  ") + s.cashText())
            .text(kCancelled, s.cancelledLine())
            .rows(kList, lines);
    };
    // Runs once the rows are in the list, so that the widths can follow their contents.
    show.after = [](app::ReportForm &form) {
        form.control<ui::ReportListView>(kList)->autoSizeColumns();
    };

    app::ReportAction print{QStringLiteral("cmdGen"), QStringLiteral("&Print...")};
    print.checks = {receiptsOfTheDay(
        QStringLiteral("No Enforcement related fees collected by you on selected Date."))};
    print.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        // Read again rather than taken from the list: Print works without a Show before it and
        // prints the data as it is now.
        const EnfStatementReport::Statement s = statementOf(form);
        // Set before the test for rows, so the cancelled line appears on screen even when there is
        // nothing to print.
        form.control<QLabel>(kCancelled)->setText(s.cancelledLine());
        if (s.rows.rowCount() == 0)
            return std::nullopt;
        const app::Globals &g = app::globals();
        return EnfStatementReport::fill(s, g.strCurrentUser, form.date(kDay), g.strOfficeHead);
    };
    print.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmReportEnforcement");
    d.caption = QStringLiteral("Report  on  Enforcement  Collection  ::");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter  Report  Date   ::");
    d.criteria = {ReportCriterion::datePicker(kDay)};
    d.displays = {
        ReportDisplay::list(kList, {QStringLiteral("SL.NO."), QStringLiteral("RCPT_NO"),
                                    QStringLiteral("REGN_NO"), QStringLiteral("ENF_NO"),
                                    QStringLiteral("FEES_HEAD"), QStringLiteral("TOTAL")}),
        ReportDisplay::label(kCount),
        ReportDisplay::label(kCash).beside(),
        ReportDisplay::label(kCancelled),
    };
    // The actions are copied here, so anything set on show or print after this line would not
    // reach the declaration.
    d.actions = {show, print};
    d.escape = app::ReportEscape::Ignored;
    return d;
}

} // namespace qeb::enforcement
