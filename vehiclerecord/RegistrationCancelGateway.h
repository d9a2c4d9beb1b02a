// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"

#include <QString>
#include <QVariant>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief The cancellation of a fee receipt of the registration counter.
 *
 * One transaction under the locks of the receipt and of the tax receipts that go with it (the
 * road-tax engine's cancel takes the same locks): what another desk cancelled meanwhile is
 * seen, so a receipt is cancelled once. Receipt numbers travel as values from the engine's
 * check to its deletion, never as a quoted text.
 */
class RegistrationCancelGateway
{
public:
    explicit RegistrationCancelGateway(db::Connection &connection);

    /**
     * @brief Cancels a fee receipt: unused fee, fitness and permit lines to their cancel
     * tables, its fee periods, its road and additional tax of the day through the road-tax
     * engine, its drafts; with @p newRegnRcpt the new vehicle record, with @p fancyRegnNo the
     * choice-number booking.
     * @return done (also for a receipt whose lines were all used, with nothing to cancel);
     * AlreadyCancelled when it was cancelled before and nothing is left; NotFound for a
     * receipt that was never written; Invalid for a day that is no date; Failed with the
     * database's words. Nothing changes unless it is done.
     */
    Outcome cancelReceipt(const QString &recptNo, const QString &regnNo, const QString &reason,
                          bool newRegnRcpt, bool fancyRegnNo, const QString &date,
                          const QString &user);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
