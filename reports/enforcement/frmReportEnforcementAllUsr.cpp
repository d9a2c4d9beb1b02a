// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/frmReportEnforcementAllUsr.h"

#include "app/CashierList.h"
#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "app/ValueText.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"
#include "reports/enforcement/EnfCashierStatementReport.h"
#include "reports/enforcement/EnfListWindow.h"
#include "reports/enforcement/EnfReportStatementGateway.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qeb::enforcementreports {

namespace {

const QString kAllUsersFrom = QStringLiteral("DTPicker1");
const QString kAllUsersTo = QStringLiteral("DTPicker2");
const QString kAllUsersCashier = QStringLiteral("cboCashier");
const QString kAllUsersNoData = QStringLiteral("No data found.");
/// The order check of both buttons: its refusal focuses nothing and looks as @p kind, @p title.
app::ReportCheck allUsersDatesInOrder(ui::MessageKind kind, const QString &title)
{
    // The empty name given to focusOn is what keeps the refusal from moving the focus to a date
    // box.
    return app::reportChecks::inOrder(
               kAllUsersFrom, kAllUsersTo,
               QStringLiteral("End date can not be less than Start date........."))
        .focusOn(QString())
        .shownAs(kind, title);
}

} // namespace

frmReportEnforcementAllUsr::frmReportEnforcementAllUsr(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // The base constructor has already been given declaration(), which lists the cashier box among
    // its criteria, so the box can be fetched by name here.
    auto *box = control<QComboBox>(kAllUsersCashier);
    app::CashierList::fill(box, QString(ui::kApplicationTitle));
    // This must follow the fill, as findText only finds entries already in the box. It makes the
    // entry for all cashiers the starting choice; if that text were absent, findText would give -1
    // and leave nothing selected.
    box->setCurrentIndex(box->findText(app::CashierList::kAllCashier));

    // The list and its two labels are stacked in one widget so that they go into the window as a
    // single piece of content.
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = ui::named(new ui::ReportListView, kEnfListName);
    // The eight headings match the field list in show(), where the total comes before the cashier.
    m_list->setHeaders({QStringLiteral("SL.NO"), QStringLiteral("Enf_no"), QStringLiteral("Regn_no"),
                        QStringLiteral("Receipt_no"), QStringLiteral("Rcpt_dt"),
                        QStringLiteral("Fees Head"), QStringLiteral("Total"),
                        QStringLiteral("Cashier_CD")});
    m_list->setMinimumWidth(760);
    m_lblCancel = ui::named(new QLabel, QStringLiteral("lblCancel"));
    m_lblCancel->setWordWrap(true);
    m_lblTotalAmt = ui::named(new QLabel, QStringLiteral("lblTotalAmt"));
    layout->addWidget(m_list);
    layout->addWidget(m_lblCancel);
    layout->addWidget(m_lblTotalAmt);
    addContent(content);

}

app::ReportDeclaration frmReportEnforcementAllUsr::declaration()
{
    using app::ReportCriterion;
    app::ReportAction show = enfListShow(
        QStringLiteral("cmdGen"), QStringLiteral("Show &Report"),
        {allUsersDatesInOrder(ui::MessageKind::Critical, QString(ui::kApplicationTitle))},
        [](app::ReportForm &form) { static_cast<frmReportEnforcementAllUsr &>(form).show(); });
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("&Print Report")};
    // The rule and wording are the same as for the other button; only the look differs,
    // Information under the main window title here, Critical under the application title there.
    print.checks = {
        allUsersDatesInOrder(ui::MessageKind::Information, QString(ui::kMainWindowTitle))};
    print.step = [](app::ReportForm &form) {
        return static_cast<frmReportEnforcementAllUsr &>(form).print();
    };
    // This is the text for a print that yields no report. The other button cannot rely on it and
    // shows the same message itself, in show().
    print.noRows = kAllUsersNoData;
    print.noRowsTitle = QString(ui::kMainWindowTitle);
    print.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmReportEnforcementAllUsr");
    d.caption = QStringLiteral("Detail  Account  Statement  on  Enforcent  Collection    ::");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("From  Date   ::         To  Date  ::");
    d.criteria = {ReportCriterion::datePicker(kAllUsersFrom).showingMonthName(),
                  ReportCriterion::datePicker(kAllUsersTo).showingMonthName().beside(),
                  app::CashierList::criterion(kAllUsersCashier)};
    d.actions = {show, print};
    d.exitName = QStringLiteral("Command1");
    app::handleNamedKeysOnly(d);
    return d;
}

// The box holds display texts, so the chosen one is translated by CashierList into the value the
// queries compare with cashier_cd. It is worked out at each call and follows the current choice.
QString frmReportEnforcementAllUsr::cashier() const
{
    return app::CashierList::cashier(control<QComboBox>(kAllUsersCashier)->currentText());
}

// Reads the paid cases and the cancelled receipts for the same period and cashier, then fills the
// labels and the list. The Lines::Shown order numbers the rows by receipt date, case and cashier,
// so SL.NO runs 1, 2, 3 down the list.
void frmReportEnforcementAllUsr::show()
{
    const QDate from = date(kAllUsersFrom);
    const QDate to = date(kAllUsersTo);
    EnfReportStatementGateway statements(db::cnnMain());
    const db::Recordset rows =
        statements.cashierLines(from, to, cashier(), EnfReportStatementGateway::Lines::Shown);
    // Read before the test for rows because both outcomes show it: a period without paid cases can
    // still have cancelled receipts, and their numbers then appear after the message.
    const QString cancelled = EnfCashierStatementReport::cancelledLine(
        statements.cancelledReceipts(from, to, cashier()));
    if (rows.isEmpty()) {
        ui::Messages::information(kAllUsersNoData, ui::kMainWindowTitle);
        m_lblCancel->setText(cancelled);
        return;
    }
    // The total is taken from the rows just read, not from a query of its own, so it agrees with
    // the lines listed below.
    m_lblTotalAmt->setText(
        QStringLiteral("Total Collection  ::  RS/- ")
        + app::plainNumber(EnfCashierStatementReport::total(rows)));
    m_lblCancel->setText(cancelled);
    for (const auto &row : rows.rows()) {
        QStringList texts;
        // This is the order of the headings, not of the query, which returns cashier before total.
        // Looking up each field by name allows the two to differ; a change here needs the same
        // change in setHeaders.
        for (const char *field : {"rownum", "enf_no", "regn_no", "receipt_no", "receipt_dt",
                                  "fees_head", "total", "cashier"})
            texts << app::storedText(row.at(rows.fieldIndex(QString::fromLatin1(field))));
        m_list->addRow(texts);
    }
    m_list->autoSizeColumns();
}

// The report gets the gateway and the criteria instead of the rows on screen, so printing does not
// depend on the list having been shown first, and uses the dates and cashier as they stand now.
std::optional<report::Report> frmReportEnforcementAllUsr::print()
{
    EnfReportStatementGateway statements(db::cnnMain());
    // The cashier goes in twice, as the value for the queries and as the text chosen in the box.
    return EnfCashierStatementReport::fill(statements, date(kAllUsersFrom), date(kAllUsersTo),
                                           cashier(),
                                           control<QComboBox>(kAllUsersCashier)->currentText(),
                                           app::globals().strOfficeHead);
}

} // namespace qeb::enforcementreports
