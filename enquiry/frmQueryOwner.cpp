// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmQueryOwner.h"

#include "app/Guarded.h"
#include "app/RegistrationUnderReview.h"
#include "enquiry/ComparisonWindowControls.h"
#include "enquiry/EnquiryComparisonGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qeb::enquiry {

using Side = ComparisonPanel::Side;

// Compares the vehicle held in app::RegistrationUnderReview with its own history. event() copies
// that number into a disabled box when the window is activated, and search() and stepBack() read
// it from there, so the operator never types one. search() fetches the owner record and the
// history and passes both to the panel's showNewest(); the Next button then calls stepBack(),
// which moves the cursor of m_history one row towards the beginning.
frmQueryOwner::frmQueryOwner(QWidget *parent)
    : OwnerEnquiryForm(parent)
{
    setUpComparisonWindow(this, QStringLiteral("frmQueryOwner"));

    auto *numberFrame = new QGroupBox(QStringLiteral("Registration Number"), this);
    m_txtRegnNo = ui::named(new QLineEdit(numberFrame), QStringLiteral("txtRegnNo"));
    m_txtRegnNo->setEnabled(false);
    (new QHBoxLayout(numberFrame))->addWidget(m_txtRegnNo);
    const ComparisonButtons buttons = addComparisonButtons(this);
    m_cmdSearch = buttons.search;
    m_cmdExit = buttons.exit;
    m_cmdNext = buttons.next;
    // There is no history to step through before the first search, which enables the button.
    m_cmdNext->setEnabled(false);
    // Never shown and without action.
    m_cmdPrev = buttons.previous;
    m_cmdPrev->setEnabled(false);
    m_cmdPrev->hide();

    m_panel = new ComparisonPanel(ComparisonPanel::Config::PlainOpDates, this);
    m_panel->setRegnNoBox(m_txtRegnNo);

    auto *top = new QHBoxLayout;
    top->addWidget(numberFrame, 1);
    top->addWidget(m_cmdSearch);
    top->addWidget(m_cmdExit);
    top->addWidget(dataChangeHeading(this), 1);
    QHBoxLayout *steps = stepButtons(m_cmdPrev, m_cmdNext);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scrollingPanel(this, m_panel), 1);
    layout->addLayout(steps);
    // The number box is disabled and Previous is hidden, so neither has a place in the tab order.
    ui::chainTabOrder({m_cmdSearch, m_cmdExit, m_cmdNext});

    connect(m_cmdSearch, &QPushButton::clicked, this, [this] { app::guarded([this] { search(); }); });
    connect(m_cmdNext, &QPushButton::clicked, this, [this] { app::guarded([this] { stepBack(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_cmdSearch->setFocus();
    // Opens with every row in sight; the registry's keeper makes it shorter, its rows scrolling,
    // where the screen is lower.
    resize(sizeHint());
}

// Refreshes the number on activation and still passes the event to the base, which needs it for
// its own handling. The read is guarded because an exception must not travel through Qt's event
// delivery.
bool frmQueryOwner::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        app::guarded([this] { m_txtRegnNo->setText(app::RegistrationUnderReview::current()); });
    }
    return ui::Form::event(event);
}

void frmQueryOwner::search()
{
    // Each search starts from an empty, unmarked panel.
    m_panel->initial();
    m_panel->clear();
    m_history = db::Recordset();
    // Next is enabled whatever the queries go on to find; stepBack() tests for the beginning
    // itself before it moves.
    m_cmdNext->setEnabled(true);
    // The monitor hands over the stored key, which goes to the tables as it stands (a vehicle
    // stored without a series has six blanks in front of its number).
    const QString number = m_txtRegnNo->text();
    EnquiryComparisonGateway gateway(db::cnnMain());
    const db::Recordset owner = gateway.owner(number);
    m_history = gateway.history(number);
    m_panel->showNewest(
        owner, m_history,
        {QStringLiteral("No data available for this Regn.No at 'Owner' Table ...."),
         ui::kApplicationTitle},
        {QStringLiteral("No data available for this Regn.No at 'OwnerAdmin' Table ...."),
         ui::kApplicationTitle});
}

// Next leads to older changes, so the "last record" of the message is the beginning of m_history.
// With the cursor on row 2, one press loads row 1; another moves before it and brings the message.
void frmQueryOwner::stepBack()
{
    m_panel->initial();
    // With a single change there is no older row to compare it with, so the panel keeps its sides.
    if (EnquiryComparisonGateway(db::cnnMain()).historyCount(m_txtRegnNo->text()) > 1)
        m_panel->shift();
    m_panel->txtMatch();
    // The cursor is already before the first row, so there is no older change left to load.
    if (m_history.bof())
        return;
    m_history.movePrevious();
    if (m_history.bof()) {
        ui::Messages::information(QStringLiteral("This is the last record"));
        return;
    }
    m_panel->load(Side::Admin, m_history);
    // Matched again because the call above ran before the older row was loaded.
    m_panel->txtMatch();
}

} // namespace qeb::enquiry
