// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowFixture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <ostream>

namespace qeb::counter::test {

/// The demo key of counter vehicle @p n ("DC    0001").
inline QString dc(int n)
{
    return QStringLiteral("DC    %1").arg(n, 4, 10, QLatin1Char('0'));
}

/// The demo key of look-up vehicle @p n ("DR    0001").
inline QString dr(int n)
{
    return QStringLiteral("DR    %1").arg(n, 4, 10, QLatin1Char('0'));
}

/// The workstation's date @p days ago.
inline QDate daysBack(int days)
{
    return QDate::currentDate().addDays(-days);
}

/// The window fixture with the program's own tables made and CLERK1 logged on at office
/// DV 7, for the counter's gateways and windows.
class CounterFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override;

    static db::Connection &cnn();
    /// Every row of @p table as text, ordered, for comparing a table before and after.
    QStringList snapshot(const QString &table);
    /// Makes every @p event (UPDATE, DELETE, INSERT) on @p table fail from now on.
    void failOn(const QString &table, const QString &event);
    /// Other areas' demo vehicles registered today, so only the counter series is old enough to
    /// be blocked.
    void onlyCounterVehiclesOld();
};

} // namespace qeb::counter::test
