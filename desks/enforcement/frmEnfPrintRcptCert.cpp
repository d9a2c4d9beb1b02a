// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnfPrintRcptCert.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "desks/enforcement/EnfCertificateGateway.h"
#include "desks/enforcement/EnfCertificatePrinter.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

namespace {

// Lists the receipts found for a typed registration number and previews the certificate of the one
// selected. The search turns the two boxes into a key, fills the list from EnfCertificateGateway
// and leaves out repeated receipt numbers. Moving through the list turns View on or off by the
// last column, and View reads the certificate of the selected receipt and shows it as a modal
// preview. The list is what one step hands to the next, so the order of the gateway's columns, the
// headers and the column number here must agree.
constexpr int kDisposedColumn = 5;

} // namespace

// No key handling of its own: Enter moves on from the two boxes only, Esc does nothing; the
// focused box has the office's look.
frmEnfPrintRcptCert::frmEnfPrintRcptCert(QWidget *parent)
    : EnfForm(QStringLiteral("frmEnfPrintRcptCert"), QStringLiteral("  "), Focus::Green, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *frame = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Registration No."),
                                   QStringLiteral("Label1")), 0, 0);
    m_txtRegSr = ui::named(new QLineEdit(frame), QStringLiteral("txtRegSr"));
    m_txtRegSr->setMaxLength(6);
    ui::makeUpperCase(m_txtRegSr);
    m_txtRegNo = ui::named(new QLineEdit(frame), QStringLiteral("txtRegNo"));
    ui::makeDigitsOnly(m_txtRegNo, 4);
    auto *cmdSearch = ui::addButton(frame, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    grid->addWidget(m_txtRegSr, 0, 1);
    grid->addWidget(m_txtRegNo, 0, 2);
    grid->addWidget(cmdSearch, 0, 3);
    m_lvwReceipts = ui::named(new ui::ReportListView(frame), QStringLiteral("lvwReceipts"));
    m_lvwReceipts->setHeaders({QStringLiteral("Receipt No."), QStringLiteral("Receipt Date"),
                               QStringLiteral("Reference No."), QStringLiteral("Reference Date"),
                               QStringLiteral("Receipt Amount"),
                               QStringLiteral("Disposed (Y/N)")});
    grid->addWidget(m_lvwReceipts, 1, 0, 1, 4);
    m_cmdView = ui::addButton(frame, QStringLiteral("cmdView"), QStringLiteral("&View"));
    auto *cmdClear = ui::addButton(frame, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    auto *cmdExit = ui::addButton(frame, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    grid->addLayout(ui::buttonRow({m_cmdView, cmdClear, cmdExit}), 2, 0, 1, 4);
    layout->addWidget(frame);
    ui::chainTabOrder({m_txtRegSr, m_txtRegNo, cmdSearch, m_lvwReceipts, m_cmdView, cmdClear,
                       cmdExit});

    // tabFrom is called for the two registration boxes alone, so Enter in the list or on a button
    // does not move the focus from here.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRegSr || control == m_txtRegNo)
            tabFrom(control);
    });
    connect(cmdSearch, &QPushButton::clicked, this, &frmEnfPrintRcptCert::search);
    connect(m_cmdView, &QPushButton::clicked, this, &frmEnfPrintRcptCert::view);
    connect(cmdClear, &QPushButton::clicked, this, &frmEnfPrintRcptCert::clearAll);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // The slot takes none of the signal's items and asks the list for its current one, which may
    // be none.
    connect(m_lvwReceipts, &QTreeWidget::currentItemChanged, this,
            &frmEnfPrintRcptCert::selectionChanged);
    m_txtRegSr->setFocus();
}

void frmEnfPrintRcptCert::search()
{
    // Emptied before the guarded read, so a search that fails or finds nothing does not leave the
    // receipts of the vehicle searched before on the screen.
    m_lvwReceipts->clearRows();
    app::guarded(
        [this] {
            // The series trimmed before it is filled to six places, the number with its zeros.
            const QString key = app::regnNoParts(m_txtRegSr->text(), m_txtRegNo->text()).key();
            const db::Recordset rows = EnfCertificateGateway(db::cnnMain()).receipts(key);
            // With no rows the function ends here: the list stays empty and View keeps the state
            // it had.
            if (rows.isEmpty()) {
                ui::Messages::information(
                    QStringLiteral("No receipt found for this registration no."),
                    ui::kMainWindowTitle);
                return;
            }
            QStringList listed;
            for (const auto &row : rows.rows()) {
                // The first column is the receipt number and decides what counts as a repeat. Rows
                // numbered 11, 11 and 12 give two lines, and the line for 11 shows the first of
                // its rows.
                const QString receipt = app::storedText(row.at(0));
                // A receipt number is listed once.
                if (listed.contains(receipt))
                    continue;
                listed << receipt;
                QStringList texts;
                // The row is copied column by column, so the gateway has to deliver the values in
                // the order of the headers.
                for (const QVariant &value : row)
                    texts << app::storedText(value);
                m_lvwReceipts->addRow(texts);
            }
            m_lvwReceipts->autoSizeColumns();
            // Nothing is selected yet: View asks for a receipt.
            m_cmdView->setEnabled(true);
        },
        ui::MessageKind::Critical, ui::kMainWindowTitle);
}

void frmEnfPrintRcptCert::selectionChanged()
{
    // A receipt whose case is not disposed of gets no certificate.
    QTreeWidgetItem *selected = m_lvwReceipts->currentItem();
    // Exactly "N" turns View off; any other text, a blank included, turns it on. A new search
    // turns it on as well, since the button may still be off from a row of the last list. With no
    // current row it is left alone.
    if (selected)
        m_cmdView->setEnabled(selected->text(kDisposedColumn) != QLatin1String("N"));
}

void frmEnfPrintRcptCert::clearAll()
{
    m_lvwReceipts->clearRows();
    m_txtRegSr->clear();
    m_txtRegNo->clear();
}

void frmEnfPrintRcptCert::view()
{
    // An empty list is answered first, so the operator is not asked to select from nothing.
    if (m_lvwReceipts->topLevelItemCount() == 0) {
        ui::Messages::information(QStringLiteral("No receipt available."));
        return;
    }
    QTreeWidgetItem *selected = m_lvwReceipts->currentItem();
    // Both tests are needed: a Qt item view that gets the focus can make a row current without
    // selecting it, and such a row was not picked by the operator.
    if (!selected || !selected->isSelected()) {
        ui::Messages::information(QStringLiteral("Please select a receipt no."));
        return;
    }
    // Column 0 holds the receipt number, the only thing the certificate is looked up by.
    const QString receipt = selected->text(0);
    app::guarded(
        [&] {
            const auto certificate = EnfCertificateGateway(db::cnnMain()).certificateOf(receipt);
            // Without a case row there is nothing to fill the certificate from, so no preview
            // opens.
            if (certificate.caseRow.isEmpty())
                return;
            // The certificate carries the server's date, not the workstation's, and the office
            // head held in the globals. The preview is modal, so the list stays as it is until the
            // preview is closed.
            EnfCertificatePrinter::fill(certificate.caseRow, certificate.reference,
                                        app::getServerDateText(), app::globals().strOfficeHead)
                .showPreview(report::PreviewMode::Modal, this);
        },
        ui::MessageKind::Critical, ui::kMainWindowTitle);
}

} // namespace qeb::enforcement
