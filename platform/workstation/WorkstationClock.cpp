// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/workstation/WorkstationClock.h"

#include <QGuiApplication>
#include <QTime>

#include <utility>

#if defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif defined(Q_OS_UNIX)
#include <ctime>
#endif

namespace qeb::workstation {

namespace {

ClockSetter *s_clockStandIn = nullptr;

bool setSystemClock(const QDateTime &localTime)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // A test would set the clock of the machine it shares.
        qFatal("Workstation clock set with no stand-in installed: %s",
               qPrintable(localTime.toString(Qt::ISODate)));
    }
#if defined(Q_OS_WIN)
    // SetSystemTime() takes UTC, and the day itself may shift: 2 March 01:30 at UTC+05:30 is sent
    // as 1 March 20:00. The day of the week stays 0, as the call ignores it.
    const QDateTime utc = localTime.toUTC();
    SYSTEMTIME at{};
    at.wYear = WORD(utc.date().year());
    at.wMonth = WORD(utc.date().month());
    at.wDay = WORD(utc.date().day());
    at.wHour = WORD(utc.time().hour());
    at.wMinute = WORD(utc.time().minute());
    at.wSecond = WORD(utc.time().second());
    return SetSystemTime(&at) != 0;
#elif defined(Q_OS_UNIX)
    // Seconds since the epoch already count in UTC, so no conversion is needed; tv_nsec stays 0.
    timespec at{};
    at.tv_sec = time_t(localTime.toSecsSinceEpoch());
    return clock_settime(CLOCK_REALTIME, &at) == 0;
#else
    Q_UNUSED(localTime);
    return false;
#endif
}

} // namespace

bool setClockDate(const QDate &date)
{
    if (!date.isValid())
        return false;
    const QTime now = QTime::currentTime();
    // Milliseconds are dropped: at 14:05:09.730 the clock is set to 14:05:09 of the new date.
    const QDateTime at(date, QTime(now.hour(), now.minute(), now.second()));
    if (s_clockStandIn)
        return s_clockStandIn->set(at);
    return setSystemClock(at);
}

ClockSetter *setClockStandIn(ClockSetter *standIn)
{
    return std::exchange(s_clockStandIn, standIn);
}

} // namespace qeb::workstation
