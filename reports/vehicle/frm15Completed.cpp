// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/frm15Completed.h"

#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/ReportWindow.h"
#include "app/RegnNoKey.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextBoxes.h"
#include "reports/vehicle/VehicleFifteenYearGateway.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::vehicle {

// Looks up one vehicle by registration number and shows its registration date beside the day
// fifteen years later. The constructor builds the boxes and wires the events; leaving the number
// box starts lookUp(), which reads the series and number boxes and writes the two date boxes. The
// line edits are the state shared between the two methods, so the lookup works on whatever they
// hold at that moment.
frm15Completed::frm15Completed(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frm15Completed"));
    setWindowTitle(QStringLiteral("Calculate 15 Years"));
    app::handleNamedKeysOnly(*this);

    auto *frame = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_series = ui::named(new QLineEdit(frame), QStringLiteral("txtregs"));
    m_series->setMaxLength(6);
    ui::makeUpperCase(m_series);
    m_number = ui::named(new QLineEdit(frame), QStringLiteral("txtno"));
    ui::makeDigitsOnly(m_number, 4);
    auto *regn = new QWidget(frame);
    auto *regnRow = new QHBoxLayout(regn);
    regnRow->setContentsMargins(0, 0, 0, 0);
    regnRow->addWidget(m_series);
    regnRow->addWidget(m_number);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Reg. No.")), 0, 0);
    grid->addWidget(regn, 0, 1);
    m_registered = ui::addRowBox(grid, 1, QStringLiteral("txtRegDt"), QStringLiteral("Reg. Date"), true);
    m_fifteen = ui::addRowBox(grid, 2, QStringLiteral("txt15YrsOn"),
                              QStringLiteral("15 yrs. after Reg. Date"), true);
    auto *clear = ui::addButton(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    auto *close = ui::addButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addLayout(ui::buttonRow({clear, close}));
    // The number box follows the series box, so an operator who tabs through has filled both
    // halves before the leave check reads them.
    ui::chainTabOrder({m_series, m_number, m_registered, m_fifteen, clear, close});

    // Returning true lets the focus move on whether or not the number was found. A change to the
    // series alone starts no lookup until the number box is left again.
    addLeaveCheck(m_number, [this] {
        lookUp();
        return true;
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        for (QLineEdit *box : {m_registered, m_series, m_number, m_fifteen})
            box->clear();
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    m_series->setFocus();
}

void frm15Completed::lookUp()
{
    app::guarded(
        [this] {
            const auto registered = VehicleFifteenYearGateway::registrationDate(
                db::cnnMain(),
                app::makeRegnNoKeyKeepingSeriesPlaces(m_series->text(), m_number->text()));
            // The result is an optional, so the missing case has to end the lookup here, before
            // the dereferences below.
            if (!registered) {
                ui::Messages::information(QStringLiteral("Reg. no. does not exist."));
                return;
            }
            m_registered->setText(app::toDayText(*registered));
            // The second date is worked out from the date just read, not from another query, so
            // both boxes describe the same vehicle.
            m_fifteen->setText(
                app::toDayText(VehicleFifteenYearGateway::fifteenYearDate(*registered)));
        },
        ui::MessageKind::Information);
}

} // namespace qeb::vehicle
