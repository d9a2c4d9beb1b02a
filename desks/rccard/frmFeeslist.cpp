// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmFeeslist.h"

#include "app/Guarded.h"
#include "desks/rccard/RcFeeMasterGateway.h"
#include "desks/rccard/frmFeesMaster.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qeb::rccard {

frmFeeslist::frmFeeslist(frmFeesMaster *master)
    : ui::Form(master)
    , m_master(master)
{
    setObjectName(QStringLiteral("frmFeeslist"));
    setWindowTitle(QStringLiteral("Fees List : "));
    auto *frame = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    m_list = ui::named(new ui::ReportListView(frame), QStringLiteral("LIST_VIEW_GRID"));
    (new QVBoxLayout(frame))->addWidget(m_list);
    m_cmdSelect = ui::addButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(ui::buttonFrame(this, {m_cmdSelect, m_cmdCancel}));

    // A click or the arrow keys choose a row.
    connect(m_list, &ui::ReportListView::rowChosen, this,
            [this](QTreeWidgetItem *item) { m_code = item->text(0).trimmed(); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &frmFeeslist::listselection);
    connect(m_cmdSelect, &QPushButton::clicked, this, &frmFeeslist::listselection);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);

    app::guarded([&] {
        const auto fees = RcFeeMasterGateway(db::cnnMain()).fees();
        if (!fees.isEmpty()) {
            m_list->setHeaders({QStringLiteral("CODE"), QStringLiteral("FEETYPE"),
                                QStringLiteral("FEEAMT"), QStringLiteral("STATUS")});
            // Each row goes on top, so the list reads in the reverse of the table's order.
            for (const auto &fee : fees) {
                auto *item = new QTreeWidgetItem(
                    QStringList{fee.code + QLatin1Char(' '), fee.type, fee.amount, fee.status});
                m_list->insertTopLevelItem(0, item);
            }
        }
        m_list->autoSizeColumns();
    });
}

void frmFeeslist::listselection()
{
    app::guarded([&] {
        const auto fee = RcFeeMasterGateway(db::cnnMain()).fee(m_code);
        if (!fee) {
            ui::Messages::information(QStringLiteral("There is no such Code"));
            return;
        }
        m_master->loadForUpdate(*fee);
        close();
    });
}

} // namespace qeb::rccard
