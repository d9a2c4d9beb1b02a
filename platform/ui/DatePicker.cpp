// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/DatePicker.h"

namespace qeb::ui {

DatePicker::DatePicker(QWidget *parent)
    : QDateEdit(QDate::currentDate(), parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
}

} // namespace qeb::ui
