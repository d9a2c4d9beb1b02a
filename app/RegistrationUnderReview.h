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
class RegistrationUnderReview
{
public:
    static void publish(const QString &regnNo) { s_regnNo = regnNo; }
    /// The number last published; empty when none was.
    static QString current() { return s_regnNo; }

private:
    static inline QString s_regnNo;
};

} // namespace qeb::app
