// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "reports/tax/RoadTaxGateway.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::taxreports {

/// The vehicles per class whose tax ran out within a range of days and was not renewed.
class TaxPendingReport
{
public:
    /// Per class description (cldsc) the number of vehicles (cnt) whose latest clearance ends
    /// from @p from to @p to (whole days), leaving out cancelled registrations, numbers gone on
    /// a certificate and numbers given up for a new one or by conversion.
    static db::Recordset counts(db::Connection &connection, const QDate &from, const QDate &to);
    /// The printout; nothing when no vehicle counts.
    static std::optional<report::Report> fill(db::Connection &connection, const QDate &from,
                                              const QDate &to, const QString &officeHead);
};

/// The road-tax receipt lines of the vehicle system with their totals.
class RoadTaxReport
{
public:
    /// Lines a (number), b (tax), c (fine), d (receipt), f, g (period), h (user), e (date).
    static db::Recordset lines(db::Connection &connection, const RoadTaxCriteria &criteria);
    /// The printout; nothing when no line matches.
    static std::optional<report::Report> fill(db::Connection &connection,
                                              const RoadTaxCriteria &criteria,
                                              const QString &officeHead);
};

/// The cancelled road-tax receipt lines (RoadTaxGateway's reads, by their report names).
class CancelledTaxTokens
{
public:
    /// Every cancelled line, within the range of cancellation days, of the vehicles with two
    /// or more such lines, each line once, by number; one vehicle's lines as the database gives
    /// them.
    static db::Recordset repeated(db::Connection &connection, const QDate &from, const QDate &to);
    /// Every cancelled line of the range dealt with by a known user: r_reg_no, cancel_dt,
    /// comments (the user's name) and paid_on, the earliest road-tax receipt of the vehicle
    /// from the cancellation day to sixty days later (NULL when none); the lines as the database
    /// gives them.
    static db::Recordset monitor(db::Connection &connection, const QDate &from, const QDate &to);
};

} // namespace qeb::taxreports
