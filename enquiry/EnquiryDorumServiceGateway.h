// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryLists.h"

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/**
 * @brief One fee receipt through the vehicle system and the smart-card pipeline: its
 * services, the vehicle's tax clearance, the approvals, the repush log, the card data pushed
 * and whether the card of the receipt was activated.
 */
class EnquiryDorumServiceGateway
{
public:
    enum class Refusal {
        None,
        NoFeeLines,      ///< no fee line of a known purpose for the receipt
        NewRegistration, ///< a line of purpose 19
        NoApprovals,     ///< no approval step to show
    };
    /// Whether the card data of the receipt was pushed.
    enum class Push {
        NoCardData, ///< the vehicle has no card data at all: nothing is said
        Pushed,
        NotPushed,
    };

    /// What one look-up found; the later parts stay empty after a refusal.
    struct Trace
    {
        Refusal refusal = Refusal::None;
        /// The vehicle of the receipt's fee lines.
        QString vehicle;
        /// Vehicle and purpose of each fee line but the service fee (99).
        TextRows fees;
        /// Whether the tax line was looked up, and the latest clearance ("" without one).
        bool taxLookedUp = false;
        QString taxClearedTo;
        /// Vehicle, purpose, flag ('N' when empty) and date (" " when empty) of each step.
        TextRows approvals;
        /// Vehicle, receipt and date of each repush of the vehicle's card data.
        TextRows repushes;
        /// Vehicle, receipt, purpose code and date of each card data row of the vehicle.
        TextRows cardData;
        Push push = Push::NoCardData;
        bool activated = false;
    };

    explicit EnquiryDorumServiceGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    /// Follows @p receiptNo (trimmed by the caller) as far as it goes.
    Trace trace(const QString &receiptNo);

    static QString message(Refusal refusal);
    /// The title of a refusal's box.
    static QString title(Refusal refusal);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
