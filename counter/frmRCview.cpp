// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmRCview.h"

#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/ReportWindow.h"
#include "app/Today.h"
#include "counter/CounterRegistrationStatusGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qeb::counter {

// Shows today's new registrations per vehicle class as five stage counts, with a bar that steps on
// while the list fills. The constructor builds the controls, start() puts them in their opening
// state, and the timer then drives tick(). When the bar stands at 5, tick() hands over to
// fillStatusList(), which calls tick() itself to push the bar on between its steps. The timer
// keeps running after the count, so refresh() only has to call start() to set off another one.
frmRCview::frmRCview(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRCview"));
    setWindowTitle(designCaption());

    m_listviewRc = ui::named(new ui::ReportListView(this), QStringLiteral("listviewRc"));
    m_listviewRc->setHeaders({QStringLiteral("Vehicle Type"), QStringLiteral("Applied For"),
                              QStringLiteral("MVI DataEntry"), QStringLiteral("MVI Approval"),
                              QStringLiteral("Personal DataEntry"), QStringLiteral(" Approval")});
    ui::setColumnWidthsInTwips(m_listviewRc, {3440, 1100, 1600, 1600, 1600, 1440});
    // A header wider than its twips in this font widens its column rather than being cut.
    m_listviewRc->autoSizeColumns(ui::ReportListView::ColumnFit::WidenOnly);
    // Column 0 holds the description and keeps its default alignment; the five count columns after
    // it are centred.
    for (int i = 1; i < 6; ++i)
        m_listviewRc->headerItem()->setTextAlignment(i, Qt::AlignHCenter);

    m_frmPgbr = ui::named(new QFrame(this), QStringLiteral("frmPgbr"));
    auto *barLayout = new QHBoxLayout(m_frmPgbr);
    barLayout->setContentsMargins(0, 0, 0, 0);
    m_pgbrShow = ui::named(new QProgressBar(m_frmPgbr), QStringLiteral("pgbrShow"));
    m_pgbrShow->setRange(0, 100);
    m_pgbrShow->setTextVisible(false);
    m_pgbrShow->setMaximumHeight(12);
    barLayout->addWidget(m_pgbrShow);

    m_reportTime = ui::named(new QLabel(this), QStringLiteral("reportTime"));
    m_cmdRefr = ui::addButton(this, QStringLiteral("cmdRefr"), QStringLiteral("&Refresh..."));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_reportTime);
    bottom->addStretch(1);
    bottom->addWidget(m_cmdRefr);
    bottom->addWidget(m_cmdExit);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_listviewRc, 1);
    layout->addWidget(m_frmPgbr);
    layout->addLayout(bottom);
    resize(760, 380);

    app::handleNamedKeysOnly(*this);
    m_timerPgbr = ui::named(new QTimer(this), QStringLiteral("timerPgbr"));
    m_timerPgbr->setInterval(500);
    connect(m_timerPgbr, &QTimer::timeout, this, [this] { app::guarded([this] { tick(); }); });
    connect(m_cmdRefr, &QPushButton::clicked, this, [this] { app::guarded([this] { refresh(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // start() writes to the list, the bar and the label, so it must come after all three are
    // built. At 500 ms a tick, the count begins about three seconds after this.
    start();
    m_timerPgbr->start();
}

void frmRCview::start()
{
    // The label shows the workstation's clock, while the count below uses the server's date.
    const QDateTime now = app::workstationNow();
    m_reportTime->setText(app::toDayText(now.date()) + QLatin1Char(' ')
                          + QLocale::system().toString(now.time(), QLocale::ShortFormat));
    m_listviewRc->clearRows();
    m_frmPgbr->setVisible(true);
    m_pgbrShow->setValue(0);
    // The flag and the bar are reset together, because tick() begins a count only with the bar at
    // 5 and the flag clear.
    m_countStarted = false;
}

void frmRCview::tick()
{
    // Five ticks lift the bar from 0 to 5, and the next one lands here. The flag and the value 6
    // are set before the call because fillStatusList() calls tick() again; with the bar still at 5
    // and the flag clear, it would start itself over and over. If the count throws, the flag stays
    // set, so later ticks only move the bar until a refresh.
    if (m_pgbrShow->value() == 5 && !m_countStarted) {
        m_countStarted = true;
        m_pgbrShow->setValue(6);
        fillStatusList();
    } else if (m_pgbrShow->value() != 100) {
        // The bar stops at 100. With two steps around the query and seven per class, three classes
        // bring it from 6 to 29; from the fourteenth class on it stays full.
        m_pgbrShow->setValue(m_pgbrShow->value() + 1);
    }
}

void frmRCview::fillStatusList()
{
    tick();
    const auto classes =
        CounterRegistrationStatusGateway(db::cnnMain()).count(db::cnnMain().serverToday());
    tick();
    // A class that VHCLASS_CD does not know shows the description of the class before it.
    QString description;
    // The description is carried from one round to the next, so it starts empty, and an unknown
    // class at the head of the list shows a blank name. Each class is preceded by an empty spacer
    // row.
    for (const auto &status : classes) {
        if (status.described)
            description = status.description;
        m_listviewRc->addRow({});
        auto *row = m_listviewRc->addRow(
            {description, QString::number(status.applied),
             QString::number(status.mviDataEntry), QString::number(status.mviApproval),
             QString::number(status.personalDataEntry), QString::number(status.approval)});
        for (int i = 1; i < 6; ++i)
            row->setTextAlignment(i, Qt::AlignHCenter);
        // Seven steps per class, as the count of one class used to take.
        for (int i = 0; i < 7; ++i)
            tick();
        // The loop does not return to the event loop between classes, so the bar is redrawn here
        // at once.
        m_pgbrShow->repaint();
    }
    // Only the frame is hidden; timer ticks still move the value inside it up to 100, and start()
    // shows it again from 0.
    m_frmPgbr->setVisible(false);
}

void frmRCview::refresh()
{
    // The same window empties and counts again, under its design caption.
    setWindowTitle(designCaption());
    start();
}

void frmRCview::closeEvent(QCloseEvent *event)
{
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

} // namespace qeb::counter
