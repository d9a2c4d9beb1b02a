// SPDX-License-Identifier: LicenseRef-QEB
// The engine's rate masters and its period arithmetic: a face over the master gateway.
#include "vehiclerecord/tax/ClsTaxSlab.h"

#include "vehiclerecord/tax/TaxArithmetic.h"
#include "vehiclerecord/tax/TaxSlabMasterGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

namespace qeb::vehiclerecord {

// Sets up the engine on one database connection, the main one unless the caller supplies another,
// and offers the period and rounding rules of taxmath as its own methods. The three gateway bases
// and m_cnn all refer to that same connection. The arithmetic methods use no engine state.
ClsTaxSlab::ClsTaxSlab()
    : ClsTaxSlab(db::cnnMain())
{
}

ClsTaxSlab::ClsTaxSlab(db::Connection &connection)
    : TaxSlabMasterGateway(connection)
    , TaxSlabLookupGateway(connection)
    , TaxSlabReceiptGateway(connection)
    , m_cnn(connection)
{
}

ClsTaxSlab::~ClsTaxSlab() = default;

clsPenalty &ClsTaxSlab::penalty()
{
    // Built on first use over the engine's own connection, then kept, so later calls return the
    // same object.
    if (!m_penalty)
        m_penalty = std::make_unique<clsPenalty>(m_cnn);
    return *m_penalty;
}


































// ---- Periods and rounding ----------------------------------------------------------------

QString ClsTaxSlab::find_DateOfInterval(const QDate &date, const QString &interval,
                                        const QString &firstOrLast)
{
    // An unknown interval yields a null date, which dayText turns into an empty string. For 15 May
    // 2023, "Q" and "L" give 30-Jun-2023.
    return taxmath::dayText(taxmath::periodBound(date, interval, firstOrLast));
}

int ClsTaxSlab::CheckLeapYear(const QDate &date)
{
    return taxmath::daysInYear(date);
}

QString ClsTaxSlab::find_Vch_Category(qint64 vchClass)
{
    return taxmath::vehicleCategory(vchClass);
}

double ClsTaxSlab::GetRateAsOfMode(double amount, const QString &wantMode,
                                   const QString &foundMode)
{
    return taxmath::rateAsOfMode(amount, wantMode, foundMode);
}

qint64 ClsTaxSlab::Ceiling(double amount)
{
    return taxmath::ceiling(amount);
}

qint64 ClsTaxSlab::Floor(double amount)
{
    return taxmath::floorOf(amount);
}

} // namespace qeb::vehiclerecord
