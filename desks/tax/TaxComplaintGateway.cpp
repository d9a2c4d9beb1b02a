// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxComplaintGateway.h"

#include "platform/db/Connection.h"

namespace qeb::tax {

namespace {

// The first arrear complaint of a vehicle, locked until the transaction ends.
const char kFirstArrear[] = "SELECT ctid FROM veh_black_list WHERE regn_no = ?"
                            " AND complain_type = 5 ORDER BY complain_dt NULLS LAST, ctid"
                            " LIMIT 1 FOR UPDATE";

} // namespace

// Marks one arrear complaint as dealt with, or undoes that, in a single UPDATE each. Both methods
// find the row through the same locking subselect, which does not look at action_taken, so
// reopenArrear can find a row that clearArrear has filled.
TaxComplaintGateway::TaxComplaintGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

bool TaxComplaintGateway::clearArrear(const QString &regNo, const QString &actionText,
                                      const QString &user)
{
    // The values bind in the order of the marks, the registration number last because its mark is
    // inside the subselect. Without a complaint the subselect gives NULL, no ctid equals it, and
    // the count of 0 becomes false.
    return m_cnn.exec(QStringLiteral("UPDATE veh_black_list SET action_taken = ?,"
                                     " action_dt = date_trunc('day', localtimestamp),"
                                     " action_deal_cd = ? WHERE ctid = (%1)")
                          .arg(QLatin1String(kFirstArrear)),
                      {actionText, user, regNo.trimmed()})
           > 0;
}

bool TaxComplaintGateway::reopenArrear(const QString &regNo)
{
    return m_cnn.exec(QStringLiteral("UPDATE veh_black_list SET action_taken = NULL,"
                                     " action_dt = NULL, action_deal_cd = NULL"
                                     " WHERE ctid = (%1)")
                          .arg(QLatin1String(kFirstArrear)),
                      {regNo.trimmed()})
           > 0;
}

} // namespace qeb::tax
