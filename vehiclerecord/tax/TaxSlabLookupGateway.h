// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "vehiclerecord/common/Outcome.h"
#include "vehiclerecord/common/SqlGateway.h"
#include "vehiclerecord/tax/TaxResults.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord {

struct TaxSlabRow;
struct TaxSlabAddRow;
using ColumnValues = QList<QPair<QString, QVariant>>;

/// The road-tax engine's look-ups of payments, clearances, collections, instruments, owners and
/// permits, and the clearance granted by order.
class TaxSlabLookupGateway : private SqlGateway
{
public:
    explicit TaxSlabLookupGateway(db::Connection &connection);

    /// Last `CLEAR_TO` of the purpose, "dd-Mmm-yyyy", or 11 blanks. Throws when unreadable.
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
    /// A clearance granted by order: a balance row when something stays due or was paid in
    /// excess, a clearance row when nothing stays due. 1, or -1 on failure.
    int UpdateTaxClear(const QString &vehNo, const QString &clearFm, const QString &clearTo,
                       qint64 balTax, qint64 balFine, qint64 excessAmt, qint64 refundAmt,
                       const QString &orderBy, const QString &orderDt, const QString &orderNo,
                       const QString &remarks, const QString &user, const QString &opDate);
    /// Sum of one instrument kind ("D", "Q", "L"), or of other offices ("O"), received from one
    /// day to another (both whole days), of a cashier or of all. Throws when unreadable.
    qint64 GetTotOtherThanCashAmt(const QString &userName, const QString &rcvdFromDt,
                                  const QString &rcvdUptoDt, const QString &type);
    db::Recordset GetTaxReceipt(const QString &rcptNo);
    db::Recordset GetAllPrintedTaxRcptNo(const QString &userName, const QString &rcptDt);
    db::Recordset GetTaxDiffAmt(const QString &regNo, const QString &vchClass);
    db::Recordset GetTaxBalance(const QString &regNo, int taxType);
    db::Recordset GetTaxExcess(const QString &regNo, int taxType);
    db::Recordset GetTaxRefund(const QString &regNo, int taxType);
    db::Recordset GetOthOffDetails(const QString &rcptNo, int purCd);
    /// The instruments of a code list (",12,13,").
    db::Recordset GetDraftDetails(const QString &draftCodes);
    db::Recordset getAllDrafts(const QString &type, const QString &fromDate,
                               const QString &toDate, const QString &userName);
    db::Recordset GetAuditPara(const QString &vchNo);
    db::Recordset getOwnerDetail(const QString &regNo);
    db::Recordset getTaxOwnerDetail(const QString &regNo);
    db::Recordset GetAttachedTrailerDetail(const QString &regNo);
    db::Recordset GetRegisteredTrailerDetail(const QString &regNo);
    /// Permit types serving the whole class range of a category (exact code), else all.
    db::Recordset getPermit(const QString &category);
    db::Recordset GetPermitDetails(const QString &regNo);
    /// The registration number holding a chassis number, or empty. Throws when unreadable.
    QString CheckDupChassisNo(const QString &chasiNo);
    db::Recordset getTaxFee(const QString &rcptNo);
    db::Recordset getTaxDate(const QString &rcptNo);
};

} // namespace qeb::vehiclerecord
