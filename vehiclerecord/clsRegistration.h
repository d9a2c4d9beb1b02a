// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/RegistrationBookGateway.h"
#include "vehiclerecord/RegistrationFeeGateway.h"
#include "vehiclerecord/RegistrationNewVehicleGateway.h"
#include "vehiclerecord/RegistrationSatelliteGateway.h"
#include "vehiclerecord/RegistrationVerificationGateway.h"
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
 * A thin face: each method hands the call to the gateway of its family (look-ups, records,
 * fees, cancel, books, numbers, totals, certificates, temporary registration, satellites, new
 * vehicles, record entry, verification, services), which holds its SQL; each method is
 * documented at the gateway its section heading names.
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
    Outcome UpdateCommonParameters(const QString &version, const QString &srvDate);
    db::Recordset SelectFromMasters(int masType, int manuCode = 0);
    db::Recordset getSingleDetails(const QString &strCase, qint64 param1 = 0,
                                   const QString &textParam1 = {}, const QString &textParam2 = {});
    QString getMaker(qint64 maker);
    db::Recordset getAllFeeCodes(int vhClass, const QString &feeScreen);
    double getOneFee(int vhClass, int code);
    QString getVchCatgFee(int purCode, const QString &vchCatg);
    QString getFeePaidUpto(const QString &regnNo, int purCd);
    QString getVhClass(qint64 vhClass);
    QString getShortDescVhClass(qint64 vhClass);
    db::Recordset getVhClassDesc(qint64 vhClass);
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
    QString getFeeDesp(int feeCode, const QString &kind, int vhClass = 0);
    db::Recordset getPrintHeads(const QString &printType);
    Outcome UpdatePrintHeads(const QString &printType, const QString &head1, const QString &head2,
                             const QString &head3);
    db::Recordset getModelDetails(qint64 model, const QString &modelName);
    db::Recordset getQualifications();
    db::Recordset getOwnerCatgegories();
    Outcome UpdateVchAllRegFee(int vchClass, const QStringList &vchCatg,
                               const QStringList &bodyTypes, int regFee, int dupRcFee,
                               int transferFee, int renewalFee, int showroomFee);
    double getPenaltyAmt(int purCd, int vhClass, int delayDays, int feeAmt);
    db::Recordset getComplainTypes();

    // ---- Record reads: RegistrationRecordGateway ------------------------------------------------
    db::Recordset getOneDealerDetail(qint64 dealerCode);
    db::Recordset getOsDealerDetail(const QString &regnNo);
    db::Recordset getImDealerDetail(const QString &regnNo);
    db::Recordset getAllPrevAddress(const QString &regnNo);
    db::Recordset getAllPrevOwnerDetails(const QString &regnNo, const QString &rcptNo = {});
    db::Recordset getAllVehicle(const QString &dealCd = {}, const QString &date = {});
    db::Recordset getOwnerDetail(const QString &regNo);
    db::Recordset getAllOwnerDetails(const QString &regNo = {}, const QString &chasiNo = {});
    db::Recordset getOwnerMoreThanOne(const QStringList &regNos);
    db::Recordset CheckDuplicateChassis(const QString &regNo, const QString &chasiNo);
    db::Recordset getTempOwnerDetails(const QString &regNo = {}, const QString &chasiNo = {},
                                      bool rc = false);
    db::Recordset getTempOwnerFeeDetails(const QString &regNo = {}, const QString &chasiNo = {});
    db::Recordset getInsuranceDetails(const QString &regNo);
    db::Recordset getPastInsuranceDetails(const QString &regNo);
    db::Recordset getOldStatVehNo(const QString &newVehNo);
    db::Recordset getVehReplDtl(const QString &newVehNo);
    db::Recordset getTaxDetails(const QString &vehNo);
    db::Recordset getNocDetails(const QString &regNo);
    db::Recordset getTrAxle(const QString &regnNo);
    db::Recordset getVehAxle(const QString &regnNo);
    db::Recordset getCancelledRcpt(const QString &canDate);
    db::Recordset getFeeDetail(const QString &regNo, int purCd = 0);
    db::Recordset getReceiptDetail(const QString &rcptNo, int purCd = 0);
    db::Recordset getPendingReceipts(int purCd = 0);
    db::Recordset getAllFeeDetail(const QString &regNo);
    db::Recordset getFeeDraft(const QString &rcptNo);
    db::Recordset getNewOwnerVeriFyDtls(const QString &rcptNo = {}, const QString &vehNo = {});

    // ---- Fee receipts: RegistrationFeeGateway ---------------------------------------------------
    std::optional<QString> getNewMloRcpt(const QString &user = {});
    bool ChkRcptBook(const QString &user);
    db::Recordset getRcptBook(const QString &user);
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
    Outcome updateManualAccount(const QString &vehNo, const QString &regnDt,
                                const QString &othOffRcptNo, const QString &othOffRcptDt,
                                const QString &othOffname, const QString &userName,
                                const QString &opDate, const QList<double> &fees,
                                const QList<int> &feeCodes, const QList<double> &fines,
                                const QString &fitCatg = {}, const QString &fitValidity = {},
                                const QString &oName = {}, int vhClass = 0,
                                const QString &hypoCode = {}, const QString &othStateVch = {});
    Outcome useAFee(const QString &recpNo, int purCd, const QString &vehNo = {});

    // ---- Receipt cancellation: RegistrationCancelGateway ----------------------------------------
    Outcome cancelReceipt(const QString &recptNo, const QString &regnNo, const QString &reason,
                          bool newRegnRcpt, bool fancyRegnNo, const QString &date,
                          const QString &user);

    // ---- Receipt book master: RegistrationBookGateway -------------------------------------------
    Outcome updateReceiptMaster(const QStringList &booksExp, const QStringList &usersExp,
                                const QString &bookNo, double number = 0,
                                const QString &user = {}, double endNo = 0,
                                bool toExpire = false, double currNo = 0);
    Outcome updateBook(BookAction action, const QString &bookNo, double fromBook,
                       double toBook, const QString &user, double newToBook = 0);
    db::Recordset getBookNo(bool expired);
    bool getDuplicateBookNo(const QString &bookNo, double fromBook, double toBook);

    // ---- Registration numbers: RegistrationNumberGateway ----------------------------------------
    QString getVehicleNumber(const QString &category);
    bool getVchNo();
    QString getLastRunningNo(int vhClass);

    // ---- Reassignment: RegistrationNumberGateway ------------------------------------------------
    Outcome reAssignNumber(const QString &oldVehNo, const QString &vehNoGenString,
                           const QString &rcptNo, const QString &user, const QString &opDate,
                           const QString &reason);
    void ChangeRegNo(const QString &newRegNo, const QString &oldRegNo, const QString &regnDt = {});

    // ---- New registration money: RegistrationFeeGateway -----------------------------------------
    NewVehicleReceipt postNewVehicleCharges(const NewVehicleMoney &money);
    void postNewVehicleFeeLines(const NewVehicleMoney &money, const QString &rcptNo);

    // ---- Vehicle record satellites: RegistrationSatelliteGateway --------------------------------
    void updateOwnerSatellites(const OwnerSatellites &sat);

    // ---- New registration and vehicle record entry: RegistrationNewVehicleGateway, RegistrationEntryGateway ---
    NewVehicleOutcome updateNewVehicle(const NewVehicle &vehicle);
    bool chkOwnerFitness(const QString &chasisNo, bool newVehicle = false);
    db::Recordset getNewComVehRec(const QString &chasisNo, bool chkVerify = false, bool otherOff = false,
                                  bool chkOnlyFitFee = false);
    Outcome updateOwnerDet(const QString &rcptNo, const QStringList &ownerDtl, const OwnerSatellites &record,
                           const QString &adminReason = {});
    Outcome updateOwnerDetVerify(const QString &regNo, const QString &rcptNo, bool pass,
                                 const QString &verifyReason, const QString &userName, const QString &date);
    bool chkOtherState(const QString &vehNo);
    bool ChkReplacement(const QString &vehNo);

    // ---- Number series, blocked and choice numbers: RegistrationNumberGateway, RegistrationRecordGateway ---
    db::Recordset getSeriesDetails(const QString &series);
    db::Recordset getBlockVehDetl(const QStringList &regnNos = {});
    db::Recordset getAllBlockVeh();
    Outcome updateBlockVeh(const QString &regNo, const QString &blockBy, const QString &blockDt,
                           int noToBlock, const QStringList &regnSeries);
    std::optional<QString> chkFancy(const QString &regnNo);
    db::Recordset findFancy(const QString &recpNo, const QString &regnNo = {});
    Outcome UpdateAdvNoFee(const QString &regNo, const QString &appAuth, const QString &dtOfApp,
                           const QString &fileNo, QString &recpNo, QString &recpDt,
                           const QString &name, double amount, const QString &userName,
                           const QString &opDt);

    // ---- Day totals and statements: RegistrationTotalsGateway -----------------------------------
    QString getDayTotal(const QString &rcptDt, const QString &userName);
    QString getTotalAccount(const QString &rcptDt, const QString &userName);
    db::Recordset getTotalComp(const QString &opt, int purCd = 0, const QString &user = {},
                               const QString &dt = {});
    db::Recordset PrintAccStmt1(const QString &dealCd, const QString &recpDt);
    db::Recordset PrintAccStmt2(const QString &dealCd = {}, const QString &recpDt = {});
    db::Recordset PrintAccStmtTax(const QString &dealCd = {}, const QString &recpDt = {});
    db::Recordset PrintVehReg(QString &fromDt, const QString &toDt = {},
                              const QString &vhClass = {}, const QString &regnType = {},
                              const QString &bodyType = {}, const QString &fuel = {},
                              const QString &ownCd = {}, const QString &maker = {});

    // ---- Surrender, cancellation and release of a registration certificate: RegistrationCertificateGateway ---
    Outcome UpdateRCSurr(const QString &regNo, const QString &surrDt, const QString &fileRefNo,
                         const QString &appBy, const QString &reason, const QString &rc,
                         const QString &rcSNo, const QString &permit, const QString &permitSNo,
                         const QString &fc, const QString &fcSNo, const QString &taxExem,
                         const QString &usrName, const QString &opDt, const QString &rcptNo);
    Outcome UpdateRCCancel(const QString &regNo, const QString &cancelDt, const QString &fileRefNo,
                           const QString &appBy, const QString &reason, const QString &cancelAuth,
                           const QString &usrName, const QString &opDt);
    db::Recordset getRCSurrDetails(const QString &regNo);
    db::Recordset getRCCancelDetails(const QString &regNo);
    Outcome UpdateReleaseRC(const QString &regNo, const QString &releaseDt, const QString &fileRefNo,
                            const QString &appBy, const QString &usrName, const QString &opDt,
                            const QString &relRcptNo);
    Outcome UpdateNOCCancel(const QString &regNo, const QString &nocNo, const QString &nocIssueDt,
                            const QString &cancelDt, const QString &fileRefNo, const QString &appBy,
                            const QString &reason, const QString &cancelAuth,
                            const QString &usrName, const QString &opDt);
    db::Recordset getRCPrntDtls(const QString &vehNo = {}, const QString &recpNo = {},
                                int purCd = 0, const QString &date = {});
    Outcome updtRCPrntDtls(const QString &vehNo, int purCd, const QString &date,
                           const QString &user, const QString &recpNo);

    // ---- Temporary registration: RegistrationTemporaryGateway -----------------------------------
    db::Recordset chkTmpRegn(const QString &chasiNo);
    Outcome updateTempRegn(const QString &tmpVehNo, const QString &rcptNo, const QString &oName,
                           int vhClass, const QString &add1, const QString &add2,
                           const QString &add3, int maker, const QString &model, int dealCd,
                           const QString &chasiNo, const QString &engNo, const QString &stateCd,
                           const QString &rtoTo, const QString &purpose, int manuYr, int manuMon,
                           const QString &purDt, const QString &validUpto,
                           const QStringList &hypothecation, const QString &userName,
                           const QString &opDate, bool forVerification,
                           const QString &verifyFlag = {}, const QString &verifyComments = {});
    QString getTempVehNo(bool rrq = false);

    // ---- Trailers: RegistrationTemporaryGateway -------------------------------------------------
    db::Recordset getAllTrailerDetails(const QString &chasiNo = {}, const QString &regnNo = {});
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
    QString getNewApplNo(const QString &catg);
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
    bool chkFilledOwnerDetails(const QString &regNo);

    // ---- Trade certificates and insurance: RegistrationCertificateGateway -----------------------
    QString getNewTradeCertNo();
    Outcome updateTradeCert(const QString &certFor, const QString &issueDate,
                            const QString &certValidity, const QString &certNo, int vhClass,
                            const QString &dealerName, const QString &user, const QString &opDate,
                            const QString &add1, const QString &add2, const QString &city,
                            int numOfVeh, const QString &pinCode, double fee = 0, double fine = 0,
                            const QString &rcptNo = {});
    Outcome updateTradeCertRenewal(const QString &newIssueDt, const QString &newValidUpto,
                                   const QString &certNo, const QString &userName,
                                   const QString &opDate, const QString &rcptNo,
                                   const QString &fee, const QString &fine);
    db::Recordset getTradeDetail(const QString &trdNo);
    Outcome updateInsurance(const QString &regNo, const QString &cmpnyCode, int insType,
                            const QString &insFromDt, const QString &insUptoDt,
                            const QString &coverNoteNo);
    bool chkInsurance(const QString &coverNoteNo, const QString &cmpnyCode);
    bool CheckDuplicateInsurance(const QString &regnNo, const QString &coverNoteNo,
                                 const QString &cmpnyCode);

    // ---- Black list: RegistrationCertificateGateway ---------------------------------------------
    db::Recordset getBlackListedVch(bool pending, const QString &regnNo = {});
    Outcome updateComplain(const QString &regnNo, int complainType, const QString &complain,
                           const QString &complainDt, const QString &dealCd,
                           const QString &actionTaken = {}, const QString &actionDt = {});

    // ---- Smart-card staging: RegistrationTotalsGateway ------------------------------------------
    db::Recordset getRecordForSmartCard();
    Outcome UpdateSmartCard_RC_BE_TO_BO(const QStringList &regnDtls);

    // ---- Two-step verification and pending transactions: RegistrationVerificationGateway --------
    static QString joinServiceRecord(const QStringList &record);
    Outcome updateTempAprove(const QString &recpNo, int purCd, const QString &desp,
                             const QString &usrName, const QString &opDt);
    db::Recordset getTempAproveDtl(const QString &rcptNo, int purCd);
    Outcome updtTransVerifyDet(const QString &rcptNo, const QString &regnNo, const QString &purCd,
                               const QString &verifiedBy, const QString &verifiedOn,
                               const QString &verifyFlag, const QString &verifyComments);
    db::Recordset getPendingTransaction(const QString &rcptNo, int purCd);
    db::Recordset PendingTransaction(const QString &regnNo = {}, int purCd = 0);
    db::Recordset ListTransactions(bool newRegn, bool newPermit, bool newFc, int purCd = 0,
                                   int subType = 0, bool allRegn = false);
    Outcome ApproveManyTrans(bool newRegn, bool newPermit, bool newFc, const QStringList &recpNos,
                             const QStringList &regnNos, const QList<int> &purCds,
                             const QString &userName, const QString &oldCaseFlg, int purCd = 0,
                             int subType = 0, int noOfRecpts = 0);
    db::Recordset getPrevAlterDet(const QString &regnNo, const QString &rcptNo = {});
    db::Recordset chkNOCVerify(const QString &recpNo, const QString &regnNo, int purCd);
    db::Recordset chkReRegnVerify(const QString &recpNo, const QString &regnNo, int purCd);

    // ---- Transfer of ownership, change of address, no-objection certificate: RegistrationServiceGateway ---
    Outcome UpdateTransfer(const QString &recpNo, const QString &regNo, int purCd,
                           const QStringList &transferDtl, const QString &usrName,
                           const QString &opDt, bool forVerification, const QString &verifyFlag,
                           const QString &verifyComments, bool firstEntry);
    Outcome UpdateChangeOfAddress(const QString &recpNo, const QString &regNo,
                                  const QStringList &chgAddDtl, const QString &usrName,
                                  const QString &opDt, bool forVerification,
                                  const QString &verifyFlag, const QString &verifyComments,
                                  bool firstEntry);
    Outcome updateNOC(const QString &recpNo, const QString &regNo, const QStringList &nocDtl,
                      const QString &usrName, const QString &opDt, bool forVerification,
                      const QString &verifyFlag, const QString &verifyComments, bool firstEntry);
    QString getFromDatePrevOwner(const QString &vehNo);
    QString chkAddHist(const QString &regNo);
    db::Recordset getChangeAddress(const QString &rcptNo, const QString &regnNo = {});

    // ---- Renewal of registration, conversion, duplicate certificate: RegistrationServiceGateway ---
    Outcome UpdateRenewalOfRegistration(const QString &recpNo, const QString &regNo,
                                        const QStringList &renewalDtl,
                                        const QString &oldFitnessValidity,
                                        const QString &usrName, const QString &opDt,
                                        bool forVerification, const QString &verifyFlag,
                                        const QString &verifyComments, bool firstEntry);
    db::Recordset getReRegnDtls(const QString &regnNo = {}, const QString &rcptNo = {});
    Outcome UpdateConversion(const QString &recpNo, const QString &regNo, const QString &usrName,
                             const QString &opDt, int newVhClass, const QString &newVhCatg,
                             const QString &newFitDt, const QString &newTaxMode,
                             bool forVerification, const QString &verifyFlag,
                             const QString &verifyComments, bool firstEntry);
    db::Recordset getPrevConvDet(const QString &oldRegnNo = {}, const QString &rcptNo = {});
    Outcome updtDuplRC(const QString &vehNo, const QString &rcptNo, const QString &reason,
                       const QString &firNo, const QString &firDt, const QString &policeStn,
                       const QString &userName, const QString &opDate, bool verified = false,
                       bool forVerification = false, const QString &verifyReason = {});
    db::Recordset getDuplicateCertificateDtl(const QString &rcptNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
