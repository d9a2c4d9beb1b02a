// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/// The money of a new registration: fees paid here or at another office, a draft, road tax
/// and the fee lines.
struct NewVehicleMoney
{
    QString vehNo;
    QString rcptDt;
    QString userName;
    QString payMode;
    QString taxMode;
    QString rdTaxFrom;
    QString rdTaxUpto;
    QString chasiNo;
    QString oName;
    QString fitCatg;
    int vhClass = 0;
    int pmtType = 0;
    int pmtCatg = 0;
    bool veryOldVeh = false;
    QStringList otherOffDtls;  ///< office, amount paid there, its receipt date, its receipt number
    QStringList draftDtls;     ///< amount, number, bank, date, branch, mode; amount empty: none
    QList<double> roadTaxVals; ///< current, surcharge, rebate, fine, total, cash, excess, arrear,
                               ///< permit type, domain, an amount neither tax row counts
    QList<double> fees;
    QList<int> feeCodes;
    QList<double> fines;
    QStringList feeFromDt;
    QStringList feeUptoDt;
};

/// What the charges of a new registration settled.
struct NewVehicleReceipt
{
    QString rcptNo;     ///< the registration's receipt; empty when none is due
    QString refusal;    ///< a no-number result: nothing may be written then
    bool fitnessDue = false;
};

/// The satellite particulars of one vehicle record, as the record entry receives them. The
/// presence markers in @c found ("|blnFoundIns|", ...) say which tables the record had rows in;
/// each marked table loses the vehicle's rows before the new ones are written.
struct OwnerSatellites
{
    QString regnNo;
    QString regnDt;
    QString dealCd;
    QString opDt;
    QString found;
    QString fromForm;
    int vhClass = 0;
    QString taxOpt;
    QString hypoCd;
    QStringList insData;          ///< insurer, type, from, to, cover note
    QStringList exArmyData;       ///< voucher number, its date, place
    QStringList impVehData;       ///< country code, dealer, place, foreign number, year made
    QStringList tmpRgnData;       ///< 12 particulars of the temporary registration
    QStringList otherStateData;   ///< 8 particulars; 16 for a backlog record
    QStringList axleTyre;         ///< front, rear, other, tandem
    QStringList axleWt;           ///< same order
    QStringList retrofittingDtl;  ///< 10 particulars of the fitted kit
    QStringList trailers;         ///< items of 12 "><" fields
    QStringList comVehOtherData;  ///< 5 commercial particulars, then the side-trailer link
    QStringList hypothecations;   ///< items of 7 "><" fields
    QStringList rplData;          ///< the vehicle replaced: number, date, permission ref, date, by
};

/// A new vehicle to register: the money of its registration (whose chassis, owner's name,
/// category, class, tax mode and "very old" mark also fill its owner row) and the rest of its
/// record.
struct NewVehicle : NewVehicleMoney
{
    // vehNo (inherited): the number given; blank: the choice number, else a provisional one.
    QString regDate;
    int owCode = 0;
    QString regnType;       ///< "T": purchaseDt is the temporary registration's validity,
                            ///< "O": the day the vehicle entered the state
    QString hp;
    int seatCap = 0;
    int standCap = 0;
    double unLdWt = 0;
    double ldWt = 0;
    QString fitnessValid;
    QString hypoCd;
    QString pvtCommercial;
    QString purchaseDt;
    double saleAmt = 0;
    double cubicCap = 0;
    double floorArea = 0;
    bool otherState = false;  ///< brought in from another state: its other-state row
    bool replacement = false; ///< replaces an old vehicle: its replacement row
    QString oldVehNo;         ///< the other-state or replaced vehicle's number
    QStringList trailers;     ///< one item per trailer: laden weight ">?<" unladen weight
    QString fancyNo;          ///< the booked choice number; when given, the vehicle's number
    QString approvAuth;
    QString appDt;
    QString fileNo;
};

/// How a new registration ended, with what it hands back.
struct NewVehicleOutcome
{
    /// The registration's receipt number (empty when none was due), a no-number result, or
    /// "Error:" and the reason; nothing is written unless it is a receipt number.
    QString result;
    QString vehNo;      ///< on success the number used, between single quotes
    QString fileNo;     ///< after a booking its file number between single quotes, or "NULL"
    QString purchaseDt; ///< emptied for registration types "T" and "O"
};

/// One approval step of VERIFY_DTLS: a receipt's purpose for a vehicle. A step of "any
/// receipt" or "any vehicle" matches on the other keys alone.
struct ServiceStep
{
    QString rcptNo;
    QString regnNo;
    int purCd = 0;
    bool anyReceipt = false;
    bool anyVehicle = false;
};

/// The common arguments of a counter service write: who enters or decides it, on which day,
/// and (for a decision) the flag, exactly "Y" approving, and the comments.
struct ServiceCall
{
    QString user;
    QString opDt;
    bool forVerification = false;
    QString verifyFlag;
    QString verifyComments;
    bool firstEntry = false;
};

/**
 * @brief The registration counter's one class over the vehicle system's records: code and
 * master look-ups, record reads, fee receipts and their books, number allotment, day totals and
 * the smart-card staging row.
 *
 * Every method works on the connection given at construction (cnnMain by default) and binds
 * its values: no argument becomes part of a statement's text. Each method hands back rows,
 * a text or a number of its own, so no result is overwritten by a later call. A recordset read
 * never throws: a failing read gives a closed recordset whose first use tells why. The text and
 * number look-ups throw db::DbError when their read fails.
 *
 * Writes answer with a result text ("success", a receipt number, the reason of a failure) and
 * run in one transaction of their own, begun and ended inside the call. The receipt draw
 * (getNewMloRcpt()) and the number allotment (getVehicleNumber()) run inside the caller's
 * transaction instead and open none.
 */
class clsRegistration
{
public:
    clsRegistration();
    explicit clsRegistration(db::Connection &connection);

    db::Connection &connection() const { return m_cnn; }

    /// The no-number results of a receipt draw: the empty text, "Error: NoNumber",
    /// "Error: NoBook" and "Error: NoBookForUser".
    static bool isNoNumber(const QString &result);

    // ---- Particulars of a trailer about to be registered (set by the caller) -----------------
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

    // ---- Code look-ups and masters ------------------------------------------------------------
    /// Records a program version starting on a day given as dd/mm/yyyy.
    QString UpdateCommonParameters(const QString &version, const QString &srvDate);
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
    QString UpdatePrintHeads(const QString &printType, const QString &head1, const QString &head2,
                             const QString &head3);
    db::Recordset getModelDetails(qint64 model, const QString &modelName);
    db::Recordset getQualifications();
    db::Recordset getOwnerCatgegories();
    /// Replaces the class's categories and body types; the fees are not kept here.
    QString UpdateVchAllRegFee(int vchClass, const QStringList &vchCatg,
                               const QStringList &bodyTypes, int regFee, int dupRcFee,
                               int transferFee, int renewalFee, int showroomFee);
    /// The fine of a late fee: a rule of the class, else the "ALL" rule; 0 without one.
    double getPenaltyAmt(int purCd, int vhClass, int delayDays, int feeAmt);
    db::Recordset getComplainTypes();

    // ---- Record reads -------------------------------------------------------------------------
    db::Recordset getOneDealerDetail(qint64 dealerCode);
    db::Recordset getOsDealerDetail(const QString &regnNo);
    db::Recordset getImDealerDetail(const QString &regnNo);
    db::Recordset getAllPrevAddress(const QString &regnNo);
    db::Recordset getAllPrevOwnerDetails(const QString &regnNo, const QString &rcptNo = {});
    /// The registration numbers one user entered on one day.
    db::Recordset getAllVehicle(const QString &dealCd = {}, const QString &date = {});
    /// The particulars of a vehicle whose owner address is still to be filled, codes joined to
    /// their descriptions.
    db::Recordset getOwnerDetail(const QString &regNo);
    /// The owner row by chassis number when one is given, else by registration number.
    db::Recordset getAllOwnerDetails(const QString &regNo = {}, const QString &chasiNo = {});
    /// Owner rows of a list of quoted numbers ("'A', 'B'").
    db::Recordset getOwnerMoreThanOne(const QString &regNos);
    db::Recordset CheckDuplicateChassis(const QString &regNo, const QString &chasiNo);
    db::Recordset getTempOwnerDetails(const QString &regNo = {}, const QString &chasiNo = {},
                                      bool rc = false);
    db::Recordset getTempOwnerFeeDetails(const QString &regNo = {}, const QString &chasiNo = {});
    /// regn_no, ins_fr, ins_to, co_cd, ins_ty, cn_no, InsCmpny ("code: name"), Instyp.
    db::Recordset getInsuranceDetails(const QString &regNo);
    db::Recordset getPastInsuranceDetails(const QString &regNo);
    db::Recordset getOldStatVehNo(const QString &newVehNo);
    db::Recordset getVehReplDtl(const QString &newVehNo);
    db::Recordset getTaxDetails(const QString &vehNo);
    db::Recordset getNocDetails(const QString &regNo);
    db::Recordset getTrAxle(const QString &regnNo);
    db::Recordset getVehAxle(const QString &regnNo);
    db::Recordset getCancelledRcpt(const QString &canDate);
    /// The vehicle's fee lines by purpose (@p purCd 0), or the lines of one purpose.
    db::Recordset getFeeDetail(const QString &regNo, int purCd = 0);
    /// The receipt's lines of this office ('N') and of other offices ('Y' in OtherOffice).
    db::Recordset getReceiptDetail(const QString &rcptNo, int purCd = 0);
    db::Recordset getPendingReceipts(int purCd = 0);
    db::Recordset getAllFeeDetail(const QString &regNo);
    db::Recordset getFeeDraft(const QString &rcptNo);
    /// The new-registration steps (purpose 19) of a receipt, a vehicle, or both.
    db::Recordset getNewOwnerVeriFyDtls(const QString &rcptNo = {}, const QString &vehNo = {});

    // ---- Fee receipts -------------------------------------------------------------------------
    /**
     * @brief Draws the next number of the user's or a common receipt book and advances that
     * book, inside the caller's transaction (so a rollback gives it back). "Error: NoBook"
     * when no book is open.
     */
    QString getNewMloRcpt(const QString &user = {});
    bool ChkRcptBook(const QString &user);
    /// The book the next number would come from: PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID.
    db::Recordset getRcptBook(const QString &user);
    /**
     * @brief Posts a fee receipt: fee lines of positions 0 to 5 (code 0: the fitness fee),
     * the applicant's particulars when @p vhClass is above 0, a remark and one draft.
     * @return the receipt number, a no-number result, or "Error: " and the reason.
     */
    QString updateAccount(const QString &vehNo, const QString &rcptDt, const QString &regnDt,
                          const QString &userName, const QList<double> &fees,
                          const QList<int> &feeCodes, const QList<double> &fines,
                          const QStringList &draftDtls, const QString &payMode, double cashAmt,
                          const QString &fitCatg = {}, const QString &fitValidity = {},
                          const QString &oName = {}, int vhClass = 0,
                          const QString &hypoCode = {}, const QString &othStateVch = {},
                          const QString &crrNo = {});
    /// The fee receipt of a temporary registration; an empty @p vehNo receives the next
    /// temporary number.
    QString UpdateTempRegFee(QString &vehNo, const QString &rcptDt, const QString &userName,
                             const QList<double> &fees, const QList<int> &feeCodes,
                             const QList<double> &fines, const QStringList &draftDtls,
                             const QString &payMode, double cashAmt,
                             const QString &chassisNo = {}, const QString &oName = {});
    /// Fees paid at another office, positions 0 to 4; no receipt number is drawn.
    QString updateManualAccount(const QString &vehNo, const QString &regnDt,
                                const QString &othOffRcptNo, const QString &othOffRcptDt,
                                const QString &othOffname, const QString &userName,
                                const QString &opDate, const QList<double> &fees,
                                const QList<int> &feeCodes, const QList<double> &fines,
                                const QString &fitCatg = {}, const QString &fitValidity = {},
                                const QString &oName = {}, int vhClass = 0,
                                const QString &hypoCode = {}, const QString &othStateVch = {});
    /// Marks the receipt's fee lines of the purpose (of the vehicle when given) as used.
    QString useAFee(const QString &recpNo, int purCd, const QString &vehNo = {});

    // ---- Receipt cancellation -----------------------------------------------------------------
    /**
     * @brief Cancels a fee receipt in one transaction: unused fee, fitness and permit lines to
     * their cancel tables, its fee periods, its road and additional tax through the road-tax
     * engine, its drafts; with @p newRegnRcpt the new vehicle record, with @p fancyRegnNo the
     * choice-number booking. "success", or the reason with nothing changed.
     */
    QString cancelReceipt(const QString &recptNo, const QString &regnNo, const QString &reason,
                          bool newRegnRcpt, bool fancyRegnNo, const QString &date,
                          const QString &user);

    // ---- Receipt book master ------------------------------------------------------------------
    /// Expires the listed books (prefix and user, position by position) or issues a book; a
    /// common book ("-All-") expires every other book first.
    QString updateReceiptMaster(const QStringList &booksExp, const QStringList &usersExp,
                                const QString &bookNo, double number = 0,
                                const QString &user = {}, double endNo = 0,
                                bool toExpire = false, double currNo = 0);
    /// "DELETE", "EXPIRE", "RESTORE", "UPDATE" (last number) or "RESET" (current number) of one
    /// book, any case; another type changes nothing.
    QString updateBook(const QString &transType, const QString &bookNo, double fromBook,
                       double toBook, const QString &user, double newToBook = 0);
    /// Finished and expired books (@p expired), or the running ones, by user, prefix, number.
    db::Recordset getBookNo(bool expired);
    /// True when a book of the prefix overlaps the range.
    bool getDuplicateBookNo(const QString &bookNo, double fromBook, double toBook);

    // ---- Registration numbers -----------------------------------------------------------------
    /**
     * @brief The next free number of the category's series, inside the caller's transaction:
     * the series row stays locked until it ends. Empty when there is none.
     */
    QString getVehicleNumber(const QString &category);
    bool getVchNo();
    /// The next number of the series the class's tax parameters name for the workstation's day.
    QString getLastRunningNo(int vhClass);

    // ---- Reassignment -------------------------------------------------------------------------------
    /// Gives a registered vehicle the next free number of a category and moves every row of it
    /// there. "success-" + the number, "Error: Not able to get Vehicle No", or the reason.
    QString reAssignNumber(const QString &oldVehNo, const QString &vehNoGenString,
                           const QString &rcptNo, const QString &user, const QString &opDate,
                           const QString &reason);
    /// Moves a vehicle from @p oldRegNo to @p newRegNo in every table that keys it by number
    /// (and sets its registration date when @p regnDt is a date), inside the caller's
    /// transaction; throws db::DbError on the first failure.
    void ChangeRegNo(const QString &newRegNo, const QString &oldRegNo, const QString &regnDt = {});

    // ---- New registration money --------------------------------------------------------------
    /**
     * @brief The receipt, draft, road tax and other-office payment of a new registration,
     * inside the caller's transaction. A refusal (no receipt number) must end the caller's
     * transaction with a rollback; other faults throw.
     */
    NewVehicleReceipt postNewVehicleCharges(const NewVehicleMoney &money);
    /// The fee lines of a new registration under @p rcptNo (fitness, permit or account lines
    /// with their periods), inside the caller's transaction.
    void postNewVehicleFeeLines(const NewVehicleMoney &money, const QString &rcptNo);

    // ---- Vehicle record satellites ------------------------------------------------------------
    /**
     * @brief Writes the twelve satellite tables of a vehicle record, inside the caller's
     * transaction: each marked table loses the vehicle's rows, then the filled particulars are
     * inserted (a backlog record also writes its certificate, clearance and surrender rows).
     * Throws on a missing element, a short item or a number element that is no number.
     */
    void updateOwnerSatellites(const OwnerSatellites &sat);

    // ---- New registration and vehicle record entry --------------------------------------------
    /**
     * @brief Registers a new vehicle in one transaction: its number (given, its choice number,
     * or a provisional "mmyyhhmmss" of the workstation's clock, the next free second when a
     * vehicle holds it), its receipt, draft, road tax and other-office payment, its trailers
     * and choice-number booking, its owner row with its temporary, other-state and replacement
     * rows, and its fee lines.
     */
    NewVehicleOutcome updateNewVehicle(const NewVehicle &vehicle);
    /// True when a vehicle has the chassis, or (unless @p newVehicle) a fitness fee was paid
    /// for it; a read that fails answers true.
    bool chkOwnerFitness(const QString &chasisNo, bool newVehicle = false);
    /// The fitness inspection of a new commercial vehicle's chassis: of another office
    /// (@p otherOff), approved with its fee (@p chkVerify), its fee alone (@p chkOnlyFitFee),
    /// or the inspection with its applicant.
    db::Recordset getNewComVehRec(const QString &chasisNo, bool chkVerify = false, bool otherOff = false,
                                  bool chkOnlyFitFee = false);
    /**
     * @brief Writes a vehicle record in one transaction: its owner row from the 51 particulars
     * of @p ownerDtl (inserted under the receipt "BACKLOG" unless @p record's markers hold
     * "|blnFoundOwner|", else updated), the entry mode's steps and the twelve satellite tables.
     * Mode "New Owner" opens the new registration's step of @p rcptNo on the first save (the
     * vehicle's fee lines used) and keeps the record as verified once a day after a verifier
     * signed; "Owner Admin" archives the row with @p adminReason and sets the fitness validity;
     * "Owner Backlog" closes the backlog request.
     * @return "success", or the reason with nothing written (a number element that is no
     * number, a missing particular, a marked owner row that does not exist).
     */
    QString updateOwnerDet(const QString &rcptNo, const QStringList &ownerDtl, const OwnerSatellites &record,
                           const QString &adminReason = {});
    /**
     * @brief Decides the new registration's step of a record entry in one transaction. An
     * approval settles the final number (the booked choice number; the vehicle's own for type
     * "O" or a class without a series in force today; else the next of the class's series),
     * moves the step and, when the number changed, the whole vehicle there with today as its
     * registration date.
     * @return "VerifySuccess-" and the final number ("VerifySuccess-" alone for a refusal),
     * "Error: Not able to get Vehicle No", or the reason with nothing written (no such step,
     * already approved, entered by @p userName).
     */
    QString updateOwnerDetVerify(const QString &regNo, const QString &rcptNo, bool pass,
                                 const QString &verifyReason, const QString &userName, const QString &date);
    /// True when the other-state number was already brought in.
    bool chkOtherState(const QString &vehNo);
    /// True when the old number was already replaced.
    bool ChkReplacement(const QString &vehNo);

    // ---- Number series, blocked and choice numbers --------------------------------------------
    db::Recordset getSeriesDetails(const QString &series);
    /// All blocked numbers, one number, or (with @p vehSeries) a list of quoted numbers.
    db::Recordset getBlockVehDetl(const QString &regnNo = {}, bool vehSeries = false);
    db::Recordset getAllBlockVeh();
    /// Blocks @p regNo, or with @p noToBlock above 0 the list's numbers 0 to @p noToBlock.
    QString updateBlockVeh(const QString &regNo, const QString &blockBy, const QString &blockDt,
                           int noToBlock, const QStringList &regnSeries);
    /// "success" when the number is not booked, else the booked number.
    QString chkFancy(const QString &regnNo);
    /// The bookings of a receipt, or of a number when @p recpNo is empty.
    db::Recordset findFancy(const QString &recpNo, const QString &regnNo = {});
    /// Books a choice number; with an empty @p recpNo draws a receipt and writes its fee line,
    /// handing the number and date back. "success" + the receipt number, a no-number result,
    /// or the reason.
    QString UpdateAdvNoFee(const QString &regNo, const QString &appAuth, const QString &dtOfApp,
                           const QString &fileNo, QString &recpNo, QString &recpDt,
                           const QString &name, double amount, const QString &userName,
                           const QString &opDt);

    // ---- Day totals and statements ------------------------------------------------------------
    /// The cashier's collection of a day as cash, draft, cheque and cancelled, as text.
    QString getDayTotal(const QString &rcptDt, const QString &userName);
    /// The revenue of a day by head, of one cashier or (empty) of all, as text.
    QString getTotalAccount(const QString &rcptDt, const QString &userName);
    /// The sums of one head ("R", "F", "P", "T", "CS", "DL") or the camp collections ("CMP").
    db::Recordset getTotalComp(const QString &opt, int purCd = 0, const QString &user = {},
                               const QString &dt = {});
    db::Recordset PrintAccStmt1(const QString &dealCd, const QString &recpDt);
    db::Recordset PrintAccStmt2(const QString &dealCd = {}, const QString &recpDt = {});
    db::Recordset PrintAccStmtTax(const QString &dealCd = {}, const QString &recpDt = {});
    /// Vehicles registered in a period with optional filters; an empty @p fromDt becomes
    /// "01-01-1930" (handed back).
    db::Recordset PrintVehReg(QString &fromDt, const QString &toDt = {},
                              const QString &vhClass = {}, const QString &regnType = {},
                              const QString &bodyType = {}, const QString &fuel = {},
                              const QString &ownCd = {}, const QString &maker = {});

    // ---- Surrender, cancellation and release of a registration certificate --------------------
    /// Records the surrender of the vehicle's documents and uses its fee (purpose 65).
    QString UpdateRCSurr(const QString &regNo, const QString &surrDt, const QString &fileRefNo,
                         const QString &appBy, const QString &reason, const QString &rc,
                         const QString &rcSNo, const QString &permit, const QString &permitSNo,
                         const QString &fc, const QString &fcSNo, const QString &taxExem,
                         const QString &usrName, const QString &opDt, const QString &rcptNo);
    QString UpdateRCCancel(const QString &regNo, const QString &cancelDt, const QString &fileRefNo,
                           const QString &appBy, const QString &reason, const QString &cancelAuth,
                           const QString &usrName, const QString &opDt);
    db::Recordset getRCSurrDetails(const QString &regNo);
    db::Recordset getRCCancelDetails(const QString &regNo);
    /// Releases a surrendered certificate: the surrender moves to its history and the release
    /// fee (purpose 66) is used. A vehicle without a surrender is refused.
    QString UpdateReleaseRC(const QString &regNo, const QString &releaseDt, const QString &fileRefNo,
                            const QString &appBy, const QString &usrName, const QString &opDt,
                            const QString &relRcptNo);
    /// Records the cancellation of a no-objection certificate and deletes the vehicle's ones.
    QString UpdateNOCCancel(const QString &regNo, const QString &nocNo, const QString &nocIssueDt,
                            const QString &cancelDt, const QString &fileRefNo, const QString &appBy,
                            const QString &reason, const QString &cancelAuth,
                            const QString &usrName, const QString &opDt);
    /// RC prints of a vehicle: of purpose 19, or with a receipt number of @p purCd.
    db::Recordset getRCPrntDtls(const QString &vehNo = {}, const QString &recpNo = {},
                                int purCd = 0, const QString &date = {});
    QString updtRCPrntDtls(const QString &vehNo, int purCd, const QString &date,
                           const QString &user, const QString &recpNo);

    // ---- Temporary registration ----------------------------------------------------------------
    db::Recordset chkTmpRegn(const QString &chasiNo);
    /**
     * @brief Completes a temporary registration and its financiers (items of seven "><"
     * fields), opening its verification step on the first entry; or, with @p forVerification,
     * records the verifier's decision on that step, which must exist and may not be the entering
     * user's. "success", "VerifySuccess", or "Error : " and the reason with nothing written.
     */
    QString updateTempRegn(const QString &tmpVehNo, const QString &rcptNo, const QString &oName,
                           int vhClass, const QString &add1, const QString &add2,
                           const QString &add3, int maker, const QString &model, int dealCd,
                           const QString &chasiNo, const QString &engNo, const QString &stateCd,
                           const QString &rtoTo, const QString &purpose, int manuYr, int manuMon,
                           const QString &purDt, const QString &validUpto,
                           const QStringList &hypothecation, const QString &userName,
                           const QString &opDate, bool forVerification,
                           const QString &verifyFlag = {}, const QString &verifyComments = {});
    /// The next temporary number of the office counter, or (@p rrq) of the requisition
    /// counter; advanced and read in one statement. "Error: NoNum" without a counter row.
    QString getTempVehNo(bool rrq = false);

    // ---- Trailers --------------------------------------------------------------------------------
    /// Trailers by registration number (when given), else by chassis number; none without either.
    db::Recordset getAllTrailerDetails(const QString &chasiNo = {}, const QString &regnNo = {});
    /**
     * @brief Registers a trailer under a new receipt: the trailer row, with @p otherState its
     * other-state row and with @p ownHypth its financier (both from the public fields), and the
     * fee lines of the codes above 0. "success", a no-number result, or "Error:" and the reason
     * with nothing written (a financier without a first address line is refused).
     */
    QString updateNewTrailer(bool otherState, bool ownHypth, const QString &vehNo,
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

    // ---- Record requisition ----------------------------------------------------------------------
    /// The next application number of a category (advanced and read in one statement), or
    /// empty when the category has no counter.
    QString getNewApplNo(const QString &catg);
    /// Files a record requisition under a new application number of @p appCatg: the number,
    /// empty when none could be taken, or "Error:" and the reason with nothing written.
    QString updateRecReqNewRegn(const QString &vehNo, int manuYr, int manuMon, const QString &bdTyp,
                                const QString &hp, const QString &rcptDt, const QString &chasiNo,
                                const QString &regnType, const QString &regDate,
                                const QString &fitnessValid, double saleAmt, int owCode,
                                int vhClass, const QString &oName, int seatCap, int standCap,
                                double ldWt, double unLdWt, const QString &hypoCd,
                                const QString &taxOpt, const QString &userName,
                                const QString &pvtCom, const QString &purchaseDt, int maker,
                                const QString &model, int fuel, const QString &taxMode = {},
                                const QString &appCatg = {});
    /// True when the vehicle's owner row has its father's or husband's name.
    bool chkFilledOwnerDetails(const QString &regNo);

    // ---- Trade certificates and insurance -----------------------------------------------------
    /// The next certificate number (series and running number, advanced and read in one
    /// statement), or "No Number".
    QString getNewTradeCertNo();
    QString updateTradeCert(const QString &certFor, const QString &issueDate,
                            const QString &certValidity, const QString &certNo, int vhClass,
                            const QString &dealerName, const QString &user, const QString &opDate,
                            const QString &add1, const QString &add2, const QString &city,
                            int numOfVeh, const QString &pinCode, double fee = 0, double fine = 0,
                            const QString &rcptNo = {});
    /// Renews a certificate, its earlier state kept; an unknown certificate is refused.
    QString updateTradeCertRenewal(const QString &newIssueDt, const QString &newValidUpto,
                                   const QString &certNo, const QString &userName,
                                   const QString &opDate, const QString &rcptNo,
                                   const QString &fee, const QString &fine);
    db::Recordset getTradeDetail(const QString &trdNo);
    /// Replaces the vehicle's policy, the old one kept in the history.
    QString updateInsurance(const QString &regNo, const QString &cmpnyCode, int insType,
                            const QString &insFromDt, const QString &insUptoDt,
                            const QString &coverNoteNo);
    bool chkInsurance(const QString &coverNoteNo, const QString &cmpnyCode);
    /// True when another vehicle (any, for an empty @p regnNo) holds the cover note.
    bool CheckDuplicateInsurance(const QString &regnNo, const QString &coverNoteNo,
                                 const QString &cmpnyCode);

    // ---- Black list -----------------------------------------------------------------------------
    /// Pending complaints, or those acted upon, of every vehicle or of one, with their kind.
    db::Recordset getBlackListedVch(bool pending, const QString &regnNo = {});
    /// Enters a complaint, or with an action date records the action on the matching ones.
    QString updateComplain(const QString &regnNo, int complainType, const QString &complain,
                           const QString &complainDt, const QString &dealCd,
                           const QString &actionTaken = {}, const QString &actionDt = {});

    // ---- Smart-card staging -------------------------------------------------------------------
    /// Approved new registrations not yet staged nor issued.
    db::Recordset getRecordForSmartCard();
    /// Writes one staging row from elements 1 to 56.
    QString UpdateSmartCard_RC_BE_TO_BO(const QStringList &regnDtls);

    // ---- Two-step verification and pending transactions ------------------------------------------
    /// A service's particulars as its pending row keeps them: the elements joined by "#@#",
    /// empty elements before the first filled one leaving no trace.
    static QString joinServiceRecord(const QStringList &record);
    /// Makes the receipt's purpose pending again under @p desp, its step restarted with the
    /// receipt number as vehicle; no fee line is marked.
    QString updateTempAprove(const QString &recpNo, int purCd, const QString &desp,
                             const QString &usrName, const QString &opDt);
    db::Recordset getTempAproveDtl(const QString &rcptNo, int purCd);
    /// Records a decision on an existing step, applying nothing. "success" or the reason.
    QString updtTransVerifyDet(const QString &rcptNo, const QString &regnNo, const QString &purCd,
                               const QString &verifiedBy, const QString &verifiedOn,
                               const QString &verifyFlag, const QString &verifyComments);
    /// The steps of a receipt's purpose, whatever their flag.
    db::Recordset getPendingTransaction(const QString &rcptNo, int purCd);
    /// The steps not approved of a vehicle, or (no vehicle) of a purpose.
    db::Recordset PendingTransaction(const QString &regnNo = {}, int purCd = 0);
    /// The steps waiting ("N" or empty) of new registrations, permits, fitness certificates,
    /// or of one purpose (all of @p subType with @p allRegn) with the purpose's description.
    db::Recordset ListTransactions(bool newRegn, bool newPermit, bool newFc, int purCd = 0,
                                   int subType = 0, bool allRegn = false);
    /**
     * @brief Approves the steps at positions 1 to @p noOfRecpts of the parallel lists (position
     * 0 is not read) in one transaction: new registrations get their booked or the next
     * allotted number, fitness steps and (@p oldCaseFlg "R") old cases their flag.
     * @return empty when done; "Error: Not able to get Vehicle No", or "Error:" and the reason,
     * with nothing written.
     */
    QString ApproveManyTrans(bool newRegn, bool newPermit, bool newFc, const QStringList &recpNos,
                             const QStringList &regnNos, const QList<int> &purCds,
                             const QString &userName, const QString &oldCaseFlg, int purCd = 0,
                             int subType = 0, int noOfRecpts = 0);
    db::Recordset getPrevAlterDet(const QString &regnNo, const QString &rcptNo = {});
    /// A vehicle's certificates with their steps, or (no vehicle) the receipt's refused step.
    db::Recordset chkNOCVerify(const QString &recpNo, const QString &regnNo, int purCd);
    /// A renewal with its step, or (no vehicle) the receipt's waiting renewal step.
    db::Recordset chkReRegnVerify(const QString &recpNo, const QString &regnNo, int purCd);

    // ---- Transfer of ownership, change of address, no-objection certificate --------------------
    // Each service is entered (pending until approved) or, with forVerification, decided:
    // "success", "VerifySuccess", or "Error:" and the reason with nothing written.
    /// Fields: name, F_NAME, address 1, 2, city, pin, permanent 1, 2, city, pin, PAN, new owner
    /// serial, transfer date, sale date, sale amount, reason, previous owner from, garage, code.
    QString UpdateTransfer(const QString &recpNo, const QString &regNo, int purCd,
                           const QStringList &transferDtl, const QString &usrName,
                           const QString &opDt, bool forVerification, const QString &verifyFlag,
                           const QString &verifyComments, bool firstEntry);
    /// Fields: address 1, 2, city, pin, date of the change, old address from, garage.
    QString UpdateChangeOfAddress(const QString &recpNo, const QString &regNo,
                                  const QStringList &chgAddDtl, const QString &usrName,
                                  const QString &opDt, bool forVerification,
                                  const QString &verifyFlag, const QString &verifyComments,
                                  bool firstEntry);
    /// Fields: office to, tax paid up to, certificate number, NCBR reference, dispatch number,
    /// certificate date, state to.
    QString updateNOC(const QString &recpNo, const QString &regNo, const QStringList &nocDtl,
                      const QString &usrName, const QString &opDt, bool forVerification,
                      const QString &verifyFlag, const QString &verifyComments, bool firstEntry);
    /// The end of the latest earlier ownership as dd.MM.yyyy, "no date", or empty.
    QString getFromDatePrevOwner(const QString &vehNo);
    /// The latest end of an earlier address as dd.MM.yyyy, or "No Hist".
    QString chkAddHist(const QString &regNo);
    /// The earlier addresses of a vehicle, or (no vehicle) of a receipt.
    db::Recordset getChangeAddress(const QString &rcptNo, const QString &regnNo = {});

    // ---- Renewal of registration, conversion, duplicate certificate ----------------------------
    /// Fields: new fitness date, inspector, inspection date.
    QString UpdateRenewalOfRegistration(const QString &recpNo, const QString &regNo,
                                        const QStringList &renewalDtl,
                                        const QString &oldFitnessValidity,
                                        const QString &usrName, const QString &opDt,
                                        bool forVerification, const QString &verifyFlag,
                                        const QString &verifyComments, bool firstEntry);
    /// Renewals of a vehicle by old fitness date, or (no vehicle) of a receipt.
    db::Recordset getReRegnDtls(const QString &regnNo = {}, const QString &rcptNo = {});
    QString UpdateConversion(const QString &recpNo, const QString &regNo, const QString &usrName,
                             const QString &opDt, int newVhClass, const QString &newVhCatg,
                             const QString &newFitDt, const QString &newTaxMode,
                             bool forVerification, const QString &verifyFlag,
                             const QString &verifyComments, bool firstEntry);
    /// Conversions of a receipt, or (no receipt) of a vehicle.
    db::Recordset getPrevConvDet(const QString &oldRegnNo = {}, const QString &rcptNo = {});
    /// Enters (or edits) the application of a duplicate certificate, or with
    /// @p forVerification records its decision ("Y" when @p verified).
    QString updtDuplRC(const QString &vehNo, const QString &rcptNo, const QString &reason,
                       const QString &firNo, const QString &firDt, const QString &policeStn,
                       const QString &userName, const QString &opDate, bool verified = false,
                       bool forVerification = false, const QString &verifyReason = {});
    db::Recordset getDuplicateCertificateDtl(const QString &rcptNo);

private:
    // ---- Shared steps of the two-step verification (inside the caller's transaction) -----------
    /// The common entry of a service: its pending row replaced by @p desp; on the first entry
    /// the receipt's unused fee lines of the purpose marked used and the step opened.
    void enterService(const ServiceStep &step, const QString &desp, const QString &user,
                      const QString &opDt, bool firstEntry);
    /**
     * @brief Locks a step for a decision by @p user: the refusal text when it is missing,
     * already approved, or was entered by @p user; empty when it may be decided. @p enteredBy
     * reads who entered it once the step is locked (by default the pending row's user).
     */
    QString lockStepForDecision(const ServiceStep &step, const QString &user,
                                const std::function<QString()> &enteredBy = {});
    /// Writes the decision on a locked step; with @p newRegnNo the step moves to that number.
    void recordStepDecision(const ServiceStep &step, const QString &flag, const QString &comments,
                            const QString &user, const QString &date,
                            const QString &newRegnNo = {});
    /// Moves the rows of each vehicle of @p oldRegNos to the number at the same position of
    /// @p newRegNos in every table that keys a vehicle by number, after OWNER (which the caller
    /// moves), inside the caller's transaction.
    void moveNumberedRows(const QStringList &newRegNos, const QStringList &oldRegNos);
    /// Deletes the pending particulars of an approved service.
    void removePendingService(const ServiceStep &step);
    /// A service write in one transaction: the entry, or the decision with @p apply run when it
    /// approves. "success", "VerifySuccess", or "Error:" and the reason.
    QString runServiceWrite(const ServiceStep &step, const ServiceCall &call, const QString &desp,
                            const std::function<void()> &apply);

    db::Recordset read(const QString &sql, const QList<QVariant> &params = {});
    db::Recordset empty() const;

    db::Connection &m_cnn;
};

} // namespace qeb::vehiclerecord
