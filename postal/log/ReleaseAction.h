// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/log/PostalReleaseGateway.h"

class QLineEdit;

namespace qeb::postal {

/**
 * @brief The "Allow Reprint" button of the letter windows: for a supervisor, releases the
 * memo number in @p box and tells the outcome; a DL inward number is shown as it was
 * keyed. The box is emptied after a release.
 */
void allowReprint(PostalReleaseGateway::Kind kind, QLineEdit *box);

} // namespace qeb::postal
