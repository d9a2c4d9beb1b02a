// SPDX-License-Identifier: LicenseRef-QEB
#include "app/VersionRecord.h"

#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Messages.h"

#include <algorithm>

namespace qeb::app {

namespace {

/// The leading digits of @p text read as a number (0 for none).
qint64 numberOf(const QString &text)
{
    QString digits;
    for (const QChar ch : text.trimmed()) {
        // Stops at the first character that is no digit, so "12a3" gives 12 and "-5" gives 0.
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            break;
        digits += ch;
    }
    // Eighteen digits fit a qint64 whatever they are; a longer run could overflow, and toLongLong
    // would then give 0.
    return digits.left(18).toLongLong();
}

QString reversed(QString text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

} // namespace

QString formatVersion(const QString &versionText)
{
    // Reversed so that groups of four count from the right, whatever the length of the major part.
    // "100020003" becomes "300020001"; its pieces "3000", "2000" and "1", turned back, read 3, 2
    // and 1. A short text leaves the later pieces empty, which read as 0.
    const QString r = reversed(versionText.trimmed());
    const qint64 revision = numberOf(reversed(r.mid(0, 4)));
    const qint64 minor = numberOf(reversed(r.mid(4, 4)));
    const qint64 major = numberOf(reversed(r.mid(8)));
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString registerVersion(const QString &newVersion, const QString &currentVersion)
{
    db::Connection &cnn = db::cnnMain();
    try {
        db::Transaction tx(cnn);
        // Two new programs starting together must not leave two rows.
        cnn.exec(QStringLiteral("LOCK TABLE tpx_kord_version IN EXCLUSIVE MODE"));
        int inserted = 0;
        // The caller's currentVersion may be out of date by the time the lock is granted, so the
        // insert checks again that the table is empty.
        if (numberOf(currentVersion) == 0) {
            inserted = cnn.exec(QStringLiteral(
                                    "INSERT INTO tpx_kord_version (ver, ver_start_dt)"
                                    " SELECT CAST(? AS numeric), date_trunc('second', localtimestamp)"
                                    " WHERE NOT EXISTS"
                                    " (SELECT 1 FROM tpx_kord_version)"),
                                {newVersion});
        }
        // Reached with a known current version, or when another program put its row in first.
        // There is no WHERE, as the table holds one row.
        if (inserted == 0) {
            cnn.exec(QStringLiteral("UPDATE tpx_kord_version SET ver = ?,"
                                    " ver_start_dt = date_trunc('second', localtimestamp)"),
                     {newVersion});
        }
        tx.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &e) {
        ui::Messages::critical(e.message());
    }
    // Only a caught DbError leads here; other exceptions pass to the caller.
    return {};
}

} // namespace qeb::app
