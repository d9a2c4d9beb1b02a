// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/common/ManualLicenceSchema.h"

#include "app/StoredSettings.h"

namespace qeb::postal {

QString manualLicenceSchema()
{
    return app::getRegString(app::kRcSettingsKey, QStringLiteral("ManualLicenceSchema"),
                             QStringLiteral("pelorinkms"))
        .trimmed();
}

} // namespace qeb::postal
