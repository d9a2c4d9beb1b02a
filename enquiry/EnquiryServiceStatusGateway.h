// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryLists.h"

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/**
 * @brief The services of a vehicle at the registration counter: paid, approved ('Y' only)
 * and paid but not yet approved. Service and transaction fees (99, 100) are no services.
 */
class EnquiryServiceStatusGateway
{
public:
    explicit EnquiryServiceStatusGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    /// Purpose, receipt, receipt date and cashier of each paid service, oldest first.
    TextRows received(const QString &regnNo);
    /// Purpose, receipt, approver and approval date of each approved step, by receipt.
    TextRows approved(const QString &regnNo);
    /// Purpose and receipt of each paid service without a 'Y' approval of its receipt and
    /// purpose.
    TextRows pending(const QString &regnNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
