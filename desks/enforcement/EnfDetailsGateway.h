// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// The enforcement details enquiry: every case found by one key, one line per
/// case and distinct other-office payment (office, token, token date and
/// period), with that payment's tax types summed into six columns.
class EnfDetailsGateway
{
public:
    enum class Key { SeizureListNo, RegnNo, SeizureDates, ReceiptNo };

    explicit EnfDetailsGateway(db::Connection &connection) : m_cnn(connection) {}

    /**
     * @brief The lines for @p value (trimmed, compared exactly) or, for
     * SeizureDates, the cases seized from @p from to @p to (both days
     * included); sorted by the key (by seizure date for the dates).
     *
     * Columns: enf_no, sl_date, regn_no, tax_amnt, penalty, tax_fr, tax_to,
     * fee_amnt, fees_head, fees_from, fees_to, fine, receipt_no, receipt_dt,
     * user_cd, enf_officer, cashier_cd, used, rtoname, token_no, token_dt,
     * otax_fr, otax_to, rdt, adt, spt, dlt, spf, srf (then service_fee,
     * payment_stat, enf_category, approved, which the list does not show).
     */
    db::Recordset search(Key key, const QString &value, const QDate &from = {},
                         const QDate &to = {});

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
