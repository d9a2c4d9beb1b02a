// SPDX-License-Identifier: LicenseRef-QEB
#include "app/FeesPickList.h"

#include "app/Guarded.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::app {

// Shows the fee rows and passes the chosen code to the master. Choosing a row only stores its code
// in m_code; Select and a double-click both run listselection(), which reads that field and not
// the row clicked. The window closes only after take() accepts the code.
FeesPickList::FeesPickList(QWidget *master, const QString &name)
    : ui::Form(master)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Fees List : "));
    auto *frame = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    m_list = ui::named(new ui::ReportListView(frame), QStringLiteral("LIST_VIEW_GRID"));
    (new QVBoxLayout(frame))->addWidget(m_list);
    auto *cmdSelect = ui::addButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    auto *cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(ui::buttonFrame(this, {cmdSelect, cmdCancel}));

    // Column 0 must stay the code. The trim removes the blank that fill() puts after it.
    connect(m_list, &ui::ReportListView::rowChosen, this,
            [this](QTreeWidgetItem *item) { m_code = item->text(0).trimmed(); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &FeesPickList::listselection);
    connect(cmdSelect, &QPushButton::clicked, this, &FeesPickList::listselection);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void FeesPickList::fillRows(const QList<QStringList> &rows)
{
    if (!rows.isEmpty()) {
        m_list->setHeaders({QStringLiteral("CODE"), QStringLiteral("FEETYPE"),
                            QStringLiteral("FEEAMT"), QStringLiteral("STATUS")});
    }
    // Walked from the last to the first: rows A, B, C are added as C, B, A.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        m_list->addRow(*row);
    m_list->autoSizeColumns();
}

void FeesPickList::listselection()
{
    app::guarded([this] {
        // m_code is empty until a row is chosen, and take() is asked even then. If it throws,
        // close() is not reached.
        if (!take(m_code)) {
            ui::Messages::information(QStringLiteral("There is no such Code"));
            return;
        }
        close();
    });
}

} // namespace qeb::app
