// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryLists.h"

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/**
 * @brief Everything held about a vehicle's way to a registration smart card: its fee lines,
 * approvals, the rows of the four staging tables, whether a card was issued, and how long
 * its tax and insurance are valid.
 */
class EnquirySmartCardStatusGateway
{
public:
    struct Status
    {
        TextRows fees;       ///< receipt, fees, receipt date, purpose
        TextRows approvals;  ///< receipt, purpose, flag, date
        TextRows smartCard;  ///< vehicle, receipt, push date, status, purpose code
        TextRows beToBo;     ///< vehicle, receipt, push date, status, purpose code
        TextRows issued;     ///< vehicle, receipt, issue time, status, purpose code
        TextRows updates;    ///< vehicle, receipt, date, card update date, status, purpose code
        QString verdict;
        QString taxValidTo;  ///< the date, or the text saying there is none
        QString insuranceValidTo;
    };

    explicit EnquirySmartCardStatusGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    /// A registration number is looked up only when it has exactly ten characters.
    static bool isRegnNo(const QString &text) { return text.size() == 10; }
    static QString invalidRegnNoText() { return QStringLiteral("Invalid Regn. No."); }

    /// The status of @p regnNo, compared exactly as given.
    Status status(const QString &regnNo);
    /// The text of the first action row of the number @p code writes (blanks around it and
    /// leading zeros allowed); empty when there is none or @p code is no number.
    QString purposeText(const QString &code);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
