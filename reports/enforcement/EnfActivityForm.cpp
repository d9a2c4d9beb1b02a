// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfActivityForm.h"

#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"
#include "reports/enforcement/EnfListWindow.h"
#include "reports/enforcement/EnfReportActivityGateway.h"

namespace qeb::enforcementreports {

namespace {

using By = EnfActivityReport::By;

// Serves two windows over the paid cases of a period, one line per enforcement group and receipt
// date or one per user, with the By value choosing headings, queries, names and keys. SHOW passes
// its two dates to show(), which queries the lines and adds them to the list. PRINT does not use
// the list: it queries its own lines and the period's totals for the dates then in the pickers, so
// it works without a SHOW before it. Both refuse a period whose start is after its end and both
// tell the user when there is no data.
const QString kFrom = QStringLiteral("DTPicker1");
const QString kTo = QStringLiteral("DTPicker2");
const QString kNoData = QStringLiteral("There are no data for the given date.");

/// The group-wise list's "Service Fees" column, the one it aligns to the right.
constexpr int kServiceFees = 7;

/// A sum as the list shows it: plain, "0" when there is none.
QString cell(const QVariant &value)
{
    return value.isNull() ? QStringLiteral("0") : app::storedText(value);
}

} // namespace

// The base is built before m_by is set, so declaration() gets the kind as a parameter and cannot
// read it from the window.
EnfActivityForm::EnfActivityForm(By by, QWidget *parent)
    : app::ReportForm(declaration(by), parent)
    , m_by(by)
{
    m_list = ui::named(new ui::ReportListView, kEnfListName);
    // The headings must follow the order in which show() adds its texts. By group there are two
    // leading columns and seven sums, nine in all; by user one leading column and the same seven
    // sums, eight in all.
    if (by == By::Group)
        m_list->setHeaders({QStringLiteral("Enforcement Group"), QStringLiteral("Rcpt. Date"),
                            QStringLiteral("No. of Case"), QStringLiteral("TAX"),
                            QStringLiteral("PENALTY"), QStringLiteral("FEES"), QStringLiteral("FINE"),
                            QStringLiteral("Service Fees"), QStringLiteral("TOTAL COLLECTED")});
    else
        m_list->setHeaders({QStringLiteral("User_CD"), QStringLiteral("No. of Case"),
                            QStringLiteral("TAX"), QStringLiteral("PENALTY"), QStringLiteral("FEES"),
                            QStringLiteral("FINE"), QStringLiteral("SERVICE CHARGE"),
                            QStringLiteral("TOTAL COLLECTED")});
    // Column 7 is "Service Fees" only in the group-wise list; in the user-wise one, a column
    // shorter, it would be "TOTAL COLLECTED". This aligns the heading alone, and show() aligns the
    // cell of each row.
    if (by == By::Group)
        m_list->headerItem()->setTextAlignment(kServiceFees, Qt::AlignRight | Qt::AlignVCenter);
    m_list->setMinimumWidth(760);
    addContent(m_list);
}

app::ReportDeclaration EnfActivityForm::declaration(By by)
{
    // One check shared by SHOW and PRINT, so both refuse the same periods with the same message.
    // Equal dates pass and give a single day.
    const auto dateOrder = app::reportChecks::inOrder(
                               kFrom, kTo, QStringLiteral("Starting Date can not be greater than End date... "))
                               .focusOn(QString())
                               .shownAs(ui::MessageKind::Critical);
    app::ReportAction show = enfListShow(
        QStringLiteral("cmdShow"), QStringLiteral("&SHOW"), {dateOrder}, [](app::ReportForm &form) {
            // The cast holds because the constructor passes this declaration to the base of an
            // EnfActivityForm. The kind is not passed on, as show() has it in m_by.
            static_cast<EnfActivityForm &>(form).show(form.date(kFrom), form.date(kTo));
        });
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("&PRINT")};
    print.checks = {dateOrder};
    // The kind is captured by value, since the parameter is gone by the time the button is
    // pressed.
    print.step = [by](app::ReportForm &form) {
        const QDate from = form.date(kFrom);
        const QDate to = form.date(kTo);
        EnfReportActivityGateway cases(db::cnnMain());
        const db::Recordset rows = cases.printedLines(by, from, to);
        // Throwing ends the step before the totals are queried or a report is filled. The message
        // and its title are the ones show() uses for an empty period.
        if (rows.isEmpty())
            throw app::ReportRefused(
                {kNoData, QString(), ui::MessageKind::Information,
                 by == By::Group ? QString(ui::kMainWindowTitle) : form.windowTitle()});
        return EnfActivityReport::fill(
            rows, cases.totals(from, to), by, from, to,
            {app::globals().strOfficeHead, app::getServerDateText(), app::getServerTimeText(),
             form.windowTitle()});
    };
    print.preview = report::PreviewMode::ModelessMaximized;

    app::ReportDeclaration d;
    if (by == By::Group) {
        d.name = QStringLiteral("frmEnfGrRpt");
        d.caption = QStringLiteral("          G R O U P   W I S E   R E P O R T     ::");
    } else {
        d.name = QStringLiteral("frmEnfUsrRpt");
        d.caption = QStringLiteral("          U S E R   W I S E   R E P O R T     ::");
    }
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral(
        "From   Date  ::                                           To  Date  ::");
    d.criteria = enfWorkstationPeriod(kFrom, kTo);
    d.actions = {show, print};
    d.exitCaption = QStringLiteral("E&XIT");
    // The group-wise report handles no key of its own; the user-wise one names no key and no
    // look, so it keeps the office's: Enter moves on, Esc closes, the focused box light green.
    if (by == By::Group)
        app::handleNamedKeysOnly(d);
    return d;
}

// Adds one list row per line of the query. An empty period gives the message and returns before
// any row is added or a column resized.
void EnfActivityForm::show(const QDate &from, const QDate &to)
{
    const db::Recordset rows = EnfReportActivityGateway(db::cnnMain()).lines(m_by, from, to);
    if (rows.isEmpty()) {
        ui::Messages::information(kNoData, m_by == By::Group ? QString(ui::kMainWindowTitle)
                                                             : windowTitle());
        return;
    }
    // Field names of the seven sums in the order of the headings, from the number of cases to the
    // total. With the two leading texts of the group-wise list, srvfees lands at 2 + 5 = 7, which
    // is kServiceFees; moving a sum means changing the headings and that constant too.
    const QStringList sums = {QStringLiteral("cnt"),     QStringLiteral("tax"),
                              QStringLiteral("penalty"), QStringLiteral("fees"),
                              QStringLiteral("fine"),    QStringLiteral("srvfees"),
                              QStringLiteral("tot")};
    int position = 0;
    for (const auto &row : rows.rows()) {
        QStringList texts;
        if (m_by == By::Group) {
            // The two queries name their first column differently, comnt by group and comments by
            // user, and only the group-wise one is read for a receipt date.
            texts << app::storedText(row.at(rows.fieldIndex(QStringLiteral("comnt"))))
                  << app::storedText(row.at(rows.fieldIndex(QStringLiteral("receipt_dt"))));
        } else {
            texts << app::storedText(row.at(rows.fieldIndex(QStringLiteral("comments"))));
        }
        // Sums go through cell(), so a null shows as "0", while the leading texts above go through
        // storedText() directly.
        for (const QString &sum : sums)
            texts << cell(row.at(rows.fieldIndex(sum)));
        QTreeWidgetItem *item = m_list->addRow(texts);
        // Gives each row a key from its position, counted from 1: the first row gets "1A", the
        // second "2A". It is kept as data of the first column and is not displayed.
        item->setData(0, Qt::UserRole, QStringLiteral("%1A").arg(++position));
        if (m_by == By::Group)
            item->setTextAlignment(kServiceFees, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Done once after the last row, so that the widths can take all the texts into account.
    m_list->autoSizeColumns();
}

} // namespace qeb::enforcementreports
