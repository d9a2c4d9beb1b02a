// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/common/ManualLicenceSchema.h"

namespace qeb::postal {

QString manualLicenceSchema()
{
    return QStringLiteral("pelorinkms");
}

} // namespace qeb::postal
