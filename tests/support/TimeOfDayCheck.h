// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

namespace qeb::test {

/// @p set is a local time at the workstation's own time of day, in whole seconds, read
/// between @p before and @p after (the clock times around the call that made it).
inline testing::AssertionResult keepsTimeOfDay(const QDateTime &set, const QTime &before,
                                               const QTime &after)
{
    const QTime time = set.time();
    if (set.timeSpec() != Qt::LocalTime)
        return testing::AssertionFailure() << "not a local time";
    if (time.msec() != 0)
        return testing::AssertionFailure() << "not in whole seconds";
    if (time < QTime(before.hour(), before.minute(), before.second()) || time > after) {
        return testing::AssertionFailure()
               << time.toString(Qt::ISODateWithMs).toStdString() << " is not between "
               << before.toString(Qt::ISODateWithMs).toStdString() << " and "
               << after.toString(Qt::ISODateWithMs).toStdString();
    }
    return testing::AssertionSuccess();
}

} // namespace qeb::test
