// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/HeldTable.h"

#include "platform/db/Connection.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QThread>

namespace qeb::test {

std::vector<std::thread> startOnConnections(const TestDatabase &db, int count,
                                            const std::function<void(db::Connection &, int)> &body)
{
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&db, &body, i] {
            try {
                db::Connection cnn(QStringLiteral("at-once-%1").arg(i));
                db.connect(cnn);
                body(cnn, i);
                cnn.close();
            } catch (const std::exception &e) {
                ADD_FAILURE() << "thread " << i << ": " << e.what();
            }
        });
    }
    return threads;
}

void whileTableHeld(const TestDatabase &db, const QString &table, int count,
                    const std::function<void(db::Connection &, int)> &body, int holdMs)
{
    db::Connection holder(QStringLiteral("table-holder"));
    db.connect(holder);
    holder.begin();
    holder.exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table));
    std::vector<std::thread> threads = startOnConnections(db, count, body);
    QThread::msleep(holdMs);
    holder.rollback();
    for (std::thread &t : threads)
        t.join();
    holder.close();
}

} // namespace qeb::test
