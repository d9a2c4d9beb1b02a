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
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qeb::dlcard {

namespace {
// Takes the card fee for one application at a time. Leaving the application box runs
// checkApplication(), which fills the name and DL number and turns Submit on or off; submit()
// moves the three values into the grid's one data row and enables Generate. generate() stores the
// receipt, shows its number, prints it and calls resetGrid() for the next application. m_cardFee
// is shared between these steps: activate() and submit() refresh it, and both the total shown and
// the amount stored use the value last read.
const QString kQeb = ui::kMainWindowTitle;

// A count of 1 gives a blank and the 1, so the label reads "TOTAL COUNT- 1". Zero gets the blank
// as well.
QString signedNumber(double value)
{
    // The sign-first number form puts a blank before a positive number.
    return (value < 0 ? QString() : QStringLiteral(" ")) + app::plainNumber(value);
}
} // namespace

// The bars part the four columns that the other methods address by number: 0 application, 1 name,
// 2 DL number, 3 receipt number. leftJustified() pads but does not cut, so "Name" becomes 59
// characters wide.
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
    m_txtVen_nm = ui::named(new QLineEdit(this), QStringLiteral("txtVen_nm"));
    // As much as the receipt rows' payer column holds.
    ui::makeUpperCase(m_txtVen_nm);

    auto *frame3 = ui::named(new QGroupBox(this), QStringLiteral("Frame3"));
    auto *label8 = ui::addCaption(frame3, QStringLiteral("App No."), QStringLiteral("Label8"));
    m_TxtAppNo = ui::named(new QLineEdit(frame3), QStringLiteral("TxtAppNo"));
    ui::makeDigitsOnly(m_TxtAppNo);
    m_CmdSubmit = ui::addButton(frame3, QStringLiteral("CmdSubmit"), QStringLiteral("Submit"));
    m_cmdGen = ui::addButton(frame3, QStringLiteral("cmdGen"), QStringLiteral("&Generate..."));
    auto *frame3Layout = new QGridLayout(frame3);
    frame3Layout->addWidget(label8, 0, 0);
    frame3Layout->addWidget(m_TxtAppNo, 0, 1);
    frame3Layout->addWidget(m_CmdSubmit, 0, 2);
    frame3Layout->addWidget(m_cmdGen, 0, 3);

    auto *label5 = ui::addCaption(this, QStringLiteral("Name"), QStringLiteral("Label5"));
    m_TxtName = ui::named(new QLineEdit(this), QStringLiteral("TxtName"));
    // The name and DL number are filled by checkApplication() or selectRow(), not by typing.
    ui::makeDisplayOnly(m_TxtName);
    auto *label6 = ui::addCaption(this, QStringLiteral("DL No."), QStringLiteral("Label6"));
    m_TxtDLNo = ui::named(new QLineEdit(this), QStringLiteral("TxtDLNo"));
    ui::makeDisplayOnly(m_TxtDLNo);
    m_Command3 = ui::addButton(this, QStringLiteral("Command3"), QStringLiteral("Delete"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));

    auto *frame4 = ui::named(new QGroupBox(this), QStringLiteral("Frame4"));
    m_MSHFlexGrid1 = ui::named(new QTableWidget(frame4), QStringLiteral("MSHFlexGrid1"));
    m_MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_Label7 = ui::addCaption(frame4, QStringLiteral("TOTAL COUNT"), QStringLiteral("Label7"));
    m_Label9 = ui::addCaption(frame4, QStringLiteral("TOTAL AMOUNT"), QStringLiteral("Label9"));
    auto *frame4Layout = new QGridLayout(frame4);
    frame4Layout->addWidget(m_MSHFlexGrid1, 0, 0, 1, 2);
    frame4Layout->addWidget(m_Label7, 1, 0);
    frame4Layout->addWidget(m_Label9, 1, 1);

    auto *layout = new QGridLayout(this);
    layout->addWidget(label10, 0, 0);
    layout->addWidget(m_txtVen_nm, 0, 1, 1, 3);
    layout->addWidget(frame3, 1, 0, 1, 4);
    layout->addWidget(label5, 2, 0);
    layout->addWidget(m_TxtName, 2, 1);
    layout->addWidget(label6, 2, 2);
    layout->addWidget(m_TxtDLNo, 2, 3);
    layout->addWidget(frame4, 3, 0, 1, 4);
    layout->addWidget(m_Command3, 4, 2);
    layout->addWidget(m_cmdExit, 4, 3);

    ui::chainTabOrder({m_txtVen_nm, m_TxtAppNo, m_CmdSubmit, m_cmdGen, m_TxtName, m_TxtDLNo,
                       m_Command3, m_cmdExit});

    // Control keys (Ctrl+V, Ctrl+X and the like) never reach the application box.
    ui::onKeyWhere(
        m_TxtAppNo,
        [](const QKeyEvent &key) {
            // Ctrl pressed alone carries no text and is not matched; Ctrl+V carries a control
            // character and is.
            return (key.modifiers() & Qt::ControlModifier) && !key.text().isEmpty();
        },
        {});
    // The grid needs its columns before the width can be fitted to them.
    resetGrid();
    fitFlexWidth(m_MSHFlexGrid1);
    addLeaveCheck(m_TxtAppNo, [this] { return checkApplication(); });
    // Delete and Exit skip the check, so the window can be closed while the box holds a number
    // that would be refused.
    setSkipsLeaveChecks(m_Command3);
    setSkipsLeaveChecks(m_cmdExit);
    connect(m_CmdSubmit, &QPushButton::clicked, this, [this] { app::guarded([this] { submit(); }); });
    // generate() has guards of its own, with their own title and error prefix, so it is connected
    // without one, unlike submit().
    connect(m_cmdGen, &QPushButton::clicked, this, [this] { generate(); });
    connect(m_Command3, &QPushButton::clicked, this, [this] { deleteRow(); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_MSHFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this] { selectRow(); });
    m_txtVen_nm->setFocus();
}

// Runs at each show and not just the first, so the fee is read again whenever the window comes
// back.
void frmPelorinFeesTemp::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    activate();
}

void frmPelorinFeesTemp::activate()
{
    // When the read fails or finds no fee, m_cardFee keeps its value, 0 at first, until submit()
    // reads the card print fee.
    app::guarded([this] {
        DlFeeDeskGateway desk(db::cnnMain(), app::licenceSchema());
        if (const std::optional<double> fee = desk.licenceMasterFee())
            m_cardFee = *fee;
    });
    m_cmdGen->setEnabled(false);
}

namespace {

// Serves both the leave check and generate(). Only NotFound is shown under the main window's
// title.
void showRefusal(DlFeeDeskGateway::Check check)
{
    if (check == DlFeeDeskGateway::Check::NotFound)
        ui::Messages::information(DlFeeDeskGateway::message(check), kQeb);
    else
        ui::Messages::information(DlFeeDeskGateway::message(check));
}

} // namespace

// False stands for a failed lookup as well as for a refused application. Both turn Submit off, and
// it stays off until a later check accepts a number.
bool frmPelorinFeesTemp::checkApplication()
{
    const QString typed = m_TxtAppNo->text();
    // Nothing typed, nothing to look up: the box is left as it is (Submit emptied it).
    if (typed.isEmpty())
        return true;
    // Filled only when the guarded lookup ran to its end, so it is not looked at before that is
    // known.
    DlFeeDeskGateway::CheckResult result;
    const bool ran = app::guarded([&] {
        result = DlFeeDeskGateway(db::cnnMain(), app::licenceSchema()).checkApplication(typed);
    });
    if (!ran) {
        m_CmdSubmit->setEnabled(false);
        return false;
    }
    if (result.check == DlFeeDeskGateway::Check::Accepted) {
        m_TxtName->setText(result.name);
        m_TxtDLNo->setText(result.dlNo);
        m_CmdSubmit->setEnabled(true);
        return true;
    }
    showRefusal(result.check);
    m_CmdSubmit->setEnabled(false);
    m_TxtAppNo->setFocus();
    return false;
}

void frmPelorinFeesTemp::submit()
{
    const QString typed = m_TxtAppNo->text();
    // Row 0 is the header. This test comes before the one for a full grid, so the message fits the
    // case: with 1001 in the grid, 1001 is "already entered", while 1002 gets "No more receipt can
    // be added."
    for (int row = 1; row < flexRows(m_MSHFlexGrid1); ++row) {
        if (flexText(m_MSHFlexGrid1, row, 0) == typed) {
            ui::Messages::plain(QStringLiteral("Appl. No. ") + typed +
                                QStringLiteral(" already entered"));
            return;
        }
    }
    // Row 1 is the only data row, so once its application cell is filled the grid is full until
    // resetGrid().
    if (!flexText(m_MSHFlexGrid1, 1, 0).trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("No more receipt can be added."), kQeb);
        return;
    }
    // The fee is read before the grid changes: a failed read leaves the application in its
    // boxes, to be submitted again, and not in a grid that refuses it without a Generate.
    DlFeeDeskGateway desk(db::cnnMain(), app::licenceSchema());
    // Without a card print fee the value read by activate() stays in use.
    if (const std::optional<double> fee = desk.cardPrintFee())
        m_cardFee = *fee;
    // flexRows() counts the header: with 2 rows, last is 1 and the count below is 1, so the total
    // shown is one card fee.
    const int last = flexRows(m_MSHFlexGrid1) - 1;
    setFlexText(m_MSHFlexGrid1, last, 0, typed);
    setFlexText(m_MSHFlexGrid1, last, 1, m_TxtName->text());
    setFlexText(m_MSHFlexGrid1, last, 2, m_TxtDLNo->text());
    m_TxtAppNo->clear();
    m_TxtName->clear();
    m_TxtDLNo->clear();
    const int count = flexRows(m_MSHFlexGrid1) - 1;
    m_Label7->setText(QStringLiteral("TOTAL COUNT-") + signedNumber(count));
    m_Label9->setText(QStringLiteral("TOTAL AMOUNT-") + signedNumber(count * m_cardFee));
    m_cmdGen->setEnabled(flexRows(m_MSHFlexGrid1) == 2);
}

void frmPelorinFeesTemp::selectRow()
{
    // The table counts its data rows from 0, while the flex helpers have the header as row 0,
    // hence the 1 added. With no current row, -1 becomes 0 and nothing is copied.
    const int row = m_MSHFlexGrid1->currentRow() + 1;
    if (row < 1)
        return;
    m_TxtAppNo->setText(flexText(m_MSHFlexGrid1, row, 0));
    m_TxtName->setText(flexText(m_MSHFlexGrid1, row, 1));
    m_TxtDLNo->setText(flexText(m_MSHFlexGrid1, row, 2));
}

void frmPelorinFeesTemp::deleteRow()
{
    // The grid holds at most one application, and its one data row stays.
    if (flexRows(m_MSHFlexGrid1) == 2)
        ui::Messages::plain(QStringLiteral("Cannot Delete!"));
}

void frmPelorinFeesTemp::resetGrid()
{
    // The 2 counts the header, which leaves one data row.
    setFlexFormat(m_MSHFlexGrid1, gridFormat(), 2);
    m_Label7->setText(QStringLiteral("TOTAL COUNT"));
    m_Label9->setText(QStringLiteral("TOTAL AMOUNT"));
    m_cmdGen->setEnabled(false);
}

void frmPelorinFeesTemp::generate()
{
    const QString error = QStringLiteral("ERROR :");
    QVector<DlFeeDeskGateway::Application> applications;
    // The values come from the grid because submit() has emptied the boxes.
    for (int row = 1; row < flexRows(m_MSHFlexGrid1); ++row) {
        if (!flexText(m_MSHFlexGrid1, row, 0).isEmpty()) {
            applications.append({flexText(m_MSHFlexGrid1, row, 0), flexText(m_MSHFlexGrid1, row, 1),
                                 flexText(m_MSHFlexGrid1, row, 2)});
        }
    }
    // Taken once, so that the receipt is printed from the same schema it was stored in.
    const QString schema = app::licenceSchema();
    DlFeeDeskGateway::Receipt receipt;
    // An error while numbering or storing ends here, before resetGrid(): the application stays in
    // the grid and Generate stays enabled for another try.
    if (!app::guarded([&] {
                DlFeeDeskGateway desk(db::cnnMain(), schema);
                // The number shows in the grid before the rows are written, and
                // stays there when writing them fails.
                const QString next = desk.nextReceiptText(app::globals().strCurrentUser);
                for (int row = 1; row < flexRows(m_MSHFlexGrid1); ++row)
                    setFlexText(m_MSHFlexGrid1, row, 3, next);
                receipt = desk.generate(m_txtVen_nm->text(), applications, m_cardFee,
                                        app::globals().strCurrentUser);
            }, ui::MessageKind::Critical, kQeb, error)) {
        return;
    }
    // Only Stored goes on to the printing. The other outcomes also leave the application in the
    // grid.
    switch (receipt.outcome) {
    case DlFeeDeskGateway::Outcome::NoBook:
        ui::Messages::critical(
            error + QStringLiteral("Please Contact The Authority,For New Receipt Number !!!"),
            kQeb);
        return;
    case DlFeeDeskGateway::Outcome::AlreadyEntered:
    case DlFeeDeskGateway::Outcome::Refused:
        showRefusal(receipt.refusal);
        return;
    case DlFeeDeskGateway::Outcome::Stored:
        break;
    }
    // The number the receipt was stored under replaces the one shown beforehand from
    // nextReceiptText().
    for (int row = 1; row < flexRows(m_MSHFlexGrid1); ++row)
        setFlexText(m_MSHFlexGrid1, row, 3, receipt.receiptNo);

    // The fee is stored: whatever the printer does, the desk moves on. A failure shows its
    // error as any other, and the receipt is printed again from the reprint window.
    app::guarded([&] {
        app::showPrintResult(
            DlReceiptPrinter(db::cnnMain(), schema).printReceipt(receipt.receiptNo), kQeb);
    }, ui::MessageKind::Critical, kQeb, error);
    // This also turns Generate off, so a second press cannot store the same application again.
    resetGrid();
}

} // namespace qeb::dlcard
