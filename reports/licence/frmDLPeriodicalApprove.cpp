// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicApprovalWindows.h"

#include "app/Globals.h"
#include "app/LicenceSchema.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"
#include "reports/licence/LicApprovalGateway.h"
#include "reports/licence/LicReportCriteria.h"
#include "reports/licence/LicApprovalReport.h"
#include "reports/licence/LicFeesReport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>

namespace qeb::licence {

namespace {

const QString kApprovalAction = QStringLiteral("cmbAc");
const QString kApprovalFrom = QStringLiteral("mskFromDate");
const QString kApprovalTo = QStringLiteral("mskToDate");
const QString kTransactionWise = QStringLiteral("cmdViewTransactionWiseApproval");

/// A date typed only in part cannot be read; the database would refuse it too.
QDate readDate(const app::ReportForm &form, const QString &box)
{
    if (!typedDate(form, box)) {
        throw std::runtime_error(
            QStringLiteral("\"%1\" is not a valid date.").arg(form.text(box)).toStdString());
    }
    return form.date(box);
}

/// @p check, whose refused box takes the focus with its whole text selected, also in a
/// window without the focus colour (a box given the focus by the program keeps its selection).
app::ReportCheck selectingBox(app::ReportCheck check)
{
    check.test = [test = std::move(check.test), focus = check.focus](const app::ReportForm &f) {
        const QString text = test(f);
        if (!text.isEmpty()) {
            if (auto *box = f.findChild<QLineEdit *>(focus))
                box->selectAll();
        }
        return text;
    };
    return check;
}

/// The checks of the windows that print a period typed in two boxes: blank, then invalid
/// (the To box first), then the order (the focus stays).
std::vector<app::ReportCheck> periodChecks(const QString &from, const QString &to)
{
    using namespace app::reportChecks;
    return {selectingBox(given(from, QStringLiteral("Please give a valid from date"))),
            selectingBox(given(to, QStringLiteral("Please give a valid to date"))),
            selectingBox(validDate(to, QStringLiteral("Invalid to date"))),
            selectingBox(validDate(from, QStringLiteral("Invalid from date")))};
}

/// From not after To; the focus stays where it is.
app::ReportCheck orderCheck(const QString &from, const QString &to)
{
    return app::reportChecks::inOrder(from, to, QStringLiteral("From Date is greater than to date."))
        .focusOn(QString());
}

/// The shared checks of the two summaries: an action, both dates typed, then their order
/// (a date typed only in part is the step's business).
std::vector<app::ReportCheck> approvalChecks()
{
    using namespace app::reportChecks;
    return {
        given(kApprovalAction, QStringLiteral("Select a Action.")),
        given(kApprovalFrom, QStringLiteral("Select a FromDate")),
        given(kApprovalTo, QStringLiteral("Select a ToDate")),
        inOrder(kApprovalFrom, kApprovalTo, QStringLiteral("From date cannot greater then To date"))
            .focusOn(QString()),
    };
}

} // namespace

// ---- Periodical approvals, service-wise ----

frmDLPeriodicalApprove::frmDLPeriodicalApprove(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    m_list = ui::named(new ui::ReportListView, QStringLiteral("lvwShowReport"));
    m_list->setHeaders({});
    addContent(m_list);
    // Enter moves on from every control, a button too: it never presses one.
    setEnterClicksFocusedButton(false);
    control<QComboBox>(kApprovalAction)->setFocus();
}

app::ReportDeclaration frmDLPeriodicalApprove::declaration()
{
    app::ReportAction show{QStringLiteral("cmdReport"), QStringLiteral("SHOW Summery")};
    show.checks = approvalChecks();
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
    d.name = QStringLiteral("frmDLPeriodicalApprove");
    d.caption = QStringLiteral("Periodical Approval (Service Wise)");
    d.criteria = {app::ReportCriterion::choice(kApprovalAction, QStringLiteral("ACTION NAME :"))
                      .labelled(QStringLiteral("Label1"))
                      .offeringRowsFrom([](db::Connection &cnn) {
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
    d.focusHighlight = false;
    return d;
}

ApprovalPeriod frmDLPeriodicalApprove::period() const
{
    return {text(kApprovalAction), readDate(*this, kApprovalFrom), readDate(*this, kApprovalTo),
            app::globals().strOfficeHead};
}

void frmDLPeriodicalApprove::showSummary()
{
    m_list->setHeaders({QStringLiteral("USER NAME"), QStringLiteral("USER ID"),
                        QStringLiteral("Count of ") + text(kApprovalAction)});
    m_list->clearRows();
    const ApprovalPeriod p = period();
    const db::Recordset rows = LicApprovalGateway(db::cnnMain(), app::licenceSchema())
                                   .stepsPerUser(p.action.trimmed(), p.from, p.to);
    const bool found = !rows.isEmpty();
    button(QStringLiteral("cmdViewDtls"))->setEnabled(found);
    button(kTransactionWise)->setEnabled(found);
    if (!found)
        throw app::ReportRefused({QStringLiteral("No records found.")});
    button(kTransactionWise)
        ->setText(QStringLiteral("View/PrintTransactionWise") + text(kApprovalAction) + QStringLiteral("Count"));
    for (const db::Recordset::Row &row : rows.rows())
        m_list->addRow({row.value(0).toString().trimmed(), row.value(1).toString(),
                        row.value(2).toString()});
    m_list->autoSizeColumns();
}

std::optional<report::Report> frmDLPeriodicalApprove::printSummary()
{
    LicApprovalGateway gateway(db::cnnMain(), app::licenceSchema());
    return LicApprovalReport::stepsSummary(gateway, period());
}

std::optional<report::Report> frmDLPeriodicalApprove::printUser(bool perTransaction)
{
    QTreeWidgetItem *row = m_list->currentItem();
    if (!row || !row->isSelected())
        throw std::runtime_error("No user is selected in the list.");
    const ApprovalPeriod p = period();
    const QString name = row->text(0);
    const QString id = row->text(1);
    const QString count = row->text(2);
    LicApprovalGateway gateway(db::cnnMain(), app::licenceSchema());
    return perTransaction ? LicApprovalReport::userTransactions(gateway, p, name, id, count)
                          : LicApprovalReport::userSteps(gateway, p, name, id, count);
}

// ---- Approvals per user ----

frmDLApprovalReport::frmDLApprovalReport(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *frame = new QGroupBox;
    auto *row = new QHBoxLayout(frame);
    auto *newLicences = ui::named(
        new QRadioButton(QStringLiteral("Approvals done for Issue of  New DL"), frame),
        QStringLiteral("OptAppNewDL"));
    newLicences->setChecked(true);
    m_renewals = ui::named(
        new QRadioButton(QStringLiteral("Approvals done for Renewal of  DL"), frame),
        QStringLiteral("OptAppRenewalDL"));
    row->addWidget(newLicences);
    row->addWidget(m_renewals);
    addContent(frame);
    control<QWidget>(QStringLiteral("mskFromdt"))->setFocus();
}

app::ReportDeclaration frmDLApprovalReport::declaration()
{
    const QString from = QStringLiteral("mskFromdt");
    const QString to = QStringLiteral("mskTodt");
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
    print.checks = periodChecks(from, to);
    print.checks.push_back(orderCheck(from, to));
    print.step = [from, to](app::ReportForm &form) {
        const bool renewals = static_cast<frmDLApprovalReport &>(form).m_renewals->isChecked();
        LicApprovalGateway gateway(db::cnnMain(), app::licenceSchema());
        return LicApprovalReport::approvals(gateway, renewals, form.date(from), form.date(to),
                                            app::globals().strOfficeHead,
                                            app::getServerDateText(), app::getServerTimeText());
    };
    print.noRows = QStringLiteral("No Data found.");
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmDLApprovalReport");
    d.caption = QStringLiteral("DL Approval Report");
    d.criteriaCaption = QStringLiteral("Enter The Date");
    d.criteria = periodBoxes(from, QStringLiteral("Label1"), to, QStringLiteral("Label2"));
    d.actions = {print};
    d.exitCaption = QStringLiteral("Exit");
    d.escape = app::ReportEscape::Ignored;
    d.tabOrder = {from, to, QStringLiteral("cmdPrint"), QStringLiteral("cmdExit"),
                  QStringLiteral("OptAppNewDL"), QStringLiteral("OptAppRenewalDL")};
    d.focusHighlight = false;
    return d;
}

// ---- Consolidated fees ----

app::ReportDeclaration frmDLFeesConsReportDeclaration()
{
    const QString from = QStringLiteral("mskFromdt");
    const QString to = QStringLiteral("mskTodt");
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
    print.checks = periodChecks(from, to);
    print.step = [from, to](app::ReportForm &form) {
        // Portrait again whatever becomes of the click; landscape only for the preview.
        print::PageOrientation::set(print::PageOrientation::Portrait);
        if (form.date(from) > form.date(to))
            throw app::ReportRefused({QStringLiteral("From Date is greater than to date.")});
        LicFeesGateway fees(db::cnnMain(), app::licenceSchema());
        return LicFeesReport::fill(fees, form.date(from), form.date(to), form.windowTitle(),
                                   app::globals().strOfficeHead, app::getServerDateText(),
                                   app::getServerTimeText());
    };
    print.noRows = QStringLiteral("No Data found.");
    print.orientation = QPageLayout::Landscape;
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmDLFeesConsReport");
    d.caption = QStringLiteral("Fees Report");
    d.criteriaCaption = QStringLiteral("Enter The Date");
    d.criteria = periodBoxes(from, QStringLiteral("Label1"), to, QStringLiteral("Label2"));
    d.actions = {print};
    d.exitCaption = QStringLiteral("Exit");
    d.escape = app::ReportEscape::Ignored;
    d.focusHighlight = false;
    return d;
}

// ---- Learner licences ----

static app::ReportDeclaration learnerDeclaration(bool applications)
{
    app::ReportAction print{applications ? QStringLiteral("cmdPrintNRcpt")
                                         : QStringLiteral("cmdPrintNRcptLr"),
                            QStringLiteral("&Print New Lerner License Application Receipt")};
    print.step = [applications](app::ReportForm &form) {
        LicApprovalGateway gateway(db::cnnMain(), app::licenceSchema());
        return LicApprovalReport::learners(gateway, applications,
                                           form.date(QStringLiteral("MaskEdBox1")),
                                           form.date(QStringLiteral("MaskEdBox2")),
                                           app::globals().strOfficeHead, app::getServerDateText());
    };
    print.errorKind = applications ? ui::MessageKind::Plain : ui::MessageKind::Critical;
    // The application report is a landscape list.
    if (applications)
        print.orientation = QPageLayout::Landscape;
    app::ReportDeclaration d;
    d.name = applications ? QStringLiteral("frmLernerLcApp") : QStringLiteral("frmAppvfLL");
    d.caption = applications ? QStringLiteral("Day Wise Application For Lerner License")
                             : QStringLiteral("Day Wise Approval For Lerner license");
    // Each date in a frame of its own, both with one caption.
    const QString caption = QStringLiteral("Enter Date of Registration :");
    d.criteria = {app::ReportCriterion::datePicker(QStringLiteral("MaskEdBox1"))
                      .inFrame(QStringLiteral("Frame1"), caption),
                  app::ReportCriterion::datePicker(QStringLiteral("MaskEdBox2"))
                      .inFrame(QStringLiteral("Frame2"), caption)
                      .beside()};
    d.actions = {print};
    d.exitCaption = QStringLiteral("&Exit");
    d.escape = app::ReportEscape::Ignored;
    d.enterMovesFocus = false;
    return d;
}

app::ReportDeclaration frmLernerLcAppDeclaration()
{
    return learnerDeclaration(true);
}

app::ReportDeclaration frmAppvfLLDeclaration()
{
    return learnerDeclaration(false);
}

} // namespace qeb::licence
