// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "postal/log/PostalLog.h"

#include <QString>
#include <QStringList>

namespace qeb::postal::test {

/// Logs @p count letters of @p type as a letter desk does, each in a transaction of its own
/// with the next first-print serial; returns their serials.
inline QStringList logLetters(db::Connection &cnn, const QString &type, int count)
{
    QStringList serials;
    for (int i = 0; i < count; ++i) {
        db::Transaction tx(cnn);
        LogRow row;
        row.slno = PostalSerialService(cnn).next(type);
        row.type = type;
        row.memoNo = QStringLiteral("L%1").arg(i);
        row.printDate = cnn.serverToday();
        PostalLog(cnn).write(row);
        tx.commit();
        serials << row.slno;
    }
    return serials;
}

} // namespace qeb::postal::test
