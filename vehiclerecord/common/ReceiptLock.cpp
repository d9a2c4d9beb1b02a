// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/common/ReceiptLock.h"

#include "platform/db/KeyLock.h"

#include <algorithm>

namespace qeb::vehiclerecord {

// Takes one key lock per distinct receipt in sorted order, so calls with overlapping lists meet
// their shared keys in the same order.
void lockReceipts(db::Connection &connection, const QStringList &receipts)
{
    QStringList keys;
    for (const QString &receipt : receipts)
        keys << receipt.trimmed();
    keys.sort();
    // std::unique drops only neighbouring equals, so the sort must come first.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const QString &key : keys)
        db::lockKey(connection, QStringLiteral("receipt:") + key);
}

} // namespace qeb::vehiclerecord
