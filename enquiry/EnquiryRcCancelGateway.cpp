// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryRcCancelGateway.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::enquiry {

std::optional<EnquiryRcCancelGateway::Cancellation> EnquiryRcCancelGateway::find(const QString &regnNo)
{
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT cancel_dt, approved_by, cancel_authority, reason FROM rc_cancel"
                       " WHERE regn_no = ? ORDER BY cancel_dt DESC NULLS LAST LIMIT 1"),
        {regnNo});
    if (rs.isEmpty())
        return std::nullopt;
    const auto text = [&rs](const char *field) {
        return app::storedText(rs.value(QString::fromLatin1(field)),
                              app::TimeOfDay::ShownWhenSet);
    };
    return Cancellation{text("cancel_dt"), text("approved_by"), text("cancel_authority"),
                        text("reason")};
}

} // namespace qeb::enquiry
