// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmCardcashPelorinReprint.h"

#include "app/FormHelpers.h"
#include "desks/dlcard/Controls.h"
#include "desks/dlcard/DlCardOnlyGateway.h"
#include "desks/dlcard/DlReceiptPrinter.h"
#include "desks/dlcard/DlReceiptQuery.h"
#include "desks/dlcard/Guarded.h"
#include "desks/dlcard/LicenceTables.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QLocale>

namespace qeb::dlcard {

frmCardcashPelorinReprint::frmCardcashPelorinReprint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCardcashPelorinReprint"));
    setWindowTitle(QStringLiteral("DL Card Cash Collection (Card Re-print) :"));
    // Enter in the application box looks it up; it does not move the focus.
    setEnterMovesFocus(false);

    txtRecptNo = makeBox(this, QStringLiteral("txtRecptNo"));
    ui::makeUpperCase(txtRecptNo);
    txtDlno = makeBox(this, QStringLiteral("txtDlno"));
    txtName = makeBox(this, QStringLiteral("txtName"));
    txtDOB = makeBox(this, QStringLiteral("txtDOB"));
    txtFees = makeBox(this, QStringLiteral("txtFees"));
    for (QLineEdit *box : {txtDlno, txtName, txtDOB, txtFees})
        makeLocked(box);
    cmdGenerate = makeButton(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate..."));
    cmdGenerate->setEnabled(false);
    cmdExit = makeButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));

    auto *layout = new QGridLayout(this);
    const QList<QPair<QString, QLineEdit *>> rows{
        {QStringLiteral("Enter Application No."), txtRecptNo},
        {QStringLiteral("Driving License Number"), txtDlno},
        {QStringLiteral("Name"), txtName},
        {QStringLiteral("Date-Of-Birth"), txtDOB}};
    for (int r = 0; r < rows.size(); ++r) {
        layout->addWidget(makeLabel(this, QStringLiteral("Label%1").arg(r + 1), rows.at(r).first), r, 0);
        layout->addWidget(rows.at(r).second, r, 1);
    }
    layout->addWidget(txtFees, 4, 0, 1, 2);
    layout->addWidget(cmdGenerate, 5, 0);
    layout->addWidget(cmdExit, 5, 1);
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
    connect(txtRecptNo, &QLineEdit::returnPressed, this, [this] { guarded([this] { lookup(); }); });
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { guarded([this] { reprint(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    guarded([this] {
        if (const auto line = DlCardOnlyGateway(db::cnnMain(), licenceSchema()).feeLine())
            txtFees->setText(line->text);
    });
}

bool frmCardcashPelorinReprint::lookup()
{
    db::Recordset rows =
        DlReceiptQuery(db::cnnMain(), licenceSchema()).byApplicationNo(txtRecptNo->text());
    if (rows.isEmpty()) {
        for (QLineEdit *box : {txtRecptNo, txtDlno, txtName, txtDOB})
            box->clear();
        cmdGenerate->setEnabled(false);
        ui::Messages::information(QStringLiteral("No record found."));
        txtRecptNo->setFocus();
        return false;
    }
    rows.moveFirst();
    txtRecptNo->setText(rows.text(QStringLiteral("app_no")));
    txtDlno->setText(rows.text(QStringLiteral("dl_number")));
    txtName->setText(rows.text(QStringLiteral("dl_name")));
    txtDOB->setText(QLocale::c().toString(rows.date(QStringLiteral("dldob")),
                                          QStringLiteral("dd.MM.yyyy")));
    cmdGenerate->setEnabled(true);
    return true;
}

void frmCardcashPelorinReprint::reprint()
{
    const db::Recordset rows =
        DlReceiptQuery(db::cnnMain(), licenceSchema()).byApplicationNo(txtRecptNo->text());
    if (rows.isEmpty()) {
        ui::Messages::information(QStringLiteral("No record found."));
        txtRecptNo->setFocus();
        return;
    }
    const print::PrintResult printed =
        DlReceiptPrinter(db::cnnMain(), licenceSchema()).printReprint(rows);
    if (!printed.ok)
        throw db::DbError(printed.error);
    if (printed.savedToFile)
        ui::Messages::information(printed.message());
    app::clearControls(this);
    txtRecptNo->setFocus();
}

} // namespace qeb::dlcard
