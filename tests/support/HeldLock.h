// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace qeb::test {

/**
 * @brief Two desks and a held lock: @p holder takes @p lock in a transaction, then a second
 * desk runs @p call on a connection of its own. Once the call is seen waiting for a lock,
 * @p meanwhile runs in the holder's transaction (what a first desk writes before it commits),
 * the holder commits, and the call goes on. Fails the test when the call never waits.
 * @return what the call returned.
 */
template <typename Result>
Result whileHeld(const TestDatabase &database, db::Connection &holder,
                 const std::function<void(db::Connection &)> &lock,
                 const std::function<void(db::Connection &)> &meanwhile,
                 const std::function<Result(db::Connection &)> &call)
{
    db::Transaction tx(holder);
    lock(holder);
    Result result{};
    std::thread desk([&] {
        db::Connection second(QStringLiteral("second-desk"));
        database.connect(second);
        result = call(second);
        second.close();
    });
    // The second desk's wait shows as a lock it has not been granted.
    QElapsedTimer clock;
    clock.start();
    bool waiting = false;
    while (!waiting && clock.elapsed() < 10000) {
        waiting = holder.scalar(QStringLiteral("SELECT count(*) FROM pg_locks WHERE NOT granted")).toLongLong() > 0;
        if (!waiting)
            QThread::msleep(20);
    }
    EXPECT_TRUE(waiting) << "the second desk did not wait for the held lock";
    meanwhile(holder);
    tx.commit();
    desk.join();
    return result;
}

} // namespace qeb::test
