// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "tests/support/Desks.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace qeb::test {

/**
 * @brief Two desks and a held lock: @p holder takes @p lock in a transaction, then a second
 * desk runs @p call on a connection of its own. Once the call is seen waiting for a lock the
 * holder holds, @p meanwhile runs in the holder's transaction (what a first desk writes
 * before it commits), the holder commits, and the call goes on. Fails the test when the call
 * never waits.
 * @return what the call returned.
 */
template <typename Result>
Result whileHeld(const TestDatabase &database, db::Connection &holder,
                 const std::function<void(db::Connection &)> &lock,
                 const std::function<void(db::Connection &)> &meanwhile,
                 const std::function<Result(db::Connection &)> &call)
{
    Result result{};
    // Made before the transaction, so that a failure rolls the lock back before the desk is
    // waited for.
    Desks desks(database);
    db::Transaction tx(holder);
    lock(holder);
    desks.start([&](db::Connection &second, int) { result = call(second); });
    // Only the holder's own backend blocking the desk's shows that the call reached the lock:
    // a wait elsewhere on the server may be another test program's.
    EXPECT_TRUE(desks.waitForLock(holder, 0, Desks::Blocker::Watcher))
        << "the second desk did not wait for the held lock";
    meanwhile(holder);
    tx.commit();
    desks.join();
    return result;
}

} // namespace qeb::test
