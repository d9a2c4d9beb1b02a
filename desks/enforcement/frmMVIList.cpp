// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmMVIList.h"

#include "app/Guarded.h"
#include "desks/enforcement/EnfForm.h"
#include "desks/enforcement/EnfMviGateway.h"
#include "desks/enforcement/frmMVIMaster.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

namespace {
// Holds one code for the whole process, empty until a row is first selected. Being static, it
// outlives the window, so rememberedCode() still answers after the list has closed, and a newly
// opened list starts with the previous choice.
QString &remembered()
{
    static QString code;
    return code;
}
} // namespace

QString frmMVIList::rememberedCode()
{
    return remembered();
}

frmMVIList::frmMVIList(frmMVIMaster *master)
    : ui::Form(master)
    , m_master(master)
{
    setObjectName(QStringLiteral("frmMVIList"));
    setWindowTitle(QStringLiteral("MVI List : "));
    EnfForm::setFocusLook(*this, EnfForm::Focus::Yellow);
    // Unlike the other enforcement windows, these two close on Esc.
    setEscapeCloses(true);

    auto *layout = new QVBoxLayout(this);
    m_LIST_VIEW_GRID = ui::named(new ui::ReportListView(this), QStringLiteral("LIST_VIEW_GRID"));
    layout->addWidget(m_LIST_VIEW_GRID, 1);
    m_cmdSelect = ui::addButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("E&xit"));
    layout->addLayout(ui::buttonRow({m_cmdSelect, m_cmdCancel}));
    resize(520, 320);

    // A row picked with the arrow keys counts as one clicked.
    connect(m_LIST_VIEW_GRID, &QTreeWidget::itemSelectionChanged, this, &frmMVIList::remember);
    connect(m_LIST_VIEW_GRID, &QTreeWidget::itemDoubleClicked, this, &frmMVIList::select);
    connect(m_cmdSelect, &QPushButton::clicked, this, &frmMVIList::select);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    fillList();
}

void frmMVIList::fillList()
{
    app::guarded([this] {
        const db::Recordset rows = EnfMviGateway(db::cnnMain()).list();
        m_LIST_VIEW_GRID->setHeaders(rows.fieldNames());
        // Blocks the list's own signals until the lambda ends, so that moving rows about cannot
        // fire itemSelectionChanged and let remember() overwrite the stored code.
        const QSignalBlocker quiet(m_LIST_VIEW_GRID);
        for (const db::Recordset::Row &row : rows.rows()) {
            // The code gets a trailing space for display here, which remember() trims off again
            // before storing it.
            QStringList texts{row.at(0).toString() + QLatin1Char(' ')};
            for (int column = 1; column < row.size(); ++column)
                texts << row.at(column).toString();
            // Each row goes in at the top, as the list has always shown them.
            QTreeWidgetItem *item = m_LIST_VIEW_GRID->addRow(texts);
            // Taking an item detaches it without deleting it, and the insert hands ownership back
            // to the list. Rows read as A, B, C therefore end up shown as C, B, A.
            m_LIST_VIEW_GRID->takeTopLevelItem(m_LIST_VIEW_GRID->indexOfTopLevelItem(item));
            m_LIST_VIEW_GRID->insertTopLevelItem(0, item);
        }
        m_LIST_VIEW_GRID->autoSizeColumns();
    });
}

void frmMVIList::remember()
{
    // An empty selection leaves the earlier code in place instead of clearing it.
    const QList<QTreeWidgetItem *> selected = m_LIST_VIEW_GRID->selectedItems();
    if (!selected.isEmpty())
        remembered() = selected.first()->text(0).trimmed();
}

void frmMVIList::select()
{
    app::guarded([this] {
        // Works from the remembered code, not the highlighted row, and reads the record afresh. If
        // none is found, the early return keeps the list open for another choice.
        const auto inspector = EnfMviGateway(db::cnnMain()).byCode(remembered());
        if (!inspector) {
            ui::Messages::information(QStringLiteral("There is no such Code"));
            return;
        }
        // Without a master the window simply closes, and the code stays available through
        // rememberedCode().
        if (m_master)
            m_master->takeOver(*inspector);
        close();
    });
}

} // namespace qeb::enforcement
