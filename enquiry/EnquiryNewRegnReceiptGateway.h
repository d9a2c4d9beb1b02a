// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryLists.h"
#include "platform/db/Recordset.h"

#include <QDate>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/**
 * @brief The fee lines of a period at the registration counter, and the printout of the
 * period's new-registration applications with their approval state (drptNewDWiseAppRcpt).
 */
class EnquiryNewRegnReceiptGateway
{
public:
    enum class Lines {
        NewApplications, ///< purpose 19 only
        All,             ///< every purpose but the service and transaction fees
    };

    explicit EnquiryNewRegnReceiptGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    /// Vehicle, fees, fine, receipt and cashier's name (the cashier's id where USERS has no
    /// row for it) of each line received from @p from to the whole of @p to, by receipt.
    TextRows lines(const QDate &from, const QDate &to, Lines which);

    /**
     * @brief The applications for new registration of the period, with the owner's name from
     * the vehicle record, the no-objection record, or (for a disposed one) the owner entry of
     * its receipt, and the state of its approval (rownum, verified_on, condition, recp_dt,
     * recp_no, o_name), numbered in the order the tables hold the rows and given in that order.
     */
    db::Recordset applications(const QDate &from, const QDate &to);

    static QString noOptionText()
    {
        return QStringLiteral("Select New Or All Appliacation Option");
    }

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
