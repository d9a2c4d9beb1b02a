// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptLock.h"

#include "platform/db/KeyLock.h"

#include <algorithm>

namespace qeb::app {

// Reduces a list of values to distinct trimmed keys and locks them one by one under a kind prefix;
// an empty list locks nothing.
void lockEach(db::Connection &connection, const QString &kind, const QStringList &values)
{
    QStringList keys;
    for (const QString &value : values)
        keys << value.trimmed();
    keys.sort();
    // unique() drops only neighbouring equals, so it needs the sort: B, A, B becomes A, B.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const QString &key : keys)
        db::lockKey(connection, kind + key);
}

void lockReceipts(db::Connection &connection, const QStringList &receipts)
{
    lockEach(connection, QStringLiteral("receipt:"), receipts);
}

} // namespace qeb::app
