// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/Desks.h"

#include "platform/db/Connection.h"
#include "tests/support/TestDatabase.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace qeb::test {

// Runs test bodies on threads with their own database connections and lets a test see when one of
// them is blocked. Each thread publishes its backend pid before its body and a flag at its end;
// waitForLock() reads both while asking the server about that pid. start(), waitForLock() and
// join() share the list of desks without a lock, so they belong on one thread.
Desks::Desks(const TestDatabase &db) : m_db(db) {}

Desks::~Desks()
{
    join();
}

void Desks::start(const std::function<void(db::Connection &, int)> &body)
{
    // Connection names are unique in the process, also across Desks alive at once.
    static std::atomic<int> started{0};
    const int number = static_cast<int>(m_desks.size());
    const QString name = QStringLiteral("desk-%1").arg(started++);
    auto desk = std::make_unique<Desk>();
    Desk *self = desk.get();
    // The thread keeps a pointer to the Desk itself, which stays put when the vector grows. The
    // body is copied, but what it captured by reference must last until join().
    self->thread = std::thread([this, self, body, number, name] {
        try {
            db::Connection cnn(name);
            m_db.connect(cnn);
            self->pid = cnn.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
            body(cnn, number);
            cnn.close();
        } catch (const std::exception &e) {
            ADD_FAILURE() << "desk " << number << ": " << e.what();
        }
        // Set after the catch, so a desk that failed also ends the wait in waitForLock().
        self->ended = true;
    });
    m_desks.push_back(std::move(desk));
}

bool Desks::waitForLock(db::Connection &watcher, int desk, Blocker blocker)
{
    Desk &d = *m_desks.at(static_cast<size_t>(desk));
    const QString sql = blocker == Blocker::Watcher
        ? QStringLiteral("SELECT pg_backend_pid() = ANY (pg_blocking_pids(?))")
        : QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_locks WHERE pid = ? AND NOT granted)");
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        // Read before the pid is looked up: a desk that ended can no longer be waiting.
        const bool ended = d.ended;
        const int pid = d.pid;
        // The pid is 0 until the desk has connected; until then there is nothing to ask about.
        if (pid != 0 && watcher.scalar(sql, {pid}).toBool())
            return true;
        if (ended)
            return false;
        QThread::msleep(20);
    }
    return false;
}

void Desks::join()
{
    for (const std::unique_ptr<Desk> &d : m_desks) {
        // A joined thread is no longer joinable, so the destructor may follow an explicit join().
        if (d->thread.joinable())
            d->thread.join();
    }
}

} // namespace qeb::test
