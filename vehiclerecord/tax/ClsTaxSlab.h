// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/tax/TaxSlabLookupGateway.h"
#include "vehiclerecord/tax/TaxSlabReceiptGateway.h"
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
 * TaxSlabLookupGateway, TaxSlabReceiptGateway and TaxSlabRateGateway, where those methods are documented.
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
    : private TaxSlabMasterGateway,
      private TaxSlabLookupGateway,
      private TaxSlabReceiptGateway
{
public:
    ClsTaxSlab();
    explicit ClsTaxSlab(db::Connection &connection);
    ~ClsTaxSlab();
    ClsTaxSlab(const ClsTaxSlab &) = delete;
    ClsTaxSlab &operator=(const ClsTaxSlab &) = delete;

    db::Connection &connection() const { return m_cnn; }

    // ---- Slab masters -------------------------------------------------------------------
    using TaxSlabMasterGateway::GetSlabNo;
    using TaxSlabMasterGateway::GetAllSlabNo;
    using TaxSlabMasterGateway::getTaxSlab;
    /// The slabs whose class list holds the class, in slab order; of one tax type when above 0.
    using TaxSlabMasterGateway::GetVchTaxSlab;
    using TaxSlabMasterGateway::InsertTaxSlab;
    using TaxSlabMasterGateway::UpdateTaxSlab;
    using TaxSlabMasterGateway::DeleteTaxSlab;
    using TaxSlabMasterGateway::GetAddSlabNo;
    using TaxSlabMasterGateway::getAddTaxSlab;
    using TaxSlabMasterGateway::InsertAddTaxSlab;
    using TaxSlabMasterGateway::UpdateAddTaxSlab;
    using TaxSlabMasterGateway::DeleteAddTaxSlab;
    using TaxSlabMasterGateway::GetVchTaxParameter;
    using TaxSlabMasterGateway::GetAllParameter;
    using TaxSlabMasterGateway::GetSlabDate;
    using TaxSlabMasterGateway::GetVchNames;
    using TaxSlabMasterGateway::GetVchCodes;
    using TaxSlabMasterGateway::GetDomain;
    using TaxSlabMasterGateway::getOwnerCatgegories;

    // ---- Parameters and minor masters ---------------------------------------------------
    /// The `TAX_PARAMETER` row of a code: no row for a missing code; closed when unreadable.
    using TaxSlabMasterGateway::GetTaxParameter;
    /// Done; NotFound when the code has no row; Failed with the reason.
    using TaxSlabMasterGateway::UpdateTaxParameter;
    /// First day of the class's earliest parameter period, "dd-Mmm-yyyy"; empty when none.
    using TaxSlabMasterGateway::GetLowestTaxSlabDate;
    using TaxSlabMasterGateway::InsertParameters;
    using TaxSlabMasterGateway::UpdateParameters;
    using TaxSlabMasterGateway::GetNewParmSlabNo;
    using TaxSlabMasterGateway::UpdateSlabLock;
    using TaxSlabMasterGateway::GetOTT;
    using TaxSlabMasterGateway::GetMinMode;
    using TaxSlabMasterGateway::GetOtherCriteria;
    using TaxSlabMasterGateway::GetTaxSlabAge;
    using TaxSlabMasterGateway::GetBankName;

    // ---- Payment history ----------------------------------------------------------------
    using TaxSlabLookupGateway::GetLastClearFromDate;
    /// "31-Mar-2010,Y,01-Apr-2009": end, mode and start of the last periodic or one-time
    /// receipt of the purpose; 11 blanks, ",Q," and 11 blanks without one. Throws when
    /// unreadable.
    using TaxSlabLookupGateway::GetLastClearPaidDate;
    using TaxSlabLookupGateway::GetPaymentAfter;
    using TaxSlabLookupGateway::GetLastFromRD_Tax;
    using TaxSlabLookupGateway::GetLastFromRD_TaxPaid;
    using TaxSlabLookupGateway::GetTaxPaidDtl;
    using TaxSlabLookupGateway::GetTaxRcptDtl;
    using TaxSlabLookupGateway::GetMaxFromRD_TaxPaid;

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
    using TaxSlabReceiptGateway::GetTmpTaxDetail;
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
    using TaxSlabReceiptGateway::UpdateRoadTax;
    using TaxSlabReceiptGateway::GetActionFee;
    using TaxSlabReceiptGateway::UpdateTmpRoadTax;
    using TaxSlabReceiptGateway::DeleteTmpRoadTax;

    // ---- Clearances and collection lookups -----------------------------------------------
    using TaxSlabLookupGateway::UpdateTaxClear;
    using TaxSlabLookupGateway::GetTotOtherThanCashAmt;
    using TaxSlabLookupGateway::GetTaxReceipt;
    using TaxSlabLookupGateway::GetAllPrintedTaxRcptNo;
    using TaxSlabLookupGateway::GetTaxDiffAmt;
    using TaxSlabLookupGateway::GetTaxBalance;
    using TaxSlabLookupGateway::GetTaxExcess;
    using TaxSlabLookupGateway::GetTaxRefund;
    using TaxSlabLookupGateway::GetOthOffDetails;
    using TaxSlabLookupGateway::GetDraftDetails;
    using TaxSlabLookupGateway::getAllDrafts;
    using TaxSlabLookupGateway::GetAuditPara;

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
    using TaxSlabReceiptGateway::CorrectTaxReceipt;

    // ---- Exemptions and welfare tax -----------------------------------------------------
    using TaxSlabReceiptGateway::insertTaxExemp;
    using TaxSlabReceiptGateway::updateTaxExemp;
    using TaxSlabReceiptGateway::GetExemNotClrd;
    using TaxSlabReceiptGateway::UpdateWelfareTax;

    // ---- Owner, tax owner and permit records --------------------------------------------
    using TaxSlabLookupGateway::getOwnerDetail;
    using TaxSlabLookupGateway::getTaxOwnerDetail;
    using TaxSlabLookupGateway::GetAttachedTrailerDetail;
    using TaxSlabLookupGateway::GetRegisteredTrailerDetail;
    using TaxSlabLookupGateway::getPermit;
    using TaxSlabLookupGateway::GetPermitDetails;
    using TaxSlabLookupGateway::CheckDupChassisNo;
    using OwnerParticulars = TaxOwnerParticulars;
    int InsertOwnerDetail(const OwnerParticulars &p);
    int InsertTaxOwnerDetail(const OwnerParticulars &p);
    /// Updates all but the chassis number and registration date; the name is trimmed.
    int UpdateOwnerDetail(const OwnerParticulars &p);
    int UpdateTaxOwnerDetail(const OwnerParticulars &p);
    /// Kept for its callers: writes nothing and answers 1.
    int InsertPermitDetail(const OwnerParticulars &p);
    using TaxSlabLookupGateway::getTaxFee;
    using TaxSlabLookupGateway::getTaxDate;

    /// The penalty calculator this object uses (created on first use).
    clsPenalty &penalty();

private:
    struct Call;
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
