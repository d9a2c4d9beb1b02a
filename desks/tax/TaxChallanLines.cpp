// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxChallanLines.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/NumberText.h"

namespace qeb::tax {

// Fills the captions that the challan receipts share, writing them straight into the report the
// caller passes in. The registration number goes under two captions and the challan number under
// two, so a change to either value has to reach both places. challanBlanks supplies the left
// padding, 10 blanks before most values and 29 before the total.
QString challanBlanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// The report is changed in place and not returned, so the caller loads the layout first and can
// set its own captions around this call.
void setChallanLines(report::Report &receipt, const QString &challanNo, const QDate &day,
                     const QString &regnNo, double total, const QString &officeHead)
{
    const QString dayText = app::toDayText(day);
    receipt.setCaption(QStringLiteral("lblChallanNo"), challanNo);
    receipt.setCaption(QStringLiteral("lblChallanDt"), challanBlanks(10) + dayText);
    receipt.setCaption(QStringLiteral("lblRegnNo"), challanBlanks(10) + regnNo);
    receipt.setCaption(QStringLiteral("lblVehNo"), challanBlanks(10) + regnNo);
    receipt.setCaption(QStringLiteral("lblTokenNo"),
                       challanBlanks(10) + challanNo + QStringLiteral("\n Dtd.") + dayText);
    // The figure, then the words on the next line.
    receipt.setCaption(QStringLiteral("lblTotAmt"),
                       challanBlanks(29) + app::plainNumber(total)
                           + QStringLiteral("/-\n(in words) ") + app::taxInWords(total).trimmed()
                           + QStringLiteral(" Only"));
    receipt.setCaption(QStringLiteral("lblRTOName"), officeHead);
    receipt.bindPrintStub(QStringLiteral("Receipt"), QStringLiteral("Print Tax Receipt"));
}

} // namespace qeb::tax
