// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/RegistrationBookGateway.h"
#include "vehiclerecord/RegistrationCancelGateway.h"
#include "vehiclerecord/RegistrationCertificateGateway.h"
#include "vehiclerecord/RegistrationEntryGateway.h"
#include "vehiclerecord/RegistrationFeeGateway.h"
#include "vehiclerecord/RegistrationNewVehicleGateway.h"
#include "vehiclerecord/RegistrationNumberGateway.h"
#include "vehiclerecord/RegistrationSatelliteGateway.h"
#include "vehiclerecord/RegistrationServiceGateway.h"
#include "vehiclerecord/RegistrationTemporaryGateway.h"
#include "vehiclerecord/RegistrationTotalsGateway.h"
#include "vehiclerecord/RegistrationVerificationGateway.h"
#include "vehiclerecord/records/RegistrationLookupGateway.h"
#include "vehiclerecord/records/RegistrationRecordGateway.h"
#include "vehiclerecord/common/Outcome.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief The registration counter's one class over the vehicle system's records: code and
 * master look-ups, record reads, fee receipts and their books, number allotment, day totals and
 * the smart-card staging row.
 *
 * A thin face over the gateways of its families (look-ups, records, fees, cancel, books,
 * numbers, totals, certificates, temporary registration, satellites, new vehicles, record
 * entry, verification, services), which hold its SQL: it shows their Part-named methods, each
 * documented at the gateway its section heading names, and keeps the internal steps of the
 * gateways to them. The few methods whose arguments differ here are its own.
 *
 * Every method works on the connection given at construction (cnnMain by default) and binds
 * its values: no argument becomes part of a statement's text. Each method hands back rows,
 * a text or a number of its own, so no result is overwritten by a later call. A recordset read
 * never throws: a failing read gives a closed recordset whose first use tells why. The text and
 * number look-ups throw db::DbError when their read fails.
 *
 * Writes answer with an Outcome (done with what they hand back, or why they wrote nothing, in
 * the words the operator is shown) and run in one transaction of their own, begun and ended
 * inside the call. The receipt draw (getNewMloRcpt()) and the number allotment
 * (getVehicleNumber()) run inside the caller's transaction instead and open none.
 */
class clsRegistration
    : private RegistrationLookupGateway,
      private RegistrationRecordGateway,
      private RegistrationFeeGateway,
      private RegistrationCancelGateway,
      private RegistrationBookGateway,
      private RegistrationNumberGateway,
      private RegistrationTotalsGateway,
      private RegistrationCertificateGateway,
      private RegistrationTemporaryGateway,
      private RegistrationSatelliteGateway,
      private RegistrationNewVehicleGateway,
      private RegistrationEntryGateway,
      private RegistrationVerificationGateway,
      private RegistrationServiceGateway
{
public:
    clsRegistration();
    explicit clsRegistration(db::Connection &connection);

    db::Connection &connection() const { return m_cnn; }

    // ---- Particulars of a trailer about to be registered (set by the caller; updateNewTrailer()
    // reads them when its other-state or own-financier flag is set) -------------------------------
    QString OstrTrlONewRegNo;
    QString OstrTrlOOldRegNo;
    QString OstrTrlOVehEntryDt;
    QString OstrTrlOOldRegnAuth;
    QString OstrTrlOOldStateCode;
    QString OstrTrlONOCNo;
    QString OstrTrlONOCIssDt;
    QString OstrTrlONCRBNo;
    QString OstrTrlONCRBNoConfirm;
    QString OstrTrlHypthFncrName;
    QString OstrTrlHypthAdd1;
    QString OstrTrlHypthAdd2;
    QString OstrTrlHypthAdd3;
    QString OstrTrlHypthDt;

    // ---- Code look-ups and masters: RegistrationLookupGateway -----------------------------------
    using RegistrationLookupGateway::UpdateCommonParameters;
    using RegistrationLookupGateway::SelectFromMasters;
    using RegistrationLookupGateway::getSingleDetails;
    using RegistrationLookupGateway::getMaker;
    using RegistrationLookupGateway::getAllFeeCodes;
    using RegistrationLookupGateway::getOneFee;
    using RegistrationLookupGateway::getVchCatgFee;
    using RegistrationLookupGateway::getFeePaidUpto;
    using RegistrationLookupGateway::getVhClass;
    using RegistrationLookupGateway::getShortDescVhClass;
    using RegistrationLookupGateway::getVhClassDesc;
    using RegistrationLookupGateway::getOwnerCode;
    using RegistrationLookupGateway::getRegnType;
    using RegistrationLookupGateway::getHeadAcct;
    using RegistrationLookupGateway::calcP1Tax;
    using RegistrationLookupGateway::calcPStax;
    using RegistrationLookupGateway::calcGDtax;
    using RegistrationLookupGateway::getBodyTypeRecord;
    using RegistrationLookupGateway::getBdType;
    using RegistrationLookupGateway::getShortDescBdType;
    using RegistrationLookupGateway::getFuel;
    using RegistrationLookupGateway::getShortDescFuel;
    using RegistrationLookupGateway::getFeeDesp;
    using RegistrationLookupGateway::getPrintHeads;
    using RegistrationLookupGateway::UpdatePrintHeads;
    using RegistrationLookupGateway::getModelDetails;
    using RegistrationLookupGateway::getQualifications;
    using RegistrationLookupGateway::getOwnerCatgegories;
    Outcome UpdateVchAllRegFee(int vchClass, const QStringList &vchCatg,
                               const QStringList &bodyTypes, int regFee, int dupRcFee,
                               int transferFee, int renewalFee, int showroomFee);
    using RegistrationLookupGateway::getPenaltyAmt;
    using RegistrationLookupGateway::getComplainTypes;

    // ---- Record reads: RegistrationRecordGateway ------------------------------------------------
    using RegistrationRecordGateway::getOneDealerDetail;
    using RegistrationRecordGateway::getOsDealerDetail;
    using RegistrationRecordGateway::getImDealerDetail;
    using RegistrationRecordGateway::getAllPrevAddress;
    using RegistrationRecordGateway::getAllPrevOwnerDetails;
    using RegistrationRecordGateway::getAllVehicle;
    using RegistrationRecordGateway::getOwnerDetail;
    using RegistrationRecordGateway::getAllOwnerDetails;
    using RegistrationRecordGateway::getOwnerMoreThanOne;
    using RegistrationRecordGateway::CheckDuplicateChassis;
    using RegistrationRecordGateway::getTempOwnerDetails;
    using RegistrationRecordGateway::getTempOwnerFeeDetails;
    using RegistrationRecordGateway::getInsuranceDetails;
    using RegistrationRecordGateway::getPastInsuranceDetails;
    using RegistrationRecordGateway::getOldStatVehNo;
    using RegistrationRecordGateway::getVehReplDtl;
    using RegistrationRecordGateway::getTaxDetails;
    using RegistrationRecordGateway::getNocDetails;
    using RegistrationRecordGateway::getTrAxle;
    using RegistrationRecordGateway::getVehAxle;
    using RegistrationRecordGateway::getCancelledRcpt;
    using RegistrationRecordGateway::getFeeDetail;
    using RegistrationRecordGateway::getReceiptDetail;
    using RegistrationRecordGateway::getPendingReceipts;
    using RegistrationRecordGateway::getAllFeeDetail;
    using RegistrationRecordGateway::getFeeDraft;
    using RegistrationRecordGateway::getNewOwnerVeriFyDtls;

    // ---- Fee receipts: RegistrationFeeGateway ---------------------------------------------------
    using RegistrationFeeGateway::getNewMloRcpt;
    using RegistrationFeeGateway::ChkRcptBook;
    using RegistrationFeeGateway::getRcptBook;
    Outcome updateAccount(const QString &vehNo, const QString &rcptDt, const QString &regnDt,
                          const QString &userName, const QList<double> &fees,
                          const QList<int> &feeCodes, const QList<double> &fines,
                          const QStringList &draftDtls, const QString &payMode, double cashAmt,
                          const QString &fitCatg = {}, const QString &fitValidity = {},
                          const QString &oName = {}, int vhClass = 0,
                          const QString &hypoCode = {}, const QString &othStateVch = {},
                          const QString &crrNo = {});
    Outcome UpdateTempRegFee(QString &vehNo, const QString &rcptDt, const QString &userName,
                             const QList<double> &fees, const QList<int> &feeCodes,
                             const QList<double> &fines, const QStringList &draftDtls,
                             const QString &payMode, double cashAmt,
                             const QString &chassisNo = {}, const QString &oName = {});
    using RegistrationFeeGateway::updateManualAccount;
    using RegistrationFeeGateway::useAFee;

    // ---- Receipt cancellation: RegistrationCancelGateway ----------------------------------------
    using RegistrationCancelGateway::cancelReceipt;

    // ---- Receipt book master: RegistrationBookGateway -------------------------------------------
    using RegistrationBookGateway::updateReceiptMaster;
    using RegistrationBookGateway::updateBook;
    using RegistrationBookGateway::getBookNo;
    using RegistrationBookGateway::getDuplicateBookNo;

    // ---- Registration numbers: RegistrationNumberGateway ----------------------------------------
    using RegistrationNumberGateway::getVehicleNumber;
    using RegistrationNumberGateway::getVchNo;
    using RegistrationNumberGateway::getLastRunningNo;

    // ---- Reassignment: RegistrationNumberGateway ------------------------------------------------
    using RegistrationNumberGateway::reAssignNumber;
    void ChangeRegNo(const QString &newRegNo, const QString &oldRegNo, const QString &regnDt = {});

    // ---- New registration money: RegistrationFeeGateway -----------------------------------------
    using RegistrationFeeGateway::postNewVehicleCharges;
    using RegistrationFeeGateway::postNewVehicleFeeLines;

    // ---- Vehicle record satellites: RegistrationSatelliteGateway --------------------------------
    using RegistrationSatelliteGateway::updateOwnerSatellites;

    // ---- New registration and vehicle record entry: RegistrationNewVehicleGateway, RegistrationEntryGateway ---
    using RegistrationNewVehicleGateway::updateNewVehicle;
    using RegistrationNewVehicleGateway::chkOwnerFitness;
    using RegistrationNewVehicleGateway::getNewComVehRec;
    using RegistrationEntryGateway::updateOwnerDet;
    using RegistrationEntryGateway::updateOwnerDetVerify;
    using RegistrationNewVehicleGateway::chkOtherState;
    using RegistrationNewVehicleGateway::ChkReplacement;

    // ---- Number series, blocked and choice numbers: RegistrationNumberGateway, RegistrationRecordGateway ---
    using RegistrationNumberGateway::getSeriesDetails;
    using RegistrationNumberGateway::getBlockVehDetl;
    using RegistrationNumberGateway::getAllBlockVeh;
    using RegistrationNumberGateway::updateBlockVeh;
    using RegistrationNumberGateway::chkFancy;
    using RegistrationRecordGateway::findFancy;
    using RegistrationNumberGateway::UpdateAdvNoFee;

    // ---- Day totals and statements: RegistrationTotalsGateway -----------------------------------
    using RegistrationTotalsGateway::getDayTotal;
    using RegistrationTotalsGateway::getTotalAccount;
    using RegistrationTotalsGateway::getTotalComp;
    using RegistrationTotalsGateway::PrintAccStmt1;
    using RegistrationTotalsGateway::PrintAccStmt2;
    using RegistrationTotalsGateway::PrintAccStmtTax;
    using RegistrationTotalsGateway::PrintVehReg;

    // ---- Surrender, cancellation and release of a registration certificate: RegistrationCertificateGateway ---
    using RegistrationCertificateGateway::UpdateRCSurr;
    using RegistrationCertificateGateway::UpdateRCCancel;
    using RegistrationCertificateGateway::getRCSurrDetails;
    using RegistrationCertificateGateway::getRCCancelDetails;
    using RegistrationCertificateGateway::UpdateReleaseRC;
    using RegistrationCertificateGateway::UpdateNOCCancel;
    using RegistrationCertificateGateway::getRCPrntDtls;
    using RegistrationCertificateGateway::updtRCPrntDtls;

    // ---- Temporary registration: RegistrationTemporaryGateway -----------------------------------
    using RegistrationTemporaryGateway::chkTmpRegn;
    using RegistrationTemporaryGateway::updateTempRegn;
    using RegistrationTemporaryGateway::getTempVehNo;

    // ---- Trailers: RegistrationTemporaryGateway -------------------------------------------------
    using RegistrationTemporaryGateway::getAllTrailerDetails;
    Outcome updateNewTrailer(bool otherState, bool ownHypth, const QString &vehNo,
                             const QString &linkRegNo, int manuYr, int manuMon,
                             const QString &rcptDt, const QString &chasiNo,
                             const QString &regnType, const QString &fitnessValid, int vhClass,
                             int seatCap, double ldWt, double unLdWt, const QString &hypoCd,
                             const QString &userName, int fee1, int feeCode1,
                             const QString &pvtCommercial, int fine1, const QString &bodyTp,
                             int fee2 = 0, const QString &oldVehNo = {}, int feeCode2 = 0,
                             int fine2 = 0, int fee3 = 0, int feeCode3 = 0, int fine3 = 0,
                             int fee4 = 0, int feeCode4 = 0, int fine4 = 0, int fee5 = 0,
                             int feeCode5 = 0, int fine5 = 0, int makerCode = 0);

    // ---- Record requisition: RegistrationTemporaryGateway ---------------------------------------
    using RegistrationTemporaryGateway::getNewApplNo;
    Outcome updateRecReqNewRegn(const QString &vehNo, int manuYr, int manuMon, const QString &bdTyp,
                                const QString &hp, const QString &rcptDt, const QString &chasiNo,
                                const QString &regnType, const QString &regDate,
                                const QString &fitnessValid, double saleAmt, int owCode,
                                int vhClass, const QString &oName, int seatCap, int standCap,
                                double ldWt, double unLdWt, const QString &hypoCd,
                                const QString &taxOpt, const QString &userName,
                                const QString &pvtCom, const QString &purchaseDt, int maker,
                                const QString &model, int fuel, const QString &taxMode = {},
                                const QString &appCatg = {});
    using RegistrationTemporaryGateway::chkFilledOwnerDetails;

    // ---- Trade certificates and insurance: RegistrationCertificateGateway -----------------------
    using RegistrationCertificateGateway::getNewTradeCertNo;
    using RegistrationCertificateGateway::updateTradeCert;
    using RegistrationCertificateGateway::updateTradeCertRenewal;
    using RegistrationCertificateGateway::getTradeDetail;
    using RegistrationCertificateGateway::updateInsurance;
    using RegistrationCertificateGateway::chkInsurance;
    using RegistrationCertificateGateway::CheckDuplicateInsurance;

    // ---- Black list: RegistrationCertificateGateway ---------------------------------------------
    using RegistrationCertificateGateway::getBlackListedVch;
    using RegistrationCertificateGateway::updateComplain;

    // ---- Smart-card staging: RegistrationTotalsGateway ------------------------------------------
    using RegistrationTotalsGateway::getRecordForSmartCard;
    using RegistrationTotalsGateway::UpdateSmartCard_RC_BE_TO_BO;

    // ---- Two-step verification and pending transactions: RegistrationVerificationGateway --------
    using RegistrationVerificationGateway::joinServiceRecord;
    using RegistrationVerificationGateway::updateTempAprove;
    using RegistrationVerificationGateway::getTempAproveDtl;
    using RegistrationVerificationGateway::updtTransVerifyDet;
    using RegistrationVerificationGateway::getPendingTransaction;
    using RegistrationVerificationGateway::PendingTransaction;
    using RegistrationVerificationGateway::ListTransactions;
    using RegistrationVerificationGateway::ApproveManyTrans;
    using RegistrationVerificationGateway::getPrevAlterDet;
    using RegistrationVerificationGateway::chkNOCVerify;
    using RegistrationVerificationGateway::chkReRegnVerify;

    // ---- Transfer of ownership, change of address, no-objection certificate: RegistrationServiceGateway ---
    using RegistrationServiceGateway::UpdateTransfer;
    using RegistrationServiceGateway::UpdateChangeOfAddress;
    using RegistrationServiceGateway::updateNOC;
    using RegistrationServiceGateway::getFromDatePrevOwner;
    using RegistrationServiceGateway::chkAddHist;
    using RegistrationServiceGateway::getChangeAddress;

    // ---- Renewal of registration, conversion, duplicate certificate: RegistrationServiceGateway ---
    using RegistrationServiceGateway::UpdateRenewalOfRegistration;
    using RegistrationServiceGateway::getReRegnDtls;
    using RegistrationServiceGateway::UpdateConversion;
    using RegistrationServiceGateway::getPrevConvDet;
    using RegistrationServiceGateway::updtDuplRC;
    using RegistrationServiceGateway::getDuplicateCertificateDtl;

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
