// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/HeldTable.h"

#include "platform/db/Connection.h"
#include "tests/support/Desks.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace qeb::test {

void whileTableHeld(const TestDatabase &db, const QString &table, int count,
                    const std::function<void(db::Connection &, int)> &body)
{
    // Made before the holder, so that a failure ends the hold before the desks are waited for.
    Desks desks(db);
    db::Connection holder(QStringLiteral("table-holder"));
    db.connect(holder);
    holder.begin();
    holder.exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table));
    for (int i = 0; i < count; ++i)
        desks.start(body);
    // A body waits for the table or for a lock another body took before its check.
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(desks.waitForLock(holder, i))
            << "desk " << i << " did not wait for " << table.toStdString();
    }
    holder.rollback();
    desks.join();
    holder.close();
}

} // namespace qeb::test
