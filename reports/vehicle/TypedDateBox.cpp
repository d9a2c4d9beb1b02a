// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/TypedDateBox.h"

#include "app/DayText.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

namespace qeb::vehicle {

// Turns what was typed into a date box into dd/mm/yyyy where it makes a date, and tells the caller
// by the result whether the text may stand.
bool tidyTypedDate(QLineEdit *box, EightCharacters eight)
{
    const QString text = box->text().trimmed();
    if (text.isEmpty())
        return true;
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    // With DigitsOnly, "1/2/2009" fails the pattern and goes on to the general parse; "05031994"
    // is split here into "05/03/1994".
    if (text.size() == 8
        && (eight == EightCharacters::Any || eightDigits.match(text).hasMatch())) {
        // An impossible date stays as typed; the run refuses it.
        const QString slashed = text.left(2) + QLatin1Char('/') + text.mid(2, 2)
                                + QLatin1Char('/') + text.right(4);
        if (app::parseDateText(slashed).isValid())
            box->setText(slashed);
        return true;
    }
    const QDate day = app::parseDateText(text);
    if (day.isValid()) {
        // The C locale keeps the digits independent of the user's settings.
        box->setText(QLocale::c().toString(day, QStringLiteral("dd/MM/yyyy")));
        return true;
    }
    ui::Messages::information(QStringLiteral("Invalid Date."), QString(ui::kMainWindowTitle));
    box->clear();
    return false;
}

} // namespace qeb::vehicle
