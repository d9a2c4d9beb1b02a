// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmTaxHistory.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ValueText.h"
#include "desks/tax/TaxHistoryGateway.h"
#include "desks/tax/TaxRegistrationFrame.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::tax {

// Lists the earlier tax payments of one vehicle. The number is typed, or preset by another window
// through setRegistrationNo(), and showHistory() turns it into a key, queries the gateway and
// fills the grid. The grid takes its columns from the query result and stays hidden whenever it
// has nothing to show; clearWindow() returns to that state.
frmTaxHistory::frmTaxHistory(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTaxHistory"));
    setWindowTitle(QStringLiteral("Tax History :"));
    // Enter moves on and Esc closes; a focused box is neither coloured nor selected.
    setFocusHighlight(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(registrationFrame(this, QStringLiteral("txtRegNo"), &m_txtRegNo));
    m_caption = ui::addCaption(
        this, QStringLiteral("Enter The Registration Number For Showing Tax History"));
    layout->addWidget(m_caption);
    m_dataGrid1 = ui::named(new ui::ReportListView(this), QStringLiteral("DataGrid1"));
    // Hidden from the start because the columns are unknown until a query has run.
    m_dataGrid1->setHidden(true);
    layout->addWidget(m_dataGrid1, 1);
    m_cmdReprint = ui::addButton(this, QStringLiteral("cmdReprint"), QStringLiteral("&Show"));
    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Clear"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    layout->addWidget(ui::buttonFrame(this, {m_cmdReprint, m_cmdCancel, m_cmdExit}));
    ui::chainTabOrder({m_txtRegNo, m_cmdReprint, m_cmdCancel, m_cmdExit, m_dataGrid1});

    connect(m_cmdReprint, &QPushButton::clicked, this, [this] {
        app::guarded([this] { showHistory(); }, ui::MessageKind::Information);
    });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        app::guarded([this] { clearWindow(); }, ui::MessageKind::Critical, ui::kMainWindowTitle);
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRegNo->setFocus();
}

// Fills the box and does not search: the user still presses the Show button. Outer blanks are
// dropped here.
void frmTaxHistory::setRegistrationNo(const QString &regNo)
{
    m_txtRegNo->setText(regNo.trimmed());
}

// A blank number is turned away before the database is asked. Otherwise the grid is rebuilt from
// nothing on each call, and it becomes visible only at the end, when rows, headings and widths are
// in place.
void frmTaxHistory::showHistory()
{
    if (m_txtRegNo->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Excuse Me,There Is No Registration No. !!!"));
        m_txtRegNo->setFocus();
        return;
    }
    const db::Recordset rows = TaxHistoryGateway(db::cnnMain()).history(app::regnNoKeyOf(m_txtRegNo->text()));
    // A search that finds nothing leaves no earlier vehicle's payments on show.
    m_dataGrid1->clearRows();
    // The grid may still be visible from an earlier search, so it has to be hidden again here, not
    // merely left alone.
    if (rows.isEmpty()) {
        m_dataGrid1->setHidden(true);
        ui::Messages::information(QStringLiteral("No Information Available !!!"));
        m_txtRegNo->setFocus();
        return;
    }
    // Headings come from the result's own field names and the cells below are added in the same
    // field order, so a column added to the query appears without a change here.
    m_dataGrid1->setHeaders(rows.fieldNames());
    for (const db::Recordset::Row &row : rows.rows()) {
        QStringList texts;
        for (const QVariant &value : row)
            texts << app::storedText(value);
        m_dataGrid1->addRow(texts);
    }
    // Sized after the last row is in, so the widths can take account of the new contents.
    m_dataGrid1->autoSizeColumns();
    m_dataGrid1->setHidden(false);
}

// The grid is emptied and hidden by its own calls after the boxes are cleared, so the window ends
// as it was when first opened, with the focus in the number box.
void frmTaxHistory::clearWindow()
{
    app::clearControls(this);
    m_dataGrid1->clearRows();
    m_dataGrid1->setHidden(true);
    m_txtRegNo->setFocus();
}

} // namespace qeb::tax
