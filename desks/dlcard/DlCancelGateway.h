// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlLicenceGateway.h"

#include <QString>

#include <optional>

namespace qeb::dlcard {

/// The cancel of a DL card fee receipt of the day.
class DlCancelGateway : private DlLicenceGateway
{
public:
    /// The longest reason the receipt row keeps.
    static constexpr int kReasonWidth = 50;

    struct Summary
    {
        QString payer;
        QString totalFees;
        /// More than one valid receipt bears this number: none is shown.
        bool shared = false;
    };

    enum class Result { BlankRemark, RemarkTooLong, NotToday, SharedNumber, Cancelled };

    using DlLicenceGateway::DlLicenceGateway;

    /// The valid (not cancelled) receipt with this number.
    std::optional<Summary> lookup(const QString &receiptNo);

    /// Cancels a receipt of the server's day: its application rows go and the
    /// receipt row is marked, both or neither. A number that more than one
    /// receipt bears is refused, so a cancel never touches two receipts.
    Result cancel(const QString &receiptNo, const QString &remark);
};

} // namespace qeb::dlcard
