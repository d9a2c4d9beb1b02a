// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryLists.h"

#include <QDate>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/// The smart-card records pushed and the cards activated in a range of days, per day and
/// purpose.
class EnquiryCardPushGateway
{
public:
    struct Counts
    {
        /// Day, purpose texts and count of each group of pushed records.
        TextRows pushed;
        /// Day, purpose texts and count of each group of activated cards.
        TextRows activated;
    };

    explicit EnquiryCardPushGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    /**
     * @brief The counts from @p from to the whole of @p to, each group's day and purpose
     * value in order. A purpose value may name several codes separated by commas; the group
     * shows the texts of all of them, each after ", " and the whole without its first
     * character (one text reads " RENEWAL OF RC"); a value that names no known code leaves
     * the texts empty. Three statements, whatever the number of groups.
     */
    Counts count(const QDate &from, const QDate &to);

    /// The codes a purpose value names: its pieces between commas that are whole numbers.
    static QStringList codesOf(const QString &purposeValue);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
