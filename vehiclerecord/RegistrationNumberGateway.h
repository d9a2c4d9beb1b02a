// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"
#include "vehiclerecord/common/SqlGateway.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

/**
 * @brief Registration numbers: the allotment from the number series, the blocked and the
 * choice numbers, and the move of a vehicle to another number in every table that keys it.
 */
class RegistrationNumberGateway : private SqlGateway
{
public:
    explicit RegistrationNumberGateway(db::Connection &connection);

    /**
     * @brief The next free number of the category's series, inside the caller's transaction:
     * the series row stays locked until it ends. Nothing when there is none.
     */
    std::optional<QString> getVehicleNumber(const QString &category);
    bool getVchNo();
    /// The next number of the series the class's tax parameters name for the workstation's day;
    /// nothing when they name none or it has no free number.
    std::optional<QString> getLastRunningNo(int vhClass);

    db::Recordset getSeriesDetails(const QString &series);
    /// All blocked numbers, or those of @p regnNos (every one when the list is empty).
    db::Recordset getBlockVehDetl(const QStringList &regnNos = {});
    db::Recordset getAllBlockVeh();
    /// Blocks @p regNo, or with @p noToBlock above 0 the list's numbers 0 to @p noToBlock.
    Outcome updateBlockVeh(const QString &regNo, const QString &blockBy, const QString &blockDt,
                           int noToBlock, const QStringList &regnSeries);
    /// The booked choice number as stored; nothing when the number is not booked.
    std::optional<QString> chkFancy(const QString &regnNo);
    /// Books a choice number; with an empty @p recpNo draws a receipt and writes its fee line,
    /// handing the number and date back. A receipt number passed in is weighed as every one
    /// typed for a payment made elsewhere (app::refusalOfTypedReceipt). Done with the receipt
    /// number, NoReceiptNumber, TypedReceiptRefused, or Failed.
    Outcome UpdateAdvNoFee(const QString &regNo, const QString &appAuth, const QString &dtOfApp,
                           const QString &fileNo, QString &recpNo, QString &recpDt,
                           const QString &name, double amount, const QString &userName,
                           const QString &opDt);

    /// Gives a registered vehicle the next free number of a category and moves every row of it
    /// there. Done with the number, NotFound, NoVehicleNumber, or Failed.
    Outcome reAssignNumber(const QString &oldVehNo, const QString &vehNoGenString,
                           const QString &rcptNo, const QString &user, const QString &opDate,
                           const QString &reason);
    /// Moves a vehicle from @p oldRegNo to @p newRegNo in every table that keys it by number
    /// (and sets its registration date when @p regnDt is a date), inside the caller's
    /// transaction; throws db::DbError on the first failure.
    void ChangeRegNo(const QString &newRegNo, const QString &oldRegNo, const QDate &regnDt = {});
    /// Moves the rows of each vehicle of @p oldRegNos to the number at the same position of
    /// @p newRegNos in every table that keys a vehicle by number, after OWNER (which the caller
    /// moves), inside the caller's transaction.
    void moveNumberedRows(const QStringList &newRegNos, const QStringList &oldRegNos);

    /// A table that keys a vehicle by its registration number, with that number's column.
    struct NumberedTable
    {
        const char *table;
        const char *column;
    };
    /// The tables a vehicle's rows follow it from to a new number, after OWNER, in their order.
    static const std::vector<NumberedTable> &numberedTables();
};

} // namespace qeb::vehiclerecord
