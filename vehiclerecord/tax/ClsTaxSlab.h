// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/tax/TaxReceiptGateway.h"
#include "vehiclerecord/tax/TaxSlabMasterGateway.h"
#include "vehiclerecord/tax/TaxResults.h"
#include "vehiclerecord/tax/clsPenalty.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>


namespace qeb::vehiclerecord {

/**
 * @brief The road-tax engine: rate masters, the tax calculation with exemption and penalty,
 * and the tax receipt records of the vehicle system.
 *
 * The calculation is done here; the rest is a face over TaxSlabMasterGateway,
 * TaxLookupGateway, TaxReceiptGateway and TaxRateGateway, where those methods are documented.
 *
 * Every method works on the connection given at construction (the program's cnnMain by
 * default) and binds its values: no argument ever becomes part of a statement's text.
 * Lookups return a recordset of their own (closed when the read failed; its first use then
 * reports why), so no result is overwritten by a later call. Dates are taken as texts
 * ("dd-Mmm-yyyy", "dd/mm/yyyy" ...) and written as dates.
 *
 * Transactions: the writing methods run in a transaction of their own, except
 * DeleteTaxReceipt() with @c needBeginTrans false, which works inside the caller's and
 * leaves its commit or rollback to the caller. Receipt numbers come from the cashier's book in
 * `RCPTNO_MAST` inside the posting's transaction, so a rolled-back posting gives them back.
 */
class ClsTaxSlab
{
public:
    ClsTaxSlab();
    explicit ClsTaxSlab(db::Connection &connection);
    ~ClsTaxSlab();
    ClsTaxSlab(const ClsTaxSlab &) = delete;
    ClsTaxSlab &operator=(const ClsTaxSlab &) = delete;

    db::Connection &connection() const { return m_cnn; }

    // ---- Slab masters -------------------------------------------------------------------
    int GetSlabNo(const QString &vchType);
    db::Recordset GetAllSlabNo(const QString &vchType);
    db::Recordset getTaxSlab(const QString &vchType, int slabNo);
    /// The slabs whose class list holds the class, in slab order; of one tax type when above 0.
    db::Recordset GetVchTaxSlab(qint64 vchCode, int taxType = 0);
    int InsertTaxSlab(const TaxSlabRow &slab);
    int UpdateTaxSlab(const TaxSlabRow &slab);
    int DeleteTaxSlab(const QString &vchType, int slabCode);
    int GetAddSlabNo(const QString &vchType, int slabNo);
    db::Recordset getAddTaxSlab(const QString &vchType, int slabNo, int addCode);
    Outcome InsertAddTaxSlab(const TaxSlabAddRow &row);
    Outcome UpdateAddTaxSlab(const TaxSlabAddRow &row);
    Outcome DeleteAddTaxSlab(const QString &vchType, int slabCode, int addCode);
    db::Recordset GetVchTaxParameter(int vchClass, const QString &effFromDate,
                                     const QString &betweenExact = QStringLiteral("B"));
    db::Recordset GetAllParameter(int vchClass, const QString &effFromDate,
                                  const QString &betweenExact = QStringLiteral("B"));
    db::Recordset GetSlabDate(int vchClass);
    db::Recordset GetVchNames(const QString &category);
    db::Recordset GetVchNames(const QList<int> &classes);
    db::Recordset GetVchCodes(const QString &category);
    db::Recordset GetVchCodes(const QList<int> &classes);
    db::Recordset GetDomain();
    db::Recordset getOwnerCatgegories();

    // ---- Parameters and minor masters ---------------------------------------------------
    /// The `TAX_PARAMETER` row of a code: no row for a missing code; closed when unreadable.
    db::Recordset GetTaxParameter(qint64 paramCd);
    /// Done; NotFound when the code has no row; Failed with the reason.
    Outcome UpdateTaxParameter(qint64 paramCd, const QString &amtType, qint64 amount);
    /// First day of the class's earliest parameter period, "dd-Mmm-yyyy"; empty when none.
    QString GetLowestTaxSlabDate(qint64 vchCode);
    Outcome InsertParameters(const QString &effFmDt, const QString &effToDt,
                             const ColumnValues &fields, int vchClass, const QString &newEffDt,
                             const QString &lastEffDt);
    Outcome UpdateParameters(const QString &effFmDt, int vchClass, const ColumnValues &fields);
    int GetNewParmSlabNo();
    int UpdateSlabLock();
    db::Recordset GetOTT(qint64 vchClass);
    db::Recordset GetMinMode(qint64 vchClass);
    db::Recordset GetOtherCriteria(const QString &vchClass);
    db::Recordset GetTaxSlabAge(const QString &vchClass, int slabCode);
    db::Recordset GetBankName();

    // ---- Payment history ----------------------------------------------------------------
    QString GetLastClearFromDate(int taxType, const QString &regNo);
    /// "31-Mar-2010,Y,01-Apr-2009": end, mode and start of the last periodic or one-time
    /// receipt of the purpose; 11 blanks, ",Q," and 11 blanks without one. Throws when
    /// unreadable.
    QString GetLastClearPaidDate(int taxType, const QString &regNo);
    db::Recordset GetPaymentAfter(const QString &regNo, int taxType = 0,
                                  const QString &fromDate = {});
    db::Recordset GetLastFromRD_Tax(const QString &regNo, int taxType, const QString &fromDate);
    db::Recordset GetLastFromRD_TaxPaid(const QString &rcptNo, int taxType);
    db::Recordset GetTaxPaidDtl(const QString &regNo, int taxType);
    db::Recordset GetTaxRcptDtl(const QString &rcptNo);
    db::Recordset GetMaxFromRD_TaxPaid(const QString &regNo, int taxType);

    // ---- Calculation --------------------------------------------------------------------
    /// Periods and rounding; see taxmath for the rules.
    static QString find_DateOfInterval(const QDate &date, const QString &interval,
                                       const QString &firstOrLast);
    static int CheckLeapYear(const QDate &date);
    static QString find_Vch_Category(qint64 vchClass);
    static double GetRateAsOfMode(double amount, const QString &wantMode,
                                  const QString &foundMode);
    static qint64 Ceiling(double amount);
    static qint64 Floor(double amount);

    /// The exempted share of a priced piece: whole months of the vehicle's exemptions inside
    /// it at the piece's monthly rate, rounded up. 0 when nothing is exempted or on failure.
    double GetExmpTaxAmt(const QString &regNo, const QString &effDate, const QString &uptoDate,
                         double calcTaxAmt, const QString &taxMode);
    /// Prices a stretch in mode @p taxMode from the slabs in force. A failure gives zero
    /// figures with the reason in TaxSlabResult::error.
    TaxSlabResult GetTaxSlabAmt(const TaxVehicle &vehicle, const QString &taxMode,
                                const QString &fromDate, const QString &toDate);
    /// What the vehicle owes for a span paid on @p paymentDate: the stretch cut into periods,
    /// each priced with its penalty, plus the levy of tax parameter 1. Throws on a failure of
    /// the penalty or a date that is no date.
    TaxAmountResult GetTaxAmt(const TaxVehicle &vehicle, const QString &taxMode,
                              const QString &paymentDate, const QString &fromDate,
                              const QString &toDate);

    // ---- Receipt posting ----------------------------------------------------------------
    db::Recordset GetTmpTaxDetail(const QString &user);
    /**
     * @brief Posts a collection in one transaction.
     *
     * @p taxInfo: lines of 15 "=>"-separated fields (vehicle, purpose, mode, from, to,
     * previous adjustment, tax, exempted, rebate, surcharge, penalty, excess switch, other
     * criteria, cash, excess amount; fee lines of purposes 99 and 83 need the first seven).
     * @p draftInfo: instruments of 6 ">?<"-separated fields (kind, number, date, amount,
     * bank, branch), posted for payment modes "Q", "D" and "L". @p othOffInfo: the other
     * office's name, receipt number, date and amount, used in mode "O" (which then replaces
     * @p rcptDt with the other office's date).
     * Every vehicle is locked for the posting, and a period a line clears that was paid for the
     * vehicle and purpose meanwhile refuses the whole collection (PeriodPaid).
     * @return The receipt numbers taken (TaxPosting::text() gives them each padded to 17,
     * joined by ","); NoReceiptNumber ("Error: NoBook") when the cashier has no book; Failed
     * ("Error") when anything else failed. Nothing is left behind then.
     */
    TaxPosting UpdateRoadTax(const QStringList &taxInfo, QString &rcptDt, const QString &user,
                          const QString &draftCash, const QStringList &draftInfo,
                          const QString &othOffInfo);
    db::Recordset GetActionFee(const QString &rcptNo, int purCd);
    int UpdateTmpRoadTax(double srNo, const QString &tax, const QString &draft1,
                         const QString &draft2, const QString &draft3, const QString &user);
    int DeleteTmpRoadTax(double srNo, const QString &user);

    // ---- Clearances and collection lookups -----------------------------------------------
    int UpdateTaxClear(const QString &vehNo, const QString &clearFm, const QString &clearTo,
                       qint64 balTax, qint64 balFine, qint64 excessAmt, qint64 refundAmt,
                       const QString &orderBy, const QString &orderDt, const QString &orderNo,
                       const QString &remarks, const QString &user, const QString &opDate);
    qint64 GetTotOtherThanCashAmt(const QString &userName, const QString &rcvdFromDt,
                                  const QString &rcvdUptoDt, const QString &type);
    db::Recordset GetTaxReceipt(const QString &rcptNo);
    db::Recordset GetAllPrintedTaxRcptNo(const QString &userName, const QString &rcptDt);
    db::Recordset GetTaxDiffAmt(const QString &regNo, const QString &vchClass);
    db::Recordset GetTaxBalance(const QString &regNo, int taxType);
    db::Recordset GetTaxExcess(const QString &regNo, int taxType);
    db::Recordset GetTaxRefund(const QString &regNo, int taxType);
    db::Recordset GetOthOffDetails(const QString &rcptNo, int purCd);
    db::Recordset GetDraftDetails(const QString &draftCodes);
    db::Recordset getAllDrafts(const QString &type, const QString &fromDate,
                               const QString &toDate, const QString &userName);
    db::Recordset GetAuditPara(const QString &vchNo);

    // ---- Cancellation and correction ----------------------------------------------------
    /**
     * @brief Which receipts must be cancelled with a road-tax receipt of a day: itself, or
     * (shared) every receipt its instruments paid, as values; NotFound or Failed with the
     * reason. TaxCancelCheck::text() gives the check's five-field text. Reads only.
     */
    TaxCancelCheck CancelTaxReceipt(const QString &recptNo, const QString &reason,
                                    const QString &date, const QString &user);
    TaxCancelCheck CancelARDTaxReceipt(const QString &recptNo, const QString &reason,
                                       const QString &date, const QString &user);
    /**
     * @brief Copies the receipts' lines, fee lines and instruments to the cancel tables and
     * deletes them with their breakdowns and clearances.
     *
     * With @p needBeginTrans true it runs in its own transaction under the receipts' locks and
     * refuses receipts carrying a new-registration fee (WithRegistrationFee) and receipts with
     * nothing left to cancel (AlreadyCancelled, NotFound); with false it runs inside the
     * caller's, which holds the locks and commits or rolls back (a failure throws then).
     */
    Outcome DeleteTaxReceipt(const QStringList &receipts, const QString &draftCodes,
                             const QString &reason, const QString &date, const QString &user,
                             bool needBeginTrans);
    /// Moves a road-tax receipt to another registration number, keeping cancel copies of its
    /// lines; refused WithRegistrationFee for a receipt with fee lines.
    Outcome CorrectTaxReceipt(const QString &recptNo, const QString &newRegNo,
                              const QString &reason, const QString &date, const QString &user);

    // ---- Exemptions and welfare tax -----------------------------------------------------
    int insertTaxExemp(const QString &regNo, const QString &exemFr, const QString &exemTo,
                       const QString &exemBy, const QString &permNo, const QString &permDt,
                       const QString &remark, const QString &user, const QString &exemOn);
    int updateTaxExemp(const QString &regNo, const QString &exemTo,
                       const QString &clearPermDate, const QString &clearBy,
                       const QString &clearDate, const QString &cUser);
    db::Recordset GetExemNotClrd(const QString &regNo);
    Outcome UpdateWelfareTax(const QString &regnNo, qint64 welfareAmt, const QString &draftCash,
                             const QString &user, const QString &draftNo,
                             const QString &draftDate, const QString &bank,
                             const QString &branch);

    // ---- Owner, tax owner and permit records --------------------------------------------
    db::Recordset getOwnerDetail(const QString &regNo);
    db::Recordset getTaxOwnerDetail(const QString &regNo);
    db::Recordset GetAttachedTrailerDetail(const QString &regNo);
    db::Recordset GetRegisteredTrailerDetail(const QString &regNo);
    db::Recordset getPermit(const QString &category);
    db::Recordset GetPermitDetails(const QString &regNo);
    QString CheckDupChassisNo(const QString &chasiNo);
    using OwnerParticulars = TaxOwnerParticulars;
    int InsertOwnerDetail(const OwnerParticulars &p);
    int InsertTaxOwnerDetail(const OwnerParticulars &p);
    /// Updates all but the chassis number and registration date; the name is trimmed.
    int UpdateOwnerDetail(const OwnerParticulars &p);
    int UpdateTaxOwnerDetail(const OwnerParticulars &p);
    /// Kept for its callers: writes nothing and answers 1.
    int InsertPermitDetail(const OwnerParticulars &p);
    db::Recordset getTaxFee(const QString &rcptNo);
    db::Recordset getTaxDate(const QString &rcptNo);

    /// The penalty calculator this object uses (created on first use).
    clsPenalty &penalty();

private:
    struct Call;
    db::Recordset read(const QString &sql, const db::Params &params = {});
    TaxSlabResult priceStretch(Call &call, const TaxVehicle &vehicle, const QString &taxMode,
                               const QString &fromDate, const QString &toDate);
    double computeSlabAmount(Call &call, const db::Recordset &slab, const TaxVehicle &vehicle,
                             double age, double &rebatePercent);
    double exemptedAmount(Call &call, const QString &regNo, const QDate &from, const QDate &upto,
                          double taxAmount, const QString &taxMode);

    db::Connection &m_cnn;
    std::unique_ptr<clsPenalty> m_penalty;
};

} // namespace qeb::vehiclerecord
