// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QDateTime>

namespace qeb::workstation {

/// What sets the workstation's clock: the system's own, or a test's stand-in.
class ClockSetter
{
public:
    virtual ~ClockSetter() = default;

    /// Sets the clock to the local time @p localTime; false when it was not set.
    virtual bool set(const QDateTime &localTime) = 0;
};

/**
 * @brief Sets the workstation's clock to @p date at its present time of day (whole seconds,
 * local time).
 *
 * Setting the clock needs the right to, which a workstation's user seldom has.
 * @return false when the system refused, or has no way the program knows of; false, and
 * the clock left alone, for a date that is no date.
 * Under the offscreen platform (the tests) a call with no stand-in set aborts the run: a
 * test must never set the machine's clock.
 */
bool setClockDate(const QDate &date);

/**
 * @brief Sends every later setting of the clock to @p standIn (nullptr: the system's clock).
 * @return the stand-in used so far (nullptr for the system's), to be put back later.
 */
ClockSetter *setClockStandIn(ClockSetter *standIn);

} // namespace qeb::workstation
