// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmFeeslistPelorin.h"

#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "desks/dlcard/DlFeeMasterGateway.h"
#include "desks/dlcard/frmFeesMasterPelorin.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::dlcard {

frmFeeslistPelorin::frmFeeslistPelorin(frmFeesMasterPelorin *master)
    : ui::Form(master)
    , m_master(master)
{
    setObjectName(QStringLiteral("frmFeeslistPelorin"));
    setWindowTitle(QStringLiteral("Fees List : "));
    auto *frame1 = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    m_LIST_VIEW_GRID = ui::named(new ui::ReportListView(frame1), QStringLiteral("LIST_VIEW_GRID"));
    (new QVBoxLayout(frame1))->addWidget(m_LIST_VIEW_GRID);
    m_cmdSelect = ui::addButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(ui::buttonFrame(this, {m_cmdSelect, m_cmdCancel}));

    // A click or the arrow keys choose a row.
    connect(m_LIST_VIEW_GRID, &ui::ReportListView::rowChosen, this,
            [this](QTreeWidgetItem *item) { m_code = item->text(0).trimmed(); });
    connect(m_LIST_VIEW_GRID, &QTreeWidget::itemDoubleClicked, this,
            [this] { app::guarded([this] { listselection(); }); });
    connect(m_cmdSelect, &QPushButton::clicked, this,
            [this] { app::guarded([this] { listselection(); }); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    app::guarded([this] { load(); });
}

void frmFeeslistPelorin::load()
{
    const QVector<DlFeeMasterGateway::Fee> fees =
        DlFeeMasterGateway(db::cnnMain(), app::licenceSchema()).list();
    if (!fees.isEmpty()) {
        m_LIST_VIEW_GRID->setHeaders({QStringLiteral("CODE"), QStringLiteral("FEETYPE"),
                                    QStringLiteral("FEEAMT"), QStringLiteral("STATUS")});
    }
    // Each row goes in at the top, so the list reads in the reverse order.
    for (auto it = fees.crbegin(); it != fees.crend(); ++it)
        m_LIST_VIEW_GRID->addRow({it->code + QLatin1Char(' '), it->type, it->amount, it->status});
    m_LIST_VIEW_GRID->autoSizeColumns();
}

void frmFeeslistPelorin::listselection()
{
    const std::optional<DlFeeMasterGateway::Fee> fee =
        DlFeeMasterGateway(db::cnnMain(), app::licenceSchema()).find(m_code);
    if (!fee) {
        ui::Messages::information(QStringLiteral("There is no such Code"));
        return;
    }
    if (m_master->loadForUpdate(*fee))
        close();
}

} // namespace qeb::dlcard
