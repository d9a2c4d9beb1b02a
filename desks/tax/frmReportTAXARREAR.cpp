// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmReportTAXARREAR.h"

#include "app/Globals.h"
#include "app/MainStatus.h"
#include "app/ReportChecks.h"
#include "app/ValueText.h"
#include "desks/tax/MiscDayReport.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"

#include <QLabel>
#include <QPushButton>

namespace qeb::tax {

namespace {

/// The day statement shows its checks and errors under the main window's title.
const QString kMiscDayTitle = QString(ui::kMainWindowTitle);
// Describes the day statement of a cashier's miscellaneous collections as data for a general
// report form, which builds the window from it. Each of the three actions creates a MiscDayReport
// from the main connection, the current user and the entered date: one fills the list and totals
// on screen, the other two return a printout. Control names tie the parts together, so this date
// box name serves the criterion, the checks, the tab order and the read of the date. The
// constructor adds what the declaration does not carry.
const QString kDayDate = QStringLiteral("mskedrptdt");
const QString kDayDateMessage = QStringLiteral("Please enter valid Date.");

/// No receipt of the cashier that day: the totals are emptied, the date takes the focus.
app::ReportRefused noMiscData(app::ReportForm &form)
{
    // These names must match the labels listed under d.displays in declaration(), since the
    // controls are found by name.
    for (const char *total : {"lblCancel", "lblCashColl", "lblRecpCNT"})
        form.control<QLabel>(QString::fromLatin1(total))->clear();
    // The refusal is returned, not thrown, so each caller writes the throw itself and the end of
    // its path stays visible there.
    return app::ReportRefused(
        {MiscDayReport::noDataMessage(), kDayDate, ui::MessageKind::Information, kMiscDayTitle});
}

} // namespace

// The base class receives declaration() before this object is complete, which is why that method
// is static. The body may look up controls by name because the base constructor has run by then.
frmReportTAXARREAR::frmReportTAXARREAR(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    control<QLabel>(QStringLiteral("lblCancel"))->setWordWrap(true);
    ui::addDateCheck(this, control<ui::MaskedDateBox>(kDayDate), kDayDateMessage, kMiscDayTitle);
}

app::ReportDeclaration frmReportTAXARREAR::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;
    // One check shared by all three actions, with the same text and title as the check on the date
    // box, so a bad date reads the same wherever it is noticed.
    const app::ReportCheck validDay = app::reportChecks::validDate(kDayDate, kDayDateMessage)
                                          .shownAs(ui::MessageKind::Information, kMiscDayTitle);

    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("S&HOW...")};
    show.checks = {validDay};
    show.emptiesDisplaysFirst = true;
    show.lookUp = [](app::ReportForm &form) -> std::optional<app::ReportFound> {
        const std::optional<MiscDayReport::Day> d =
            MiscDayReport(db::cnnMain(), app::globals().strCurrentUser, form.date(kDayDate))
                .read();
        // No day means nothing to show: noMiscData() empties the three totals before its refusal
        // is thrown, so figures of another date do not remain.
        if (!d)
            throw noMiscData(form);
        QList<QStringList> rows;
        // An empty registration number or head becomes a single blank; other text passes
        // unchanged.
        const auto cell = [](const QVariant &v) {
            const QString text = app::storedText(v);
            return text.isEmpty() ? QStringLiteral(" ") : text;
        };
        // Columns are taken by position and reordered for the headers: column 4 goes under HEAD
        // and column 3 under AMOUNT, so a change to the order of the query's columns must be
        // followed here. The serial number is the size before the append plus one, giving 1 for
        // the first row and 2 for the second.
        for (const db::Recordset::Row &row : d->rows.rows())
            rows << QStringList{QString::number(rows.size() + 1), app::storedText(row.at(1)),
                                cell(row.at(2)), cell(row.at(4)), app::storedText(row.at(3))};
        // Count, total and the cancelled text come ready from the day object and are not added up
        // from the rows built above.
        return app::ReportFound()
            .text(QStringLiteral("lblRecpCNT"),
                  QStringLiteral("Total Receipt : ") + QString::number(d->count))
            .text(QStringLiteral("lblCashColl"),
                  QStringLiteral("Total Cash  RS/- ") + app::plainNumber(d->total))
            .text(QStringLiteral("lblCancel"), d->cancelled)
            .rows(QStringLiteral("ListView1"), rows);
    };
    show.errorTitle = kMiscDayTitle;

    app::ReportAction detail{QStringLiteral("cmdGen"), QStringLiteral("&Print Detail")};
    detail.checks = {validDay};
    detail.step = [](app::ReportForm &form) {
        std::optional<report::Report> printout =
            MiscDayReport(db::cnnMain(), app::globals().strCurrentUser, form.date(kDayDate))
                .detail(form.windowTitle());
        // An empty printout is treated like an empty day on screen, with the same refusal and the
        // same cleared totals.
        if (!printout)
            throw noMiscData(form);
        return printout;
    };
    detail.preview = report::PreviewMode::ModalMaximized;
    detail.errorTitle = kMiscDayTitle;

    app::ReportAction heads{QStringLiteral("cmdCounterWise"), QStringLiteral("&Head Wise")};
    heads.checks = {validDay};
    // Unlike the other two actions, this one does not throw noMiscData(); the result of headWise()
    // goes back to the form as it is. The connection is kept in a local because it serves both the
    // report and the server time passed to it.
    heads.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        db::Connection &cnn = db::cnnMain();
        return MiscDayReport(cnn, app::globals().strCurrentUser, form.date(kDayDate))
            .headWise(form.windowTitle(), form.text(kDayDate), app::globals().strOfficeHead,
                      cnn.serverNow());
    };
    heads.errorTitle = kMiscDayTitle;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmReportTAXARREAR");
    d.caption = QStringLiteral("Daywise Report Regarding Misc. Cash Collection :");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Misc. Cash Collection report :");
    // The criterion is declared unchecked because the checks come from elsewhere: addDateCheck()
    // in the constructor and validDay on each action.
    d.criteria = {ReportCriterion::maskedDate(kDayDate, QStringLiteral("Enter The Report Date :"))
                      .labelled(QStringLiteral("Label1"))
                      .from(ReportCriterion::Start::ServerToday)
                      .uncheckedDate()};
    // The list's five headings fix the order in which the show action builds its rows; the label
    // names are the ones it fills and noMiscData() clears.
    d.displays = {ReportDisplay::list(QStringLiteral("ListView1"),
                                      {QStringLiteral("Sl.No."), QStringLiteral("Receipt_no"),
                                       QStringLiteral("REGN.No"), QStringLiteral("HEAD"),
                                       QStringLiteral("AMOUNT")}),
                  ReportDisplay::label(QStringLiteral("lblRecpCNT")),
                  ReportDisplay::label(QStringLiteral("lblCashColl")),
                  ReportDisplay::label(QStringLiteral("lblCancel"))};
    d.actions = {show, detail, heads};
    d.exitCaption = QStringLiteral("&Exit");
    d.escape = app::ReportEscape::Ignored;
    d.enterMovesFocus = false;
    d.focusHighlight = false;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    d.tabOrder = {kDayDate,
                  QStringLiteral("cmdShow"),
                  QStringLiteral("cmdGen"),
                  QStringLiteral("cmdCounterWise"),
                  QStringLiteral("cmdExit"),
                  QStringLiteral("ListView1")};
    return d;
}

} // namespace qeb::tax
