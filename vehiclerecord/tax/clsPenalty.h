// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/tax/TaxSlabPenaltyGateway.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::test {
struct PenaltyProbe;
}

namespace qeb::vehiclerecord {

/**
 * @brief The late-payment penalty of a tax period and the penalty rule and rate masters.
 *
 * A rule (`PENALTY_SLAB_PARAM`) chosen by the vehicle's tax mode and the payment date, with
 * the "R" rule standing in, gives the penalty-free days per pay mode, a yearly window without
 * penalty and how the delay is counted; its rates (`PENALTY_SLAB`) give the penalty per unit
 * of delay with a ceiling. Where several rules or rates match, the lowest code wins.
 *
 * The SQL lives in TaxSlabPenaltyGateway, where the methods this class hands on are
 * documented.
 */
class clsPenalty : private TaxSlabPenaltyGateway
{
public:
    clsPenalty();
    explicit clsPenalty(db::Connection &connection);

    // ---- Masters ------------------------------------------------------------------------
    using TaxSlabPenaltyGateway::InsertPenaltySlab;
    using TaxSlabPenaltyGateway::UpdatePenaltySlab;
    /**
     * @brief Adds a rule with the next code and ends the latest rule on the day before its
     * start, under one lock. @p taxMode ("Y", "H", "Q", "M" or "R") is the mode the rule
     * applies to; empty leaves it unset.
     */
    using TaxSlabPenaltyGateway::InsertPenaltyParam;
    using TaxSlabPenaltyGateway::UpdatePenaltyParam;
    using TaxSlabPenaltyGateway::GetPenaltySlab;
    using TaxSlabPenaltyGateway::GetPenaltyParam;

    // ---- Lookups ------------------------------------------------------------------------
    /// Latest `INFO_EFF_DATE` on or after a day of the category covering either class,
    /// "dd-Mmm-yyyy"; "FALSE" when there is none.
    using TaxSlabPenaltyGateway::getVhClassEffDate;
    using TaxSlabPenaltyGateway::getVehicleClasses;
    /// "DESC:code" per permit type serving the category; {"NORECORDS"} when none.
    using TaxSlabPenaltyGateway::getPermit;
    using TaxSlabPenaltyGateway::GetVehicleClass;

    // ---- Calculation --------------------------------------------------------------------
    /**
     * @brief The penalty of one period, unrounded; 0 when none is due.
     * @param payMode the period's mode ("M", "Q", "H", "Y"; any other has no free days
     *        beyond the grace days)
     * @param amount the tax the penalty is figured on
     * @param paymentDate, dueDate date texts; the due date is the period's first day
     * @param taxMode the vehicle's tax mode, which chooses the rule
     * Throws on a failed read or a date that is no date.
     */
    double CalculatePenalty(const QString &payMode, double amount, const QString &paymentDate,
                            const QString &dueDate, int vhClass, int permitType,
                            const QString &taxMode);
    double CalculatePenalty(const QString &payMode, double amount, const QDate &paymentDate,
                            const QDate &dueDate, const db::Recordset &rule, int graceDays);
    /// The rule of a tax mode for a payment day, else the "R" rule; no row when neither
    /// applies. Throws on a failed read.
    using TaxSlabPenaltyGateway::penaltyRule;
    /// The grace days of tax parameter 9999 (0 without the row or amount).
    int graceDays();
    static QString find_DateOfInterval(const QDate &date, const QString &interval,
                                       const QString &firstOrLast);

private:
    friend struct qeb::test::PenaltyProbe;

    static qint64 roundUpAmount(double amount);
    /**
     * @brief A simpler penalty by whole months with fixed free days (7, 10 or 15 of the due
     * month by pay mode, 30 April for a yearly or an April due date), from the rates whose
     * dates hold the payment day; rounded up. Nothing calls it.
     */
    qint64 calcPenaltyByMonths(const QString &payMode, qint64 amount, const QString &paymentDate,
                               const QString &dueDate);

    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
