// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmBlock15YrsVeh.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReportWindow.h"
#include "app/Today.h"
#include "counter/CounterOldVehicleGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::counter {

// Counts the vehicles due for blocking as of a date and then blocks them one at a time. The as-on
// date comes from the server, is kept as text in a read-only box and is parsed again for each
// step. Count has to find something before Block is enabled; block() then selects the vehicles
// afresh, works through them with a progress bar and returns the buttons to their first state.
frmBlock15YrsVeh::frmBlock15YrsVeh(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmBlock15YrsVeh"));
    setWindowTitle(QStringLiteral("Block 15 Years At Age Transport Vehicle(TMA Only)"));

    auto *picture = ui::named(new QFrame(this), QStringLiteral("Picture1"));
    picture->setFrameShape(QFrame::StyledPanel);
    m_txtAsOnDate = ui::named(new QLineEdit(picture), QStringLiteral("txtAsOnDate"));
    ui::makeReadOnly(m_txtAsOnDate);
    m_lblCount = ui::named(new QLabel(picture), QStringLiteral("lblCount"));
    // Room for seven digits, so the label keeps its width as the count grows.
    m_lblCount->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    auto *grid = new QGridLayout(picture);
    grid->addWidget(ui::addCaption(picture, QStringLiteral("Block As On:"), QStringLiteral("lblBlockas")),
                    0, 0);
    grid->addWidget(m_txtAsOnDate, 0, 1);
    grid->addWidget(ui::addCaption(picture, QStringLiteral("Count"), QStringLiteral("lblCountHead")),
                    1, 0);
    grid->addWidget(m_lblCount, 1, 1);

    m_cmdCount = ui::addButton(this, QStringLiteral("cmdCount"), QStringLiteral("Count"));
    m_cmdBlock = ui::addButton(this, QStringLiteral("cmdBlock"), QStringLiteral("Block"));
    m_PBarGl = ui::named(new QProgressBar(this), QStringLiteral("PBarGl"));
    m_PBarGl->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(ui::buttonRow({m_cmdCount, m_cmdBlock}));
    layout->addWidget(m_PBarGl);

    app::handleNamedKeysWithOfficeLook(*this);
    // Block can't be pressed until count() has found at least one vehicle.
    m_cmdBlock->setEnabled(false);
    m_cmdCount->setEnabled(true);
    connect(m_cmdCount, &QPushButton::clicked, this, [this] { app::guarded([this] { count(); }); });
    connect(m_cmdBlock, &QPushButton::clicked, this, [this] { app::guarded([this] { block(); }); });
    // Reads the server's date while the window is being built; guarded, so that an error is dealt
    // with here instead of leaving the constructor.
    app::guarded([this] { Check_min_Opdt(); });
}

void frmBlock15YrsVeh::Check_min_Opdt()
{
    m_txtAsOnDate->setText(app::getServerDateText());
}

QDate frmBlock15YrsVeh::asOnDate() const
{
    // The box is the only place the date is kept, so its text must stay in a form that
    // parseDateText() reads.
    return app::parseDateText(m_txtAsOnDate->text());
}

void frmBlock15YrsVeh::count()
{
    // Two dates go in: the as-on date shown, and the server's day at the moment of the call.
    const qint64 vehicles = CounterOldVehicleGateway(db::cnnMain())
                                .count(asOnDate(), db::cnnMain().serverToday());
    m_lblCount->setText(QString::number(vehicles));
    // A count of zero leaves the buttons alone, so Count can be pressed again.
    if (vehicles > 0) {
        m_cmdCount->setEnabled(false);
        m_cmdBlock->setEnabled(true);
    }
}

void frmBlock15YrsVeh::block()
{
    CounterOldVehicleGateway gateway(db::cnnMain());
    // Selected anew, not taken over from count(), so the list can differ from the number shown
    // before.
    const auto vehicles = gateway.select(asOnDate(), db::cnnMain().serverToday());
    if (vehicles.isEmpty()) {
        ui::Messages::information(QStringLiteral("No Data Found"));
    } else {
        // The list is not empty here, which matters: a bar whose minimum and maximum are both 0
        // shows a busy sign and no progress.
        m_PBarGl->setMaximum(int(vehicles.size()));
        m_PBarGl->setValue(0);
        int blocked = 0;
        for (const auto &vehicle : vehicles) {
            // A vehicle another workstation blocked meanwhile is passed over, not counted.
            if (gateway.block(vehicle, app::globals().strCurrentUser))
                ++blocked;
            m_cmdCount->setEnabled(false);
            // The bar counts vehicles tried and the label those blocked. With 250 selected and 3
            // passed over, the bar ends at 250 and the label at 247.
            m_PBarGl->setValue(m_PBarGl->value() + 1);
            m_lblCount->setText(QString::number(blocked));
            // One thread does the work: paint the progress now and then.
            if (m_PBarGl->value() % 100 == 0) {
                m_PBarGl->repaint();
                // setText() only schedules a paint, and the event loop doesn't run during this
                // loop, so the label is painted directly: for 250 vehicles at 100 and 200.
                m_lblCount->repaint();
            }
        }
        ui::Messages::information(QStringLiteral("As Per Date 15 Yrs") + m_lblCount->text()
                                  + QStringLiteral(" Vehicles Blocked"));
        m_PBarGl->setValue(0);
    }
    // Reached with or without vehicles, so a new count is needed before the next block.
    m_cmdCount->setEnabled(true);
    m_cmdBlock->setEnabled(false);
}

} // namespace qeb::counter
