// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmReceiptMaster.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReceiptBookAllotmentBoxes.h"
#include "desks/rccard/RcReceiptBookGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::rccard {

// Runs two views in one window: a list of issued receipt books, from which one can be surrendered,
// and a form that allots a new book to a user. The radio buttons switch between them, and
// m_allotmentChosen remembers which one was last shown. Both views share m_cmdSave, whose caption
// decides what save() does. In the list, a click stores the serial number in m_clickedSlno, a
// double-click brings up the Surrender button, and pressing that button surrenders the stored book
// and reloads the list.
frmReceiptMaster::frmReceiptMaster(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmReceiptMaster"));
    setWindowTitle(QStringLiteral("RC CARD RECEIPT MASTER"));

    auto *typeFrame = new QGroupBox(QStringLiteral("Select The Transaction Type :"), this);
    auto *typeLayout = new QVBoxLayout(typeFrame);
    m_optSurReceipt = ui::named(
        new QRadioButton(QStringLiteral("Surrender Of  Receipts"), typeFrame),
        QStringLiteral("optSurReceipt"));
    m_optAllotmentReceipt = ui::named(
        new QRadioButton(QStringLiteral("Allotment Of Receipts"), typeFrame),
        QStringLiteral("optAllotmentReceipt"));
    m_label6 = ui::named(new QLabel(QStringLiteral("To Surrender Any Receipt Book Double Click On"
                                                   " User And Then Click On Surreender Button"),
                                    typeFrame),
                         QStringLiteral("Label6"));
    typeLayout->addWidget(m_optSurReceipt);
    typeLayout->addWidget(m_optAllotmentReceipt);
    typeLayout->addWidget(m_label6);

    m_frameAllotment = ui::named(
        new QGroupBox(QStringLiteral("New Receipts Issuing Details :"), this),
        QStringLiteral("frameAllotment"));
    auto *grid = new QGridLayout(m_frameAllotment);
    grid->addWidget(new QLabel(QStringLiteral("Select User :"), m_frameAllotment), 0, 0);
    m_txtUsr = ui::named(new QComboBox(m_frameAllotment), QStringLiteral("txtUsr"));
    grid->addWidget(m_txtUsr, 0, 1);
    m_txtBookNo = ui::addRowBox(grid, 1, QStringLiteral("txtBookNo"), QStringLiteral("Book No. :"));
    m_txtBookNo->setMaxLength(4);
    ui::makeUpperCase(m_txtBookNo);
    m_txtstartNo = ui::addRowBox(grid, 2, QStringLiteral("txtstartNo"),
                             QStringLiteral("Start Receipt No. :"));
    m_txtEndNo =
        ui::addRowBox(grid, 3, QStringLiteral("txtEndNo"), QStringLiteral("End Receipt No. :"));
    m_txtCurNo = ui::addRowBox(grid, 4, QStringLiteral("txtCurNo"),
                           QStringLiteral("Current Receipt No. :"));
    for (QLineEdit *box : {m_txtstartNo, m_txtEndNo, m_txtCurNo})
        ui::makeDigitsOnly(box);

    m_frameSurrender = ui::named(new QGroupBox(QStringLiteral("Issued Receipts Details :"), this),
                                 QStringLiteral("frameSurrender"));
    m_list = ui::named(new ui::ReportListView(m_frameSurrender), QStringLiteral("LIST_VIEW_GRID"));
    m_list->setToolTip(QStringLiteral("Double Click to Surrender"));
    m_list->setHeaders({QStringLiteral("Srl No."), QStringLiteral("User"),
                        QStringLiteral("Book No"), QStringLiteral("Start No"),
                        QStringLiteral("End No"), QStringLiteral("Current No"),
                        QStringLiteral("Status")});
    ui::setColumnWidthsInTwips(m_list, {800, 2500, 800, 800, 800, 800, 700});
    (new QVBoxLayout(m_frameSurrender))->addWidget(m_list);

    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    auto *buttons = ui::buttonRow({m_cmdSave, m_cmdExit});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(typeFrame);
    layout->addWidget(m_frameAllotment);
    layout->addWidget(m_frameSurrender);
    layout->addLayout(buttons);
    ui::chainTabOrder({m_optSurReceipt, m_optAllotmentReceipt, m_txtUsr, m_txtBookNo, m_txtstartNo,
                   m_txtEndNo, m_txtCurNo, m_list, m_cmdSave, m_cmdExit});

    // The flag has to be tested before showSurrenderView() runs, because that method resets it.
    // Clicking this option while the list is already shown only reloads the list.
    connect(m_optSurReceipt, &QRadioButton::clicked, this, [this] {
        // Coming back from an allotment starts the window afresh.
        if (m_allotmentChosen)
            startAfresh();
        showSurrenderView();
    });
    connect(m_optAllotmentReceipt, &QRadioButton::clicked, this,
            &frmReceiptMaster::showAllotmentView);
    // reloadList() adds a blank after the serial number, so it is trimmed off here before the
    // number goes to the gateway. Qt reports the first click of a double-click here too, so the
    // number is stored before the surrender is offered.
    connect(m_list, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { m_clickedSlno = item->text(0).trimmed(); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &frmReceiptMaster::offerSurrender);
    // A double-click anywhere in the list offers the surrender, on a row or not.
    ui::onMouseEvent(m_list->viewport(), {QEvent::MouseButtonDblClick},
                     [this] { offerSurrender(); });
    // A new book starts with its first number, so the current number is copied from the start
    // number and locked: leaving the start box with 101 shows 101 in both. The check never holds
    // the focus back.
    addLeaveCheck(m_txtstartNo, [this] {
        m_txtCurNo->setText(m_txtstartNo->text());
        m_txtCurNo->setEnabled(false);
        return true;
    });
    connect(m_cmdSave, &QPushButton::clicked, this, &frmReceiptMaster::save);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);

    loadUsers();
    m_optSurReceipt->setChecked(true);
    m_optSurReceipt->setFocus();
    // setChecked() does not emit clicked, so the opening view has to be set up by a direct call.
    showSurrenderView();
}

// Nothing is surrendered yet; the button only appears, and save() acts when it is pressed. A
// double-click on a row arrives here through both connections, and the second call changes
// nothing.
void frmReceiptMaster::offerSurrender()
{
    m_cmdSave->setText(QStringLiteral("Surrender"));
    m_cmdSave->show();
}

void frmReceiptMaster::loadUsers()
{
    // startAfresh() loads the users again, and without this each return from an allotment would
    // add them a second time.
    m_txtUsr->clear();
    app::guarded([&] {
        m_txtUsr->addItems(RcReceiptBookGateway(db::cnnMain()).users());
        // Filling an empty combo box selects its first entry, so the selection is taken back and
        // the user has to be chosen on purpose.
        m_txtUsr->setCurrentIndex(-1);
    });
}

void frmReceiptMaster::startAfresh()
{
    // As if the window were opened again: its own caption, nothing typed or chosen.
    setWindowTitle(QStringLiteral("RC CARD RECEIPT MASTER"));
    app::clearControls(this);
    // A serial number clicked before the allotment must not be surrendered after it.
    m_clickedSlno.clear();
    loadUsers();
}

void frmReceiptMaster::showSurrenderView()
{
    m_allotmentChosen = false;
    m_label6->show();
    // The button stays hidden until a double-click offers the surrender, so a leftover Save
    // caption cannot start an allotment from the list view.
    m_cmdSave->hide();
    m_frameAllotment->hide();
    m_frameSurrender->show();
    // Undoes the lock that leaving the start number puts on this box.
    m_txtCurNo->setEnabled(true);
    reloadList();
}

void frmReceiptMaster::showAllotmentView()
{
    m_allotmentChosen = true;
    m_label6->hide();
    // offerSurrender() may have left the other caption on the button, and save() would then
    // surrender a book instead of allotting one.
    m_cmdSave->setText(QStringLiteral("&Save"));
    m_cmdSave->show();
    m_frameAllotment->show();
    m_frameSurrender->hide();
}

void frmReceiptMaster::reloadList()
{
    app::guarded([&] {
        const auto books = RcReceiptBookGateway(db::cnnMain()).books();
        if (books.isEmpty())
            return;
        // The old rows go only once the query has returned books, so a failed query leaves the
        // earlier list on screen.
        m_list->clearRows();
        for (const auto &b : books)
            m_list->addRow({b.slno + QLatin1Char(' '), b.user, b.bookNo, b.startNo, b.endNo,
                            b.currentNo, b.status});
    });
}

// The caption is the switch between the two actions. Changing or translating it here, in
// offerSurrender() or in showAllotmentView() means changing it in all of them, or the button does
// nothing.
void frmReceiptMaster::save()
{
    if (m_cmdSave->text() == QLatin1String("&Save")) {
        allot();
        return;
    }
    if (m_cmdSave->text() != QLatin1String("Surrender"))
        return;
    // With no book clicked yet nothing is surrendered, and a surrender that fails is not told
    // either: the reloaded list shows every book as it stands.
    app::guardedQuietly([&] { RcReceiptBookGateway(db::cnnMain()).surrender(m_clickedSlno); },
                        "surrender of a receipt book");
    // Hiding the button again means the next surrender needs its own double-click.
    m_cmdSave->hide();
    reloadList();
}

// Passes the texts on as typed and leaves judging them to the gateway, whose result picks the
// message and the box to go to. If the call fails, the rest of the block is skipped and the typed
// values stay.
void frmReceiptMaster::allot()
{
    using Result = RcReceiptBookGateway::Result;
    app::guarded([&] {
        const Result result = RcReceiptBookGateway(db::cnnMain())
                                  .allot({m_txtUsr->currentText(), m_txtBookNo->text(),
                                          m_txtstartNo->text(), m_txtEndNo->text(),
                                          m_txtCurNo->text()},
                                         app::globals().strCurrentUser.trimmed());
        // Both results mean the book was allotted, but only Allotted is told to the user;
        // AllottedFirst just empties the form.
        if (result == Result::AllottedFirst || result == Result::Allotted) {
            if (result == Result::Allotted)
                ui::Messages::information(RcReceiptBookGateway::message(result));
            app::clearControls(this);
            return;
        }
        ui::Messages::information(RcReceiptBookGateway::message(result));
        // The boxes are handed over in the same order as the values given to allot(). Some results
        // may name no box, and then the focus stays where it is.
        QWidget *focus = app::allotmentBoxFor(
            result, {m_txtUsr, m_txtBookNo, m_txtstartNo, m_txtEndNo, m_txtCurNo});
        if (focus)
            focus->setFocus();
    });
}

} // namespace qeb::rccard
