// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/frmCanlRcpt.h"

#include "app/Guarded.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/ReportListView.h"
#include "reports/tax/RoadTaxReports.h"
#include "reports/tax/TaxReportKeys.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::taxreports {

// Lists cancelled tax tokens for a range of days and shows how many lines were found. The
// constructor builds the pickers, the list and the total label and sets both pickers to the same
// day; nothing is queried until the GO button runs search(). search() empties the list and the
// total, reads the rows for the chosen dates and adds them one by one, cell by cell in the query's
// column order. The controls belong to the window through Qt's parent ownership, so the member
// pointers are never deleted here.
frmCanlRcpt::frmCanlRcpt(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCanlRcpt"));
    setWindowTitle(QStringLiteral("Search for Cancelled Tax-Token ::"));
    // No keys of its own: Esc and Enter do what the focused control does.
    taxReportKeys(*this);

    auto *layout = new QVBoxLayout(this);
    auto *criteria = new QHBoxLayout;
    auto *fromFrame = new QGroupBox(QStringLiteral("Select Start Date :"), this);
    m_from = ui::named(new ui::DatePicker(fromFrame), QStringLiteral("DTPicker1"));
    (new QHBoxLayout(fromFrame))->addWidget(m_from);
    auto *toFrame = new QGroupBox(QStringLiteral("Select End Date :"), this);
    m_to = ui::named(new ui::DatePicker(toFrame), QStringLiteral("DTPicker2"));
    (new QHBoxLayout(toFrame))->addWidget(m_to);
    auto *cmdSearch = ui::addButton(this, QStringLiteral("cmdSearch"), QStringLiteral("GO >>"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("&Exit"));
    criteria->addWidget(fromFrame);
    criteria->addWidget(toFrame);
    criteria->addWidget(cmdSearch);
    criteria->addWidget(cmdExit);
    layout->addLayout(criteria);
    m_list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    // Cells are placed by position, so these eleven headings must stay in the column order of
    // CancelledTaxTokens::repeated().
    m_list->setHeaders({QStringLiteral("Regn. No."), QStringLiteral("Tax_Amt"), QStringLiteral("Fine"),
                        QStringLiteral("Recp. No."), QStringLiteral("Recp. Dt."),
                        QStringLiteral("Tax From"), QStringLiteral("Tax Upto"),
                        QStringLiteral("Deal. CD."), QStringLiteral("Reason"),
                        QStringLiteral("Cancel Dt."), QStringLiteral("PUR_CD")});
    // A header emits sectionClicked only while its sections are clickable, and the sort connected
    // below depends on that signal.
    m_list->header()->setSectionsClickable(true);
    layout->addWidget(m_list, 1);
    auto *total = new QHBoxLayout;
    total->addWidget(ui::addCaption(this, QStringLiteral("Total Records  ::"), QStringLiteral("Label1")));
    m_lblTot = ui::addCaption(this, QString(), QStringLiteral("lblTot"));
    total->addWidget(m_lblTot);
    total->addStretch();
    layout->addLayout(total);

    // The workstation's date, as the window always opened.
    m_from->setDate(app::workstationToday());
    m_to->setDate(app::workstationToday());
    // A column click sorts ascending by the column's text.
    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { m_list->sortItems(column, Qt::AscendingOrder); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        app::guarded([this] { search(); });
    });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmCanlRcpt::search()
{
    // Cleared before the query, so a query that throws leaves an empty list and no total instead
    // of the rows of an earlier range.
    m_list->clearRows();
    m_lblTot->clear();
    const db::Recordset lines = CancelledTaxTokens::repeated(db::cnnMain(), m_from->date(), m_to->date());
    for (const db::Recordset::Row &row : lines.rows()) {
        QStringList texts;
        // The loop follows the row's own size, so a column added to the query reaches the list
        // without a change here, but needs a heading of its own.
        for (int i = 0; i < row.size(); ++i)
            texts << app::storedText(row.at(i), app::TimeOfDay::ShownWhenSet);
        m_list->addRow(texts);
    }
    m_lblTot->setText(QString::number(lines.recordCount()));
    // Done last, because widths fitted to the contents need the rows in place.
    m_list->autoSizeColumns();
}

} // namespace qeb::taxreports
