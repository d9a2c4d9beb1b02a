// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/// The penalty rule and rate masters (`PENALTY_SLAB_PARAM`, `PENALTY_SLAB`), the look-ups of
/// the penalty windows, and the reads the penalty calculation makes.
class TaxSlabPenaltyGateway
{
public:
    explicit TaxSlabPenaltyGateway(db::Connection &connection);

    // ---- Masters -------------------------------------------------------------------------
    /// Adds a rate to a rule with the next sub code (taken under a lock on the rule).
    bool InsertPenaltySlab(int penaltyCode, int periodFrom, int periodTo, double percentRate,
                           double flatRate, double percentCeil, double flatCeil, int unitValue);
    bool UpdatePenaltySlab(int penaltyCode, int penaltySubCode, int periodFrom, int periodTo,
                           double percentRate, double flatRate, double percentCeil,
                           double flatCeil, int unitValue);
    /**
     * @brief Adds a rule with the next code and ends the latest rule on the day before its
     * start, under one lock. @p taxMode ("Y", "H", "Q", "M" or "R") is the mode the rule
     * applies to; empty leaves it unset.
     */
    bool InsertPenaltyParam(const QString &rateMode, int monthLimit, int quarterLimit,
                            int halfYearLimit, int yearLimit, const QString &exemptionFrom,
                            const QString &exemptionTo, const QString &slabFromDate,
                            const QString &slabToDate, const QString &penaltyFrom,
                            const QString &vhClass, const QString &permitType,
                            const QString &taxMode = {});
    bool UpdatePenaltyParam(int penaltyCode, const QString &rateMode, int monthLimit,
                            int quarterLimit, int halfYearLimit, int yearLimit,
                            const QString &exemptionFrom, const QString &exemptionTo,
                            const QString &penaltyFrom, const QString &vhClass,
                            const QString &permitType);
    /// The rule's rates, or one of them when @p subCode is not 0.
    db::Recordset GetPenaltySlab(int penaltyCode, int subCode = 0);
    /// One rule, or all when @p penaltyCode is 0.
    db::Recordset GetPenaltyParam(int penaltyCode);

    // ---- Look-ups ------------------------------------------------------------------------
    /// Latest `INFO_EFF_DATE` on or after a day of the category covering either class,
    /// "dd-Mmm-yyyy"; "FALSE" when there is none.
    QString getVhClassEffDate(const QString &category, int lowerClass, int upperClass,
                              const QString &effDate);
    /// The classes of a category (upper-cased into @p category): one column `class_cd`
    /// "007:DESC" when @p codeFirst, else the three-digit code and `cl_desc`.
    db::Recordset getVehicleClasses(QString &category, bool codeFirst = false);
    /// "DESC:code" per permit type serving the category; {"NORECORDS"} when none.
    QStringList getPermit(const QString &category);
    /// "DESC:007" per vehicle class from 1 to 500.
    QStringList GetVehicleClass();
    /// As above with the rule (penaltyRule()) and the grace days of tax parameter 9999 already
    /// read, for a caller that figures several periods paid on one day.
    double CalculatePenalty(const QString &payMode, double amount, const QDate &paymentDate,
                            const QDate &dueDate, const db::Recordset &rule, int graceDays);
    /// The rule of a tax mode for a payment day, else the "R" rule; no row when neither
    /// applies. Throws on a failed read.
    db::Recordset penaltyRule(const QString &taxMode, const QDate &paymentDate);
    /// The first rate of the rule @p penaltyCode whose period range holds @p delay.
    db::Recordset penaltyRate(const QVariant &penaltyCode, qint64 delay);
    /// The first rate, of any rule, whose dates hold @p paymentDate and whose period range
    /// holds @p months.
    db::Recordset penaltyRateOn(const QDate &paymentDate, qint64 months);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
