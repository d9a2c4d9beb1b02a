// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::enquiry {

class EnquiryNewRegnReceiptGateway;

/// The day-wise applications for new registration with their approval (drptNewDWiseAppRcpt).
class NewRegnReceiptReport
{
public:
    /// The applications received from @p from to the whole of @p to, dated the server's
    /// @p today; nothing when there is none.
    static std::optional<report::Report> fill(EnquiryNewRegnReceiptGateway &receipts,
                                              const QDate &from, const QDate &to,
                                              const QDate &today, const QString &officeHead);
};

} // namespace qeb::enquiry
