// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnfFeeCollection.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/PrintOutcome.h"
#include "app/CounterSwitches.h"
#include "app/RecordsetHelpers.h"
#include "app/Today.h"
#include "desks/enforcement/EnfCaseGateway.h"
#include "desks/enforcement/EnfCollectionGateway.h"
#include "desks/enforcement/EnfReceiptPrinter.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

// Takes the dues of an enforcement case from the cashier's desk and prints the receipt. lookUp()
// runs when the number box is left; it shows the case, keeps its row version and enables Generate.
// generate() checks the counter and the receipt book, then has the gateway collect the case as
// shown, and either explains the outcome or prints and clears the form. The row version ties the
// two steps together: a case altered in between comes back as Changed and is shown afresh instead
// of being paid.
QString frmEnfFeeCollection::notCollectableMessage()
{
    return QStringLiteral("Either Record not Found.\r\n      OR\r\nApproval pending.\r\n      OR\r\n"
                          "No Transaction pending.");
}

// Shown when the row version kept by lookUp() no longer matched. The case is then loaded again, so
// the amounts on screen after this message are the current ones.
QString frmEnfFeeCollection::changedMessage()
{
    return QStringLiteral("The case has been changed since it was shown. Check the amounts"
                          " and generate again.");
}

frmEnfFeeCollection::frmEnfFeeCollection(QWidget *parent)
    : EnfForm(QStringLiteral("frmEnfFeeCollection"),
              QStringLiteral("Enforcement Fee Collection ::"), Focus::Yellow, parent)
{
    // Creates the receipt number label that showCurrentReceiptNo() writes to, so it must run
    // first.
    buildControls();
    showCurrentReceiptNo();
    m_txtSezNo->setFocus();
}

void frmEnfFeeCollection::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *frame2 = ui::named(new QGroupBox(QStringLiteral("Enter  Seizure_List_No  ::"), this),
                             QStringLiteral("Frame2"));
    auto *frame2Row = new QHBoxLayout(frame2);
    m_txtSezNo = ui::named(new QLineEdit(frame2), QStringLiteral("txtSezNo"));
    ui::makeUpperCase(m_txtSezNo);
    frame2Row->addWidget(m_txtSezNo);
    layout->addWidget(frame2);

    auto *frame1 = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto *frame1Grid = new QGridLayout(frame1);
    auto *frame4 = ui::named(new QGroupBox(this), QStringLiteral("Frame4"));
    // The view is made in one step for Frame4, though its registration label goes into Frame1 and
    // its total into the row below. Qt gives a widget its new parent when the layout of another
    // frame takes it.
    m_view = EnfCaseView::make(frame4);
    m_lblName = EnfCaseView::valueLabel(frame1, QStringLiteral("lblName"));
    frame1Grid->addWidget(ui::addCaption(frame1, QStringLiteral("Regn No :"),
                                         QStringLiteral("Label19")), 0, 0);
    frame1Grid->addWidget(m_view.regnNo, 0, 1);
    frame1Grid->addWidget(ui::addCaption(frame1, QStringLiteral("Owner  Name  ::"),
                                         QStringLiteral("Label3")), 1, 0);
    frame1Grid->addWidget(m_lblName, 1, 1, 1, 3);
    layout->addWidget(frame1);

    auto *grid = new QGridLayout(frame4);
    const auto caption = [frame4](const char *text, const char *name) {
        return ui::addCaption(frame4, QString::fromLatin1(text), QString::fromLatin1(name));
    };
    grid->addWidget(caption("Seizure Date :", "Label18"), 0, 0);
    grid->addWidget(m_view.seizureDt, 0, 1);
    grid->addWidget(caption("Seized By :", "Label17"), 0, 2);
    grid->addWidget(m_view.seizBy, 0, 3, 1, 3);
    m_view.placeDues(grid, 1);
    layout->addWidget(frame4);

    auto *totals = new QHBoxLayout;
    totals->addWidget(ui::addCaption(this, QStringLiteral("Total ::"), QStringLiteral("Label1")));
    totals->addWidget(m_view.total);
    totals->addWidget(ui::addCaption(this, QStringLiteral("Rs/-"), QStringLiteral("Label2")));
    totals->addStretch();
    totals->addWidget(ui::addCaption(this, QStringLiteral("Cashier's Current Rcpt.No.  ::"),
                                     QStringLiteral("Label5")));
    m_lblCurRcptNo = EnfCaseView::valueLabel(this, QStringLiteral("lblCurRcptNo"));
    totals->addWidget(m_lblCurRcptNo);
    layout->addLayout(totals);

    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Generate..."));
    // Stays disabled until lookUp() has shown a collectable case.
    m_cmdSave->setEnabled(false);
    m_cmdClear = ui::addButton(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    layout->addLayout(ui::buttonRow({m_cmdSave, m_cmdClear, m_cmdExit}));
    ui::chainTabOrder({m_txtSezNo, m_cmdSave, m_cmdClear, m_cmdExit});

    // A false result holds the focus in the number box; lookUp() returns it only for a number that
    // cannot be collected.
    addLeaveCheck(m_txtSezNo, [this] { return lookUp(); });
    connect(m_cmdSave, &QPushButton::clicked, this, &frmEnfFeeCollection::generate);
    connect(m_cmdClear, &QPushButton::clicked, this, &frmEnfFeeCollection::clear);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

// The row version goes together with the labels, so it cannot outlive the case it belongs to and
// be sent with another one.
void frmEnfFeeCollection::emptyCase()
{
    m_view.clear();
    m_lblName->clear();
    m_shownVersion.clear();
}

// Asks for the receipt number of the logged-on user. It runs on opening, after each successful
// lookup and from clear(), so the label is read again once a payment has used a number.
void frmEnfFeeCollection::showCurrentReceiptNo()
{
    app::guarded([this] {
        const QString current =
            EnfCollectionGateway(db::cnnMain()).currentNumber(app::globals().strCurrentUser);
        if (!current.isEmpty())
            m_lblCurRcptNo->setText(current);
    });
}

// The number box is emptied of nothing here: only the case is reset, before the read, so a lookup
// that fails or finds nothing leaves Generate disabled.
bool frmEnfFeeCollection::lookUp()
{
    const QString typed = m_txtSezNo->text();
    if (typed.trimmed().isEmpty())
        return true;
    // Nothing of an earlier case stays on screen, in the total or on the receipt.
    m_cmdSave->setEnabled(false);
    emptyCase();
    std::optional<EnfCase> found;
    const bool read = app::guarded([&] {
        EnfCaseGateway cases(db::cnnMain());
        m_lblName->setText(cases.ownerNameOfCase(typed));
        found = cases.byNumber(typed, EnfCaseGateway::Stage::Collectable);
    });
    // The read failed, which says nothing about the number, so the focus is let go without the
    // "Wrong Input" message.
    if (!read)
        return true;
    if (!found) {
        ui::Messages::information(notCollectableMessage(), QStringLiteral("Wrong Input"));
        m_txtSezNo->setFocus();
        return false;
    }
    m_view.show(*found);
    // generate() hands this back to the gateway, which can then tell whether the case is still the
    // one on screen.
    m_shownVersion = found->rowVersion;
    m_cmdSave->setText(QStringLiteral("&Generate..."));
    m_cmdSave->setEnabled(true);
    showCurrentReceiptNo();
    return true;
}

void frmEnfFeeCollection::generate()
{
    const QString user = app::globals().strCurrentUser;
    // Empty means that the fee counter is open; a value is the refusal to show.
    std::optional<app::ReportRefusal> closed;
    bool hasBook = false;
    if (!app::guarded(
            [&] {
                // The book is looked up only when the counter is open, and the messages wait until
                // both database calls are over.
                closed = app::checkCountersOpen({app::CounterSwitch::Fee});
                if (!closed)
                    hasBook = EnfCollectionGateway(db::cnnMain()).hasRunningBook(user);
            },
            ui::MessageKind::Critical, QString(ui::kMainWindowTitle)))
        return;
    if (closed) {
        app::showRefusal(this, *closed);
        return;
    }
    if (!hasBook) {
        ui::Messages::information(QStringLiteral("All Receipt has used.  Please Issue Receipt."));
        return;
    }

    // Switched off before the payment so that a second press cannot start another one. It comes
    // back only through a successful lookUp(), so after a failure the case has to be read again.
    m_cmdSave->setEnabled(false);
    EnfCollectionGateway::Payment payment;
    // The transaction is over, committed or rolled back, before any box shows.
    if (!app::guarded(
            [&] {
                // The number is sent with the registration number and the row version from the
                // screen, so the gateway gets what the cashier saw and not just a key.
                payment = EnfCollectionGateway(db::cnnMain())
                              .collect(m_txtSezNo->text(), m_view.regnNo->text(), user,
                                       m_shownVersion);
            },
            ui::MessageKind::Critical, QString(ui::kMainWindowTitle)))
        return;
    // A closed counter or a missing book can still turn up here although both were checked above,
    // since either may change between that check and the payment.
    switch (payment.outcome) {
    case EnfCollectionGateway::Outcome::CounterClosed:
        app::showRefusal(this, app::notOpenedRefusal(app::CounterSwitch::Fee));
        return;
    case EnfCollectionGateway::Outcome::NoBook:
        ui::Messages::information(QStringLiteral("All Receipt has used.  Please Issue Receipt."));
        return;
    case EnfCollectionGateway::Outcome::NotCollectable:
        ui::Messages::information(notCollectableMessage(), QStringLiteral("Wrong Input"));
        m_txtSezNo->setFocus();
        return;
    case EnfCollectionGateway::Outcome::Changed:
        // The case as it stands now goes on screen, to be generated again.
        ui::Messages::information(changedMessage());
        // Fetches the new amounts and the new row version. Without this the old version would be
        // sent again and the next try would also end as Changed.
        lookUp();
        return;
    case EnfCollectionGateway::Outcome::Paid:
        break;
    }
    // The receipt is filled from the case the payment returned, not from the labels on screen.
    printReceipt(payment.paidCase);
    clear();
}

// A failure while filling or printing ends inside guarded(), so generate() goes on to clear the
// form and the paid case cannot be generated again from it.
void frmEnfFeeCollection::printReceipt(const EnfCase &paid)
{
    // The payment and the book's advance stay stored; the box tells what failed.
    app::guarded(
        [&] {
            EnfCaseGateway cases(db::cnnMain());
            const report::Report receipt = EnfReceiptPrinter::fill(
                cases, paid, app::globals().strOfficeHead, app::getServerTimeText());
            app::showPrintResult(receipt.print(), QString(ui::kMainWindowTitle));
        },
        ui::MessageKind::Critical, QString(ui::kMainWindowTitle));
}

// Ends with an empty, focused number box; leaving it blank passes the leave check without a
// lookup. Reading the receipt number again here shows the state after a payment.
void frmEnfFeeCollection::clear()
{
    m_cmdSave->setEnabled(false);
    emptyCase();
    m_txtSezNo->clear();
    showCurrentReceiptNo();
    m_txtSezNo->setFocus();
}

} // namespace qeb::enforcement
