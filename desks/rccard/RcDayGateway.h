// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// The reads of a cashier's card fee receipts of one day (stamps with a time of day count
/// too).
class RcDayGateway
{
public:
    explicit RcDayGateway(db::Connection &connection) : m_cnn(connection) {}

    /// Whether @p user has a receipt of @p day that is not cancelled (a blank mark is none).
    bool hasLiveReceipts(const QString &user, const QDate &day);
    /// The count of amounts (counttotal) and their sum (exptotal) of the receipts not
    /// cancelled; a blank cancel mark counts as none only when @p blankCancelIsValid.
    db::Recordset sums(const QString &user, const QDate &day, bool blankCancelIsValid);
    /// The receipts not cancelled with their owners: slno, card_rcpt_no, regn_no, amt, o_name
    /// (empty for a vehicle without an OWNER row).
    db::Recordset receipts(const QString &user, const QDate &day);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
