// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcDayGateway.h"

#include "platform/db/Connection.h"

namespace qeb::rccard {

namespace {

// The receipts of one cashier and day; stamps with a time of day count too.
const char kOfDay[] = "usr = ? AND card_fees_dt >= ? AND card_fees_dt < ?";

} // namespace

bool RcDayGateway::hasLiveReceipts(const QString &user, const QDate &day)
{
    return !m_cnn.query(QStringLiteral("SELECT usr FROM tpx_cardowner WHERE %1"
                                       " AND nullif(btrim(cancel), '') IS NULL LIMIT 1")
                            .arg(QLatin1String(kOfDay)),
                        {user, day, day.addDays(1)})
                .isEmpty();
}

db::Recordset RcDayGateway::sums(const QString &user, const QDate &day, bool blankCancelIsValid)
{
    return m_cnn.query(
        QStringLiteral("SELECT count(amt) AS counttotal, sum(amt) AS exptotal FROM tpx_cardowner"
                       " WHERE %1 AND %2")
            .arg(QLatin1String(kOfDay),
                 blankCancelIsValid ? QLatin1String("nullif(btrim(cancel), '') IS NULL")
                                    : QLatin1String("cancel IS NULL")),
        {user, day, day.addDays(1)});
}

db::Recordset RcDayGateway::receipts(const QString &user, const QDate &day)
{
    // A receipt of a vehicle without an owner row is listed too, its owner empty, so the list
    // holds every receipt its count and total take.
    return m_cnn.query(
        QStringLiteral("SELECT row_number() OVER () AS slno, c.card_rcpt_no, c.regn_no, c.amt,"
                       " o.o_name FROM tpx_cardowner c LEFT JOIN owner o ON c.regn_no = o.regn_no"
                       " WHERE c.usr = ? AND c.card_fees_dt >= ? AND c.card_fees_dt < ?"
                       " AND nullif(btrim(c.cancel), '') IS NULL"),
        {user, day, day.addDays(1)});
}

} // namespace qeb::rccard
