// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmOwnerOld.h"

#include "app/Guarded.h"
#include "enquiry/EnquiryComparisonGateway.h"
#include "enquiry/EnquiryLists.h"
#include "enquiry/ComparisonWindowControls.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/UpperCaseCombo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qeb::enquiry {

using Side = ComparisonPanel::Side;

frmOwnerOld::frmOwnerOld(QWidget *parent)
    : ui::Form(parent)
{
    setUpComparisonWindow(this, QStringLiteral("frmOwnerOld"));

    auto comboFrame = [this](const QString &caption, const QString &name) {
        auto *frame = new QGroupBox(caption, this);
        auto *combo = ui::named(new QComboBox(frame), name);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setEditText(QStringLiteral("All"));
        (new QHBoxLayout(frame))->addWidget(combo);
        return std::pair{frame, combo};
    };
    auto [typeFrame, combo1] = comboFrame(QStringLiteral("Select Change Type :"), QStringLiteral("Combo1"));
    auto [dealFrame, combo2] = comboFrame(QStringLiteral("Select Deal_CD :"), QStringLiteral("Combo2"));
    m_combo1 = combo1;
    m_combo2 = combo2;

    auto *dateFrame = dateRangeFrame(this, m_dtPicker3, m_dtPicker4);

    auto *numberFrame = new QGroupBox(QStringLiteral("Select Registration Number"), this);
    m_txtRegnNo = ui::upperCaseCombo(numberFrame, QStringLiteral("txtRegnNo"));
    (new QHBoxLayout(numberFrame))->addWidget(m_txtRegnNo);
    m_cmdSearch = ui::addButton(this, QStringLiteral("cmdSearch"), QStringLiteral("Go >>"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    m_cmdPrev = ui::addButton(this, QStringLiteral("cmdPrev"), QStringLiteral("&Previous"));
    m_cmdPrev->setToolTip(QStringLiteral("Previous"));
    m_cmdNext = ui::addButton(this, QStringLiteral("cmdNext"), QStringLiteral("&Next"));
    m_cmdNext->setToolTip(QStringLiteral("Next"));

    m_panel = new ComparisonPanel(ComparisonPanel::Config::Full, this);
    m_panel->setRegnNoBox(m_txtRegnNo->lineEdit());

    auto *top = new QHBoxLayout;
    top->addWidget(typeFrame);
    top->addWidget(dealFrame);
    top->addStretch();
    top->addWidget(dataChangeHeading(this));
    auto *second = new QHBoxLayout;
    second->addWidget(dateFrame);
    second->addWidget(numberFrame, 1);
    second->addWidget(m_cmdSearch);
    second->addWidget(m_cmdExit);
    QHBoxLayout *steps = stepButtons(m_cmdPrev, m_cmdNext);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(second);
    // The panel's rows scroll where the screen is lower than the window, so the step buttons
    // stay on it; the window's colour shows through.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_panel);
    scroll->viewport()->setAutoFillBackground(false);
    m_panel->setAutoFillBackground(false);
    layout->addWidget(scroll, 1);
    layout->addLayout(steps);

    QList<QWidget *> order{m_combo1, m_combo2, m_dtPicker3, m_dtPicker4, m_txtRegnNo,
                           m_cmdSearch, m_cmdExit};
    for (int row = 0; row < ComparisonPanel::kRows; ++row)
        order << m_panel->box(Side::Owner, row);
    for (int row = 0; row < ComparisonPanel::kRows; ++row)
        order << m_panel->box(Side::Admin, row);
    order << m_panel->remark() << m_cmdNext << m_cmdPrev;
    ui::chainTabOrder(order);

    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRegnNo || control == m_txtRegnNo->lineEdit() || control == m_dtPicker3
            || control == m_dtPicker4)
            tabFrom(control);
    });
    for (QWidget *box : {static_cast<QWidget *>(m_txtRegnNo), static_cast<QWidget *>(m_txtRegnNo->lineEdit())})
    onFocusIn(box, [this] {
        m_panel->initial();
        m_panel->clear();
    });
    addLeaveCheck(m_dtPicker4, [this] {
        app::guarded([this] { fillNumberList(); });
        return true;
    });
    connect(m_cmdSearch, &QPushButton::clicked, this, [this] { app::guarded([this] { search(); }); });
    connect(m_cmdNext, &QPushButton::clicked, this, [this] {
        app::guarded([this] { step(true); }, ui::MessageKind::Plain);
    });
    connect(m_cmdPrev, &QPushButton::clicked, this, [this] {
        app::guarded([this] { step(false); }, ui::MessageKind::Plain);
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_combo1->setFocus();
}

void frmOwnerOld::fillNumberList()
{
    offerChangedNumbers(m_txtRegnNo, m_combo1->currentText(), false, m_dtPicker3->date(),
                        m_dtPicker4->date());
}

void frmOwnerOld::search()
{
    const QString number = m_txtRegnNo->currentText();
    EnquiryComparisonGateway gateway(db::cnnMain());
    m_history = db::Recordset();
    const db::Recordset owner = gateway.owner(number);
    m_history = gateway.history(number);
    m_panel->showNewest(
        owner, m_history,
        {QStringLiteral("No data available for this Regn.No at 'Owner' Table ...."),
         QStringLiteral("Blank Data")},
        {QStringLiteral("No data available for this Regn.No at 'OwnerAdmin' Table."),
         ui::kApplicationTitle});
}

void frmOwnerOld::step(bool forward)
{
    m_panel->initial();
    const int count =
        EnquiryComparisonGateway(db::cnnMain()).historyCount(m_txtRegnNo->currentText());
    if (count > 1)
        m_panel->shift();
    else
        ui::Messages::information(forward ? QStringLiteral("This is the last record")
                                          : QStringLiteral("This is the first record"),
                                  ui::kMainWindowTitle);
    m_panel->txtMatch();
    if (forward ? m_history.eof() : m_history.bof())
        return;
    if (forward)
        m_history.moveNext();
    else
        m_history.movePrevious();
    if (forward ? m_history.eof() : m_history.bof()) {
        ui::Messages::information(forward ? QStringLiteral("This is the last record")
                                          : QStringLiteral("This is the first record."));
        return;
    }
    m_panel->load(Side::Admin, m_history);
    m_panel->txtMatch();
}

} // namespace qeb::enquiry
