// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/frmRepArTaxAllCashier.h"

#include "app/CashierList.h"
#include "app/ReportChecks.h"
#include "app/ValueText.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"
#include "reports/tax/StatementFamily.h"
#include "reports/tax/StatementReports.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

namespace qeb::taxreports {

namespace {

// Sets up the window for miscellaneous receipts in a date range, with a detail printout, a
// printout per head and an on-screen list. The declaration gives the three buttons the same
// selection checks, then a step each: miscPrintout builds the two print steps around a
// MiscStatementReport member, while the show step calls showStatement on the window. All of them
// read the range through rangeOf with these two control names, and a range without a valid receipt
// ends in the same kind of ReportRefused exception. The constructor creates the lists and labels
// that showStatement later fills.
const QString kMiscFrom = QStringLiteral("mskedrptdt");
const QString kMiscTo = QStringLiteral("mskToDate");

/// A statement of the range that found no valid receipt.
app::ReportRefused noMiscTransaction(const QString &message)
{
    // Finding no receipt is reported as information, not as an error, and the refusal names the
    // from-date box as its control.
    return app::ReportRefused(
        {message, kMiscFrom, ui::MessageKind::Information, kStatementTitle});
}

/// The step of a printed statement: refused when the range holds no valid receipt.
auto miscPrintout(std::optional<report::Report> (MiscStatementReport::*fill)(
    const StatementRange &, const StatementHeading &))
{
    // The lambda copies only the member pointer, so it stays valid after miscPrintout has
    // returned. The range, the heading and the connection are fetched afresh on each run.
    return [fill](app::ReportForm &form) {
        MiscStatementReport statement(db::cnnMain());
        std::optional<report::Report> printout =
            (statement.*fill)(rangeOf(form, kMiscFrom, kMiscTo), headingOf(form));
        // An empty optional from the fill method means no valid receipt. It is turned into a
        // refusal here, because an empty optional returned from a step means that it ran without a
        // report to print, as the show step does.
        if (!printout)
            throw noMiscTransaction(QStringLiteral("No transaction found !!!"));
        return printout;
    };
}

} // namespace

// The base class is built from declaration() first; the body then adds the two lists and the three
// labels, which are not part of the declaration.
frmRepArTaxAllCashier::frmRepArTaxAllCashier(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    loadStatementWindow(this, kStatementTitle, kMiscFrom,
                        QStringLiteral("Please Insert A Valid Date. ! "), kMiscTo, QString());

    auto *content = new QWidget(this);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    // The object name matters: the show action finds this list and the cancelled one by name when
    // it empties them, so a renamed list must be renamed in declaration() too.
    m_list = ui::named(new ui::ReportListView(content), QStringLiteral("ListView1"));
    // The seven headings fix the cell order that showStatement must keep in each row it adds.
    m_list->setHeaders({QStringLiteral("Sl.No."), QStringLiteral("User ID"),
                        QStringLiteral("Receipt No."), QStringLiteral("Receipt Date"),
                        QStringLiteral("REGN.No"), QStringLiteral("HEAD"),
                        QStringLiteral("AMOUNT")});
    m_count = ui::addCaption(content, QString(), QStringLiteral("lblRecpCNT"));
    m_cash = ui::addCaption(content, QString(), QStringLiteral("lblCashColl"));
    m_cash->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cancelled = ui::addCaption(content, QString(), QStringLiteral("lblCancel"));
    m_cancelled->setWordWrap(true);
    m_cancelled->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_cancelledList =
        ui::named(new ui::ReportListView(content), QStringLiteral("lvwRcptCancelled"));
    m_cancelledList->setHeaders({QStringLiteral("Sl.No."), QStringLiteral("ReceiptNo")});
    grid->addWidget(m_list, 0, 0, 1, 2);
    grid->addWidget(m_count, 1, 0);
    grid->addWidget(m_cash, 1, 1);
    grid->addWidget(m_cancelled, 2, 0);
    grid->addWidget(m_cancelledList, 2, 1);
    addContent(content);
}

// Being static, this runs before the window exists, since the constructor passes its result to the
// base class. The steps therefore receive the form as an argument instead of capturing a window.
app::ReportDeclaration frmRepArTaxAllCashier::declaration()
{
    namespace checks = app::reportChecks;
    // Every button checks the selection first, in this order.
    const std::vector<app::ReportCheck> selection = {
        underStatementTitle(checks::given(kMiscFrom, QStringLiteral("Enter Date."))),
        underStatementTitle(checks::validDate(kMiscFrom, QStringLiteral("Invalid Date."))),
        underStatementTitle(checks::notAfterToday(kMiscFrom, QStringLiteral("Future Date."))),
        underStatementTitle(checks::given(QStringLiteral("cboCashier"),
                                          QStringLiteral("Please select user id."))),
        underStatementTitle(checks::given(kMiscTo, QStringLiteral("Enter Date."))),
        underStatementTitle(checks::validDate(kMiscTo, QStringLiteral("Invalid Date."))),
        underStatementTitle(
            checks::inOrder(kMiscFrom, kMiscTo, QStringLiteral("Less than FROM DATE."))),
    };

    app::ReportAction print{QStringLiteral("cmdGen"), QStringLiteral("&Print Detail")};
    print.step = miscPrintout(&MiscStatementReport::detail);
    // Only the detail opens maximised; the head-wise statement is a plain modal preview.
    print.preview = report::PreviewMode::ModalMaximized;
    app::ReportAction headWise{QStringLiteral("cmdCounterWise"), QStringLiteral("&Head Wise")};
    headWise.step = miscPrintout(&MiscStatementReport::headWise);
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("S&HOW...")};
    // Both lists are emptied before anything else, also when the selection is refused.
    show.before = [](app::ReportForm &form) {
        for (const char *list : {"ListView1", "lvwRcptCancelled"})
            form.control<ui::ReportListView>(QString::fromLatin1(list))->clearRows();
    };
    // The cast holds because this declaration is meant for this class's own constructor; using it
    // for another form would make the cast invalid. The empty optional says that the result is on
    // screen and there is nothing to print.
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmRepArTaxAllCashier &>(form).showStatement();
        return std::nullopt;
    };
    // The loop goes through pointers so that the checks and the title land in the three actions
    // themselves. It has to run before d.actions copies them, or the copies would lack both.
    for (app::ReportAction *action : {&print, &headWise, &show}) {
        action->checks = selection;
        action->errorTitle = kStatementTitle;
    }

    app::ReportDeclaration d = statementDeclaration(
        QStringLiteral("frmRepArTaxAllCashier"),
        QStringLiteral("Report On MISC. Colllection Cashier wise"));
    d.criteriaCaption = QStringLiteral("Misc. Cash Collection report :");
    d.criteria = {
        ReportDateBox::criterion(kMiscFrom, QStringLiteral("From Date :"),
                                 QStringLiteral("Label1")),
        ReportDateBox::criterion(kMiscTo, QStringLiteral("To Date :"), QStringLiteral("Label3"))
            .beside(),
        app::CashierList::criterion().beside(),
    };
    d.actions = {print, headWise, show};
    return d;
}

// Fills the window from four queries on one range: the existence test, the totals, the cancelled
// receipts and the receipt list. It adds rows without clearing, so it relies on the show action
// having emptied both lists beforehand.
void frmRepArTaxAllCashier::showStatement()
{
    const StatementRange range = rangeOf(*this, kMiscFrom, kMiscTo);
    MiscStatementReport statement(db::cnnMain());
    // Tested before any label or list is written, so a refused range leaves both lists empty.
    if (!statement.anyValid(range))
        throw noMiscTransaction(QStringLiteral("No transaction found!!!"));
    const MiscStatementReport::Totals totals = statement.totals(range);
    const db::Recordset cancelled = statement.cancelled(range);
    int serial = 0;
    for (const db::Recordset::Row &row : cancelled.rows())
        m_cancelledList->addRow({QString::number(++serial), row.value(0).toString()});
    m_count->setText(QStringLiteral("Total Receipt : %1").arg(totals.count));
    // A null sum leaves the caption with no figure behind it, rather than a zero.
    m_cash->setText(QStringLiteral("Total Cash  RS/- ") +
                    (totals.sum.isNull() ? QString() : app::storedText(totals.sum)));
    m_cancelled->setText(MiscStatementReport::cancelledText(cancelled));
    // The counter is shared by both lists and starts again here. With two cancelled and three
    // listed receipts, the lists are numbered 1 to 2 and 1 to 3.
    serial = 0;
    const auto blankWhenNull = [](const QVariant &value) {
        return value.isNull() ? QStringLiteral(" ") : app::storedText(value);
    };
    const db::Recordset listed = statement.list(range);
    for (const db::Recordset::Row &row : listed.rows()) {
        // The last two cells are swapped against the query: column 5 goes under HEAD and column 4
        // under AMOUNT. Columns 3 and 5 show a single space when they are null.
        m_list->addRow({QString::number(++serial), app::storedText(row.value(0)),
                        app::storedText(row.value(1)), app::storedText(row.value(2)),
                        blankWhenNull(row.value(3)), blankWhenNull(row.value(5)),
                        app::storedText(row.value(4))});
    }
    // Done after the last row, so that the widths take the new contents into account.
    m_list->autoSizeColumns();
}

} // namespace qeb::taxreports
