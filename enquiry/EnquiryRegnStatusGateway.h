// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryLists.h"

#include <QDate>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/// The vehicles of the state's own series registered on one day.
class EnquiryRegnStatusGateway
{
public:
    explicit EnquiryRegnStatusGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    /**
     * @brief Registration number, class text, owner, engine number and chassis number of
     * each vehicle whose number begins with "D" registered in the whole of @p day, by class
     * text.
     */
    TextRows registrations(const QDate &day);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
