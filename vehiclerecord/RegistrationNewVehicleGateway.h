// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/RegistrationFeeGateway.h"
#include "vehiclerecord/common/Outcome.h"
#include "vehiclerecord/common/SqlGateway.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/// A new vehicle to register: the money of its registration (whose chassis, owner's name,
/// category, class, tax mode and "very old" mark also fill its owner row) and the rest of its
/// record.
struct NewVehicle : NewVehicleMoney
{
    // vehNo (inherited): the number given; blank: the choice number, else a provisional one.
    QDate regDate;
    int owCode = 0;
    QString regnType;       ///< "T": purchaseDt is the temporary registration's validity,
                            ///< "O": the day the vehicle entered the state
    QString hp;
    int seatCap = 0;
    int standCap = 0;
    double unLdWt = 0;
    double ldWt = 0;
    QDate fitnessValid;
    QString hypoCd;
    QString pvtCommercial;
    QDate purchaseDt;
    double saleAmt = 0;
    double cubicCap = 0;
    double floorArea = 0;
    bool otherState = false;  ///< brought in from another state: its other-state row
    bool replacement = false; ///< replaces an old vehicle: its replacement row
    QString oldVehNo;         ///< the other-state or replaced vehicle's number
    QStringList trailers;     ///< one item per trailer: laden weight ">?<" unladen weight
    QString fancyNo;          ///< the booked choice number; when given, the vehicle's number
    QString approvAuth;
    QString appDt; ///< the approval's date as given; one that is no date is written empty
    QString fileNo;
};

/// How a new registration ended, with what it hands back.
struct NewVehicleOutcome
{
    /// Done with the registration's receipt number (empty when none was due); refused
    /// (NoReceiptNumber) or failed ("Error:" and the reason) with nothing written.
    Outcome result;
    QString vehNo;      ///< on success the number used, between single quotes
    QString fileNo;     ///< after a booking its file number between single quotes, or "NULL"
    QDate purchaseDt;   ///< emptied for registration types "T" and "O"
};

/**
 * @brief The registration of a new vehicle in one transaction, and the checks made before it.
 */
class RegistrationNewVehicleGateway : private SqlGateway
{
public:
    explicit RegistrationNewVehicleGateway(db::Connection &connection);

    /**
     * @brief Registers a new vehicle in one transaction: its number (given, its choice number,
     * or a provisional "mmyyhhmmss" of the workstation's clock), its receipt, draft, road tax
     * and other-office payment, its trailers and choice-number booking (when the approval date,
     * the choice number and the authority each have two characters or more), its owner row
     * with its temporary, other-state and replacement rows, and its fee lines. A provisional
     * number a vehicle holds already fails the owner row, and the whole call.
     */
    NewVehicleOutcome updateNewVehicle(const NewVehicle &vehicle);
    /// True when a vehicle has the chassis, or (unless @p newVehicle) a fitness fee was paid
    /// for it; a read that fails answers true.
    bool chkOwnerFitness(const QString &chasisNo, bool newVehicle = false);
    /// The fitness inspection of a new commercial vehicle's chassis: of another office
    /// (@p otherOff), approved with its fee (@p chkVerify), its fee alone (@p chkOnlyFitFee),
    /// or the inspection with its applicant.
    db::Recordset getNewComVehRec(const QString &chasisNo, bool chkVerify = false,
                                  bool otherOff = false, bool chkOnlyFitFee = false);
    /// True when the other-state number was already brought in.
    bool chkOtherState(const QString &vehNo);
    /// True when the old number was already replaced.
    bool ChkReplacement(const QString &vehNo);
};

} // namespace qeb::vehiclerecord
