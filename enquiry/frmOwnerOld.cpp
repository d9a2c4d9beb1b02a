// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmOwnerOld.h"

#include "app/Guarded.h"
#include "enquiry/ComparisonWindowControls.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qeb::enquiry {

using Side = ComparisonPanel::Side;

// Compares a vehicle's owner record with its history rows in a two-sided panel. search() fetches
// both for the chosen number and passes them to the panel's showNewest(); after that Next and
// Previous both call step(), which moves m_history by one row and loads that row into the Admin
// side. The cursor of m_history is the state carried from one step to the next, and it may rest
// beyond either end.
frmOwnerOld::frmOwnerOld(QWidget *parent)
    : DataChangeForm(QStringLiteral("frmOwnerOld"), ComparisonPanel::Config::Full,
                     EnquiryComparisonGateway::Stamp::Operation, parent)
{
    setDescribedSize(11745, 8280);
    // The deal code offers nothing and nothing reads it.
    m_combo2 = allSelector(QStringLiteral("Combo2"));
    auto inFrame = [this](const QString &caption, QComboBox *combo) {
        auto *frame = new QGroupBox(caption, this);
        (new QHBoxLayout(frame))->addWidget(combo);
        return frame;
    };

    auto *top = new QHBoxLayout;
    top->addWidget(inFrame(QStringLiteral("Select Change Type :"), m_combo1));
    top->addWidget(inFrame(QStringLiteral("Select Deal_CD :"), m_combo2));
    top->addStretch();
    top->addWidget(dataChangeHeading(this));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(selectionRow());
    layout->addWidget(scrollingPanel(this, m_panel), 1);
    layout->addLayout(stepButtons(m_cmdPrev, m_cmdNext));

    // Tab runs down the whole Owner side and then down the whole Admin side, not across the rows.
    QList<QWidget *> order{m_combo1, m_combo2};
    order << selectionOrder();
    for (int row = 0; row < ComparisonPanel::kRows; ++row)
        order << m_panel->box(Side::Owner, row);
    for (int row = 0; row < ComparisonPanel::kRows; ++row)
        order << m_panel->box(Side::Admin, row);
    order << m_panel->remark() << m_cmdNext << m_cmdPrev;
    ui::chainTabOrder(order);

    connect(m_cmdNext, &QPushButton::clicked, this, [this] {
        app::guarded([this] { step(true); }, ui::MessageKind::Plain);
    });
    connect(m_cmdPrev, &QPushButton::clicked, this, [this] {
        app::guarded([this] { step(false); }, ui::MessageKind::Plain);
    });
    m_combo1->setFocus();
}

void frmOwnerOld::numberBoxEntered()
{
    m_panel->initial();
    m_panel->clear();
}

void frmOwnerOld::search()
{
    const QString number = m_txtRegnNo->currentText();
    EnquiryComparisonGateway gateway(db::cnnMain());
    // The old history is dropped before the first query, so a failing query leaves no rows of the
    // previous vehicle for step() to walk.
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
    // The count is asked of the database at each step, not taken from m_history. With no row or a
    // single one there is no neighbour to compare, so nothing is shifted and a message says the
    // end is reached.
    const int count =
        EnquiryComparisonGateway(db::cnnMain()).historyCount(m_txtRegnNo->currentText());
    if (count > 1)
        m_panel->shift();
    else
        ui::Messages::information(forward ? QStringLiteral("This is the last record")
                                          : QStringLiteral("This is the first record"),
                                  ui::kMainWindowTitle);
    m_panel->txtMatch();
    // An earlier step in this direction has already left the rows, so there is nothing to move to
    // or load.
    if (forward ? m_history.eof() : m_history.bof())
        return;
    if (forward)
        m_history.moveNext();
    else
        m_history.movePrevious();
    // The move itself may leave the rows. With three rows and the cursor on the third, a step
    // forward lands behind the last: the message appears, nothing is loaded, and another step
    // forward returns at the check above.
    if (forward ? m_history.eof() : m_history.bof()) {
        ui::Messages::information(forward ? QStringLiteral("This is the last record")
                                          : QStringLiteral("This is the first record."));
        return;
    }
    m_panel->load(Side::Admin, m_history);
    // The first txtMatch() ran before this row was loaded, so the panel is matched again with the
    // new values.
    m_panel->txtMatch();
}

} // namespace qeb::enquiry
