// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlReceiptMasterWindow.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReceiptBookAllotmentBoxes.h"
#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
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
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>

namespace qeb::dlcard {

namespace {
using Result = DlReceiptBookGateway::Result;

// Lets an administrator allot receipt books to cashiers or surrender them, in one window with two
// views of which one is shown at a time. The option buttons switch the view through
// chooseAllotment() and chooseSurrender(), and the one action button serves both, its caption
// telling save() what to do. A surrender takes two steps: a click notes the book's serial in
// m_slno and a double click offers the button. Database work goes through a DlReceiptBookGateway
// made for each call, and m_mode carries the differences between the desks.
QWidget *addRow(QGridLayout *layout, int row, QWidget *parent, const QString &labelName,
                const QString &caption, QWidget *box)
{
    layout->addWidget(ui::addCaption(parent, caption, labelName), row, 0);
    layout->addWidget(box, row, 1);
    return box;
}
} // namespace

// Builds both views for either mode, then connects the signals, and calls reset() last, because
// reset() may select the surrender option and relies on the connected handler to fill the list.
DlReceiptMasterWindow::DlReceiptMasterWindow(Mode mode, QWidget *parent)
    : ui::Form(parent)
    , m_mode(mode)
{
    const bool desk = mode == Mode::Desk;
    auto *frame1 = ui::named(new QGroupBox(QStringLiteral("Select The Transaction Type :"), this),
                         QStringLiteral("Frame1"));
    m_optAllotmentReceipt
        = ui::named(new QRadioButton(QStringLiteral("Allotment Of Receipts"), frame1),
                    QStringLiteral("optAllotmentReceipt"));
    m_optSurReceipt = ui::named(new QRadioButton(QStringLiteral("Surrender Of  Receipts"), frame1),
                          QStringLiteral("optSurReceipt"));
    auto *frame1Layout = new QHBoxLayout(frame1);
    frame1Layout->addWidget(m_optSurReceipt);
    frame1Layout->addWidget(m_optAllotmentReceipt);
    // The taller allotment view must not stretch the option frame.
    frame1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_frameAllotment
        = ui::named(new QGroupBox(QStringLiteral("New Receipts Issuing Details :"), this),
                    QStringLiteral("frameAllotment"));
    auto *allotLayout = new QGridLayout(m_frameAllotment);
    m_txtUsr = ui::named(new QComboBox(m_frameAllotment), QStringLiteral("txtUsr"));
    m_txtBookNo = ui::named(new QLineEdit(m_frameAllotment), QStringLiteral("txtBookNo"));
    m_txtBookNo->setMaxLength(4);
    ui::makeUpperCase(m_txtBookNo);
    m_txtstartNo = ui::named(new QLineEdit(m_frameAllotment), QStringLiteral("txtstartNo"));
    m_txtEndNo = ui::named(new QLineEdit(m_frameAllotment), QStringLiteral("txtEndNo"));
    m_txtCurNo = ui::named(new QLineEdit(m_frameAllotment), QStringLiteral("txtCurNo"));
    // Only digits can be typed, which lets startLeft() turn the start number into a value.
    for (QLineEdit *box : {m_txtstartNo, m_txtEndNo, m_txtCurNo})
        ui::makeDigitsOnly(box);
    addRow(allotLayout, 0, m_frameAllotment, QStringLiteral("Label1"),
           QStringLiteral("Select User :"), m_txtUsr);
    addRow(allotLayout, 1, m_frameAllotment, QStringLiteral("Label2"), QStringLiteral("Book No. :"),
           m_txtBookNo);
    addRow(allotLayout, 2, m_frameAllotment, QStringLiteral("Label3"),
           QStringLiteral("Start Receipt No. :"), m_txtstartNo);
    addRow(allotLayout, 3, m_frameAllotment, QStringLiteral("Label4"),
           QStringLiteral("End Receipt No. :"), m_txtEndNo);
    addRow(allotLayout, 4, m_frameAllotment, QStringLiteral("Label5"),
           QStringLiteral("Current Receipt No. :"), m_txtCurNo);

    m_frameSurrender = ui::named(new QGroupBox(desk ? QStringLiteral("Issued Receipts Details : ")
                                              : QStringLiteral("Issued Receipts Details :"),
                                         this),
                           QStringLiteral("frameSurrender"));
    m_LIST_VIEW_GRID =
        ui::named(new ui::ReportListView(m_frameSurrender), QStringLiteral("LIST_VIEW_GRID"));
    auto *surrenderLayout = new QVBoxLayout(m_frameSurrender);
    surrenderLayout->addWidget(m_LIST_VIEW_GRID);
    if (desk) {
        // Without tracking, Qt sends mouse moves only while a button is held down, and the tip
        // would not be refreshed on hovering.
        m_LIST_VIEW_GRID->viewport()->setMouseTracking(true);
        ui::onMouseEvent(m_LIST_VIEW_GRID->viewport(), {QEvent::MouseMove},
                         [this] { showSurrenderTip(); });
        m_LIST_VIEW_GRID->setHeaders({QStringLiteral("Srl No."), QStringLiteral("User"),
                                    QStringLiteral("Book No"), QStringLiteral("Start No"),
                                    QStringLiteral("End No"), QStringLiteral("Current No"),
                                    QStringLiteral("Status")});
        ui::setColumnWidthsInTwips(m_LIST_VIEW_GRID, {800, 2500, 800, 800, 800, 800, 700});
        // Wide enough for every column, so the status shows without scrolling sideways.
        m_LIST_VIEW_GRID->setMinimumWidth(m_LIST_VIEW_GRID->header()->length()
                                          + 2 * m_LIST_VIEW_GRID->frameWidth() +
                                        m_LIST_VIEW_GRID->verticalScrollBar()->sizeHint().width());
    } else {
        // The licence-only list starts without columns; reloadList() sets its headers once there
        // is a book to show.
        m_LIST_VIEW_GRID->setColumnCount(0);
    }

    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(frame1, 0, 0, 1, 2);
    layout->addWidget(m_frameAllotment, 1, 0, 1, 2);
    layout->addWidget(m_frameSurrender, 2, 0, 1, 2);
    layout->addWidget(m_cmdSave, 3, 0);
    layout->addWidget(m_cmdExit, 3, 1);

    ui::chainTabOrder({m_optSurReceipt, m_optAllotmentReceipt, m_txtUsr, m_txtBookNo, m_txtstartNo,
                       m_txtEndNo, m_txtCurNo, m_cmdSave, m_cmdExit});

    // Selecting one option also switches the other off, and both then report a toggle. Acting only
    // on the one that went on keeps the view from being set up twice.
    connect(m_optAllotmentReceipt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            app::guarded([this] { chooseAllotment(); });
    });
    connect(m_optSurReceipt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            app::guarded([this] { chooseSurrender(); });
    });
    connect(m_LIST_VIEW_GRID, &QTreeWidget::itemClicked, this, [this] { rowClicked(); });
    connect(m_LIST_VIEW_GRID, &QTreeWidget::itemDoubleClicked, this, [this] { rowDoubleClicked(); });
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    if (desk) {
        // Only the desk derives the current number from the start number; in licence-only mode the
        // operator types it.
        addLeaveCheck(m_txtstartNo, [this] {
            startLeft();
            return true;
        });
    }
    reset();
}

QString DlReceiptMasterWindow::title() const
{
    return m_mode == Mode::Desk ? QString(ui::kMainWindowTitle) : QString(ui::kApplicationTitle);
}

void DlReceiptMasterWindow::reset()
{
    // Cleared before the surrender option is chosen below: chooseSurrender() calls reset() in
    // licence-only mode while this flag is set, so the two would otherwise call each other without
    // end.
    m_allotmentChosen = false;
    // Forgets the clicked book, so a surrender after a reset needs a new click.
    m_slno.clear();
    app::clearControls(this);
    m_txtCurNo->setEnabled(true);
    app::guarded([this] { fillUserList(); });
    // The surrender option has the focus first, which selects it.
    if (m_optSurReceipt->isChecked())
        app::guarded([this] { chooseSurrender(); });
    else
        m_optSurReceipt->setChecked(true);
    m_optSurReceipt->setFocus();
}

void DlReceiptMasterWindow::fillUserList()
{
    m_txtUsr->clear();
    m_txtUsr->addItems(DlReceiptBookGateway(db::cnnMain(), app::licenceSchema(), m_mode).cashiers());
    // A filled combo box selects its first entry by itself. With no entry selected, the user name
    // stays blank until the operator picks one, and no book goes to the first cashier by accident.
    m_txtUsr->setCurrentIndex(-1);
}

void DlReceiptMasterWindow::chooseAllotment()
{
    m_allotmentChosen = true;
    // The caption may still be "Surrender" from a double click in the other view, and save() would
    // then surrender a book instead of allotting one.
    m_cmdSave->setText(QStringLiteral("&Save"));
    m_cmdSave->show();
    m_frameAllotment->show();
    m_frameSurrender->hide();
}

void DlReceiptMasterWindow::chooseSurrender()
{
    // True once the allotment view has been opened, so the first display after a reset skips this
    // part. Licence-only mode resets the window, and reset() comes back here with the flag cleared
    // to show the list; desk mode only reads the cashiers again and goes on.
    if (m_allotmentChosen) {
        if (m_mode == Mode::LicenceOnly) {
            // This window starts afresh whenever the operator comes back to surrender.
            reset();
            return;
        }
        fillUserList();
    }
    m_cmdSave->hide();
    m_frameAllotment->hide();
    m_frameSurrender->show();
    reloadList();
}

void DlReceiptMasterWindow::reloadList()
{
    const QVector<DlReceiptBookGateway::Book> books =
        DlReceiptBookGateway(db::cnnMain(), app::licenceSchema(), m_mode).books();
    if (books.isEmpty()) {
        if (m_mode == Mode::LicenceOnly)
            m_LIST_VIEW_GRID->autoSizeColumns();
        return;
    }
    if (m_mode == Mode::LicenceOnly) {
        m_LIST_VIEW_GRID->setHeaders({QStringLiteral("SLNO"), QStringLiteral("USERNAME"),
                                    QStringLiteral("BOOKNO"), QStringLiteral("STARTNO"),
                                    QStringLiteral("ENDNO"), QStringLiteral("CURRENTNO"),
                                    QStringLiteral("STATUS")});
    }
    m_LIST_VIEW_GRID->clearRows();
    for (const DlReceiptBookGateway::Book &book : books) {
        // The serial gets a trailing blank, which rowClicked() trims off before it keeps the
        // number.
        m_LIST_VIEW_GRID->addRow({QString::number(book.slno) + QLatin1Char(' '), book.user,
                                book.bookNo, book.startNo, book.endNo, book.currentNo,
                                book.status});
    }
    if (m_mode == Mode::LicenceOnly)
        m_LIST_VIEW_GRID->autoSizeColumns();
}

void DlReceiptMasterWindow::rowClicked()
{
    QTreeWidgetItem *item = m_LIST_VIEW_GRID->currentItem();
    if (!item)
        return;
    // The serial is kept as text, so that an empty text can stand for no book clicked. surrender()
    // works from this value and not from the row selected when the button is pressed.
    m_slno = item->text(0).trimmed();
    if (m_mode == Mode::Desk)
        showSurrenderTip();
}

void DlReceiptMasterWindow::showSurrenderTip()
{
    // The tip follows the selected row, not the row under the mouse.
    const QList<QTreeWidgetItem *> selected = m_LIST_VIEW_GRID->selectedItems();
    // Column 6 is the status, the last of the seven filled in reloadList(); "R" marks a running
    // book.
    const bool running =
        !selected.isEmpty() && selected.first()->text(6).trimmed() == QLatin1String("R");
    m_LIST_VIEW_GRID->setToolTip(running ? QStringLiteral("Double Click to Surrender") : QString());
}

void DlReceiptMasterWindow::rowDoubleClicked()
{
    QTreeWidgetItem *item = m_LIST_VIEW_GRID->currentItem();
    if (!item)
        return;
    m_cmdSave->show();
    // The desk offers the button only for a running book and hides it again for others.
    // Licence-only mode offers it for any row, whatever its status.
    if (m_mode == Mode::LicenceOnly || item->text(6).trimmed() == QLatin1String("R"))
        m_cmdSave->setText(QStringLiteral("Surrender"));
    else
        m_cmdSave->hide();
}

void DlReceiptMasterWindow::startLeft()
{
    // Leading zeros go: 00120 gives a current number of 120. An empty start box gives 0, as the
    // conversion returns 0 for text that is no number.
    m_txtCurNo->setText(QString::number(m_txtstartNo->text().trimmed().toLongLong()));
    // The box is locked so that a new desk book starts at its first receipt; reset() unlocks it.
    m_txtCurNo->setEnabled(false);
}

void DlReceiptMasterWindow::save()
{
    // The caption is the only record of the pending action, so this text must match the one set in
    // rowDoubleClicked() exactly.
    if (m_cmdSave->text() == QLatin1String("Surrender"))
        app::guarded([this] { surrender(); }, ui::MessageKind::Critical, title());
    else
        app::guarded([this] { allot(); }, ui::MessageKind::Critical, title());
}

void DlReceiptMasterWindow::allot()
{
    // The texts go in as typed, in the order user, book, start, end, current; the checks are left
    // to the service behind the gateway.
    DlReceiptBookGateway::Allotment allotment{m_txtUsr->currentText(), m_txtBookNo->text(),
                                              m_txtstartNo->text(), m_txtEndNo->text(),
                                              m_txtCurNo->text()};
    const Result result = DlReceiptBookGateway(db::cnnMain(), app::licenceSchema(), m_mode)
                              .allot(allotment, app::globals().strCurrentUser);
    const QString text = DlReceiptBookGateway::message(result, m_mode);
    if (result == Result::Allotted || result == Result::AllottedFirst) {
        // The first book of an empty table has no message text, so a box shown for it would be
        // blank.
        if (result == Result::Allotted)
            ui::Messages::information(text);
        app::clearControls(this);
        return;
    }
    // The boxes are listed in the same order as the values of the allotment. The result picks the
    // one to correct, and without one the focus stays where it is.
    QWidget *focus = app::allotmentBoxFor(
        result, {m_txtUsr, m_txtBookNo, m_txtstartNo, m_txtEndNo, m_txtCurNo});
    // A range that meets another book's is told under the window's own title.
    ui::Messages::information(text, focus ? QString(ui::kApplicationTitle) : windowTitle());
    if (focus)
        focus->setFocus();
}

void DlReceiptMasterWindow::surrender()
{
    // With no book clicked no statement runs (an empty serial is no book 0), and a surrender
    // that finds no book changes nothing; neither says anything.
    bool clicked = false;
    // An empty m_slno fails to convert and leaves clicked false, which tells it apart from a real
    // serial of 0.
    const qint64 slno = m_slno.toLongLong(&clicked);
    const auto close = [&] {
        DlReceiptBookGateway(db::cnnMain(), app::licenceSchema(), m_mode).surrender(slno);
    };
    if (clicked && m_mode == Mode::Desk) {
        // A failed surrender is not told: the reloaded list shows the book still running.
        app::guardedQuietly(close, "surrender of a licence receipt book");
    } else if (clicked) {
        // This list is not reloaded, so a failure would look like a surrender: it is shown.
        close();
    }
    // The next surrender needs another double click to bring the button back.
    m_cmdSave->hide();
    if (m_mode == Mode::Desk)
        reloadList();
}

} // namespace qeb::dlcard
