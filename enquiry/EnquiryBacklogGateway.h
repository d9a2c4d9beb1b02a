// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryLists.h"

#include <QDate>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/**
 * @brief The backlog records (purpose 999) of the vehicle system: their approvals, their
 * entries still waiting in temp_aprove (under the registration number) and the checks of
 * their technical and non-technical data.
 */
class EnquiryBacklogGateway
{
public:
    /// The backlog record of one registration number.
    struct Record
    {
        /// Whether the first row has an entry waiting: the columns then read "Entered By" and
        /// "Entered On", otherwise "Approved By" and "Approved On".
        bool firstEntered = false;
        /// Number, user and date of each approval row with each of its entries: the
        /// approving user and date where the row holds them, else the entering ones.
        TextRows rows;
        /// Number, user, date and status of each technical and non-technical check.
        TextRows technical;
        TextRows nonTechnical;
    };

    explicit EnquiryBacklogGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    Record record(const QString &regnNo);
    /// Number, approving user and date of the records approved from @p from to the whole of
    /// @p to.
    TextRows approved(const QDate &from, const QDate &to);
    /// Number, entering user and date of the records entered from @p from to the whole of
    /// @p to and still waiting.
    TextRows entered(const QDate &from, const QDate &to);
    /// The users who checked the technical data of @p regnNo.
    QStringList technicalCheckers(const QString &regnNo);

    static QString nothingFoundText() { return QStringLiteral("No record found."); }

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
