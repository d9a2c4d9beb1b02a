// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlLicenceGateway.h"

#include <QDate>
#include <QString>

namespace qeb::dlcard {

/// Collection of a print batch of licence cards from the vendor's table
/// into the hand-over table. A batch is a batch number and a calendar day;
/// a printed row stamped with a time of day belongs to its day.
class DlPrintMatchingGateway : private DlLicenceGateway
{
public:
    enum class Check { NotFound, AlreadyCollected, Ready };

    struct CheckResult
    {
        Check check = Check::NotFound;
        int cards = 0; ///< printed cards of the batch, when ready
    };

    using DlLicenceGateway::DlLicenceGateway;

    CheckResult check(const QDate &day, const QString &batch);

    /// Moves the batch into the hand-over table, noting @p user as the
    /// collector; returns the number of cards moved.
    /// With none left (collected meanwhile) nothing is changed.
    int collect(const QDate &day, const QString &batch, const QString &user);

    static QString nothingCollectedMessage();
};

} // namespace qeb::dlcard
