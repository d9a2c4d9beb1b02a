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
 * cancelled, and an approval decided at another desk since a window last saw it is not
 * overwritten from that window.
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
        NotFound,            ///< no unpaid case of that number (paid or cancelled meanwhile)
        ApprovedElsewhere,   ///< unpaid, but approved since the window saw its flag
        UnapprovedElsewhere, ///< unpaid, but its flag is no longer the 'Y' the window saw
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
    /**
     * @brief Sets the approval flag of the unpaid case @p enfNo while it still holds
     * @p known, the flag the window last saw ('N' from its look-up) or wrote there, checked
     * again under the case's lock; nothing is written unless it is Saved.
     */
    Decision setApproved(const QString &enfNo, bool approved, const QString &known);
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
