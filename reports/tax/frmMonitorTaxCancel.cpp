// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/frmMonitorTaxCancel.h"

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
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::taxreports {

// Shows the cancelled tax lines of a range of days in a four-column list. The constructor builds
// the pickers, buttons and list and starts both pickers at the server's current date, while the
// list stays empty until the SHOW button calls showLines(). That method clears the list, queries
// CancelledTaxTokens for the two picked dates and converts each row to text.
frmMonitorTaxCancel::frmMonitorTaxCancel(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMonitorTaxCancel"));
    // No keys of its own: Esc and Enter do what the focused control does.
    taxReportKeys(*this);

    auto *layout = new QVBoxLayout(this);
    auto *heading = ui::addCaption(this, QStringLiteral("MONITOR  TAX  CANCEL  CASE"), QStringLiteral("Label1"));
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    // One group title captions both pickers: the 50 blanks push the second caption to the right,
    // towards the second picker.
    auto *frame = new QGroupBox(QStringLiteral("  From Date  ::") + QString(50, QLatin1Char(' ')) +
                                    QStringLiteral("To Date  ::"),
                                this);
    auto *row = new QHBoxLayout(frame);
    m_from = ui::named(new ui::DatePicker(frame), QStringLiteral("DTPicker1"));
    m_to = ui::named(new ui::DatePicker(frame), QStringLiteral("DTPicker2"));
    // The order in this list is also the order on screen, so the from picker must come first to
    // stand under its caption.
    for (ui::DatePicker *picker : {m_from, m_to}) {
        picker->showMonthName();
        row->addWidget(picker);
    }
    auto *cmdShow = ui::addButton(frame, QStringLiteral("cmdShow"), QStringLiteral("&SHOW"));
    auto *cmdExit = ui::addButton(frame, QStringLiteral("cmdExit"), QStringLiteral("E&XIT"));
    row->addWidget(cmdShow);
    row->addWidget(cmdExit);
    layout->addWidget(frame);
    m_list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    // These four headings match row values 0 to 3 in showLines(); the two must change together.
    m_list->setHeaders({QStringLiteral("REGN_NO"), QStringLiteral("CANCEL_ON"),
                        QStringLiteral("CANCEL_BY"), QStringLiteral("TAX_PAID_ON")});
    layout->addWidget(m_list, 1);

    app::guarded([this] { app::startAtServerToday({m_from, m_to}); });
    connect(cmdShow, &QPushButton::clicked, this, [this] { app::guarded([this] { showLines(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmMonitorTaxCancel::showLines()
{
    // Emptied before the query, so rows of an earlier range never stay on screen under new dates
    // if the query throws.
    m_list->clearRows();
    const db::Recordset rows = CancelledTaxTokens::monitor(db::cnnMain(), m_from->date(), m_to->date());
    for (const db::Recordset::Row &row : rows.rows()) {
        // The payment date may be null. Its cell then holds a single blank, while a real value is
        // shown with its time of day when it has one.
        const QVariant paid = row.value(3);
        m_list->addRow({app::storedText(row.value(0)),
                        app::storedText(row.value(1), app::TimeOfDay::ShownWhenSet),
                        app::storedText(row.value(2)),
                        paid.isNull() ? QStringLiteral(" ")
                                       : app::storedText(paid, app::TimeOfDay::ShownWhenSet)});
    }
    m_list->autoSizeColumns();
}

} // namespace qeb::taxreports
