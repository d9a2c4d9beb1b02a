// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"
#include "vehiclerecord/common/SqlGateway.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/// The other-state and financier particulars of a trailer about to be registered.
struct TrailerParticulars
{
    QString oldRegNo;
    QString vehEntryDt;
    QString oldRegnAuth;
    QString oldStateCode;
    QString nocNo;
    QString nocIssDt;
    QString ncrbNo;
    QString ncrbNoConfirm;
    QString hypthFncrName;
    QString hypthAdd1;
    QString hypthAdd2;
    QString hypthAdd3;
    QString hypthDt;
};

/**
 * @brief Temporary registration (the record, its financiers, its verification and its
 * numbers), the registration of trailers, and the record requisition of a vehicle to be
 * registered.
 */
class RegistrationTemporaryGateway : private SqlGateway
{
public:
    explicit RegistrationTemporaryGateway(db::Connection &connection);

    db::Recordset chkTmpRegn(const QString &chasiNo);
    /**
     * @brief Completes a temporary registration and its financiers (items of seven "><"
     * fields), opening its verification step on the first entry; or, with @p forVerification,
     * records the verifier's decision on that step, which must exist and not be approved
     * already. Refusals and failures come with "Error : " before their text; nothing is written
     * then.
     */
    Outcome updateTempRegn(const QString &tmpVehNo, const QString &rcptNo, const QString &oName,
                           int vhClass, const QString &add1, const QString &add2,
                           const QString &add3, int maker, const QString &model, int dealCd,
                           const QString &chasiNo, const QString &engNo, const QString &stateCd,
                           const QString &rtoTo, const QString &purpose, int manuYr, int manuMon,
                           const QString &purDt, const QString &validUpto,
                           const QStringList &hypothecation, const QString &userName,
                           const QString &opDate, bool forVerification,
                           const QString &verifyFlag = {}, const QString &verifyComments = {});
    /// The next temporary number of the office counter, or (@p rrq) of the requisition
    /// counter; advanced and read in one statement. Nothing without a counter row.
    std::optional<QString> getTempVehNo(bool rrq = false);

    /// Trailers by registration number (when given), else by chassis number; none without either.
    db::Recordset getAllTrailerDetails(const QString &chasiNo = {}, const QString &regnNo = {});
    /**
     * @brief Registers a trailer under a new receipt: the trailer row, with @p otherState its
     * other-state row and with @p ownHypth its financier (from @p particulars), and the fee
     * lines of the codes above 0. Done, NoReceiptNumber, Invalid (a financier without a first
     * address line), or Failed ("Error:" and the reason) with nothing written.
     */
    Outcome updateNewTrailer(const TrailerParticulars &particulars, bool otherState, bool ownHypth,
                             const QString &vehNo, const QString &linkRegNo, int manuYr, int manuMon,
                             const QString &rcptDt, const QString &chasiNo,
                             const QString &regnType, const QString &fitnessValid, int vhClass,
                             double ldWt, double unLdWt, const QString &hypoCd,
                             const QString &userName, const QString &pvtCommercial,
                             const QString &bodyTp, const int (&fees)[5][3], int makerCode);

    /// The next application number of a category (advanced and read in one statement);
    /// nothing when the category has no counter.
    std::optional<QString> getNewApplNo(const QString &catg);
    /// Files a record requisition under a new application number of @p appCatg: done with the
    /// number, NoApplicationNumber when none could be taken, or Failed ("Error:" and the
    /// reason) with nothing written.
    Outcome updateRecReqNewRegn(const QString &vehNo, int manuYr, int manuMon, const QString &bdTyp,
                                const QString &hp, const QString &chasiNo, const QString &regnType,
                                const QString &regDate, const QString &fitnessValid, double saleAmt,
                                int owCode, int vhClass, const QString &oName, int seatCap,
                                int standCap, double ldWt, double unLdWt, const QString &hypoCd,
                                const QString &pvtCom, const QString &purchaseDt, int maker,
                                const QString &model, int fuel, const QString &taxMode,
                                const QString &appCatg);
    /// True when the vehicle's owner row has its father's or husband's name.
    bool chkFilledOwnerDetails(const QString &regNo);
};

} // namespace qeb::vehiclerecord
