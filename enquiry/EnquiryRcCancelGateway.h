// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/// The cancellation of a vehicle's registration certificate.
class EnquiryRcCancelGateway
{
public:
    /// The shown values, as texts; a value the row does not hold is empty.
    struct Cancellation
    {
        QString date;
        QString approvedBy;
        QString authority;
        QString reason;
    };

    explicit EnquiryRcCancelGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    /// The latest cancellation of @p regnNo, compared exactly as given; none when the
    /// certificate was not cancelled.
    std::optional<Cancellation> find(const QString &regnNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
