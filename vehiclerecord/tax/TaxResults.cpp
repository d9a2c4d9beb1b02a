// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/tax/TaxResults.h"

namespace qeb::vehiclerecord {

// Flattens a posting or a cancel check into one delimited text; when nothing was done or found,
// the stored detail takes the place of the receipts.
QString TaxPosting::text() const
{
    if (!done())
        return detail;
    QStringList padded;
    // leftJustified pads but does not cut, so a longer receipt keeps its full length.
    for (const QString &receipt : receipts)
        padded << receipt.leftJustified(17);
    return padded.join(QLatin1Char(','));
}

QString TaxCancelCheck::text() const
{
    if (!found())
        return QStringLiteral("****") + detail;
    QStringList quoted;
    for (const QString &receipt : receipts)
        quoted << QLatin1Char('\'') + receipt + QLatin1Char('\'');
    return QStringList{shared ? QStringLiteral("M") : QStringLiteral("S"), quoted.join(QStringLiteral(", ")),
                       draftCodes, detail, QStringLiteral("success")}
        .join(QLatin1Char('*'));
}

} // namespace qeb::vehiclerecord
