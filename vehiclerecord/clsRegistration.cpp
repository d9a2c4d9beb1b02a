// SPDX-License-Identifier: LicenseRef-QEB
// The registration record class: each method hands its call to the gateway of its family.
#include "vehiclerecord/clsRegistration.h"

#include "vehiclerecord/RegistrationCancelGateway.h"
#include "vehiclerecord/RegistrationCertificateGateway.h"
#include "vehiclerecord/RegistrationEntryGateway.h"
#include "vehiclerecord/RegistrationNumberGateway.h"
#include "vehiclerecord/RegistrationServiceGateway.h"
#include "vehiclerecord/RegistrationTemporaryGateway.h"
#include "vehiclerecord/RegistrationTotalsGateway.h"
#include "vehiclerecord/common/RegistrationSql.h"
#include "vehiclerecord/records/RegistrationLookupGateway.h"
#include "vehiclerecord/records/RegistrationRecordGateway.h"
#include "platform/db/Connections.h"

namespace qeb::vehiclerecord {

clsRegistration::clsRegistration()
    : clsRegistration(db::cnnMain())
{
}

clsRegistration::clsRegistration(db::Connection &connection)
    : m_cnn(connection)
{
}

Outcome clsRegistration::UpdateCommonParameters(const QString &version, const QString &srvDate)
{
    return RegistrationLookupGateway(m_cnn).UpdateCommonParameters(version, srvDate);
}

db::Recordset clsRegistration::SelectFromMasters(int masType, int manuCode)
{
    return RegistrationLookupGateway(m_cnn).SelectFromMasters(masType, manuCode);
}

db::Recordset clsRegistration::getSingleDetails(const QString &strCase, qint64 param1, const QString &textParam1, const QString &textParam2)
{
    return RegistrationLookupGateway(m_cnn).getSingleDetails(strCase, param1, textParam1, textParam2);
}

QString clsRegistration::getMaker(qint64 maker)
{
    return RegistrationLookupGateway(m_cnn).getMaker(maker);
}

db::Recordset clsRegistration::getAllFeeCodes(int vhClass, const QString &feeScreen)
{
    return RegistrationLookupGateway(m_cnn).getAllFeeCodes(vhClass, feeScreen);
}

double clsRegistration::getOneFee(int vhClass, int code)
{
    return RegistrationLookupGateway(m_cnn).getOneFee(vhClass, code);
}

QString clsRegistration::getVchCatgFee(int purCode, const QString &vchCatg)
{
    return RegistrationLookupGateway(m_cnn).getVchCatgFee(purCode, vchCatg);
}

QString clsRegistration::getFeePaidUpto(const QString &regnNo, int purCd)
{
    return RegistrationLookupGateway(m_cnn).getFeePaidUpto(regnNo, purCd);
}

QString clsRegistration::getVhClass(qint64 vhClass)
{
    return RegistrationLookupGateway(m_cnn).getVhClass(vhClass);
}

QString clsRegistration::getShortDescVhClass(qint64 vhClass)
{
    return RegistrationLookupGateway(m_cnn).getShortDescVhClass(vhClass);
}

db::Recordset clsRegistration::getVhClassDesc(qint64 vhClass)
{
    return RegistrationLookupGateway(m_cnn).getVhClassDesc(vhClass);
}

QString clsRegistration::getOwnerCode(qint64 code)
{
    return RegistrationLookupGateway(m_cnn).getOwnerCode(code);
}

QString clsRegistration::getRegnType(const QString &regCode)
{
    return RegistrationLookupGateway(m_cnn).getRegnType(regCode);
}

db::Recordset clsRegistration::getHeadAcct(int purCd)
{
    return RegistrationLookupGateway(m_cnn).getHeadAcct(purCd);
}

double clsRegistration::calcP1Tax(qint64 vhClass)
{
    return RegistrationLookupGateway(m_cnn).calcP1Tax(vhClass);
}

db::Recordset clsRegistration::calcPStax(int seat)
{
    return RegistrationLookupGateway(m_cnn).calcPStax(seat);
}

db::Recordset clsRegistration::calcGDtax()
{
    return RegistrationLookupGateway(m_cnn).calcGDtax();
}

db::Recordset clsRegistration::getBodyTypeRecord(qint64 vhClass)
{
    return RegistrationLookupGateway(m_cnn).getBodyTypeRecord(vhClass);
}

QString clsRegistration::getBdType(const QString &bdType)
{
    return RegistrationLookupGateway(m_cnn).getBdType(bdType);
}

QString clsRegistration::getShortDescBdType(const QString &bdType)
{
    return RegistrationLookupGateway(m_cnn).getShortDescBdType(bdType);
}

QString clsRegistration::getFuel(qint64 fuel)
{
    return RegistrationLookupGateway(m_cnn).getFuel(fuel);
}

QString clsRegistration::getShortDescFuel(qint64 fuel)
{
    return RegistrationLookupGateway(m_cnn).getShortDescFuel(fuel);
}

QString clsRegistration::getFeeDesp(int feeCode, const QString &kind, int vhClass)
{
    return RegistrationLookupGateway(m_cnn).getFeeDesp(feeCode, kind, vhClass);
}

db::Recordset clsRegistration::getPrintHeads(const QString &printType)
{
    return RegistrationLookupGateway(m_cnn).getPrintHeads(printType);
}

Outcome clsRegistration::UpdatePrintHeads(const QString &printType, const QString &head1, const QString &head2, const QString &head3)
{
    return RegistrationLookupGateway(m_cnn).UpdatePrintHeads(printType, head1, head2, head3);
}

db::Recordset clsRegistration::getModelDetails(qint64 model, const QString &modelName)
{
    return RegistrationLookupGateway(m_cnn).getModelDetails(model, modelName);
}

db::Recordset clsRegistration::getQualifications()
{
    return RegistrationLookupGateway(m_cnn).getQualifications();
}

db::Recordset clsRegistration::getOwnerCatgegories()
{
    return RegistrationLookupGateway(m_cnn).getOwnerCatgegories();
}

double clsRegistration::getPenaltyAmt(int purCd, int vhClass, int delayDays, int feeAmt)
{
    return RegistrationLookupGateway(m_cnn).getPenaltyAmt(purCd, vhClass, delayDays, feeAmt);
}

db::Recordset clsRegistration::getComplainTypes()
{
    return RegistrationLookupGateway(m_cnn).getComplainTypes();
}

db::Recordset clsRegistration::getOneDealerDetail(qint64 dealerCode)
{
    return RegistrationRecordGateway(m_cnn).getOneDealerDetail(dealerCode);
}

db::Recordset clsRegistration::getOsDealerDetail(const QString &regnNo)
{
    return RegistrationRecordGateway(m_cnn).getOsDealerDetail(regnNo);
}

db::Recordset clsRegistration::getImDealerDetail(const QString &regnNo)
{
    return RegistrationRecordGateway(m_cnn).getImDealerDetail(regnNo);
}

db::Recordset clsRegistration::getAllPrevAddress(const QString &regnNo)
{
    return RegistrationRecordGateway(m_cnn).getAllPrevAddress(regnNo);
}

db::Recordset clsRegistration::getAllPrevOwnerDetails(const QString &regnNo, const QString &rcptNo)
{
    return RegistrationRecordGateway(m_cnn).getAllPrevOwnerDetails(regnNo, rcptNo);
}

db::Recordset clsRegistration::getAllVehicle(const QString &dealCd, const QString &date)
{
    return RegistrationRecordGateway(m_cnn).getAllVehicle(dealCd, date);
}

db::Recordset clsRegistration::getOwnerDetail(const QString &regNo)
{
    return RegistrationRecordGateway(m_cnn).getOwnerDetail(regNo);
}

db::Recordset clsRegistration::getAllOwnerDetails(const QString &regNo, const QString &chasiNo)
{
    return RegistrationRecordGateway(m_cnn).getAllOwnerDetails(regNo, chasiNo);
}

db::Recordset clsRegistration::getOwnerMoreThanOne(const QStringList &regNos)
{
    return RegistrationRecordGateway(m_cnn).getOwnerMoreThanOne(regNos);
}

db::Recordset clsRegistration::CheckDuplicateChassis(const QString &regNo, const QString &chasiNo)
{
    return RegistrationRecordGateway(m_cnn).CheckDuplicateChassis(regNo, chasiNo);
}

db::Recordset clsRegistration::getTempOwnerDetails(const QString &regNo, const QString &chasiNo, bool rc)
{
    return RegistrationRecordGateway(m_cnn).getTempOwnerDetails(regNo, chasiNo, rc);
}

db::Recordset clsRegistration::getTempOwnerFeeDetails(const QString &regNo, const QString &chasiNo)
{
    return RegistrationRecordGateway(m_cnn).getTempOwnerFeeDetails(regNo, chasiNo);
}

db::Recordset clsRegistration::getInsuranceDetails(const QString &regNo)
{
    return RegistrationRecordGateway(m_cnn).getInsuranceDetails(regNo);
}

db::Recordset clsRegistration::getPastInsuranceDetails(const QString &regNo)
{
    return RegistrationRecordGateway(m_cnn).getPastInsuranceDetails(regNo);
}

db::Recordset clsRegistration::getOldStatVehNo(const QString &newVehNo)
{
    return RegistrationRecordGateway(m_cnn).getOldStatVehNo(newVehNo);
}

db::Recordset clsRegistration::getVehReplDtl(const QString &newVehNo)
{
    return RegistrationRecordGateway(m_cnn).getVehReplDtl(newVehNo);
}

db::Recordset clsRegistration::getTaxDetails(const QString &vehNo)
{
    return RegistrationRecordGateway(m_cnn).getTaxDetails(vehNo);
}

db::Recordset clsRegistration::getNocDetails(const QString &regNo)
{
    return RegistrationRecordGateway(m_cnn).getNocDetails(regNo);
}

db::Recordset clsRegistration::getTrAxle(const QString &regnNo)
{
    return RegistrationRecordGateway(m_cnn).getTrAxle(regnNo);
}

db::Recordset clsRegistration::getVehAxle(const QString &regnNo)
{
    return RegistrationRecordGateway(m_cnn).getVehAxle(regnNo);
}

db::Recordset clsRegistration::getCancelledRcpt(const QString &canDate)
{
    return RegistrationRecordGateway(m_cnn).getCancelledRcpt(canDate);
}

db::Recordset clsRegistration::getFeeDetail(const QString &regNo, int purCd)
{
    return RegistrationRecordGateway(m_cnn).getFeeDetail(regNo, purCd);
}

db::Recordset clsRegistration::getReceiptDetail(const QString &rcptNo, int purCd)
{
    return RegistrationRecordGateway(m_cnn).getReceiptDetail(rcptNo, purCd);
}

db::Recordset clsRegistration::getPendingReceipts(int purCd)
{
    return RegistrationRecordGateway(m_cnn).getPendingReceipts(purCd);
}

db::Recordset clsRegistration::getAllFeeDetail(const QString &regNo)
{
    return RegistrationRecordGateway(m_cnn).getAllFeeDetail(regNo);
}

db::Recordset clsRegistration::getFeeDraft(const QString &rcptNo)
{
    return RegistrationRecordGateway(m_cnn).getFeeDraft(rcptNo);
}

db::Recordset clsRegistration::getNewOwnerVeriFyDtls(const QString &rcptNo, const QString &vehNo)
{
    return RegistrationRecordGateway(m_cnn).getNewOwnerVeriFyDtls(rcptNo, vehNo);
}

std::optional<QString> clsRegistration::getNewMloRcpt(const QString &user)
{
    return RegistrationFeeGateway(m_cnn).getNewMloRcpt(user);
}

bool clsRegistration::ChkRcptBook(const QString &user)
{
    return RegistrationFeeGateway(m_cnn).ChkRcptBook(user);
}

db::Recordset clsRegistration::getRcptBook(const QString &user)
{
    return RegistrationFeeGateway(m_cnn).getRcptBook(user);
}

Outcome clsRegistration::updateManualAccount(const QString &vehNo, const QString &regnDt, const QString &othOffRcptNo, const QString &othOffRcptDt, const QString &othOffname, const QString &userName, const QString &opDate, const QList<double> &fees, const QList<int> &feeCodes, const QList<double> &fines, const QString &fitCatg, const QString &fitValidity, const QString &oName, int vhClass, const QString &hypoCode, const QString &othStateVch)
{
    return RegistrationFeeGateway(m_cnn).updateManualAccount(vehNo, regnDt, othOffRcptNo, othOffRcptDt, othOffname, userName, opDate, fees, feeCodes, fines, fitCatg, fitValidity, oName, vhClass, hypoCode, othStateVch);
}

Outcome clsRegistration::useAFee(const QString &recpNo, int purCd, const QString &vehNo)
{
    return RegistrationFeeGateway(m_cnn).useAFee(recpNo, purCd, vehNo);
}

Outcome clsRegistration::cancelReceipt(const QString &recptNo, const QString &regnNo, const QString &reason, bool newRegnRcpt, bool fancyRegnNo, const QString &date, const QString &user)
{
    return RegistrationCancelGateway(m_cnn).cancelReceipt(recptNo, regnNo, reason, newRegnRcpt, fancyRegnNo, date, user);
}

Outcome clsRegistration::updateReceiptMaster(const QStringList &booksExp, const QStringList &usersExp, const QString &bookNo, double number, const QString &user, double endNo, bool toExpire, double currNo)
{
    return RegistrationBookGateway(m_cnn).updateReceiptMaster(booksExp, usersExp, bookNo, number, user, endNo, toExpire, currNo);
}

Outcome clsRegistration::updateBook(BookAction action, const QString &bookNo, double fromBook, double toBook, const QString &user, double newToBook)
{
    return RegistrationBookGateway(m_cnn).updateBook(action, bookNo, fromBook, toBook, user, newToBook);
}

db::Recordset clsRegistration::getBookNo(bool expired)
{
    return RegistrationBookGateway(m_cnn).getBookNo(expired);
}

bool clsRegistration::getDuplicateBookNo(const QString &bookNo, double fromBook, double toBook)
{
    return RegistrationBookGateway(m_cnn).getDuplicateBookNo(bookNo, fromBook, toBook);
}

QString clsRegistration::getVehicleNumber(const QString &category)
{
    return RegistrationNumberGateway(m_cnn).getVehicleNumber(category);
}

bool clsRegistration::getVchNo()
{
    return RegistrationNumberGateway(m_cnn).getVchNo();
}

QString clsRegistration::getLastRunningNo(int vhClass)
{
    return RegistrationNumberGateway(m_cnn).getLastRunningNo(vhClass);
}

Outcome clsRegistration::reAssignNumber(const QString &oldVehNo, const QString &vehNoGenString, const QString &rcptNo, const QString &user, const QString &opDate, const QString &reason)
{
    return RegistrationNumberGateway(m_cnn).reAssignNumber(oldVehNo, vehNoGenString, rcptNo, user, opDate, reason);
}

NewVehicleReceipt clsRegistration::postNewVehicleCharges(const NewVehicleMoney &money)
{
    return RegistrationFeeGateway(m_cnn).postNewVehicleCharges(money);
}

void clsRegistration::postNewVehicleFeeLines(const NewVehicleMoney &money, const QString &rcptNo)
{
    return RegistrationFeeGateway(m_cnn).postNewVehicleFeeLines(money, rcptNo);
}

void clsRegistration::updateOwnerSatellites(const OwnerSatellites &sat)
{
    return RegistrationSatelliteGateway(m_cnn).updateOwnerSatellites(sat);
}

NewVehicleOutcome clsRegistration::updateNewVehicle(const NewVehicle &vehicle)
{
    return RegistrationNewVehicleGateway(m_cnn).updateNewVehicle(vehicle);
}

bool clsRegistration::chkOwnerFitness(const QString &chasisNo, bool newVehicle)
{
    return RegistrationNewVehicleGateway(m_cnn).chkOwnerFitness(chasisNo, newVehicle);
}

db::Recordset clsRegistration::getNewComVehRec(const QString &chasisNo, bool chkVerify, bool otherOff, bool chkOnlyFitFee)
{
    return RegistrationNewVehicleGateway(m_cnn).getNewComVehRec(chasisNo, chkVerify, otherOff, chkOnlyFitFee);
}

Outcome clsRegistration::updateOwnerDet(const QString &rcptNo, const QStringList &ownerDtl, const OwnerSatellites &record, const QString &adminReason)
{
    return RegistrationEntryGateway(m_cnn).updateOwnerDet(rcptNo, ownerDtl, record, adminReason);
}

Outcome clsRegistration::updateOwnerDetVerify(const QString &regNo, const QString &rcptNo, bool pass, const QString &verifyReason, const QString &userName, const QString &date)
{
    return RegistrationEntryGateway(m_cnn).updateOwnerDetVerify(regNo, rcptNo, pass, verifyReason, userName, date);
}

bool clsRegistration::chkOtherState(const QString &vehNo)
{
    return RegistrationNewVehicleGateway(m_cnn).chkOtherState(vehNo);
}

bool clsRegistration::ChkReplacement(const QString &vehNo)
{
    return RegistrationNewVehicleGateway(m_cnn).ChkReplacement(vehNo);
}

db::Recordset clsRegistration::getSeriesDetails(const QString &series)
{
    return RegistrationNumberGateway(m_cnn).getSeriesDetails(series);
}

db::Recordset clsRegistration::getBlockVehDetl(const QStringList &regnNos)
{
    return RegistrationNumberGateway(m_cnn).getBlockVehDetl(regnNos);
}

db::Recordset clsRegistration::getAllBlockVeh()
{
    return RegistrationNumberGateway(m_cnn).getAllBlockVeh();
}

Outcome clsRegistration::updateBlockVeh(const QString &regNo, const QString &blockBy, const QString &blockDt, int noToBlock, const QStringList &regnSeries)
{
    return RegistrationNumberGateway(m_cnn).updateBlockVeh(regNo, blockBy, blockDt, noToBlock, regnSeries);
}

std::optional<QString> clsRegistration::chkFancy(const QString &regnNo)
{
    return RegistrationNumberGateway(m_cnn).chkFancy(regnNo);
}

db::Recordset clsRegistration::findFancy(const QString &recpNo, const QString &regnNo)
{
    return RegistrationRecordGateway(m_cnn).findFancy(recpNo, regnNo);
}

Outcome clsRegistration::UpdateAdvNoFee(const QString &regNo, const QString &appAuth, const QString &dtOfApp, const QString &fileNo, QString &recpNo, QString &recpDt, const QString &name, double amount, const QString &userName, const QString &opDt)
{
    return RegistrationNumberGateway(m_cnn).UpdateAdvNoFee(regNo, appAuth, dtOfApp, fileNo, recpNo, recpDt, name, amount, userName, opDt);
}

QString clsRegistration::getDayTotal(const QString &rcptDt, const QString &userName)
{
    return RegistrationTotalsGateway(m_cnn).getDayTotal(rcptDt, userName);
}

QString clsRegistration::getTotalAccount(const QString &rcptDt, const QString &userName)
{
    return RegistrationTotalsGateway(m_cnn).getTotalAccount(rcptDt, userName);
}

db::Recordset clsRegistration::getTotalComp(const QString &opt, int purCd, const QString &user, const QString &dt)
{
    return RegistrationTotalsGateway(m_cnn).getTotalComp(opt, purCd, user, dt);
}

db::Recordset clsRegistration::PrintAccStmt1(const QString &dealCd, const QString &recpDt)
{
    return RegistrationTotalsGateway(m_cnn).PrintAccStmt1(dealCd, recpDt);
}

db::Recordset clsRegistration::PrintAccStmt2(const QString &dealCd, const QString &recpDt)
{
    return RegistrationTotalsGateway(m_cnn).PrintAccStmt2(dealCd, recpDt);
}

db::Recordset clsRegistration::PrintAccStmtTax(const QString &dealCd, const QString &recpDt)
{
    return RegistrationTotalsGateway(m_cnn).PrintAccStmtTax(dealCd, recpDt);
}

db::Recordset clsRegistration::PrintVehReg(QString &fromDt, const QString &toDt, const QString &vhClass, const QString &regnType, const QString &bodyType, const QString &fuel, const QString &ownCd, const QString &maker)
{
    return RegistrationTotalsGateway(m_cnn).PrintVehReg(fromDt, toDt, vhClass, regnType, bodyType, fuel, ownCd, maker);
}

Outcome clsRegistration::UpdateRCSurr(const QString &regNo, const QString &surrDt, const QString &fileRefNo, const QString &appBy, const QString &reason, const QString &rc, const QString &rcSNo, const QString &permit, const QString &permitSNo, const QString &fc, const QString &fcSNo, const QString &taxExem, const QString &usrName, const QString &opDt, const QString &rcptNo)
{
    return RegistrationCertificateGateway(m_cnn).UpdateRCSurr(regNo, surrDt, fileRefNo, appBy, reason, rc, rcSNo, permit, permitSNo, fc, fcSNo, taxExem, usrName, opDt, rcptNo);
}

Outcome clsRegistration::UpdateRCCancel(const QString &regNo, const QString &cancelDt, const QString &fileRefNo, const QString &appBy, const QString &reason, const QString &cancelAuth, const QString &usrName, const QString &opDt)
{
    return RegistrationCertificateGateway(m_cnn).UpdateRCCancel(regNo, cancelDt, fileRefNo, appBy, reason, cancelAuth, usrName, opDt);
}

db::Recordset clsRegistration::getRCSurrDetails(const QString &regNo)
{
    return RegistrationCertificateGateway(m_cnn).getRCSurrDetails(regNo);
}

db::Recordset clsRegistration::getRCCancelDetails(const QString &regNo)
{
    return RegistrationCertificateGateway(m_cnn).getRCCancelDetails(regNo);
}

Outcome clsRegistration::UpdateReleaseRC(const QString &regNo, const QString &releaseDt, const QString &fileRefNo, const QString &appBy, const QString &usrName, const QString &opDt, const QString &relRcptNo)
{
    return RegistrationCertificateGateway(m_cnn).UpdateReleaseRC(regNo, releaseDt, fileRefNo, appBy, usrName, opDt, relRcptNo);
}

Outcome clsRegistration::UpdateNOCCancel(const QString &regNo, const QString &nocNo, const QString &nocIssueDt, const QString &cancelDt, const QString &fileRefNo, const QString &appBy, const QString &reason, const QString &cancelAuth, const QString &usrName, const QString &opDt)
{
    return RegistrationCertificateGateway(m_cnn).UpdateNOCCancel(regNo, nocNo, nocIssueDt, cancelDt, fileRefNo, appBy, reason, cancelAuth, usrName, opDt);
}

db::Recordset clsRegistration::getRCPrntDtls(const QString &vehNo, const QString &recpNo, int purCd, const QString &date)
{
    return RegistrationCertificateGateway(m_cnn).getRCPrntDtls(vehNo, recpNo, purCd, date);
}

Outcome clsRegistration::updtRCPrntDtls(const QString &vehNo, int purCd, const QString &date, const QString &user, const QString &recpNo)
{
    return RegistrationCertificateGateway(m_cnn).updtRCPrntDtls(vehNo, purCd, date, user, recpNo);
}

db::Recordset clsRegistration::chkTmpRegn(const QString &chasiNo)
{
    return RegistrationTemporaryGateway(m_cnn).chkTmpRegn(chasiNo);
}

Outcome clsRegistration::updateTempRegn(const QString &tmpVehNo, const QString &rcptNo, const QString &oName, int vhClass, const QString &add1, const QString &add2, const QString &add3, int maker, const QString &model, int dealCd, const QString &chasiNo, const QString &engNo, const QString &stateCd, const QString &rtoTo, const QString &purpose, int manuYr, int manuMon, const QString &purDt, const QString &validUpto, const QStringList &hypothecation, const QString &userName, const QString &opDate, bool forVerification, const QString &verifyFlag, const QString &verifyComments)
{
    return RegistrationTemporaryGateway(m_cnn).updateTempRegn(tmpVehNo, rcptNo, oName, vhClass, add1, add2, add3, maker, model, dealCd, chasiNo, engNo, stateCd, rtoTo, purpose, manuYr, manuMon, purDt, validUpto, hypothecation, userName, opDate, forVerification, verifyFlag, verifyComments);
}

QString clsRegistration::getTempVehNo(bool rrq)
{
    return RegistrationTemporaryGateway(m_cnn).getTempVehNo(rrq);
}

db::Recordset clsRegistration::getAllTrailerDetails(const QString &chasiNo, const QString &regnNo)
{
    return RegistrationTemporaryGateway(m_cnn).getAllTrailerDetails(chasiNo, regnNo);
}

QString clsRegistration::getNewApplNo(const QString &catg)
{
    return RegistrationTemporaryGateway(m_cnn).getNewApplNo(catg);
}

bool clsRegistration::chkFilledOwnerDetails(const QString &regNo)
{
    return RegistrationTemporaryGateway(m_cnn).chkFilledOwnerDetails(regNo);
}

QString clsRegistration::getNewTradeCertNo()
{
    return RegistrationCertificateGateway(m_cnn).getNewTradeCertNo();
}

Outcome clsRegistration::updateTradeCert(const QString &certFor, const QString &issueDate, const QString &certValidity, const QString &certNo, int vhClass, const QString &dealerName, const QString &user, const QString &opDate, const QString &add1, const QString &add2, const QString &city, int numOfVeh, const QString &pinCode, double fee, double fine, const QString &rcptNo)
{
    return RegistrationCertificateGateway(m_cnn).updateTradeCert(certFor, issueDate, certValidity, certNo, vhClass, dealerName, user, opDate, add1, add2, city, numOfVeh, pinCode, fee, fine, rcptNo);
}

Outcome clsRegistration::updateTradeCertRenewal(const QString &newIssueDt, const QString &newValidUpto, const QString &certNo, const QString &userName, const QString &opDate, const QString &rcptNo, const QString &fee, const QString &fine)
{
    return RegistrationCertificateGateway(m_cnn).updateTradeCertRenewal(newIssueDt, newValidUpto, certNo, userName, opDate, rcptNo, fee, fine);
}

db::Recordset clsRegistration::getTradeDetail(const QString &trdNo)
{
    return RegistrationCertificateGateway(m_cnn).getTradeDetail(trdNo);
}

Outcome clsRegistration::updateInsurance(const QString &regNo, const QString &cmpnyCode, int insType, const QString &insFromDt, const QString &insUptoDt, const QString &coverNoteNo)
{
    return RegistrationCertificateGateway(m_cnn).updateInsurance(regNo, cmpnyCode, insType, insFromDt, insUptoDt, coverNoteNo);
}

bool clsRegistration::chkInsurance(const QString &coverNoteNo, const QString &cmpnyCode)
{
    return RegistrationCertificateGateway(m_cnn).chkInsurance(coverNoteNo, cmpnyCode);
}

bool clsRegistration::CheckDuplicateInsurance(const QString &regnNo, const QString &coverNoteNo, const QString &cmpnyCode)
{
    return RegistrationCertificateGateway(m_cnn).CheckDuplicateInsurance(regnNo, coverNoteNo, cmpnyCode);
}

db::Recordset clsRegistration::getBlackListedVch(bool pending, const QString &regnNo)
{
    return RegistrationCertificateGateway(m_cnn).getBlackListedVch(pending, regnNo);
}

Outcome clsRegistration::updateComplain(const QString &regnNo, int complainType, const QString &complain, const QString &complainDt, const QString &dealCd, const QString &actionTaken, const QString &actionDt)
{
    return RegistrationCertificateGateway(m_cnn).updateComplain(regnNo, complainType, complain, complainDt, dealCd, actionTaken, actionDt);
}

db::Recordset clsRegistration::getRecordForSmartCard()
{
    return RegistrationTotalsGateway(m_cnn).getRecordForSmartCard();
}

Outcome clsRegistration::UpdateSmartCard_RC_BE_TO_BO(const QStringList &regnDtls)
{
    return RegistrationTotalsGateway(m_cnn).UpdateSmartCard_RC_BE_TO_BO(regnDtls);
}

Outcome clsRegistration::updateTempAprove(const QString &recpNo, int purCd, const QString &desp, const QString &usrName, const QString &opDt)
{
    return RegistrationVerificationGateway(m_cnn).updateTempAprove(recpNo, purCd, desp, usrName, opDt);
}

db::Recordset clsRegistration::getTempAproveDtl(const QString &rcptNo, int purCd)
{
    return RegistrationVerificationGateway(m_cnn).getTempAproveDtl(rcptNo, purCd);
}

Outcome clsRegistration::updtTransVerifyDet(const QString &rcptNo, const QString &regnNo, const QString &purCd, const QString &verifiedBy, const QString &verifiedOn, const QString &verifyFlag, const QString &verifyComments)
{
    return RegistrationVerificationGateway(m_cnn).updtTransVerifyDet(rcptNo, regnNo, purCd, verifiedBy, verifiedOn, verifyFlag, verifyComments);
}

db::Recordset clsRegistration::getPendingTransaction(const QString &rcptNo, int purCd)
{
    return RegistrationVerificationGateway(m_cnn).getPendingTransaction(rcptNo, purCd);
}

db::Recordset clsRegistration::PendingTransaction(const QString &regnNo, int purCd)
{
    return RegistrationVerificationGateway(m_cnn).PendingTransaction(regnNo, purCd);
}

db::Recordset clsRegistration::ListTransactions(bool newRegn, bool newPermit, bool newFc, int purCd, int subType, bool allRegn)
{
    return RegistrationVerificationGateway(m_cnn).ListTransactions(newRegn, newPermit, newFc, purCd, subType, allRegn);
}

Outcome clsRegistration::ApproveManyTrans(bool newRegn, bool newPermit, bool newFc, const QStringList &recpNos, const QStringList &regnNos, const QList<int> &purCds, const QString &userName, const QString &oldCaseFlg, int purCd, int subType, int noOfRecpts)
{
    return RegistrationVerificationGateway(m_cnn).ApproveManyTrans(newRegn, newPermit, newFc, recpNos, regnNos, purCds, userName, oldCaseFlg, purCd, subType, noOfRecpts);
}

db::Recordset clsRegistration::getPrevAlterDet(const QString &regnNo, const QString &rcptNo)
{
    return RegistrationVerificationGateway(m_cnn).getPrevAlterDet(regnNo, rcptNo);
}

db::Recordset clsRegistration::chkNOCVerify(const QString &recpNo, const QString &regnNo, int purCd)
{
    return RegistrationVerificationGateway(m_cnn).chkNOCVerify(recpNo, regnNo, purCd);
}

db::Recordset clsRegistration::chkReRegnVerify(const QString &recpNo, const QString &regnNo, int purCd)
{
    return RegistrationVerificationGateway(m_cnn).chkReRegnVerify(recpNo, regnNo, purCd);
}

Outcome clsRegistration::UpdateTransfer(const QString &recpNo, const QString &regNo, int purCd, const QStringList &transferDtl, const QString &usrName, const QString &opDt, bool forVerification, const QString &verifyFlag, const QString &verifyComments, bool firstEntry)
{
    return RegistrationServiceGateway(m_cnn).UpdateTransfer(recpNo, regNo, purCd, transferDtl, usrName, opDt, forVerification, verifyFlag, verifyComments, firstEntry);
}

Outcome clsRegistration::UpdateChangeOfAddress(const QString &recpNo, const QString &regNo, const QStringList &chgAddDtl, const QString &usrName, const QString &opDt, bool forVerification, const QString &verifyFlag, const QString &verifyComments, bool firstEntry)
{
    return RegistrationServiceGateway(m_cnn).UpdateChangeOfAddress(recpNo, regNo, chgAddDtl, usrName, opDt, forVerification, verifyFlag, verifyComments, firstEntry);
}

Outcome clsRegistration::updateNOC(const QString &recpNo, const QString &regNo, const QStringList &nocDtl, const QString &usrName, const QString &opDt, bool forVerification, const QString &verifyFlag, const QString &verifyComments, bool firstEntry)
{
    return RegistrationServiceGateway(m_cnn).updateNOC(recpNo, regNo, nocDtl, usrName, opDt, forVerification, verifyFlag, verifyComments, firstEntry);
}

QString clsRegistration::getFromDatePrevOwner(const QString &vehNo)
{
    return RegistrationServiceGateway(m_cnn).getFromDatePrevOwner(vehNo);
}

QString clsRegistration::chkAddHist(const QString &regNo)
{
    return RegistrationServiceGateway(m_cnn).chkAddHist(regNo);
}

db::Recordset clsRegistration::getChangeAddress(const QString &rcptNo, const QString &regnNo)
{
    return RegistrationServiceGateway(m_cnn).getChangeAddress(rcptNo, regnNo);
}

Outcome clsRegistration::UpdateRenewalOfRegistration(const QString &recpNo, const QString &regNo, const QStringList &renewalDtl, const QString &oldFitnessValidity, const QString &usrName, const QString &opDt, bool forVerification, const QString &verifyFlag, const QString &verifyComments, bool firstEntry)
{
    return RegistrationServiceGateway(m_cnn).UpdateRenewalOfRegistration(recpNo, regNo, renewalDtl, oldFitnessValidity, usrName, opDt, forVerification, verifyFlag, verifyComments, firstEntry);
}

db::Recordset clsRegistration::getReRegnDtls(const QString &regnNo, const QString &rcptNo)
{
    return RegistrationServiceGateway(m_cnn).getReRegnDtls(regnNo, rcptNo);
}

Outcome clsRegistration::UpdateConversion(const QString &recpNo, const QString &regNo, const QString &usrName, const QString &opDt, int newVhClass, const QString &newVhCatg, const QString &newFitDt, const QString &newTaxMode, bool forVerification, const QString &verifyFlag, const QString &verifyComments, bool firstEntry)
{
    return RegistrationServiceGateway(m_cnn).UpdateConversion(recpNo, regNo, usrName, opDt, newVhClass, newVhCatg, newFitDt, newTaxMode, forVerification, verifyFlag, verifyComments, firstEntry);
}

db::Recordset clsRegistration::getPrevConvDet(const QString &oldRegnNo, const QString &rcptNo)
{
    return RegistrationServiceGateway(m_cnn).getPrevConvDet(oldRegnNo, rcptNo);
}

Outcome clsRegistration::updtDuplRC(const QString &vehNo, const QString &rcptNo, const QString &reason, const QString &firNo, const QString &firDt, const QString &policeStn, const QString &userName, const QString &opDate, bool verified, bool forVerification, const QString &verifyReason)
{
    return RegistrationServiceGateway(m_cnn).updtDuplRC(vehNo, rcptNo, reason, firNo, firDt, policeStn, userName, opDate, verified, forVerification, verifyReason);
}

db::Recordset clsRegistration::getDuplicateCertificateDtl(const QString &rcptNo)
{
    return RegistrationServiceGateway(m_cnn).getDuplicateCertificateDtl(rcptNo);
}

Outcome clsRegistration::UpdateVchAllRegFee(int vchClass, const QStringList &vchCatg, const QStringList &bodyTypes,
                                            int, int, int, int, int)
{
    // The five fees are part of the call and kept nowhere here.
    return RegistrationLookupGateway(m_cnn).UpdateVchAllRegFee(vchClass, vchCatg, bodyTypes);
}

Outcome clsRegistration::updateAccount(const QString &vehNo, const QString &rcptDt, const QString &regnDt,
                                       const QString &userName, const QList<double> &fees, const QList<int> &feeCodes,
                                       const QList<double> &fines, const QStringList &draftDtls,
                                       const QString & /*payMode*/, double cashAmt, const QString &fitCatg,
                                       const QString &fitValidity, const QString &oName, int vhClass,
                                       const QString &hypoCode, const QString &othStateVch, const QString &crrNo)
{
    return RegistrationFeeGateway(m_cnn).updateAccount(vehNo, rcptDt, regnDt, userName, fees, feeCodes, fines,
                                                       draftDtls, cashAmt, fitCatg, fitValidity, oName, vhClass,
                                                       hypoCode, othStateVch, crrNo);
}

Outcome clsRegistration::UpdateTempRegFee(QString &vehNo, const QString &rcptDt, const QString &userName,
                                          const QList<double> &fees, const QList<int> &feeCodes,
                                          const QList<double> &fines, const QStringList &draftDtls,
                                          const QString & /*payMode*/, double cashAmt, const QString &chassisNo,
                                          const QString &oName)
{
    return RegistrationFeeGateway(m_cnn).UpdateTempRegFee(vehNo, rcptDt, userName, fees, feeCodes, fines, draftDtls,
                                                          cashAmt, chassisNo, oName);
}

void clsRegistration::ChangeRegNo(const QString &newRegNo, const QString &oldRegNo, const QString &regnDt)
{
    RegistrationNumberGateway(m_cnn).ChangeRegNo(newRegNo, oldRegNo, regsql::day(regnDt));
}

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
    const TrailerParticulars particulars{OstrTrlOOldRegNo,   OstrTrlOVehEntryDt, OstrTrlOOldRegnAuth,
                                         OstrTrlOOldStateCode, OstrTrlONOCNo,    OstrTrlONOCIssDt,
                                         OstrTrlONCRBNo,     OstrTrlONCRBNoConfirm, OstrTrlHypthFncrName,
                                         OstrTrlHypthAdd1,   OstrTrlHypthAdd2,   OstrTrlHypthAdd3,
                                         OstrTrlHypthDt};
    const int fees[5][3] = {{fee1, feeCode1, fine1}, {fee2, feeCode2, fine2}, {fee3, feeCode3, fine3},
                            {fee4, feeCode4, fine4}, {fee5, feeCode5, fine5}};
    return RegistrationTemporaryGateway(m_cnn).updateNewTrailer(particulars, otherState, ownHypth, vehNo, linkRegNo,
                                                                manuYr, manuMon, rcptDt, chasiNo, regnType,
                                                                fitnessValid, vhClass, ldWt, unLdWt, hypoCd, userName,
                                                                pvtCommercial, bodyTp, fees, makerCode);
}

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
    return RegistrationTemporaryGateway(m_cnn).updateRecReqNewRegn(
        vehNo, manuYr, manuMon, bdTyp, hp, chasiNo, regnType, regDate, fitnessValid, saleAmt, owCode, vhClass, oName,
        seatCap, standCap, ldWt, unLdWt, hypoCd, pvtCom, purchaseDt, maker, model, fuel, taxMode, appCatg);
}

QString clsRegistration::joinServiceRecord(const QStringList &record)
{
    return RegistrationVerificationGateway::joinServiceRecord(record);
}

} // namespace qeb::vehiclerecord
