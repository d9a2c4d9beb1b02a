// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"
#include "vehiclerecord/common/SqlGateway.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief The registration counter's code look-ups: the code words, the master lists, the
 * descriptions of codes, fees and penalties, three small tax tables and three small
 * maintenance writes.
 *
 * A recordset read never throws (a failing read gives a closed recordset); the text and number
 * look-ups throw db::DbError when their read fails. The writes run in a transaction of their
 * own.
 */
class RegistrationLookupGateway : private SqlGateway
{
public:
    explicit RegistrationLookupGateway(db::Connection &connection);

    /// Records a program version starting on a day given as dd/mm/yyyy.
    Outcome UpdateCommonParameters(const QString &version, const QString &srvDate);
    /// One master list, 1 to 26 (13: models of the maker @p manuCode; 20: permit types of the
    /// class @p manuCode, all for 0). Any other number: an empty result.
    db::Recordset SelectFromMasters(int masType, int manuCode = 0);
    /// One keyed read chosen by its code word (exact case). An unknown word: an empty result.
    db::Recordset getSingleDetails(const QString &strCase, qint64 param1 = 0,
                                   const QString &textParam1 = {}, const QString &textParam2 = {});
    /// "007: ABC"; "Wrong Code" for a code without a row.
    QString getMaker(qint64 maker);
    /// The fee codes of the class, or of every class, that the screen offers, by description.
    db::Recordset getAllFeeCodes(int vhClass, const QString &feeScreen);
    /// The fee of the class's code, else of the all-class code; 0 without either.
    double getOneFee(int vhClass, int code);
    /// "Q,150": the pay mode and fee of a purpose for a category (else for "OTH"); " ,0" none.
    QString getVchCatgFee(int purCode, const QString &vchCatg);
    /// The end of the last fee period of the purpose as dd.MM.yyyy; empty when none.
    QString getFeePaidUpto(const QString &regnNo, int purCd);
    /// "MOTOR CAR: 007"; "XXXXXX" for a class without a row.
    QString getVhClass(qint64 vhClass);
    QString getShortDescVhClass(qint64 vhClass);
    db::Recordset getVhClassDesc(qint64 vhClass);
    /// The code as stored, ": ", its description; "Wrong Code".
    QString getOwnerCode(qint64 code);
    QString getRegnType(const QString &regCode);
    db::Recordset getHeadAcct(int purCd);
    double calcP1Tax(qint64 vhClass);
    db::Recordset calcPStax(int seat);
    db::Recordset calcGDtax();
    db::Recordset getBodyTypeRecord(qint64 vhClass);
    QString getBdType(const QString &bdType);
    QString getShortDescBdType(const QString &bdType);
    QString getFuel(qint64 fuel);
    QString getShortDescFuel(qint64 fuel);
    /// "005: FITNESS" of a fee code (kind "R", of the class when above 0) or of a purpose
    /// ("P"); " " when there is none or the kind is another.
    QString getFeeDesp(int feeCode, const QString &kind, int vhClass = 0);
    db::Recordset getPrintHeads(const QString &printType);
    Outcome UpdatePrintHeads(const QString &printType, const QString &head1, const QString &head2,
                             const QString &head3);
    db::Recordset getModelDetails(qint64 model, const QString &modelName);
    db::Recordset getQualifications();
    db::Recordset getOwnerCatgegories();
    /// Replaces the class's categories and body types; the fees are not kept here.
    Outcome UpdateVchAllRegFee(int vchClass, const QStringList &vchCatg,
                               const QStringList &bodyTypes);
    /// The fine of a late fee: a rule of the class, else the "ALL" rule; 0 without one.
    double getPenaltyAmt(int purCd, int vhClass, int delayDays, int feeAmt);
    db::Recordset getComplainTypes();
};

} // namespace qeb::vehiclerecord
