// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryLists.h"

#include <QDate>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/// The applications of a period still waiting for approval, counted per service.
class EnquiryPendingAppGateway
{
public:
    explicit EnquiryPendingAppGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    /**
     * @brief Purpose text and count of the fee lines received from @p from to the whole of
     * @p to whose receipt and purpose have no 'Y' approval. The service, transaction and
     * re-registration fees (99, 100, 9) and purpose 48 are never counted.
     */
    TextRows pending(const QDate &from, const QDate &to);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
