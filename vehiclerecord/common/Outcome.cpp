// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/common/Outcome.h"

#include "app/TypedReceipt.h"

namespace qeb::vehiclerecord {

// Gives the fixed result text for the four refusals that have one. Every other refusal gives an
// empty string, so Outcome::refused() has no words for it unless its caller passes a detail.
QString message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::NoReceiptNumber: return QStringLiteral("Error: NoBook");
    case Refusal::NoTemporaryNumber: return QStringLiteral("Error: NoNumber");
    case Refusal::NoVehicleNumber: return QStringLiteral("Error: Not able to get Vehicle No");
    case Refusal::Failed: return QStringLiteral("Error");
    default: return {};
    }
}

QString typedReceiptRefusal(const app::TypedReceiptRefusal &refusal)
{
    return QStringLiteral("Error: ") + refusal.message;
}

} // namespace qeb::vehiclerecord
