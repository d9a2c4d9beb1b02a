// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmCardcashPelorinReprint.h"

#include "app/FormHelpers.h"
#include "desks/dlcard/DlCardOnlyGateway.h"
#include "desks/dlcard/DlReceiptPrinter.h"
#include "desks/dlcard/DlReceiptQuery.h"
#include "desks/dlcard/DlWindowParts.h"
#include "desks/dlcard/Guarded.h"
#include "desks/dlcard/LicenceTables.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QLocale>

namespace qeb::dlcard {

frmCardcashPelorinReprint::frmCardcashPelorinReprint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCardcashPelorinReprint"));
    setWindowTitle(QStringLiteral("DL Card Cash Collection (Card Re-print) :"));
    // No key handling of the window's own: Enter in the application box looks it up
    // without moving on, Esc does nothing, boxes keep their colour.
    setEnterMovesFocus(false);
    setEscapeCloses(false);
    setFocusHighlight(false);

    m_controls = buildCardEntry(this);
    auto &[txtRecptNo, txtDlno, txtName, txtDOB, txtFees, cmdGenerate, cmdExit] = m_controls;
    setTabOrder(txtRecptNo, cmdGenerate);
    setTabOrder(cmdGenerate, cmdExit);
    setTabOrder(cmdExit, txtDlno);
    setTabOrder(txtDlno, txtName);
    setTabOrder(txtName, txtDOB);
    setTabOrder(txtDOB, txtFees);

    addLeaveCheck(txtRecptNo, [this] {
        bool found = false;
        guarded([&] { found = lookup(); });
        return found;
    });
    setSkipsLeaveChecks(cmdExit);
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_controls.txtRecptNo)
            guarded([this] { lookup(); });
    });
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { guarded([this] { reprint(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    guarded([this] {
        if (const auto line = DlCardOnlyGateway(db::cnnMain(), licenceSchema()).feeLine())
            m_controls.txtFees->setText(line->text);
    });
}

bool frmCardcashPelorinReprint::lookup()
{
    db::Recordset rows = DlReceiptQuery(db::cnnMain(), licenceSchema())
                             .byApplicationNo(m_controls.txtRecptNo->text());
    if (rows.isEmpty()) {
        for (QLineEdit *box :
             {m_controls.txtRecptNo, m_controls.txtDlno, m_controls.txtName, m_controls.txtDOB})
            box->clear();
        m_controls.cmdGenerate->setEnabled(false);
        ui::Messages::information(QStringLiteral("No record found."));
        m_controls.txtRecptNo->setFocus();
        return false;
    }
    rows.moveFirst();
    m_controls.txtRecptNo->setText(rows.text(QStringLiteral("app_no")));
    m_controls.txtDlno->setText(rows.text(QStringLiteral("dl_number")));
    m_controls.txtName->setText(rows.text(QStringLiteral("dl_name")));
    m_controls.txtDOB->setText(QLocale::c().toString(rows.date(QStringLiteral("dldob")),
                                          QStringLiteral("dd.MM.yyyy")));
    m_controls.cmdGenerate->setEnabled(true);
    return true;
}

void frmCardcashPelorinReprint::reprint()
{
    const db::Recordset rows = DlReceiptQuery(db::cnnMain(), licenceSchema())
                                   .byApplicationNo(m_controls.txtRecptNo->text());
    if (rows.isEmpty()) {
        ui::Messages::information(QStringLiteral("No record found."));
        m_controls.txtRecptNo->setFocus();
        return;
    }
    const print::PrintResult printed =
        DlReceiptPrinter(db::cnnMain(), licenceSchema()).printReprint(rows);
    if (!printed.ok)
        throw db::DbError(printed.error);
    if (printed.savedToFile)
        ui::Messages::information(printed.message());
    app::clearControls(this);
    m_controls.txtRecptNo->setFocus();
}

} // namespace qeb::dlcard
