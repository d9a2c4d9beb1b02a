// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <functional>
#include <thread>
#include <vector>

namespace qeb::db {
class Connection;
}

namespace qeb::test {

class TestDatabase;

/// Starts @p body on @p count threads, each with a connection of its own to @p db; a thrown
/// error fails the test. The caller joins the threads.
std::vector<std::thread> startOnConnections(const TestDatabase &db, int count,
                                            const std::function<void(db::Connection &, int)> &body);

/**
 * @brief Runs @p body on @p count connections of their own at once while another connection
 * holds @p table against writes for @p holdMs: every body gets as far as its first write of
 * the table, and they all go on together when the hold ends. A check-then-write that takes
 * no lock of its own lets every body pass its check before any of them writes.
 */
void whileTableHeld(const TestDatabase &db, const QString &table, int count,
                    const std::function<void(db::Connection &, int)> &body, int holdMs = 500);

} // namespace qeb::test
