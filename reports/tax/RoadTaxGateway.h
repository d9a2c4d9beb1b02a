// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::taxreports {

/// What the road-tax day report selects: a range of receipt days with an optional user, or
/// one registration number.
struct RoadTaxCriteria
{
    bool byNumber = false;
    QDate from;
    QDate to;
    QString user;   ///< empty: every user
    QString regnNo; ///< the typed number, exactly as stored
    QString text;   ///< the criteria line of the printout
};

/// The reads of the road-tax reports: the vehicles whose tax ran out, the road-tax receipt
/// lines and the cancelled ones.
class RoadTaxGateway
{
public:
    explicit RoadTaxGateway(db::Connection &connection) : m_cnn(connection) {}

    /// Per class description (cldsc) the number of vehicles (cnt) whose latest clearance ends
    /// from @p from to @p to (whole days), leaving out cancelled registrations, numbers gone on
    /// a certificate and numbers given up for a new one or by conversion.
    db::Recordset pendingCounts(const QDate &from, const QDate &to);
    /// Lines a (number), b (tax), c (fine), d (receipt), f, g (period), h (user), e (date),
    /// by number; one vehicle's lines as the database gives them.
    db::Recordset receiptLines(const RoadTaxCriteria &criteria);
    /// Every cancelled line, within the range of cancellation days, of the vehicles with two
    /// or more such lines, each line once, by number; one vehicle's lines as the database gives
    /// them.
    db::Recordset repeatedCancellations(const QDate &from, const QDate &to);
    /// Every cancelled line of the range dealt with by a known user: r_reg_no, cancel_dt,
    /// comments (the user's name) and paid_on, the earliest road-tax receipt of the vehicle
    /// from the cancellation day to sixty days later (NULL when none); the lines as the database
    /// gives them.
    db::Recordset cancellationsWithRepayment(const QDate &from, const QDate &to);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::taxreports
