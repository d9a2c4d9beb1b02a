// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmPelorinFeesTemp.h"

#include "app/Globals.h"
#include "desks/dlcard/Controls.h"
#include "desks/dlcard/DlFeeDeskGateway.h"
#include "desks/dlcard/DlReceiptPrinter.h"
#include "desks/dlcard/FlexGrid.h"
#include "desks/dlcard/Guarded.h"
#include "desks/dlcard/LicenceTables.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qeb::dlcard {

namespace {
const QString kQeb = ui::kMainWindowTitle;

QString signedNumber(double value)
{
    // The sign-first number form puts a blank before a positive number.
    return (value < 0 ? QString() : QStringLiteral(" ")) + numberText(value);
}
} // namespace

QString frmPelorinFeesTemp::gridFormat()
{
    return QStringLiteral("<%1|<%2|<%3|%4")
        .arg(QStringLiteral("App. No").leftJustified(18), QStringLiteral("Name").leftJustified(59),
             QStringLiteral("DL No.").leftJustified(30),
             QStringLiteral("Rcpt No.").leftJustified(17));
}

frmPelorinFeesTemp::frmPelorinFeesTemp(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmPelorinFeesTemp"));
    setWindowTitle(QStringLiteral("Pelorin Card Fees :"));

    auto *label10 = makeLabel(this, QStringLiteral("Label10"), QStringLiteral("Vendor Name"));
    txtVen_nm = makeBox(this, QStringLiteral("txtVen_nm"));
    ui::makeUpperCase(txtVen_nm);

    auto *frame3 = named(new QGroupBox(this), QStringLiteral("Frame3"));
    auto *label8 = makeLabel(frame3, QStringLiteral("Label8"), QStringLiteral("App No."));
    TxtAppNo = makeBox(frame3, QStringLiteral("TxtAppNo"));
    ui::makeDigitsOnly(TxtAppNo);
    CmdSubmit = makeButton(frame3, QStringLiteral("CmdSubmit"), QStringLiteral("Submit"));
    cmdGen = makeButton(frame3, QStringLiteral("cmdGen"), QStringLiteral("&Generate..."));
    auto *frame3Layout = new QGridLayout(frame3);
    frame3Layout->addWidget(label8, 0, 0);
    frame3Layout->addWidget(TxtAppNo, 0, 1);
    frame3Layout->addWidget(CmdSubmit, 0, 2);
    frame3Layout->addWidget(cmdGen, 0, 3);

    auto *label5 = makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Name"));
    TxtName = makeBox(this, QStringLiteral("TxtName"));
    makeDisplayOnly(TxtName);
    auto *label6 = makeLabel(this, QStringLiteral("Label6"), QStringLiteral("DL No."));
    TxtDLNo = makeBox(this, QStringLiteral("TxtDLNo"));
    makeDisplayOnly(TxtDLNo);
    Command3 = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Delete"));
    cmdExit = makeButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));

    auto *frame4 = named(new QGroupBox(this), QStringLiteral("Frame4"));
    MSHFlexGrid1 = named(new QTableWidget(frame4), QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Label7 = makeLabel(frame4, QStringLiteral("Label7"), QStringLiteral("TOTAL COUNT"));
    Label9 = makeLabel(frame4, QStringLiteral("Label9"), QStringLiteral("TOTAL AMOUNT"));
    auto *frame4Layout = new QGridLayout(frame4);
    frame4Layout->addWidget(MSHFlexGrid1, 0, 0, 1, 2);
    frame4Layout->addWidget(Label7, 1, 0);
    frame4Layout->addWidget(Label9, 1, 1);

    auto *layout = new QGridLayout(this);
    layout->addWidget(label10, 0, 0);
    layout->addWidget(txtVen_nm, 0, 1, 1, 3);
    layout->addWidget(frame3, 1, 0, 1, 4);
    layout->addWidget(label5, 2, 0);
    layout->addWidget(TxtName, 2, 1);
    layout->addWidget(label6, 2, 2);
    layout->addWidget(TxtDLNo, 2, 3);
    layout->addWidget(frame4, 3, 0, 1, 4);
    layout->addWidget(Command3, 4, 2);
    layout->addWidget(cmdExit, 4, 3);

    setTabOrder(txtVen_nm, TxtAppNo);
    setTabOrder(TxtAppNo, CmdSubmit);
    setTabOrder(CmdSubmit, cmdGen);
    setTabOrder(cmdGen, TxtName);
    setTabOrder(TxtName, TxtDLNo);
    setTabOrder(TxtDLNo, Command3);
    setTabOrder(Command3, cmdExit);

    TxtAppNo->installEventFilter(this);
    resetGrid();
    fitFlexWidth(MSHFlexGrid1);
    addLeaveCheck(TxtAppNo, [this] { return checkApplication(); });
    setSkipsLeaveChecks(Command3);
    setSkipsLeaveChecks(cmdExit);
    connect(CmdSubmit, &QPushButton::clicked, this, [this] { guarded([this] { submit(); }); });
    connect(cmdGen, &QPushButton::clicked, this, [this] { generate(); });
    connect(Command3, &QPushButton::clicked, this, [this] { deleteRow(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(MSHFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this] { selectRow(); });
    txtVen_nm->setFocus();
}

void frmPelorinFeesTemp::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    activate();
}

bool frmPelorinFeesTemp::eventFilter(QObject *watched, QEvent *event)
{
    // Control keys (Ctrl+V, Ctrl+X and the like) never reach the application box.
    if (watched == TxtAppNo && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & Qt::ControlModifier) && !key->text().isEmpty())
            return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void frmPelorinFeesTemp::activate()
{
    guarded([this] {
        DlFeeDeskGateway desk(db::cnnMain(), licenceSchema());
        if (const std::optional<double> fee = desk.licenceMasterFee())
            m_cardFee = *fee;
    });
    cmdGen->setEnabled(false);
}

bool frmPelorinFeesTemp::checkApplication()
{
    const QString typed = TxtAppNo->text();
    DlFeeDeskGateway::CheckResult result;
    const bool ran = guarded([&] {
        result = DlFeeDeskGateway(db::cnnMain(), licenceSchema()).checkApplication(typed);
    });
    if (!ran) {
        CmdSubmit->setEnabled(false);
        return false;
    }
    switch (result.check) {
    case DlFeeDeskGateway::Check::AlreadyEntered:
        ui::Messages::information(QStringLiteral("Application Already Entered!"));
        break;
    case DlFeeDeskGateway::Check::Pending:
        ui::Messages::information(QStringLiteral("DL Number not generated or pending approval!"));
        break;
    case DlFeeDeskGateway::Check::NotApproved:
        ui::Messages::information(QStringLiteral("DL Number not approved!"));
        break;
    case DlFeeDeskGateway::Check::NotFound:
        ui::Messages::information(
            QStringLiteral(
                "Application No. Does Not Exist/DL Number not generated. Pending approval."),
            kQeb);
        break;
    case DlFeeDeskGateway::Check::Accepted:
        TxtName->setText(result.name);
        TxtDLNo->setText(result.dlNo);
        CmdSubmit->setEnabled(true);
        return true;
    }
    CmdSubmit->setEnabled(false);
    TxtAppNo->setFocus();
    return false;
}

void frmPelorinFeesTemp::submit()
{
    const QString typed = TxtAppNo->text();
    for (int row = 1; row < flexRows(MSHFlexGrid1); ++row) {
        if (flexText(MSHFlexGrid1, row, 0) == typed) {
            ui::Messages::plain(QStringLiteral("Appl. No. ") + typed +
                                QStringLiteral(" already entered"));
            return;
        }
    }
    if (!flexText(MSHFlexGrid1, 1, 0).trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("No more receipt can be added."), kQeb);
        return;
    }
    const int last = flexRows(MSHFlexGrid1) - 1;
    setFlexText(MSHFlexGrid1, last, 0, typed);
    setFlexText(MSHFlexGrid1, last, 1, TxtName->text());
    setFlexText(MSHFlexGrid1, last, 2, TxtDLNo->text());
    TxtAppNo->clear();
    TxtName->clear();
    TxtDLNo->clear();
    const int count = flexRows(MSHFlexGrid1) - 1;
    Label7->setText(QStringLiteral("TOTAL COUNT-") + signedNumber(count));
    DlFeeDeskGateway desk(db::cnnMain(), licenceSchema());
    if (const std::optional<double> fee = desk.cardPrintFee())
        m_cardFee = *fee;
    Label9->setText(QStringLiteral("TOTAL AMOUNT-") + signedNumber(count * m_cardFee));
    cmdGen->setEnabled(flexRows(MSHFlexGrid1) == 2);
}

void frmPelorinFeesTemp::selectRow()
{
    const int row = MSHFlexGrid1->currentRow() + 1;
    if (row < 1)
        return;
    TxtAppNo->setText(flexText(MSHFlexGrid1, row, 0));
    TxtName->setText(flexText(MSHFlexGrid1, row, 1));
    TxtDLNo->setText(flexText(MSHFlexGrid1, row, 2));
}

void frmPelorinFeesTemp::deleteRow()
{
    // The grid holds at most one application, and its one data row stays.
    if (flexRows(MSHFlexGrid1) == 2)
        ui::Messages::plain(QStringLiteral("Cannot Delete!"));
}

void frmPelorinFeesTemp::resetGrid()
{
    setFlexFormat(MSHFlexGrid1, gridFormat(), 2);
    Label7->setText(QStringLiteral("TOTAL COUNT"));
    Label9->setText(QStringLiteral("TOTAL AMOUNT"));
    cmdGen->setEnabled(false);
}

void frmPelorinFeesTemp::generate()
{
    const QString error = QStringLiteral("ERROR :");
    QVector<DlFeeDeskGateway::Application> applications;
    for (int row = 1; row < flexRows(MSHFlexGrid1); ++row) {
        if (!flexText(MSHFlexGrid1, row, 0).isEmpty()) {
            applications.append({flexText(MSHFlexGrid1, row, 0), flexText(MSHFlexGrid1, row, 1),
                                 flexText(MSHFlexGrid1, row, 2)});
        }
    }
    const QString schema = licenceSchema();
    DlFeeDeskGateway::Receipt receipt;
    if (!guarded(
            [&] {
                DlFeeDeskGateway desk(db::cnnMain(), schema);
                // The number shows in the grid before the rows are written, and
                // stays there when writing them fails.
                const QString next = desk.nextReceiptText(app::globals().strCurrentUser);
                for (int row = 1; row < flexRows(MSHFlexGrid1); ++row)
                    setFlexText(MSHFlexGrid1, row, 3, next);
                receipt = desk.generate(txtVen_nm->text(), applications, m_cardFee,
                                        app::globals().strCurrentUser);
            },
            kQeb, error)) {
        return;
    }
    switch (receipt.outcome) {
    case DlFeeDeskGateway::Outcome::NoBook:
        ui::Messages::critical(
            error + QStringLiteral("Please Contact The Authority,For New Receipt Number !!!"),
            kQeb);
        return;
    case DlFeeDeskGateway::Outcome::AlreadyEntered:
        ui::Messages::information(QStringLiteral("Application Already Entered!"));
        return;
    case DlFeeDeskGateway::Outcome::Stored:
        break;
    }
    for (int row = 1; row < flexRows(MSHFlexGrid1); ++row)
        setFlexText(MSHFlexGrid1, row, 3, receipt.receiptNo);

    // The fee is stored: whatever the printer does, the desk moves on.
    try {
        const print::PrintResult printed =
            DlReceiptPrinter(db::cnnMain(), schema).printReceipt(receipt.receiptNo);
        if (!printed.ok)
            throw db::DbError(printed.error);
        if (printed.savedToFile)
            ui::Messages::information(printed.message());
    } catch (const std::exception &failure) {
        ui::Messages::critical(error + errorText(failure)
                                   + QStringLiteral("\nThe fee is stored under receipt No. %1;"
                                                    " please reprint the receipt.")
                                         .arg(receipt.receiptNo),
                               kQeb);
    }
    resetGrid();
}

} // namespace qeb::dlcard
