// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <functional>

namespace qeb::db {
class Connection;
}

namespace qeb::test {

class TestDatabase;

/**
 * @brief Runs @p body on @p count connections of their own at once while another connection
 * holds @p table against writes: every body gets as far as its first write of the table (or a
 * lock of its own taken before its check), and they all go on together when the hold ends. A
 * check-then-write that takes no lock of its own lets every body pass its check before any of
 * them writes. Fails the test when a body is never seen waiting.
 */
void whileTableHeld(const TestDatabase &db, const QString &table, int count,
                    const std::function<void(db::Connection &, int)> &body);

} // namespace qeb::test
