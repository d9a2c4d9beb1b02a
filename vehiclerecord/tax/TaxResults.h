// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"

#include <QString>
#include <QStringList>

namespace qeb::vehiclerecord {

/**
 * @brief The particulars of one vehicle that price its road tax.
 *
 * Field by field the arguments the tax calculations take, in their order: registration number
 * and date (date text), slab family (`VCH_TYPE` of the slabs), tax type (purpose code, 58 road
 * tax), vehicle class, the attached trailers (one ">?<"-separated text of at least three fields
 * per trailer: two weights and a whole number), and the figures and codes the slab criteria and
 * measures compare. A code of 0 means "not given".
 */
struct TaxVehicle
{
    QString regNo;      ///< empty for a vehicle not yet registered
    QString regDate;    ///< gives the vehicle's age; empty when unknown
    QString slabFamily; ///< `VCH_TYPE` of the slabs
    int taxType = 58;
    int vchClass = 0;
    QStringList trailers;
    qint64 owner = 0;
    QString body;
    int seat = 0;
    int standing = 0;
    qint64 unladenWt = 0;
    qint64 ladenWt = 0;
    double hp = 0;
    double cc = 0;
    qint64 saleAmt = 0;
    double floorArea = 0;
    int otherCriteria = 0;
    int permitType = 0;
    int serviceType = 0;
    int routeClass = 0;
    qint64 routeOneWay = 0;
    qint64 noOfTrips = 0;
    int domain = 0;
    int fuel = 0;
    int owCatg = 0;
    bool firstTimeComing = false; ///< keeps a one-time slab unscaled for a registered vehicle
};

/**
 * @brief The five totals of one priced stretch: tax, exemption, penalty base, rebate and
 * surcharge. The net tax is tax - exemption - rebate + surcharge.
 */
struct TaxSlabResult
{
    double tax = 0;
    double exemption = 0;
    double penaltyBase = 0; ///< only a one-time price of a periodic slab sets it
    double rebate = 0;
    double surcharge = 0;
    /// Why the calculation was abandoned (all figures then 0); empty when it was not.
    QString error;

    /// "0000000005.00, ..." : each total with ten integer digits and two decimals, a decimal
    /// point whatever the locale, joined by ", " (73 characters for totals of 0 and above).
    QString text() const;
};

/**
 * @brief What a vehicle owes for a span: the totals of its pieces and the end of the last.
 */
struct TaxAmountResult
{
    double tax = 0;
    double exemption = 0;
    double penalty = 0;
    double rebate = 0;
    double surcharge = 0; ///< including the levy of tax parameter 1
    QString lastDay;      ///< end of the last piece, "dd-Mmm-yyyy"; empty when none was priced

    /// Eight fields joined by ", ": 0, 0, the tax and exemption rounded up, the penalty,
    /// rebate and surcharge rounded to the nearest whole number (halves to even), each with
    /// ten digits, then the last day (95 characters; 84 when no piece was priced).
    QString text() const;
};

/**
 * @brief How a road-tax collection was posted: the receipt numbers it took, or why it wrote
 * nothing.
 */
struct TaxPosting
{
    Refusal refusal = Refusal::None;
    /// The receipt numbers, trimmed, in the order taken (in the other-office mode the other
    /// office's number once per tax line); empty when none was taken.
    QStringList receipts;
    /// Refused or failed: "Error: NoBook", "Error", or what else the operator is told.
    QString detail;

    bool done() const { return refusal == Refusal::None; }
    /// The result text of the posting: each receipt number padded with blanks to 17
    /// characters, joined by ","; the detail when it wrote nothing.
    QString text() const;
};

/**
 * @brief Which tax receipts go with one receipt of a day when it is cancelled: itself, or all
 * the receipts paid by the same instruments.
 */
struct TaxCancelCheck
{
    /// None when the receipt was found; NotFound when it is not a receipt of that day; Failed
    /// when the check could not read.
    Refusal refusal = Refusal::None;
    bool shared = false;  ///< the instruments paid several receipts: all of them go
    QStringList receipts; ///< the receipts to cancel, trimmed, as values (never a quoted text)
    QString draftCodes;   ///< the instruments' code list (",12,13,"); empty for none
    /// Shared: the message naming every receipt; NotFound or Failed: the reason.
    QString detail;

    bool found() const { return refusal == Refusal::None; }
    /// The check's five fields joined by "*": kind, the receipts each in single quotes joined
    /// by ", ", the code list, the message, "success" (or, not found or failed, four empty
    /// fields and the reason).
    QString text() const;
};

} // namespace qeb::vehiclerecord
