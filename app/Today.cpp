// SPDX-License-Identifier: LicenseRef-QEB
#include "app/Today.h"

#include "app/DayText.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/MaskedDateBox.h"

namespace qeb::app {

// Gives the server's date and time as text, sets date controls to the server's date, and reads the
// workstation's clock separately. The server functions go through the main connection.
QString getServerDateText()
{
    return toDayText(db::cnnMain().serverToday());
}

QString getServerTimeText()
{
    return toClockText(db::cnnMain().serverNow().time());
}

void startAtServerToday(std::initializer_list<ui::DatePicker *> pickers)
{
    // Read once before the loop, so the pickers agree even around midnight, and a failed read
    // changes none of them.
    const QDate today = db::cnnMain().serverToday();
    for (ui::DatePicker *picker : pickers)
        picker->setDate(today);
}

void startAtServerToday(std::initializer_list<ui::MaskedDateBox *> boxes)
{
    const QDate today = db::cnnMain().serverToday();
    for (ui::MaskedDateBox *box : boxes)
        box->setDate(today);
}

QDate workstationToday()
{
    return QDate::currentDate();
}

QDateTime workstationNow()
{
    return QDateTime::currentDateTime();
}

} // namespace qeb::app
