// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmPelorinFeesTemp.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/PrintOutcome.h"
#include "app/ValueText.h"
#include "desks/dlcard/DlFeeDeskGateway.h"
#include "desks/dlcard/DlReceiptPrinter.h"
#include "desks/dlcard/FlexGrid.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/Controls.h"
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
    return (value < 0 ? QString() : QStringLiteral(" ")) + app::plainNumber(value);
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

    auto *label10 = ui::addCaption(this, QStringLiteral("Vendor Name"), QStringLiteral("Label10"));
    txtVen_nm = ui::named(new QLineEdit(this), QStringLiteral("txtVen_nm"));
    ui::makeUpperCase(txtVen_nm);

    auto *frame3 = ui::named(new QGroupBox(this), QStringLiteral("Frame3"));
    auto *label8 = ui::addCaption(frame3, QStringLiteral("App No."), QStringLiteral("Label8"));
    TxtAppNo = ui::named(new QLineEdit(frame3), QStringLiteral("TxtAppNo"));
    ui::makeDigitsOnly(TxtAppNo);
    CmdSubmit = ui::addButton(frame3, QStringLiteral("CmdSubmit"), QStringLiteral("Submit"));
    cmdGen = ui::addButton(frame3, QStringLiteral("cmdGen"), QStringLiteral("&Generate..."));
    auto *frame3Layout = new QGridLayout(frame3);
    frame3Layout->addWidget(label8, 0, 0);
    frame3Layout->addWidget(TxtAppNo, 0, 1);
    frame3Layout->addWidget(CmdSubmit, 0, 2);
    frame3Layout->addWidget(cmdGen, 0, 3);

    auto *label5 = ui::addCaption(this, QStringLiteral("Name"), QStringLiteral("Label5"));
    TxtName = ui::named(new QLineEdit(this), QStringLiteral("TxtName"));
    ui::makeDisplayOnly(TxtName);
    auto *label6 = ui::addCaption(this, QStringLiteral("DL No."), QStringLiteral("Label6"));
    TxtDLNo = ui::named(new QLineEdit(this), QStringLiteral("TxtDLNo"));
    ui::makeDisplayOnly(TxtDLNo);
    Command3 = ui::addButton(this, QStringLiteral("Command3"), QStringLiteral("Delete"));
    cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));

    auto *frame4 = ui::named(new QGroupBox(this), QStringLiteral("Frame4"));
    MSHFlexGrid1 = ui::named(new QTableWidget(frame4), QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Label7 = ui::addCaption(frame4, QStringLiteral("TOTAL COUNT"), QStringLiteral("Label7"));
    Label9 = ui::addCaption(frame4, QStringLiteral("TOTAL AMOUNT"), QStringLiteral("Label9"));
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
    connect(CmdSubmit, &QPushButton::clicked, this, [this] { app::guarded([this] { submit(); }); });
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
    app::guarded([this] {
        DlFeeDeskGateway desk(db::cnnMain(), app::licenceSchema());
        if (const std::optional<double> fee = desk.licenceMasterFee())
            m_cardFee = *fee;
    });
    cmdGen->setEnabled(false);
}

bool frmPelorinFeesTemp::checkApplication()
{
    const QString typed = TxtAppNo->text();
    DlFeeDeskGateway::CheckResult result;
    const bool ran = app::guarded([&] {
        result = DlFeeDeskGateway(db::cnnMain(), app::licenceSchema()).checkApplication(typed);
    });
    if (!ran) {
        CmdSubmit->setEnabled(false);
        return false;
    }
    if (result.check == DlFeeDeskGateway::Check::Accepted) {
        TxtName->setText(result.name);
        TxtDLNo->setText(result.dlNo);
        CmdSubmit->setEnabled(true);
        return true;
    }
    if (result.check == DlFeeDeskGateway::Check::NotFound)
        ui::Messages::information(DlFeeDeskGateway::message(result.check), kQeb);
    else
        ui::Messages::information(DlFeeDeskGateway::message(result.check));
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
    DlFeeDeskGateway desk(db::cnnMain(), app::licenceSchema());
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
    const QString schema = app::licenceSchema();
    DlFeeDeskGateway::Receipt receipt;
    if (!app::guarded([&] {
                DlFeeDeskGateway desk(db::cnnMain(), schema);
                // The number shows in the grid before the rows are written, and
                // stays there when writing them fails.
                const QString next = desk.nextReceiptText(app::globals().strCurrentUser);
                for (int row = 1; row < flexRows(MSHFlexGrid1); ++row)
                    setFlexText(MSHFlexGrid1, row, 3, next);
                receipt = desk.generate(txtVen_nm->text(), applications, m_cardFee,
                                        app::globals().strCurrentUser);
            }, ui::MessageKind::Critical, kQeb, error)) {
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
    app::printSavedReceipt(
        [&] { return DlReceiptPrinter(db::cnnMain(), schema).printReceipt(receipt.receiptNo); },
        receipt.receiptNo, kQeb, error);
    resetGrid();
}

} // namespace qeb::dlcard
