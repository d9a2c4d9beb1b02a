// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace qeb::db {
class Connection;
}

namespace qeb::test {

class TestDatabase;

/**
 * @brief Desks at work on threads of their own, each on a connection of its own to the test
 * database. A desk tells its backend's process id once connected, so that a test sees when
 * this desk waits for a lock: test programs run side by side on one server, and another
 * program's wait must never pass for this desk's.
 */
class Desks
{
public:
    /// Which lock a desk must be seen waiting for.
    enum class Blocker
    {
        Anyone,  ///< any lock it has not been granted (held by the holder or by another desk)
        Watcher, ///< a lock the watching connection's own backend holds
    };

    explicit Desks(const TestDatabase &db);
    /// Waits for every desk to end.
    ~Desks();
    Desks(const Desks &) = delete;
    Desks &operator=(const Desks &) = delete;

    /// Starts @p body as the next desk, numbered from 0 in the order started; a thrown error
    /// fails the test.
    void start(const std::function<void(db::Connection &, int)> &body);
    /// Polls on @p watcher until desk @p desk waits for a lock; false when the desk ended
    /// first or ten seconds passed.
    bool waitForLock(db::Connection &watcher, int desk, Blocker blocker = Blocker::Anyone);
    /// Waits for every desk to end.
    void join();

private:
    struct Desk
    {
        std::atomic<int> pid{0};
        std::atomic<bool> ended{false};
        std::thread thread;
    };

    const TestDatabase &m_db;
    std::vector<std::unique_ptr<Desk>> m_desks;
};

} // namespace qeb::test
