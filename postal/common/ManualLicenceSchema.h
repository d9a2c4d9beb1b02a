// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::postal {

/// The fixed schema of manually issued licences; the DL letters, their batches and the
/// returned-card stickers read those licences there.
QString manualLicenceSchema();

} // namespace qeb::postal
