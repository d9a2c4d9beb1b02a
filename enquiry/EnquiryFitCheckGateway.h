// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/// Who entered the fitness check of a fitness-fee receipt, and when.
class EnquiryFitCheckGateway
{
public:
    struct Entry
    {
        QString userName; ///< the user's full name
        QString date;
    };

    explicit EnquiryFitCheckGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    /// The latest check of @p receiptNo (compared exactly) entered by a known user.
    std::optional<Entry> find(const QString &receiptNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
