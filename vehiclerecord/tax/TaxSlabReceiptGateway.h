// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"
#include "vehiclerecord/common/SqlGateway.h"
#include "vehiclerecord/tax/TaxResults.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/// The particulars of an owner or tax-owner row the road-tax engine writes.
struct TaxOwnerParticulars
{
    QString vehNo, chasiNo, regDate, oName;
    qint64 vhClass = 0;
    QString pvtComm, hp, cc;
    int seatCap = 0, standCap = 0;
    qint64 unladenWt = 0, ladenWt = 0, saleAmt = 0;
    double floorArea = 0;
    int ownerCd = 0, fuel = 0;
    QString taxMode;
};

/**
 * @brief The road-tax engine's receipts: the posting of a collection with the cashier's
 * working list, the cancellation and correction of tax receipts, exemptions, the welfare tax
 * and the owner rows the engine keeps.
 *
 * A posting takes the vehicles' locks and checks again, inside its transaction, that no period
 * it clears was paid meanwhile; a cancellation takes the receipts' locks (the fee cancel's
 * too) and cancels only what is still there, so two desks never cancel one receipt twice.
 */
class TaxSlabReceiptGateway : private SqlGateway
{
public:
    explicit TaxSlabReceiptGateway(db::Connection &connection);

    db::Recordset GetTmpTaxDetail(const QString &user);
    /**
     * @brief Posts a collection in one transaction (see ClsTaxSlab::UpdateRoadTax for the
     * lines). Refused PeriodPaid when a period a line clears was paid for the vehicle and
     * purpose meanwhile; NoReceiptNumber without a book; Failed on anything else. Nothing is
     * left behind then.
     */
    TaxPosting UpdateRoadTax(const QStringList &taxInfo, QString &rcptDt, const QString &user,
                             const QString &draftCash, const QStringList &draftInfo,
                             const QString &othOffInfo);
    db::Recordset GetActionFee(const QString &rcptNo, int purCd);
    /// -1 also when @p user's list holds a line at @p srNo already.
    int UpdateTmpRoadTax(double srNo, const QString &tax, const QString &draft1,
                         const QString &draft2, const QString &draft3, const QString &user);
    int DeleteTmpRoadTax(double srNo, const QString &user);

    /// Which road-tax receipts go with a receipt of a day. Reads only.
    TaxCancelCheck CancelTaxReceipt(const QString &recptNo, const QString &date,
                                    const QString &user);
    /// The same over the additional-tax receipts.
    TaxCancelCheck CancelARDTaxReceipt(const QString &recptNo, const QString &date,
                                       const QString &user);
    /**
     * @brief Cancels the listed tax receipts in a transaction of its own, under their locks:
     * refused WithRegistrationFee when one carries a new-registration fee, AlreadyCancelled or
     * NotFound when none of them is there to cancel; else every line, fee line and instrument
     * goes to its cancel table.
     */
    Outcome DeleteTaxReceipt(const QStringList &receipts, const QString &draftCodes,
                             const QString &reason, const QString &date, const QString &user);
    /// The same inside the caller's transaction (which holds the receipts' locks): the number
    /// of lines, fee lines and instruments cancelled. Throws on a failure.
    int cancelTaxReceipts(const QStringList &receipts, const QString &draftCodes,
                          const QString &reason, const QVariant &day, const QString &user);
    /// Moves a road-tax receipt to another registration number, keeping cancel copies of its
    /// lines. Refused WithRegistrationFee when the receipt carries any fee line.
    Outcome CorrectTaxReceipt(const QString &recptNo, const QString &newRegNo,
                              const QString &reason, const QString &date, const QString &user);

    int insertTaxExemp(const QString &regNo, const QString &exemFr, const QString &exemTo,
                       const QString &exemBy, const QString &permNo, const QString &permDt,
                       const QString &remark, const QString &user, const QString &exemOn);
    int updateTaxExemp(const QString &regNo, const QString &exemTo,
                       const QString &clearPermDate, const QString &clearBy,
                       const QString &clearDate, const QString &cUser);
    db::Recordset GetExemNotClrd(const QString &regNo);
    /// Done with the receipt number, NoReceiptNumber or Failed. Dated with the workstation's
    /// day.
    Outcome UpdateWelfareTax(const QString &regnNo, qint64 welfareAmt, const QString &draftCash,
                             const QString &user, const QString &draftNo,
                             const QString &draftDate, const QString &bank,
                             const QString &branch);

    /// Serialises the road-tax postings of @p vehicles until the caller's transaction ends; the
    /// keys are taken in one order, each once.
    static void lockVehicles(db::Connection &connection, const QStringList &vehicles);
    /// Whether a clearance of the vehicle for @p purpose (58 road tax, else additional tax)
    /// covers any day from @p from to @p upto; the refusal's text when one does.
    static std::optional<QString> periodPaid(db::Connection &connection, const QString &vehicle, qint64 purpose,
                                             const QDate &from, const QDate &upto);

    /// Writes the owner (@p table "owner") or tax-owner ("tax_owner") row: 1, or -1.
    int writeOwner(const QString &table, const TaxOwnerParticulars &p, bool insert);

private:
    /// Serialises the changes of @p user's working list until the transaction ends.
    void lockWorkingList(const QString &user);
    TaxCancelCheck cancelCheck(const QString &lines, const QString &breakdowns,
                               const QString &recptNo, const QString &date, const QString &user);
};

} // namespace qeb::vehiclerecord
