// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlLicenceGateway.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::dlcard {

/// The statements of the cashier's day-wise licence card fee reports: the
/// batch desk's receipts (tpx_pelorin_acc) or the licence-only desk's fee
/// rows (tpx_cardowner_pelorin). Only valid (not cancelled) rows count.
class DlFeeReportGateway : private DlLicenceGateway
{
public:
    enum class Source { BatchReceipts, LicenceOnlyFees };

    struct Totals
    {
        QString count; ///< cards (batch receipts) or fee rows, as a number text
        QString total; ///< sum of the fees as the database returns it
        double totalValue = 0;
    };

    DlFeeReportGateway(db::Connection &connection, const QString &schema, Source source);

    /// True when @p user has a valid row on @p day.
    bool hasRows(const QString &user, const QDate &day);
    Totals totals(const QString &user, const QDate &day);
    /// "CANCELLED :  " and " <number>," per cancelled receipt of the day
    /// (batch receipts only).
    QString cancelledList(const QString &user, const QDate &day);
    /// The detail rows. Batch receipts: slno, acc_no, fromwhom, totalcard,
    /// totalfees, card_desc by receipt number. Licence-only fees: slno,
    /// cw_rcpt_no, cw_dlno, cw_fees.
    db::Recordset details(const QString &user, const QDate &day);

private:
    QString table() const;
    QString validDayCondition() const;

    Source m_source;
};

} // namespace qeb::dlcard
