// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QVariant>

namespace qeb::vehiclerecord {

/// The axles of a vehicle or of its trailer (front, rear, other, tandem): tyres and weights.
struct Axles
{
    QString tyreFront, tyreRear, tyreOther, tyreTandem;
    QString wtFront, wtRear, wtOther, wtTandem;
};

/**
 * @brief The printable record of one registered vehicle, every value already a text as the
 * printouts show it: a single blank for a column that is empty in a row that exists, an empty
 * text when the row is missing, dates "dd-Mmm-yyyy", amounts "Rs. 600/- ".
 */
struct VehicleRecord
{
    QString regNo; ///< the key as the caller gave it
    QString saleAmt;
    QString ownerName, fatherName;
    QString add1, add2, city, pincode;     ///< present address
    QString pAdd1, pAdd2, pCity, pPincode; ///< permanent address
    QString garageAdd;
    QString taxOption;
    QString seatCap, unldWt, ldWt;
    QString regnDate;
    QString engineNo;
    QString bodyType;
    QString color, hp, noCyl;
    QString regnType;
    QString manuYear;
    int vhClass = 0;
    QString vhClassText;
    QString fuel;
    QString chassisNo;
    QString fitDate;
    int dealerCd = 0;
    QString maker, model;
    QString manuMonth;
    QString wheelbase, cubicCap, floorArea;
    QString acFitted, audioFitted, videoFitted;
    QString oldState, oldRegnNo, oldRegAuthority;
    QString dealerName, dealerAdd1, dealerAdd2;
    Axles axles;
    QString trlrBodyType, trlrUnldWt;
    Axles trlrAxles;
    QString insFrom, insTo, coverNoteNo, insCompany;
    QString hypthKind, financerName, finAdd1, finAdd2, finAdd3;
    QString regnFee, regnFeeRcptNo, regnFeeRcptDate;
    QString choiceFee, choiceRcptNo, choiceRcptDate;
    QString taxUpto, taxAmount, taxRcptNo, taxRcptDate;
    QVariant head1, head2; ///< as the heading row holds them (NULL stays NULL)
    QString printDesc;
};

} // namespace qeb::vehiclerecord
