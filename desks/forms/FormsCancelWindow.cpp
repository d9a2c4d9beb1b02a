// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/FormsCancelWindow.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "desks/forms/FormsCancelGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"

#include <QCheckBox>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::forms {

namespace {

const QString kCancelTitle = QStringLiteral("Form Cancelation");
const QString kCancelled = QStringLiteral("Records canceled");

/// The row's own data: an issue's key, or a sale line's receipt date.
constexpr int kKeyRole = Qt::UserRole + 1;

/// A row without a count shows none.
QString countText(const std::optional<qint64> &count)
{
    return count ? QString::number(*count) : QString();
}

} // namespace

FormsCancelWindow::FormsCancelWindow(const QString &name, const QString &title,
                                     const QStringList &headers, QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    // Enter presses OK, Esc presses Exit.
    setEnterMovesFocus(false);
    m_list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    m_list->setHeaders(headers);
    m_chkAll = ui::named(new QCheckBox(QStringLiteral("All"), this), QStringLiteral("chkAll"));
    m_cmdOK = ui::addButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    auto *cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Exit"));
    setEscapeClicks(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_chkAll);
    layout->addLayout(ui::buttonRow({m_cmdOK, cmdCancel}));
    ui::chainTabOrder({m_list, m_chkAll, m_cmdOK, cmdCancel});

    connect(m_chkAll, &QCheckBox::clicked, this, &FormsCancelWindow::tickAll);
    connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item) {
        m_list->setCurrentItem(item);
    });
    connect(m_cmdOK, &QPushButton::clicked, this, &FormsCancelWindow::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &ui::Form::enterPressed, this, [this] {
        if (m_cmdOK->isEnabled())
            m_cmdOK->click();
    });
}

void FormsCancelWindow::load()
{
    app::guarded([this] { fill(); }, ui::MessageKind::Plain);
    m_list->autoSizeColumns();
}

QTreeWidgetItem *FormsCancelWindow::addRow(const QStringList &texts)
{
    QTreeWidgetItem *item = m_list->addRow(texts);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

QList<QTreeWidgetItem *> FormsCancelWindow::tickedRows() const
{
    QList<QTreeWidgetItem *> ticked;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked << m_list->topLevelItem(i);
    }
    return ticked;
}

void FormsCancelWindow::tickAll(bool ticked)
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        m_list->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

void FormsCancelWindow::ok()
{
    app::guarded([this] { cancelTicked(); }, ui::MessageKind::Plain);
}

frmIssueCancel::frmIssueCancel(QWidget *parent)
    : FormsCancelWindow(QStringLiteral("frmIssueCancel"), QStringLiteral("Issue Forms Cancelation"),
                        {QStringLiteral("Issued By"), QStringLiteral("Issue To"),
                         QStringLiteral("Form No."), QStringLiteral("No of Issue")},
                        parent)
{
    load();
}

void frmIssueCancel::fill()
{
    const QList<IssueRow> rows =
        FormsCancelGateway(db::cnnMain()).todaysIssues(app::globals().strCurrentUser);
    for (const IssueRow &row : rows) {
        addRow({row.issuedBy, row.issuedTo, row.formNo, countText(row.count)})
            ->setData(0, kKeyRole, row.id);
    }
}

void frmIssueCancel::cancelTicked()
{
    if (list()->topLevelItemCount() == 0)
        return;
    QList<qint64> ids;
    const QList<QTreeWidgetItem *> ticked = tickedRows();
    for (const QTreeWidgetItem *item : ticked)
        ids << item->data(0, kKeyRole).toLongLong();
    const QList<qint64> cancelled =
        FormsCancelGateway(db::cnnMain()).cancelIssues(app::globals().strCurrentUser, ids);
    if (!cancelled.isEmpty())
        ui::Messages::information(kCancelled, kCancelTitle);
    for (QTreeWidgetItem *item : ticked) {
        if (cancelled.contains(item->data(0, kKeyRole).toLongLong()))
            delete item;
    }
}

frmSaleFormCancel::frmSaleFormCancel(QWidget *parent)
    : FormsCancelWindow(QStringLiteral("frmSaleFormCancel"), QStringLiteral("Sale Form Cancel"),
                        {QStringLiteral("Receipt No."), QStringLiteral("Receipt Date"),
                         QStringLiteral("Form No."), QStringLiteral("No of Issue"),
                         QStringLiteral("Total Amount")},
                        parent)
{
    load();
}

void frmSaleFormCancel::fill()
{
    const QList<SaleRow> rows =
        FormsCancelGateway(db::cnnMain()).todaysSales(app::globals().strCurrentUser);
    for (const SaleRow &row : rows) {
        addRow({row.receiptNo, app::toDayText(row.receiptDate), row.formNo,
                countText(row.count), QLocale::c().toString(row.amount, 'f', 2)})
            ->setData(0, kKeyRole, row.receiptDate);
    }
}

void frmSaleFormCancel::cancelTicked()
{
    QList<SaleRow> rows;
    const QList<QTreeWidgetItem *> ticked = tickedRows();
    for (const QTreeWidgetItem *item : ticked) {
        SaleRow row;
        row.receiptNo = item->text(0);
        row.receiptDate = item->data(0, kKeyRole).toDate();
        row.formNo = item->text(2);
        rows << row;
    }
    FormsCancelGateway(db::cnnMain()).cancelSales(app::globals().strCurrentUser, rows);
    ui::Messages::information(kCancelled, kCancelTitle);
    // From the last row to the first.
    for (qsizetype i = ticked.size() - 1; i >= 0; --i)
        delete ticked[i];
}

} // namespace qeb::forms
