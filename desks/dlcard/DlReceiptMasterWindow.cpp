// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlReceiptMasterWindow.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollBar>
#include <QRadioButton>

namespace qeb::dlcard {

namespace {
using Result = DlReceiptBookGateway::Result;

QWidget *addRow(QGridLayout *layout, int row, QWidget *parent, const QString &labelName,
                const QString &caption, QWidget *box)
{
    layout->addWidget(ui::addCaption(parent, caption, labelName), row, 0);
    layout->addWidget(box, row, 1);
    return box;
}
} // namespace

DlReceiptMasterWindow::DlReceiptMasterWindow(Mode mode, QWidget *parent)
    : ui::Form(parent)
    , m_mode(mode)
{
    const bool desk = mode == Mode::Desk;
    auto *frame1 = ui::named(new QGroupBox(QStringLiteral("Select The Transaction Type :"), this),
                         QStringLiteral("Frame1"));
    optAllotmentReceipt
        = ui::named(new QRadioButton(QStringLiteral("Allotment Of Receipts"), frame1),
                    QStringLiteral("optAllotmentReceipt"));
    optSurReceipt = ui::named(new QRadioButton(QStringLiteral("Surrender Of  Receipts"), frame1),
                          QStringLiteral("optSurReceipt"));
    auto *frame1Layout = new QHBoxLayout(frame1);
    frame1Layout->addWidget(optSurReceipt);
    frame1Layout->addWidget(optAllotmentReceipt);
    // The taller allotment view must not stretch the option frame.
    frame1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    frameAllotment
        = ui::named(new QGroupBox(QStringLiteral("New Receipts Issuing Details :"), this),
                    QStringLiteral("frameAllotment"));
    auto *allotLayout = new QGridLayout(frameAllotment);
    txtUsr = ui::named(new QComboBox(frameAllotment), QStringLiteral("txtUsr"));
    txtBookNo = ui::named(new QLineEdit(frameAllotment), QStringLiteral("txtBookNo"));
    txtBookNo->setMaxLength(4);
    ui::makeUpperCase(txtBookNo);
    txtstartNo = ui::named(new QLineEdit(frameAllotment), QStringLiteral("txtstartNo"));
    txtEndNo = ui::named(new QLineEdit(frameAllotment), QStringLiteral("txtEndNo"));
    txtCurNo = ui::named(new QLineEdit(frameAllotment), QStringLiteral("txtCurNo"));
    for (QLineEdit *box : {txtstartNo, txtEndNo, txtCurNo})
        ui::makeDigitsOnly(box);
    addRow(allotLayout, 0, frameAllotment, QStringLiteral("Label1"),
           QStringLiteral("Select User :"), txtUsr);
    addRow(allotLayout, 1, frameAllotment, QStringLiteral("Label2"), QStringLiteral("Book No. :"),
           txtBookNo);
    addRow(allotLayout, 2, frameAllotment, QStringLiteral("Label3"),
           QStringLiteral("Start Receipt No. :"), txtstartNo);
    addRow(allotLayout, 3, frameAllotment, QStringLiteral("Label4"),
           QStringLiteral("End Receipt No. :"), txtEndNo);
    addRow(allotLayout, 4, frameAllotment, QStringLiteral("Label5"),
           QStringLiteral("Current Receipt No. :"), txtCurNo);

    frameSurrender = ui::named(new QGroupBox(desk ? QStringLiteral("Issued Receipts Details : ")
                                              : QStringLiteral("Issued Receipts Details :"),
                                         this),
                           QStringLiteral("frameSurrender"));
    LIST_VIEW_GRID =
        ui::named(new ui::ReportListView(frameSurrender), QStringLiteral("LIST_VIEW_GRID"));
    auto *surrenderLayout = new QVBoxLayout(frameSurrender);
    surrenderLayout->addWidget(LIST_VIEW_GRID);
    if (desk) {
        LIST_VIEW_GRID->viewport()->setMouseTracking(true);
        LIST_VIEW_GRID->viewport()->installEventFilter(this);
        LIST_VIEW_GRID->setHeaders({QStringLiteral("Srl No."), QStringLiteral("User"),
                                    QStringLiteral("Book No"), QStringLiteral("Start No"),
                                    QStringLiteral("End No"), QStringLiteral("Current No"),
                                    QStringLiteral("Status")});
        // Widths in twips at 15 twips to the pixel.
        const int widths[] = {800, 2500, 800, 800, 800, 800, 700};
        int total = 0;
        for (int c = 0; c < 7; ++c) {
            LIST_VIEW_GRID->setColumnWidth(c, widths[c] / 15);
            total += widths[c] / 15;
        }
        // Wide enough for every column, so the status shows without scrolling sideways.
        LIST_VIEW_GRID->setMinimumWidth(total + 2 * LIST_VIEW_GRID->frameWidth() +
                                        LIST_VIEW_GRID->verticalScrollBar()->sizeHint().width());
    } else {
        LIST_VIEW_GRID->setColumnCount(0);
    }

    cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(frame1, 0, 0, 1, 2);
    layout->addWidget(frameAllotment, 1, 0, 1, 2);
    layout->addWidget(frameSurrender, 2, 0, 1, 2);
    layout->addWidget(cmdSave, 3, 0);
    layout->addWidget(cmdExit, 3, 1);

    setTabOrder(optSurReceipt, optAllotmentReceipt);
    setTabOrder(optAllotmentReceipt, txtUsr);
    setTabOrder(txtUsr, txtBookNo);
    setTabOrder(txtBookNo, txtstartNo);
    setTabOrder(txtstartNo, txtEndNo);
    setTabOrder(txtEndNo, txtCurNo);
    setTabOrder(txtCurNo, cmdSave);
    setTabOrder(cmdSave, cmdExit);

    connect(optAllotmentReceipt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            app::guarded([this] { chooseAllotment(); });
    });
    connect(optSurReceipt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            app::guarded([this] { chooseSurrender(); });
    });
    connect(LIST_VIEW_GRID, &QTreeWidget::itemClicked, this, [this] { rowClicked(); });
    connect(LIST_VIEW_GRID, &QTreeWidget::itemDoubleClicked, this, [this] { rowDoubleClicked(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    if (desk) {
        addLeaveCheck(txtstartNo, [this] {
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
    m_allotmentChosen = false;
    m_slno.clear();
    app::clearControls(this);
    txtCurNo->setEnabled(true);
    app::guarded([this] { fillUserList(); });
    // The surrender option has the focus first, which selects it.
    if (optSurReceipt->isChecked())
        app::guarded([this] { chooseSurrender(); });
    else
        optSurReceipt->setChecked(true);
    optSurReceipt->setFocus();
}

void DlReceiptMasterWindow::fillUserList()
{
    txtUsr->clear();
    txtUsr->addItems(DlReceiptBookGateway(db::cnnMain(), app::licenceSchema(), m_mode).cashiers());
    txtUsr->setCurrentIndex(-1);
}

void DlReceiptMasterWindow::chooseAllotment()
{
    m_allotmentChosen = true;
    cmdSave->setText(QStringLiteral("&Save"));
    cmdSave->show();
    frameAllotment->show();
    frameSurrender->hide();
}

void DlReceiptMasterWindow::chooseSurrender()
{
    if (m_allotmentChosen) {
        if (m_mode == Mode::LicenceOnly) {
            // This window starts afresh whenever the operator comes back to surrender.
            reset();
            return;
        }
        fillUserList();
    }
    cmdSave->hide();
    frameAllotment->hide();
    frameSurrender->show();
    reloadList();
}

void DlReceiptMasterWindow::reloadList()
{
    const QVector<DlReceiptBookGateway::Book> books =
        DlReceiptBookGateway(db::cnnMain(), app::licenceSchema(), m_mode).books();
    if (books.isEmpty()) {
        if (m_mode == Mode::LicenceOnly)
            LIST_VIEW_GRID->autoSizeColumns();
        return;
    }
    if (m_mode == Mode::LicenceOnly) {
        LIST_VIEW_GRID->setHeaders({QStringLiteral("SLNO"), QStringLiteral("USERNAME"),
                                    QStringLiteral("BOOKNO"), QStringLiteral("STARTNO"),
                                    QStringLiteral("ENDNO"), QStringLiteral("CURRENTNO"),
                                    QStringLiteral("STATUS")});
    }
    LIST_VIEW_GRID->clearRows();
    for (const DlReceiptBookGateway::Book &book : books) {
        LIST_VIEW_GRID->addRow({QString::number(book.slno) + QLatin1Char(' '), book.user,
                                book.bookNo, book.startNo, book.endNo, book.currentNo,
                                book.status});
    }
    if (m_mode == Mode::LicenceOnly)
        LIST_VIEW_GRID->autoSizeColumns();
}

void DlReceiptMasterWindow::rowClicked()
{
    QTreeWidgetItem *item = LIST_VIEW_GRID->currentItem();
    if (!item)
        return;
    m_slno = item->text(0).trimmed();
    if (m_mode == Mode::Desk)
        showSurrenderTip();
}

void DlReceiptMasterWindow::showSurrenderTip()
{
    // The tip follows the selected row, not the row under the mouse.
    const QList<QTreeWidgetItem *> selected = LIST_VIEW_GRID->selectedItems();
    const bool running =
        !selected.isEmpty() && selected.first()->text(6).trimmed() == QLatin1String("R");
    LIST_VIEW_GRID->setToolTip(running ? QStringLiteral("Double Click to Surrender") : QString());
}

bool DlReceiptMasterWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_mode == Mode::Desk && watched == LIST_VIEW_GRID->viewport()
        && event->type() == QEvent::MouseMove) {
        showSurrenderTip();
    }
    return ui::Form::eventFilter(watched, event);
}

void DlReceiptMasterWindow::rowDoubleClicked()
{
    QTreeWidgetItem *item = LIST_VIEW_GRID->currentItem();
    if (!item)
        return;
    cmdSave->show();
    if (m_mode == Mode::LicenceOnly || item->text(6).trimmed() == QLatin1String("R"))
        cmdSave->setText(QStringLiteral("Surrender"));
    else
        cmdSave->hide();
}

void DlReceiptMasterWindow::startLeft()
{
    txtCurNo->setText(QString::number(txtstartNo->text().trimmed().toLongLong()));
    txtCurNo->setEnabled(false);
}

void DlReceiptMasterWindow::save()
{
    if (cmdSave->text() == QLatin1String("Surrender"))
        app::guarded([this] { surrender(); }, ui::MessageKind::Critical, title());
    else
        app::guarded([this] { allot(); }, ui::MessageKind::Critical, title());
}

void DlReceiptMasterWindow::allot()
{
    DlReceiptBookGateway::Allotment allotment{txtUsr->currentText(), txtBookNo->text(),
                                              txtstartNo->text(), txtEndNo->text(),
                                              txtCurNo->text()};
    const Result result = DlReceiptBookGateway(db::cnnMain(), app::licenceSchema(), m_mode)
                              .allot(allotment, app::globals().strCurrentUser);
    const QString text = DlReceiptBookGateway::message(result, m_mode);
    if (result == Result::Allotted || result == Result::AllottedFirst) {
        if (result == Result::Allotted)
            ui::Messages::information(text);
        app::clearControls(this);
        return;
    }
    using Field = app::ReceiptBookAllotmentService::Field;
    QWidget *focus = nullptr;
    switch (app::ReceiptBookAllotmentService::fieldOf(result)) {
    case Field::User: focus = txtUsr; break;
    case Field::Book: focus = txtBookNo; break;
    case Field::Start: focus = txtstartNo; break;
    case Field::End: focus = txtEndNo; break;
    // The current box follows the start box once that was left.
    case Field::Current: focus = txtCurNo->isEnabled() ? txtCurNo : txtstartNo; break;
    case Field::None: break;
    }
    // A range that meets another book's is told under the window's own title.
    ui::Messages::information(text, focus ? QString(ui::kApplicationTitle) : windowTitle());
    if (focus)
        focus->setFocus();
}

void DlReceiptMasterWindow::surrender()
{
    const bool surrendered = DlReceiptBookGateway(db::cnnMain(), app::licenceSchema(), m_mode)
                                 .surrender(m_slno.toLongLong());
    cmdSave->hide();
    if (m_mode == Mode::Desk)
        reloadList();
    if (!surrendered) {
        ui::Messages::information(
            DlReceiptBookGateway::message(Result::NothingSurrendered, m_mode));
    }
}

} // namespace qeb::dlcard
