// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/SqlGateway.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief Reads of the vehicle, owner, insurance and fee records, the new-registration steps
 * and the choice-number bookings. Each read gives a recordset of its own; a failing read gives
 * a closed one, whose first use tells why.
 */
class RegistrationRecordGateway : private SqlGateway
{
public:
    explicit RegistrationRecordGateway(db::Connection &connection);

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
    /// The owner rows of the listed registration numbers.
    db::Recordset getOwnerMoreThanOne(const QStringList &regNos);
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
    /// The bookings of a receipt, or of a number when @p recpNo is empty.
    db::Recordset findFancy(const QString &recpNo, const QString &regnNo = {});
};

} // namespace qeb::vehiclerecord
