// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfCase.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/**
 * @brief What the enforcement administration writes of a case before its receipt: the
 * approval flag and the cancellation. Every write locks the case by its number and
 * RECEIPT_NO IS NULL and checks it again, so a case paid meanwhile is never approved or
 * cancelled, and a case approved meanwhile is never decided a second time.
 */
class EnfAdminGateway
{
public:
    /// What the approval's look-up found.
    enum class Approval {
        NotFound,        ///< no unpaid case of that number
        AlreadyApproved, ///< unpaid, but its flag is not 'N'
        Pending,         ///< unpaid and not approved: it may be decided
    };

    /// What the approval's save did.
    enum class Decision {
        Saved,
        NotFound,         ///< no unpaid case of that number (paid or cancelled meanwhile)
        DecidedMeanwhile, ///< unpaid, but approved since it was looked up: nothing written
    };

    /// A payment made at another office, as the other-office entry stores it.
    struct OtherOfficeTax
    {
        QString office;
        QString receiptNo;
        QDate receiptDate;
        QDate taxFrom;
        QDate taxTo;
        double tax = 0;
        double penalty = 0;
        QString enfNo; ///< the case the payment belongs to
    };

    explicit EnfAdminGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The unpaid case numbered exactly @p enfNo.
    std::optional<EnfCase> unpaidCase(const QString &enfNo);
    /// The approval state of case @p enfNo; @p shown gets the case when it is Pending.
    Approval approvalOf(const QString &enfNo, EnfCase *shown = nullptr);
    /// Sets the approval flag of the unpaid, not yet approved case @p enfNo, checked again
    /// under the case's lock; nothing is written unless it is Saved.
    Decision setApproved(const QString &enfNo, bool approved);
    /**
     * @brief Copies the unpaid case @p enfNo into the cancel table, stamped with the server's
     * moment and @p user, and deletes it, in one transaction.
     * @return false, with nothing written, unless exactly one case was copied and deleted.
     */
    bool cancel(const QString &enfNo, const QString &user);

    /// The other offices' names, in the order the table gives them.
    QStringList offices();
    /// Stores one payment made at another office as road tax, as the case entry stores its
    /// other-office rows (dated today on the server, the texts without blanks at their ends).
    void addOtherOfficeTax(const OtherOfficeTax &tax);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
