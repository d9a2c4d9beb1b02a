// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::postal {

/// The schema of manually issued licences, from the settings; the DL letters, their batches
/// and the returned-card stickers read those licences there.
QString manualLicenceSchema();

} // namespace qeb::postal
