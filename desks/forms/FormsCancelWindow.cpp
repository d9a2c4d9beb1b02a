// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/FormsCancelWindow.h"

#include "app/Guarded.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::forms {

// Holds what the two same-day cancellation windows share: the list with its ticks, the buttons and
// the messages after a cancel. A subclass supplies fill(), run by load(), and cancelTicked(), run
// by OK; both go through app::guarded. tickedRows() gives the items to cancel, and takeCancelled()
// removes those whose positions were reported back. The constructor doesn't fill the list itself,
// since the subclass's fill() can't be reached from here.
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

    // clicked comes from the user's click and not from setChecked(), so only a click on the box
    // changes the rows.
    connect(m_chkAll, &QCheckBox::clicked, this, &FormsCancelWindow::tickAll);
    // Qt sends itemChanged for changes made in code as well, so tickAll() also moves the current
    // row along.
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

QString FormsCancelWindow::countText(const std::optional<qint64> &count)
{
    return count ? QString::number(*count) : QString();
}

void FormsCancelWindow::takeCancelled(const QList<QTreeWidgetItem *> &ticked,
                                      const QList<int> &cancelled, bool sales)
{
    const QString title = QStringLiteral("Form Cancelation");
    // Both messages can follow one cancel: with three rows ticked and positions 0 and 2 cancelled,
    // the first reports success and the second the row left over.
    if (!cancelled.isEmpty() || (sales && ticked.isEmpty()))
        ui::Messages::information(QStringLiteral("Records canceled"), title);
    // A row the day has passed over, or that another workstation cancelled, stays listed.
    if (cancelled.size() < ticked.size()) {
        ui::Messages::information(
            cancelled.isEmpty()
                ? QStringLiteral("No record was canceled: the ticked records are no longer of"
                                 " today, or were canceled meanwhile.")
                : QStringLiteral("The other ticked records were not canceled: they are no"
                                 " longer of today, or were canceled meanwhile."),
            title);
    }
    // Deleting an item takes it out of its tree. The positions index the list of pointers, not the
    // tree, so earlier deletions don't shift them; each may occur only once. For sales, positions
    // 0 and 2 are deleted as 2, then 0. The deleted items' pointers in ticked must not be used
    // afterwards.
    for (qsizetype i = 0; i < cancelled.size(); ++i)
        delete ticked.at(cancelled.at(sales ? cancelled.size() - 1 - i : i));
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
    // Qt draws a tick box only once the item has a check state; the flag alone shows none.
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

QList<QTreeWidgetItem *> FormsCancelWindow::tickedRows() const
{
    // Kept in list order: rows built from this list for a gateway must keep that order too, or the
    // positions it returns would point at other items.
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

} // namespace qeb::forms
