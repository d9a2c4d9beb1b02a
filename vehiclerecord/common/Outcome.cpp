// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/common/Outcome.h"

namespace qeb::vehiclerecord {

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

} // namespace qeb::vehiclerecord
