// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmCardcashPelorinReprint.h"

#include "app/DayText.h"
#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/PrintOutcome.h"
#include "app/ReportWindow.h"
#include "desks/dlcard/DlCardOnlyGateway.h"
#include "desks/dlcard/DlReceiptPrinter.h"
#include "desks/dlcard/DlReceiptQueryGateway.h"
#include "desks/dlcard/DlCardEntryControls.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>
#include <QPushButton>

namespace qeb::dlcard {

// Prints the fee receipt of an application again. Leaving the application box, or Enter in it,
// runs lookup, which fills the boxes from the first row found and turns cmdGenerate on. The button
// runs reprint, which reads the rows again by the number in the box and hands them to
// DlReceiptPrinter. The two methods share no rows, only the text of txtRecptNo, which lookup
// replaces with the stored number. Errors of either are shown by app::guarded and leave the window
// open.
frmCardcashPelorinReprint::frmCardcashPelorinReprint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCardcashPelorinReprint"));
    setWindowTitle(QStringLiteral("DL Card Cash Collection (Card Re-print) :"));
    // No key handling of the window's own: Enter in the application box looks it up
    // without moving on, Esc does nothing, boxes keep their colour.
    app::handleNamedKeysOnly(*this);

    m_controls = buildCardEntry(this);
    // Bound by position: the order here must be that of the fields in CardEntryControls.
    auto &[txtRecptNo, txtDlno, txtName, txtDOB, txtFees, cmdGenerate, cmdExit] = m_controls;
    ui::chainTabOrder({txtRecptNo, cmdGenerate, cmdExit, txtDlno, txtName, txtDOB, txtFees});

    addLeaveCheck(txtRecptNo, [this] {
        // Stays false when lookup throws, so an error holds the focus in the box just as a missing
        // record does.
        bool found = false;
        app::guarded([&] { found = lookup(); });
        return found;
    });
    // The window opens with the focus in the empty box, whose look-up refuses an empty number
    // and keeps the focus, and Esc does nothing here: Exit closes without the look-up.
    setSkipsLeaveChecks(cmdExit);
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_controls.txtRecptNo)
            app::guarded([this] { lookup(); });
    });
    connect(cmdGenerate, &QPushButton::clicked, this,
            [this] { app::guarded([this] { reprint(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // The fee is for display only; reprint doesn't use it. A failed read is shown and the window
    // still opens.
    app::guarded([this] {
        if (const auto line = DlCardOnlyGateway(db::cnnMain(), app::licenceSchema()).feeLine())
            m_controls.txtFees->setText(line->text);
    });
}

// Returns whether the application has rows. When it has none, the typed number is emptied along
// with the licence boxes.
bool frmCardcashPelorinReprint::lookup()
{
    db::Recordset rows = DlReceiptQueryGateway(db::cnnMain(), app::licenceSchema())
                             .byApplicationNo(m_controls.txtRecptNo->text());
    if (rows.isEmpty()) {
        for (QLineEdit *box :
             {m_controls.txtRecptNo, m_controls.txtDlno, m_controls.txtName, m_controls.txtDOB})
            box->clear();
        // Turned off so that the button doesn't stay on from an application found earlier.
        m_controls.cmdGenerate->setEnabled(false);
        ui::Messages::information(QStringLiteral("No record found."));
        m_controls.txtRecptNo->setFocus();
        return false;
    }
    rows.moveFirst();
    // The stored number replaces the typed one, and reprint then searches by it.
    m_controls.txtRecptNo->setText(rows.text(QStringLiteral("app_no")));
    m_controls.txtDlno->setText(rows.text(QStringLiteral("dl_number")));
    m_controls.txtName->setText(rows.text(QStringLiteral("dl_name")));
    m_controls.txtDOB->setText(app::toDottedDayText(rows.date(QStringLiteral("dldob"))));
    m_controls.cmdGenerate->setEnabled(true);
    return true;
}

void frmCardcashPelorinReprint::reprint()
{
    // Read again because the box may have changed since lookup, which is also why an empty result
    // is possible here.
    const db::Recordset rows = DlReceiptQueryGateway(db::cnnMain(), app::licenceSchema())
                                   .byApplicationNo(m_controls.txtRecptNo->text());
    if (rows.isEmpty()) {
        ui::Messages::information(QStringLiteral("No record found."));
        m_controls.txtRecptNo->setFocus();
        return;
    }
    app::showPrintResult(DlReceiptPrinter(db::cnnMain(), app::licenceSchema()).printReprint(rows));
    // An error while printing skips this step, so the number stays in the box for another try.
    app::clearControls(this);
    m_controls.txtRecptNo->setFocus();
}

} // namespace qeb::dlcard
