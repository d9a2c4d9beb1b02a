// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::app {

/// The tax desks' service charge, as the program starts with it.
inline constexpr int kServiceCharge = 40;

/// The program-wide state every window reads: who is logged on, the
/// licence schema, the office and the counter switches. One instance per
/// process (globals()); tests reset it with resetGlobals().
struct Globals
{
    QString strCurrentUser;     ///< logged-in user id, trimmed
    QString strDlSchema;        ///< licence schema; empty disables licence functions
    int intDbType = 2;          ///< SQL dialect of the shared classes (2 as configured here)
    QString strOfficeHead;      ///< office heading for printouts
    QString strStateCode;
    int intRtoCode = 0;
    int intServiceCharge = kServiceCharge; ///< service charge of the tax desks
    bool blnFeeCounterOpen = false;
    bool blnTaxCounterOpen = false;
    QString strCurrentRcptNo;   ///< the user's current receipt number
    int intNoReceipt = 0;       ///< set when the user has no running book
    QString strCardFeeDayTotal; ///< the user's RC card fees of the server's day
};

Globals &globals();
void resetGlobals();

} // namespace qeb::app
