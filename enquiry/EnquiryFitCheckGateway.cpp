// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryFitCheckGateway.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::enquiry {

// Finds the newest fitness entry for a fee receipt by op_dt, undated ones last, and returns its
// user's name and its time; an entry whose deal_cd has no users row is dropped by the join.
std::optional<EnquiryFitCheckGateway::Entry> EnquiryFitCheckGateway::find(const QString &receiptNo)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT a.op_dt, b.comments FROM fitness_info a"
                       " JOIN users b ON a.deal_cd = b.user_id WHERE a.fee_rcpt_no = ?"
                       " ORDER BY a.op_dt DESC NULLS LAST LIMIT 1"),
        {receiptNo});
    if (rs.isEmpty())
        return std::nullopt;
    return Entry{app::storedText(rs.value(QStringLiteral("comments"))),
                 app::valueText(rs.value(QStringLiteral("op_dt")), app::TimeOfDay::ShownWhenSet)};
}

} // namespace qeb::enquiry
