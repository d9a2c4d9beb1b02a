// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::app {

/**
 * @brief The registration number a supervisor picked in the user-activity monitor for a
 * closer look. The monitor publishes it before it opens the owner-record comparison, which
 * reads it each time it becomes active; neither window reaches into the other.
 * The number stays until the next one is published (empty at first).
 */
void publishRegistrationUnderReview(const QString &regnNo);

/// The number last published; empty when none was.
QString registrationUnderReview();

} // namespace qeb::app
