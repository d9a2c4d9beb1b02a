// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmFeesMaster.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "desks/rccard/RcDeskErrors.h"
#include "desks/rccard/RcWidgets.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <stdexcept>

namespace qeb::rccard {

frmFeesMaster::frmFeesMaster(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFeesMaster"));
    setWindowTitle(QStringLiteral("Fees Master :"));

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_txtCode = addRowBox(grid, 0, QStringLiteral("txtCode"), QStringLiteral("Code :"), false, 0,
                          QStringLiteral("Label1"));
    ui::makeDigitsOnly(m_txtCode, 3);
    m_txtFeeType = addRowBox(grid, 1, QStringLiteral("txtFeeType"), QStringLiteral("Fee Type :"),
                             false, 0, QStringLiteral("Label2"));
    ui::makeUpperCase(m_txtFeeType);
    m_txtAmount = addRowBox(grid, 2, QStringLiteral("txtAmount"), QStringLiteral("Amount :"),
                            false, 0, QStringLiteral("Label3"));
    ui::makeDigitsOnly(m_txtAmount);
    m_txtamtword = addRowBox(grid, 3, QStringLiteral("txtamtword"),
                             QStringLiteral("Amount-In-Word :"), false, 0,
                             QStringLiteral("Label5"));
    ui::makeUpperCase(m_txtamtword);
    grid->addWidget(addCaption(frame, QStringLiteral("Status  :"), QStringLiteral("Label4")), 4,
                    0);
    m_cmbStatus = new QComboBox(frame);
    m_cmbStatus->setObjectName(QStringLiteral("cmbStatus"));
    grid->addWidget(m_cmbStatus, 4, 1);

    m_cmdSave = addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    m_cmbExit = addButton(this, QStringLiteral("cmbExit"), QStringLiteral("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttonFrame(this, {m_cmdSave, m_cmbExit}));
    chainTabOrder({m_txtCode, m_txtFeeType, m_txtAmount, m_txtamtword, m_cmbStatus, m_cmdSave,
                   m_cmbExit});

    m_txtCode->installEventFilter(this);
    connect(m_cmdSave, &QPushButton::clicked, this, &frmFeesMaster::save);
    connect(m_cmbExit, &QPushButton::clicked, this, &QWidget::close);
    resetBoxes();
    m_txtCode->setFocus();
}

bool frmFeesMaster::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtCode && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F2) {
        openList();
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void frmFeesMaster::resetBoxes()
{
    const int chosen = m_cmbStatus->currentIndex();
    m_cmbStatus->clear();
    m_cmbStatus->addItems({QStringLiteral("ACTIVE"), QStringLiteral("PASSIVE")});
    m_cmbStatus->setCurrentIndex(chosen);
}

void frmFeesMaster::loadForUpdate(const FeeMaster::Fee &fee)
{
    // Field by field: a field without a value stops the load where it stands.
    const QString values[] = {fee.code, fee.type, fee.amount, fee.words};
    QLineEdit *boxes[] = {m_txtCode, m_txtFeeType, m_txtAmount, m_txtamtword};
    for (int i = 0; i < 4; ++i) {
        if (fee.firstNull == i)
            throw std::runtime_error("Invalid use of Null");
        boxes[i]->setText(values[i]);
    }
    if (fee.firstNull == 4)
        throw std::runtime_error("Invalid use of Null");
    const int status = m_cmbStatus->findText(fee.status);
    if (status < 0)
        throw std::runtime_error("Invalid property value");
    m_cmbStatus->setCurrentIndex(status);
    m_cmdSave->setText(QStringLiteral("&Update"));
    m_txtCode->setEnabled(false);
}

void frmFeesMaster::openList()
{
    try {
        if (FeeMaster(db::cnnMain()).fees().isEmpty()) {
            ui::Messages::information(QStringLiteral("There is no Record In The List"));
            return;
        }
    } catch (const std::exception &e) {
        showCritical(e);
        return;
    }
    frmFeeslist list(this);
    list.exec();
}

void frmFeesMaster::save()
{
    using Refusal = FeeMaster::Refusal;
    const bool updating = m_cmdSave->text() == QLatin1String("&Update");
    const FeeMaster::Fee fee{m_txtCode->text(), m_txtFeeType->text(), m_txtAmount->text(),
                             m_txtamtword->text(), m_cmbStatus->currentText()};
    try {
        FeeMaster master(db::cnnMain());
        const QString user = app::globals().strCurrentUser;
        bool found = false;
        const Refusal refusal = updating ? master.update(fee, user, &found)
                                         : master.save(fee, user);
        if (refusal != Refusal::None) {
            ui::Messages::information(FeeMaster::message(refusal));
            QLineEdit *focus = refusal == Refusal::NoType     ? m_txtFeeType
                               : refusal == Refusal::NoAmount ? m_txtAmount
                               : refusal == Refusal::NoWords  ? m_txtamtword
                                                              : m_txtCode;
            focus->setFocus();
            return;
        }
        if (!updating)
            ui::Messages::information(QStringLiteral("The Record Has Been Saved"));
        else if (found)
            ui::Messages::information(QStringLiteral("The Record Has Been Updated"));
        else
            ui::Messages::information(FeeMaster::nothingUpdatedMessage());
    } catch (const std::exception &e) {
        showCritical(e);
        return;
    }
    app::clearControls(this);
    resetBoxes();
    m_txtCode->setEnabled(true);
    m_cmdSave->setText(QStringLiteral("&Save"));
    m_txtCode->setFocus();
}

frmFeeslist::frmFeeslist(frmFeesMaster *master)
    : ui::Form(master)
    , m_master(master)
{
    setObjectName(QStringLiteral("frmFeeslist"));
    setWindowTitle(QStringLiteral("Fees List : "));
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    m_list = new ui::ReportListView(frame);
    m_list->setObjectName(QStringLiteral("LIST_VIEW_GRID"));
    (new QVBoxLayout(frame))->addWidget(m_list);
    m_cmdSelect = addButton(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    m_cmdCancel = addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttonFrame(this, {m_cmdSelect, m_cmdCancel}));

    connect(m_list, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { m_code = item->text(0).trimmed(); });
    // The arrow keys choose a row as a click does.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (QTreeWidgetItem *item = m_list->currentItem(); item && item->isSelected())
            m_code = item->text(0).trimmed();
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &frmFeeslist::listselection);
    connect(m_cmdSelect, &QPushButton::clicked, this, &frmFeeslist::listselection);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);

    try {
        const auto fees = FeeMaster(db::cnnMain()).fees();
        if (!fees.isEmpty()) {
            m_list->setHeaders({QStringLiteral("CODE"), QStringLiteral("FEETYPE"),
                                QStringLiteral("FEEAMT"), QStringLiteral("STATUS")});
            // Each row goes on top, so the list reads in the reverse of the table's order.
            for (const auto &fee : fees) {
                auto *item = new QTreeWidgetItem(
                    QStringList{fee.code + QLatin1Char(' '), fee.type, fee.amount, fee.status});
                m_list->insertTopLevelItem(0, item);
            }
        }
        m_list->autoSizeColumns();
    } catch (const std::exception &e) {
        showCritical(e);
    }
}

void frmFeeslist::listselection()
{
    try {
        const auto fee = FeeMaster(db::cnnMain()).fee(m_code);
        if (!fee) {
            ui::Messages::information(QStringLiteral("There is no such Code"));
            return;
        }
        m_master->loadForUpdate(*fee);
        close();
    } catch (const std::exception &e) {
        showCritical(e);
    }
}

} // namespace qeb::rccard
