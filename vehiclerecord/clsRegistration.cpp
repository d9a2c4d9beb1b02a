// SPDX-License-Identifier: LicenseRef-QEB
// The registration record class: its construction, and the methods whose arguments differ
// from its gateways'.
#include "vehiclerecord/clsRegistration.h"

#include "vehiclerecord/common/RegistrationSql.h"
#include "platform/db/Connections.h"

namespace qeb::vehiclerecord {

// Adapts the registration counter's wide calls to the narrower ones of the gateways. A call enters
// with the full argument list, loses the arguments its gateway does not take, or has them
// regrouped or converted, and the gateway's answer goes back unchanged. The trailer entry also
// draws on public members of the object, so these have to be set before updateNewTrailer() is
// called. All gateways and this class share a single connection.
clsRegistration::clsRegistration()
    : clsRegistration(db::cnnMain())
{
}

// Each base gets the same connection, so steps that rely on the caller's transaction, such as the
// receipt draw and the number allotment, run on the connection that connection() returns. It is
// kept by reference and must outlive this object. A gateway added to the class's base list needs
// its line here as well.
clsRegistration::clsRegistration(db::Connection &connection)
    : RegistrationLookupGateway(connection)
    , RegistrationRecordGateway(connection)
    , RegistrationFeeGateway(connection)
    , RegistrationCancelGateway(connection)
    , RegistrationBookGateway(connection)
    , RegistrationNumberGateway(connection)
    , RegistrationTotalsGateway(connection)
    , RegistrationCertificateGateway(connection)
    , RegistrationTemporaryGateway(connection)
    , RegistrationSatelliteGateway(connection)
    , RegistrationNewVehicleGateway(connection)
    , RegistrationEntryGateway(connection)
    , RegistrationVerificationGateway(connection)
    , RegistrationServiceGateway(connection)
    , m_cnn(connection)
{
}

Outcome clsRegistration::UpdateVchAllRegFee(int vchClass, const QStringList &vchCatg, const QStringList &bodyTypes,
                                            int, int, int, int, int)
{
    // The five fees are part of the call and kept nowhere here.
    return RegistrationLookupGateway::UpdateVchAllRegFee(vchClass, vchCatg, bodyTypes);
}

// The payment mode is accepted but dropped, so the cash amount follows the draft details directly
// in the gateway call. Arguments the caller omits arrive there as empty texts and vehicle class 0.
// The fee, code and fine lists are handed on without comparing their lengths here.
Outcome clsRegistration::updateAccount(const QString &vehNo, const QString &rcptDt, const QString &regnDt,
                                       const QString &userName, const QList<double> &fees, const QList<int> &feeCodes,
                                       const QList<double> &fines, const QStringList &draftDtls,
                                       const QString & /*payMode*/, double cashAmt, const QString &fitCatg,
                                       const QString &fitValidity, const QString &oName, int vhClass,
                                       const QString &hypoCode, const QString &othStateVch, const QString &crrNo)
{
    // The gateway's name is spelled out because this class's own method of the same name hides the
    // inherited one.
    return RegistrationFeeGateway::updateAccount(vehNo, rcptDt, regnDt, userName, fees, feeCodes, fines,
                                                       draftDtls, cashAmt, fitCatg, fitValidity, oName, vhClass,
                                                       hypoCode, othStateVch, crrNo);
}

// The vehicle number is a non-const reference passed straight through, so the gateway can change
// the caller's variable; a temporary text cannot be given. The payment mode is dropped, as in
// updateAccount().
Outcome clsRegistration::UpdateTempRegFee(QString &vehNo, const QString &rcptDt, const QString &userName,
                                          const QList<double> &fees, const QList<int> &feeCodes,
                                          const QList<double> &fines, const QStringList &draftDtls,
                                          const QString & /*payMode*/, double cashAmt, const QString &chassisNo,
                                          const QString &oName)
{
    return RegistrationFeeGateway::UpdateTempRegFee(vehNo, rcptDt, userName, fees, feeCodes, fines, draftDtls,
                                                          cashAmt, chassisNo, oName);
}

void clsRegistration::ChangeRegNo(const QString &newRegNo, const QString &oldRegNo, const QString &regnDt)
{
    // Only the date is converted; left out by the caller, it reaches regsql::day() as an empty
    // text. Both numbers are plain texts, so the compiler would not notice them swapped: the new
    // one comes first. No Outcome comes back from this call.
    RegistrationNumberGateway::ChangeRegNo(newRegNo, oldRegNo, regsql::day(regnDt));
}

// The seating capacity and the old vehicle number are accepted but go no further. The fee
// arguments are interleaved with texts, and their order differs between the first two groups and
// the later ones, so check each position when changing a call: neighbouring integers can be
// exchanged without a compile error.
Outcome clsRegistration::updateNewTrailer(bool otherState, bool ownHypth, const QString &vehNo,
                                          const QString &linkRegNo, int manuYr, int manuMon, const QString &rcptDt,
                                          const QString &chasiNo, const QString &regnType,
                                          const QString &fitnessValid, int vhClass, int /*seatCap*/, double ldWt,
                                          double unLdWt, const QString &hypoCd, const QString &userName, int fee1,
                                          int feeCode1, const QString &pvtCommercial, int fine1,
                                          const QString &bodyTp, int fee2, const QString & /*oldVehNo*/,
                                          int feeCode2, int fine2, int fee3, int feeCode3, int fine3, int fee4,
                                          int feeCode4, int fine4, int fee5, int feeCode5, int fine5, int makerCode)
{
    // The initialiser is positional, so its order must stay in step with the fields of
    // TrailerParticulars. OstrTrlONewRegNo is not among the values passed. Nothing here clears the
    // members afterwards: a second trailer entered through the same object starts with the first
    // one's particulars unless the caller overwrites them.
    const TrailerParticulars particulars{OstrTrlOOldRegNo,   OstrTrlOVehEntryDt, OstrTrlOOldRegnAuth,
                                         OstrTrlOOldStateCode, OstrTrlONOCNo,    OstrTrlONOCIssDt,
                                         OstrTrlONCRBNo,     OstrTrlONCRBNoConfirm, OstrTrlHypthFncrName,
                                         OstrTrlHypthAdd1,   OstrTrlHypthAdd2,   OstrTrlHypthAdd3,
                                         OstrTrlHypthDt};
    // Each row holds fee, fee code and fine, in that order. With fee2 = 200, feeCode2 = 7 and
    // fine2 = 50, fees[1] is {200, 7, 50}. Groups left at their defaults still go along as {0, 0,
    // 0}, so the table has five rows however many fees are charged.
    const int fees[5][3] = {{fee1, feeCode1, fine1}, {fee2, feeCode2, fine2}, {fee3, feeCode3, fine3},
                            {fee4, feeCode4, fine4}, {fee5, feeCode5, fine5}};
    return RegistrationTemporaryGateway::updateNewTrailer(particulars, otherState, ownHypth, vehNo, linkRegNo,
                                                                manuYr, manuMon, rcptDt, chasiNo, regnType,
                                                                fitnessValid, vhClass, ldWt, unLdWt, hypoCd, userName,
                                                                pvtCommercial, bodyTp, fees, makerCode);
}

// The receipt date, tax option and user name are accepted but not passed on; the registration date
// and tax mode, which are separate arguments, are.
Outcome clsRegistration::updateRecReqNewRegn(const QString &vehNo, int manuYr, int manuMon, const QString &bdTyp,
                                             const QString &hp, const QString & /*rcptDt*/, const QString &chasiNo,
                                             const QString &regnType, const QString &regDate,
                                             const QString &fitnessValid, double saleAmt, int owCode, int vhClass,
                                             const QString &oName, int seatCap, int standCap, double ldWt,
                                             double unLdWt, const QString &hypoCd, const QString & /*taxOpt*/,
                                             const QString & /*userName*/, const QString &pvtCom,
                                             const QString &purchaseDt, int maker, const QString &model, int fuel,
                                             const QString &taxMode, const QString &appCatg)
{
    // With those three gone, the chassis number directly follows hp, and pvtCom follows hypoCd.
    // Many neighbours share a type, so a changed order here would still compile.
    return RegistrationTemporaryGateway::updateRecReqNewRegn(
        vehNo, manuYr, manuMon, bdTyp, hp, chasiNo, regnType, regDate, fitnessValid, saleAmt, owCode, vhClass, oName,
        seatCap, standCap, ldWt, unLdWt, hypoCd, pvtCom, purchaseDt, maker, model, fuel, taxMode, appCatg);
}


} // namespace qeb::vehiclerecord
