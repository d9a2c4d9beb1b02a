// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/frmUsrTransWise.h"

#include "app/Guarded.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"
#include "reports/cash/TransWiseReport.h"
#include "reports/cash/CashReportKeys.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::cash {

namespace {

// Lists a cashier's collections per transaction for a period and vehicle class, and prints the
// receipts behind the transaction picked in that list. Show runs its checks, then showSummary()
// queries the totals, keeps the criteria in m_shown and fills the list; a click on a row enables
// Print Detail, and printDetail() combines that row with m_shown. The detail therefore belongs to
// the listed totals even when the boxes have been changed since. Choosing a user also shows that
// user's name, independently of Show.
const QString kTransFrom = QStringLiteral("mskFromdt");
const QString kTransTo = QStringLiteral("mskTodt");
const QString kUser = QStringLiteral("cmbUser");
const QString kClass = QStringLiteral("cmbVehClass");

} // namespace

// The base must have built the declared controls first, since the connections and the tab order
// below look them up by name. The name label and the list are made here because the declaration
// does not describe them.
frmUsrTransWise::frmUsrTransWise(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    m_lblUserName = ui::named(new QLabel(content), QStringLiteral("lblUserName"));
    m_lvwRegNo = ui::named(new ui::ReportListView(content), QStringLiteral("lvwRegNo"));
    m_lvwRegNo->setHeaders({QStringLiteral("Transaction"), QStringLiteral("Amount"),
                            QStringLiteral("No Of Receipt/s")});
    ui::setColumnWidthsInZLetters(m_lvwRegNo, {31, 17, 17});
    // Has to follow the column widths: the header's length is the sum of its sections, and 24
    // pixels are added so that the three columns fit inside the list.
    m_lvwRegNo->setMinimumWidth(m_lvwRegNo->header()->length() + 24);
    layout->addWidget(m_lblUserName);
    layout->addWidget(m_lvwRegNo);
    addContent(content);

    // QComboBox::activated is sent when the user picks an entry, also the same one again, but not
    // when code changes the index. Setting the user from code would leave the name label as it
    // was.
    connect(control<QComboBox>(kUser), &QComboBox::activated, this,
            &frmUsrTransWise::showUserName);
    // Print Detail follows the clicked item only.
    connect(m_lvwRegNo, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        // A click can also take the selection off a row, so the row's state after the click
        // decides, not the click itself.
        button(QStringLiteral("cmdPrintDetail"))->setEnabled(item && item->isSelected());
    });
    // The class box comes last, after Exit, as the window was designed.
    ui::chainTabOrder({control(kTransFrom), control(kTransTo), control(kUser),
                       button(QStringLiteral("cmdShowrpt")), m_lvwRegNo,
                       button(QStringLiteral("cmdPrintDetail")), button(QStringLiteral("cmdExit")),
                       control(kClass)});
    control(kTransFrom)->setFocus();
}

app::ReportDeclaration frmUsrTransWise::declaration()
{
    using app::ReportCriterion;
    namespace checks = app::reportChecks;
    app::ReportAction show{QStringLiteral("cmdShowrpt"), QStringLiteral("Show")};
    // Goes from filled, to valid, to in order, as each later check only makes sense when the
    // earlier ones hold. The order check and the today check together bound the From date too:
    // with today the 12th and To the 10th, From can be the 10th at the latest. The vehicle class
    // has no check here.
    show.checks = {
        checks::given(kTransFrom, QStringLiteral("From Date can not be blank.")),
        checks::given(kTransTo, QStringLiteral("To Date can not be blank.")),
        checks::validDate(kTransFrom, QStringLiteral("Invalid from Date.")),
        checks::validDate(kTransTo, QStringLiteral("Invalid to Date.")),
        checks::inOrder(kTransFrom, kTransTo, QStringLiteral("To date can not be less than from date."))
            .focusOn(kTransTo),
        checks::notAfterToday(kTransTo, QStringLiteral("To date can not be greater than current date.")),
        checks::given(kUser, QStringLiteral("Select A User")).focusOn(QString()),
    };
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        // showSummary() is a member because it fills the window's own list. The step returns no
        // report, as the list is the whole result of Show.
        static_cast<frmUsrTransWise &>(form).showSummary();
        return std::nullopt;
    };
    // showSummary() gives its own message when nothing is found, and the step returns no report
    // even after listing rows, so no text is kept here.
    show.noRows.clear();
    show.errorTitle = QString(ui::kMainWindowTitle);

    app::ReportAction print{QStringLiteral("cmdPrintDetail"), QStringLiteral("&Print Detail")};
    print.startsDisabled = true;
    print.step = [](app::ReportForm &form) {
        return static_cast<frmUsrTransWise &>(form).printDetail();
    };
    print.errorTitle = QString(ui::kMainWindowTitle);

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmUsrTransWise");
    d.caption = QStringLiteral("U S E R    T R A N S A C T I O N   W I S E    R E P O R T");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter Date Range :");
    d.criteria = {
        // Enter in a date box sends a Tab, so its leave step runs as for Tab.
        ReportCriterion::maskedDate(kTransFrom, QStringLiteral("FROM :"))
            .uncheckedDate()
            .movesOnAtEnter(),
        ReportCriterion::maskedDate(kTransTo, QStringLiteral("TO :"))
            .uncheckedDate()
            .movesOnAtEnter()
            .beside(),
        // A list that cannot be filled ends the opening: its opener says why.
        ReportCriterion::choice(kUser, QStringLiteral("Select User :"))
            .offeringRowsFrom(
                [](db::Connection &cnn) { return CashTransWiseGateway(cnn).users(); })
            .rowsErrorsEndingTheOpening(),
        ReportCriterion::choice(kClass, QStringLiteral("Vehicle Class:"))
            .offeringRowsFrom(
                [](db::Connection &cnn) { return CashTransWiseGateway(cnn).vehicleClasses(); })
            .rowsErrorsEndingTheOpening()
            .beside(),
    };
    d.actions = {show, print};
    d.exitCaption = QStringLiteral("Exit");
    cashReportKeys(d);
    // Set after cashReportKeys(d), so this choice stands whatever that call put there.
    d.escape = app::ReportEscape::ClicksExit;
    return d;
}

void frmUsrTransWise::showUserName()
{
    // Cleared before the query, so that a failed read leaves the label blank and not with the
    // previous user's name beside the new choice.
    m_lblUserName->clear();
    // The window goes on without the name, as its description says; the reason is kept.
    app::guardedQuietly(
        [this] {
            m_lblUserName->setText(CashTransWiseGateway(db::cnnMain()).userName(text(kUser)));
        },
        "frmUsrTransWise: reading the user's name");
}

// Runs the totals query for the criteria in the boxes and rebuilds the list from it. The list is
// emptied first, so an error in the query leaves it empty and not with rows of other criteria.
void frmUsrTransWise::showSummary()
{
    m_lvwRegNo->clearRows();
    const CashTransWiseGateway::Criteria criteria{text(kUser), date(kTransFrom), date(kTransTo),
                                                  text(kClass)};
    const db::Recordset rows = CashTransWiseGateway(db::cnnMain()).summary(criteria);
    // Kept only after the query has returned, and before the test for no rows, so m_shown
    // describes the last query that succeeded.
    m_shown = criteria;
    if (rows.isEmpty()) {
        ui::Messages::information(QStringLiteral("No record found."));
        return;
    }
    for (const db::Recordset::Row &row : rows.rows()) {
        // Transactions without a receipt are left out; a null count converts to 0 and is skipped
        // as well. The message above depends on the query's rows, not on the rows listed: three
        // rows that all count 0 give an empty list and no message.
        if (row.at(2).toLongLong() == 0)
            continue;
        m_lvwRegNo->addRow({row.at(0).toString(), row.at(1).toString(), row.at(2).toString()});
    }
}

// Prints the receipts of the selected row. The button's state comes from the last click and
// showSummary() does not touch it, so the list and the selection are tested again here: an empty
// list gives no report, and rows without a selected one raise an error.
std::optional<report::Report> frmUsrTransWise::printDetail()
{
    if (m_lvwRegNo->topLevelItemCount() == 0)
        return std::nullopt;
    QTreeWidgetItem *item = m_lvwRegNo->currentItem();
    if (!item || !item->isSelected())
        throw std::runtime_error("No transaction is selected in the list.");
    CashTransWiseGateway gateway(db::cnnMain());
    // The three texts are passed as the list shows them: transaction, amount, number of receipts.
    // A change to the columns in the constructor or in showSummary() has to be made here too.
    return TransWiseReport::fill(gateway, m_shown, {item->text(0), item->text(1), item->text(2)});
}

} // namespace qeb::cash
