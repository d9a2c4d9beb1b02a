// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/frmDLPeriodicalApprove.h"

#include "app/Globals.h"
#include "app/LicenceSchema.h"
#include "app/ReportChecks.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"
#include "reports/licence/LicApprovalGateway.h"

#include <QComboBox>
#include <QPushButton>

#include <stdexcept>

namespace qeb::licence {

namespace {

// Counts the steps of a chosen action per user over a period, on screen and in print. Showing the
// summary fills the list and enables the two per-user buttons, which then print the selected row's
// user. Printing the summary needs no list, as it queries from the criteria alone. All paths take
// their criteria from period(), which reads the boxes anew at each click and throws on a date that
// is not real.
const QString kApprovalAction = QStringLiteral("cmbAc");
const QString kApprovalFrom = QStringLiteral("mskFromDate");
const QString kApprovalTo = QStringLiteral("mskToDate");
const QString kTransactionWise = QStringLiteral("cmdViewTransactionWiseApproval");

/// A date typed only in part passes the checks and fails here, as the database would fail it.
QDate readDate(const app::ReportForm &form, const QString &box)
{
    const QDate day = form.date(box);
    if (!day.isValid()) {
        // The message quotes the box as it stands, so a half-typed date gives "12/__/2024" is not
        // a valid date.
        throw std::runtime_error(
            QStringLiteral("\"%1\" is not a valid date.").arg(form.text(box)).toStdString());
    }
    return day;
}

/// The shared checks of the two summaries: an action, both dates typed, then their order
/// (a date typed only in part is the step's business).
std::vector<app::ReportCheck> approvalChecks()
{
    using namespace app::reportChecks;
    // The first three checks come before the comparison, so a blank box gets its own message. The
    // empty name in focusOn() means that the order check names no box to go to.
    return {
        given(kApprovalAction, QStringLiteral("Select a Action.")),
        given(kApprovalFrom, QStringLiteral("Select a FromDate")),
        given(kApprovalTo, QStringLiteral("Select a ToDate")),
        inOrder(kApprovalFrom, kApprovalTo, QStringLiteral("From date cannot greater then To date"))
            .focusOn(QString()),
    };
}

} // namespace

frmDLPeriodicalApprove::frmDLPeriodicalApprove(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // The list is made here and not in the declaration, and it has no headers yet: the third one
    // contains the action's name and is known only when showSummary runs.
    m_list = ui::named(new ui::ReportListView, QStringLiteral("lvwShowReport"));
    m_list->setHeaders({});
    addContent(m_list);
    control<QComboBox>(kApprovalAction)->setFocus();
}

app::ReportDeclaration frmDLPeriodicalApprove::declaration()
{
    app::ReportAction show{QStringLiteral("cmdReport"), QStringLiteral("SHOW Summery")};
    show.checks = approvalChecks();
    // The casts in these steps rely on the declaration being used for this class only; with
    // another form they would call into the wrong object. This step yields no report, hence the
    // empty optional, and it needs no noRows text because showSummary refuses by itself.
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmDLPeriodicalApprove &>(form).showSummary();
        return std::nullopt;
    };
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("PRINT Summery")};
    print.checks = approvalChecks();
    print.step = [](app::ReportForm &form) {
        return static_cast<frmDLPeriodicalApprove &>(form).printSummary();
    };
    print.noRows = QStringLiteral("No Record Found.");
    // The two per-user actions have no checks of their own. They rely on printUser, which throws
    // when no row is selected, and on period() for the dates.
    app::ReportAction details{QStringLiteral("cmdViewDtls"), QStringLiteral("View Dtls")};
    details.step = [](app::ReportForm &form) {
        return static_cast<frmDLPeriodicalApprove &>(form).printUser(false);
    };
    details.noRows = QStringLiteral("No Record Found.");
    app::ReportAction perTransaction{kTransactionWise,
                                     QStringLiteral("View/PrintTransactionWiseApprovalCount")};
    perTransaction.step = [](app::ReportForm &form) {
        return static_cast<frmDLPeriodicalApprove &>(form).printUser(true);
    };
    perTransaction.noRows = QStringLiteral("No Record Found.");
    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    // Enter moves on from every control, a button too: it never presses one.
    d.enterMovesFocus = true;
    d.enterClicksFocusedButton = false;
    d.name = QStringLiteral("frmDLPeriodicalApprove");
    d.caption = QStringLiteral("Periodical Approval (Service Wise)");
    d.criteria = {app::ReportCriterion::choice(kApprovalAction, QStringLiteral("ACTION NAME :"))
                      .labelled(QStringLiteral("Label1"))
                      .offeringRowsFrom([](db::Connection &cnn) {
                          // The actions are read over the connection handed to the lambda, while
                          // the summaries use db::cnnMain().
                          return LicApprovalGateway(cnn, app::licenceSchema()).actions();
                      }),
                  app::ReportCriterion::maskedDate(kApprovalFrom, QStringLiteral("From Date :"))
                      .labelled(QStringLiteral("Label3"))
                      .uncheckedDate(),
                  app::ReportCriterion::maskedDate(kApprovalTo, QStringLiteral("To Date :"))
                      .labelled(QStringLiteral("Label4"))
                      .uncheckedDate()
                      .beside()};
    d.actions = {show, print, details, perTransaction};
    d.exitCaption = QStringLiteral("E&XIT");
    d.escape = app::ReportEscape::FocusesExit;
    d.tabOrder = {kApprovalAction, kApprovalFrom, kApprovalTo, QStringLiteral("cmdReport"), QStringLiteral("cmdPrint"),
                  QStringLiteral("lvwShowReport"), QStringLiteral("cmdExit"),
                  QStringLiteral("cmdViewDtls"), kTransactionWise};
    return d;
}

ApprovalPeriod frmDLPeriodicalApprove::period() const
{
    // A braced list is evaluated from left to right, so with two half-typed dates the error names
    // the from date. The action is passed on untrimmed.
    return {text(kApprovalAction), readDate(*this, kApprovalFrom), readDate(*this, kApprovalTo),
            app::globals().strOfficeHead};
}

void frmDLPeriodicalApprove::showSummary()
{
    // Headers and rows are reset before the criteria are read, so a bad date or a failed query
    // cannot leave earlier rows under the new heading.
    m_list->setHeaders({QStringLiteral("USER NAME"), QStringLiteral("USER ID"),
                        QStringLiteral("Count of ") + text(kApprovalAction)});
    m_list->clearRows();
    const ApprovalPeriod p = period();
    const db::Recordset rows = LicApprovalGateway(db::cnnMain(), app::licenceSchema())
                                   .stepsPerUser(p.action.trimmed(), p.from, p.to);
    const bool found = !rows.isEmpty();
    // Both buttons are set before the refusal below, so a search without rows also disables them.
    button(QStringLiteral("cmdViewDtls"))->setEnabled(found);
    button(kTransactionWise)->setEnabled(found);
    // The throw ends the step here, and the button keeps its former caption.
    if (!found)
        throw app::ReportRefused({QStringLiteral("No records found.")});
    // With the action "Approval" the caption becomes "View/PrintTransactionWiseApprovalCount".
    button(kTransactionWise)
        ->setText(QStringLiteral("View/PrintTransactionWise") + text(kApprovalAction) + QStringLiteral("Count"));
    // The columns are user name, user ID and count. printUser reads them back by the same
    // positions, so a change of order has to be made in both places.
    for (const db::Recordset::Row &row : rows.rows())
        m_list->addRow({row.value(0).toString().trimmed(), row.value(1).toString(),
                        row.value(2).toString()});
    // Comes after the rows are added, so that the widths can follow their content.
    m_list->autoSizeColumns();
}

std::optional<report::Report> frmDLPeriodicalApprove::printSummary()
{
    // Queries the database itself, so it works without a summary having been shown.
    LicApprovalGateway gateway(db::cnnMain(), app::licenceSchema());
    return LicApprovalReport::stepsSummary(gateway, period());
}

std::optional<report::Report> frmDLPeriodicalApprove::printUser(bool perTransaction)
{
    QTreeWidgetItem *row = m_list->currentItem();
    // Both tests are needed: a tree widget can have a current item that is not selected, and an
    // empty list has none at all.
    if (!row || !row->isSelected())
        throw std::runtime_error("No user is selected in the list.");
    // The period comes from the boxes as they are now, the user and count from the selected row.
    const ApprovalPeriod p = period();
    const QString name = row->text(0);
    const QString id = row->text(1);
    const QString count = row->text(2);
    LicApprovalGateway gateway(db::cnnMain(), app::licenceSchema());
    return perTransaction ? LicApprovalReport::userTransactions(gateway, p, name, id, count)
                          : LicApprovalReport::userSteps(gateway, p, name, id, count);
}

} // namespace qeb::licence
