// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/frmUsrTransWise.h"

#include "app/NumberText.h"
#include "app/RecordsetHelpers.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::cash {

namespace {

const QString kFrom = QStringLiteral("mskFromdt");
const QString kTo = QStringLiteral("mskTodt");
const QString kUser = QStringLiteral("cmbUser");
const QString kClass = QStringLiteral("cmbVehClass");

QString dateText(const QDate &day)
{
    return QLocale::c().toString(day, QStringLiteral("dd/MM/yyyy"));
}

} // namespace

frmUsrTransWise::frmUsrTransWise(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    m_lblUserName = new QLabel;
    m_lblUserName->setObjectName(QStringLiteral("lblUserName"));
    m_lvwRegNo = new ui::ReportListView;
    m_lvwRegNo->setObjectName(QStringLiteral("lvwRegNo"));
    m_lvwRegNo->setHeaders({QStringLiteral("Transaction"), QStringLiteral("Amount"),
                            QStringLiteral("No Of Receipt/s")});
    const QFontMetrics metrics(font());
    m_lvwRegNo->setColumnWidth(0, metrics.horizontalAdvance(QString(31, QLatin1Char('Z'))));
    m_lvwRegNo->setColumnWidth(1, metrics.horizontalAdvance(QString(17, QLatin1Char('Z'))));
    m_lvwRegNo->setColumnWidth(2, metrics.horizontalAdvance(QString(17, QLatin1Char('Z'))));
    m_lvwRegNo->setMinimumWidth(metrics.horizontalAdvance(QString(65, QLatin1Char('Z'))) + 24);
    layout->addWidget(m_lblUserName);
    layout->addWidget(m_lvwRegNo);
    addContent(content);
    button(QStringLiteral("cmdPrintDetail"))->setEnabled(false);

    // Enter in a date box sends a Tab, so its leave step runs as for Tab.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *box) {
        if (box == control<QWidget>(kFrom) || box == control<QWidget>(kTo))
            tabFrom(box);
    });
    connect(control<QComboBox>(kUser), &QComboBox::activated, this,
            &frmUsrTransWise::showUserName);
    // Print Detail follows the clicked item only.
    connect(m_lvwRegNo, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        button(QStringLiteral("cmdPrintDetail"))->setEnabled(item && item->isSelected());
    });
    setTabOrder(control<QWidget>(kFrom), control<QWidget>(kTo));
    setTabOrder(control<QWidget>(kTo), control<QWidget>(kUser));
    setTabOrder(control<QWidget>(kUser), button(QStringLiteral("cmdShowrpt")));
    setTabOrder(button(QStringLiteral("cmdShowrpt")), m_lvwRegNo);
    setTabOrder(m_lvwRegNo, button(QStringLiteral("cmdPrintDetail")));
    setTabOrder(button(QStringLiteral("cmdPrintDetail")), button(QStringLiteral("cmdExit")));
    setTabOrder(button(QStringLiteral("cmdExit")), control<QWidget>(kClass));
    control<QWidget>(kFrom)->setFocus();
}

app::ReportDeclaration frmUsrTransWise::declaration()
{
    using app::ReportCriterion;
    namespace checks = app::reportChecks;
    app::ReportAction show{QStringLiteral("cmdShowrpt"), QStringLiteral("Show")};
    show.checks = {
        checks::given(kFrom, QStringLiteral("From Date can not be blank.")),
        checks::given(kTo, QStringLiteral("To Date can not be blank.")),
        checks::validDate(kFrom, QStringLiteral("Invalid from Date.")),
        checks::validDate(kTo, QStringLiteral("Invalid to Date.")),
        checks::inOrder(kFrom, kTo, QStringLiteral("To date can not be less than from date."))
            .focusOn(kTo),
        checks::notAfterToday(kTo, QStringLiteral("To date can not be greater than current date.")),
        checks::given(kUser, QStringLiteral("Select A User")).focusOn(QString()),
    };
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmUsrTransWise &>(form).showSummary();
        return std::nullopt;
    };
    show.noRows.clear();
    show.errorTitle = QString(ui::kMainWindowTitle);

    app::ReportAction print{QStringLiteral("cmdPrintDetail"), QStringLiteral("&Print Detail")};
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
        ReportCriterion::maskedDate(kFrom, QStringLiteral("FROM :")).uncheckedDate(),
        ReportCriterion::maskedDate(kTo, QStringLiteral("TO :")).uncheckedDate().beside(),
        ReportCriterion::choice(kUser, QStringLiteral("Select User :"))
            .offeringRowsOf(QStringLiteral("SELECT DISTINCT user_id FROM users ORDER BY user_id")),
        ReportCriterion::choice(kClass, QStringLiteral("Vehicle Class:"))
            .offeringRowsOf(QStringLiteral("SELECT cl_desc AS vhclass FROM vhclass_cd"
                                           " ORDER BY cl_desc"))
            .beside(),
    };
    d.actions = {show, print};
    d.exitCaption = QStringLiteral("Exit");
    d.escape = app::ReportEscape::ClicksExit;
    d.enterMovesFocus = false;
    return d;
}

void frmUsrTransWise::showUserName()
{
    m_lblUserName->clear();
    try {
        const QVariant comments =
            db::cnnMain().scalar(QStringLiteral("SELECT comments FROM users WHERE user_id = ?"),
                                 {text(kUser)});
        m_lblUserName->setText(comments.toString());
    } catch (const std::exception &) {
        // the name stays empty
    }
}

void frmUsrTransWise::showSummary()
{
    m_lvwRegNo->clearRows();
    const TransWiseGateway::Criteria criteria{text(kUser), date(kFrom), date(kTo), text(kClass)};
    const db::Recordset rows = TransWiseGateway(db::cnnMain()).summary(criteria);
    m_shown = criteria;
    if (rows.isEmpty()) {
        ui::Messages::information(QStringLiteral("No record found."));
        return;
    }
    for (const db::Recordset::Row &row : rows.rows()) {
        if (row.at(2).toLongLong() == 0)
            continue;
        m_lvwRegNo->addRow({row.at(0).toString(), row.at(1).toString(), row.at(2).toString()});
    }
}

std::optional<report::Report> frmUsrTransWise::printDetail()
{
    if (m_lvwRegNo->topLevelItemCount() == 0)
        return std::nullopt;
    QTreeWidgetItem *item = m_lvwRegNo->currentItem();
    if (!item || !item->isSelected())
        throw std::runtime_error("No transaction is selected in the list.");
    const QString transaction = item->text(0);
    if (transaction.isEmpty())
        return std::nullopt;
    const qint32 total = app::wholeNumber(item->text(1));
    TransWiseGateway gateway(db::cnnMain());
    const db::Recordset receipts = gateway.details(m_shown, transaction);
    if (receipts.isEmpty())
        throw app::ReportRefused({QStringLiteral("No Records ")});
    const auto [head1, head2] = gateway.headings();
    report::Report printout =
        report::Report::fromResource(QStringLiteral("cash"), QStringLiteral("drptTrnsWiseDtl"));
    printout.setCaption(QStringLiteral("lblFrDt"), dateText(m_shown.from));
    printout.setCaption(QStringLiteral("lblToDt"), dateText(m_shown.to));
    printout.setCaption(QStringLiteral("lblhead1"), head1);
    printout.setCaption(QStringLiteral("lblhead2"), head2);
    printout.setCaption(QStringLiteral("lblUserId"), m_shown.user);
    printout.setCaption(QStringLiteral("lblReportDate"),
                        app::getServerDateText() + QLatin1Char(' ') + app::getServerTimeText());
    printout.setCaption(QStringLiteral("lblTransName"), transaction);
    printout.setCaption(QStringLiteral("lblRcptCount"), item->text(2));
    printout.setCaption(QStringLiteral("lblTotal"), QString::number(total));
    printout.setData(receipts);
    return printout;
}

} // namespace qeb::cash
