// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryPendingAppGateway.h"

#include "enquiry/PurposeTexts.h"
#include "platform/db/Connection.h"

namespace qeb::enquiry {

TextRows EnquiryPendingAppGateway::pending(const QDate &from, const QDate &to)
{
    // A line is pending while its receipt and purpose have no 'Y' approval, as the service
    // status of a vehicle reads it.
    return textRows(m_cnn.query(
        QStringLiteral("SELECT b.a_desc, count(a.recp_no) AS cnt"
                       " FROM account a JOIN %1 b ON b.a_code = a.pur_cd"
                       " WHERE a.recp_dt >= ? AND a.recp_dt < ?"
                       " AND a.pur_cd NOT IN (99, 48, 9, 100)"
                       " AND NOT EXISTS (SELECT 1 FROM verify_dtls v"
                       "  WHERE v.rcpt_no = a.recp_no AND v.pur_cd = a.pur_cd"
                       "  AND v.verified_flag = 'Y')"
                       " GROUP BY b.a_desc ORDER BY b.a_desc")
            .arg(purposeTexts()),
        {from, to.addDays(1)}));
}

} // namespace qeb::enquiry
