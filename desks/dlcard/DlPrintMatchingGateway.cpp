// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlPrintMatchingGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

namespace qeb::dlcard {

namespace {
// Checks a print batch and moves its cards from the printed table to the hand-over table. All the
// statements pick the batch through this one condition, which binds batch number, day and day
// again, so counting, copying and deleting use the same day limits. check() only looks, without a
// lock, and its answer can be out of date by the time collect() runs; collect() therefore tests
// again under a lock before it moves anything.
const char *const kOfDay =
    " lot_no = ? AND lot_dt >= CAST(? AS date) AND lot_dt < CAST(? AS date) + 1";
}

DlPrintMatchingGateway::CheckResult DlPrintMatchingGateway::check(const QDate &day,
                                                                  const QString &batch)
{
    CheckResult result;
    const db::Params key{batch.trimmed(), day, day};
    const qint64 printed =
        m_cnn.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE")
                         .arg(app::licenceTable(m_schema, QStringLiteral("tpx_dl_printed")))
                         + QLatin1String(kOfDay),
                     key)
            .toLongLong();
    // This test comes first, so a batch whose printed rows collect() has already removed is
    // reported as NotFound. AlreadyCollected needs rows in both tables, as when a collected batch
    // was loaded again.
    if (printed == 0)
        return result;
    const qint64 collected =
        m_cnn.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE")
                         .arg(app::licenceTable(m_schema, QStringLiteral("tpx_dl_handover")))
                         + QLatin1String(kOfDay),
                     key)
            .toLongLong();
    if (collected > 0) {
        result.check = Check::AlreadyCollected;
        return result;
    }
    result.check = Check::Ready;
    result.cards = int(printed);
    return result;
}

QString DlPrintMatchingGateway::nothingCollectedMessage()
{
    return QStringLiteral("No DL Card Of This Batch Was Waiting: Nothing Was Collected!!!");
}

int DlPrintMatchingGateway::collect(const QDate &day, const QString &batch, const QString &user)
{
    const QString printed = app::licenceTable(m_schema, QStringLiteral("tpx_dl_printed"));
    const db::Params key{batch.trimmed(), day, day};
    const QString handover = app::licenceTable(m_schema, QStringLiteral("tpx_dl_handover"));
    db::Transaction tx(m_cnn);
    // Two workstations collecting one batch: the second finds it collected, also when the
    // vendor has loaded the batch's printed cards again since.
    db::lockKey(m_cnn, QStringLiteral("dlcard-print-lot:%1:%2")
                           .arg(batch.trimmed(), day.toString(Qt::ISODate)));
    if (!m_cnn.query(QStringLiteral("SELECT 1 FROM %1 WHERE").arg(handover)
                         + QLatin1String(kOfDay) + QLatin1String(" LIMIT 1"),
                     key)
             .isEmpty())
        return 0;
    // The collector's placeholder stands in the select list, before those of the condition, so the
    // values go in as user, batch, day, day.
    db::Params copy{user};
    copy += key;
    const int moved = m_cnn.exec(
        QStringLiteral("INSERT INTO %1 (lot_no, lot_dt, app_no, dl_no, dl_name, collectby)"
                       " SELECT lot_no, date_trunc('day', lot_dt), app_no, dl_no, dl_name, ?"
                       " FROM %2 WHERE")
                .arg(handover, printed)
            + QLatin1String(kOfDay),
        copy);
    // Collected meanwhile by another workstation: nothing to do.
    if (moved == 0)
        return 0;
    // The printed rows go only after their copies are in, and both steps share the transaction, so
    // a failure between them cannot leave the batch deleted but not handed over.
    m_cnn.exec(QStringLiteral("DELETE FROM %1 WHERE").arg(printed) + QLatin1String(kOfDay), key);
    tx.commit();
    return moved;
}

} // namespace qeb::dlcard
