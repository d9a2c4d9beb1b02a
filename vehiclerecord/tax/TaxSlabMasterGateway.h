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

/// One rate slab of `TAX_SLAB`, the 52 values its insert and update write.
struct TaxSlabRow
{
    QString vchType;
    int slabCode = 0;
    int taxType = 58;
    QString routeClass, permitType, serviceType, domain; ///< code lists (",3,7,", "ANY", empty)
    QString taxMode;
    QString ownership, ownerCategory, body, fuel;
    QString pvtComm;
    int otherCriteria = 0;
    int lSeat = 0, uSeat = 0, seatDeduct = 0;
    double lHp = 0, uHp = 0, lCc = 0, uCc = 0;
    qint64 lUnladenWt = 0, uUnladenWt = 0, lLadenWt = 0, uLadenWt = 0;
    qint64 lSaleAmt = 0, uSaleAmt = 0;
    qint64 lRoute = 0, uRoute = 0;               ///< distance per day
    qint64 lRouteOneWay = 0, uRouteOneWay = 0;
    double lVchAge = 0, uVchAge = 0, lFloorArea = 0, uFloorArea = 0;
    double salePercent = 0;
    qint64 percentUpto = 0;
    double flatRate = 0;
    int unitBasis = 0, unitNo = 0;
    qint64 minTax = 0, maxTax = 0;
    double surcharge1 = 0;
    QString surType1;
    double surcharge2 = 0;
    QString surType2;
    double rebate = 0;
    QString taxOnVch; ///< ",3,4,": the classes the slab applies to
    QString itemNo;
    QString dealCd;
    QString dateFrom, dateTo; ///< date texts
};

/// One additional component of a slab in `TAX_SLAB_ADD`.
struct TaxSlabAddRow
{
    QString vchType;
    int slabCode = 0;
    int addCode = 0;
    int taxOn = 0;
    double lRange = 0, uRange = 0;
    int noOfUnit = 0;
    double salePercent = 0, flatRate = 0;
    int unitOn = 0, unitNo = 0;
    qint64 minTax = 0, maxTax = 0;
};

/// Column-value pairs of a parameter row; names are checked against the table's columns.
using ColumnValues = QList<QPair<QString, QVariant>>;


/// The rate masters of the road-tax engine: slabs, their components, class parameters and the
/// minor masters. The writes of one slab family or class run under its lock.
class TaxSlabMasterGateway : private SqlGateway
{
public:
    explicit TaxSlabMasterGateway(db::Connection &connection);

    /// Next free slab number of a family (1 for a family without slabs).
    int GetSlabNo(const QString &vchType);
    db::Recordset GetAllSlabNo(const QString &vchType);
    db::Recordset getTaxSlab(const QString &vchType, int slabNo);
    /// The slabs whose class list holds the class, in slab order; of one tax type when above 0.
    db::Recordset GetVchTaxSlab(qint64 vchCode, int taxType = 0);
    /// 1 when inserted, -1 when refused (the number is taken meanwhile, a value is refused).
    int InsertTaxSlab(const TaxSlabRow &slab);
    int UpdateTaxSlab(const TaxSlabRow &slab);
    /// Deletes a slab with its components and age rows and moves the higher slabs down.
    int DeleteTaxSlab(const QString &vchType, int slabCode);
    int GetAddSlabNo(const QString &vchType, int slabNo);
    /// One component, or all of the slab in order when @p addCode is 0.
    db::Recordset getAddTaxSlab(const QString &vchType, int slabNo, int addCode);
    /// Done, or Failed with the reason.
    Outcome InsertAddTaxSlab(const TaxSlabAddRow &row);
    Outcome UpdateAddTaxSlab(const TaxSlabAddRow &row);
    Outcome DeleteAddTaxSlab(const QString &vchType, int slabCode, int addCode);
    /// The class's parameter rows in force on a day (any @p betweenExact) or starting on it ("E").
    db::Recordset GetVchTaxParameter(int vchClass, const QString &effFromDate,
                                     const QString &betweenExact = QStringLiteral("B"));
    db::Recordset GetAllParameter(int vchClass, const QString &effFromDate,
                                  const QString &betweenExact = QStringLiteral("B"));
    /// Every parameter period of a class, oldest first.
    db::Recordset GetSlabDate(int vchClass);
    /// Classes as "description: code" of a category ("PV" ... "SP"), or all for a blank text.
    db::Recordset GetVchNames(const QString &category);
    db::Recordset GetVchNames(const QList<int> &classes);
    /// Classes as "code: description" of a category, all for a blank text, or of class type 1
    /// or 2 (a text beginning with that number) that have parameter rows.
    db::Recordset GetVchCodes(const QString &category);
    db::Recordset GetVchCodes(const QList<int> &classes);
    db::Recordset GetDomain();
    db::Recordset getOwnerCatgegories();
    /// The `TAX_PARAMETER` row of a code: no row for a missing code; closed when unreadable.
    db::Recordset GetTaxParameter(qint64 paramCd);
    /// Done; NotFound when the code has no row; Failed with the reason.
    Outcome UpdateTaxParameter(qint64 paramCd, const QString &amtType, qint64 amount);
    /// First day of the class's earliest parameter period, "dd-Mmm-yyyy"; empty when none.
    QString GetLowestTaxSlabDate(qint64 vchCode);
    /// Inserts a parameter period (EFF_FM, EFF_UPTO and @p fields) and, when @p lastEffDt is a
    /// date, ends the class's period that began then on the day before @p newEffDt.
    Outcome InsertParameters(const QString &effFmDt, const QString &effToDt,
                             const ColumnValues &fields, int vchClass, const QString &newEffDt,
                             const QString &lastEffDt);
    Outcome UpdateParameters(const QString &effFmDt, int vchClass, const ColumnValues &fields);
    int GetNewParmSlabNo();
    /// Locks every open parameter set whose start has come: 1, or -1 on failure.
    int UpdateSlabLock();
    /// The one-time rule of a class: the row whose class list holds it, else the "other" row.
    db::Recordset GetOTT(qint64 vchClass);
    db::Recordset GetMinMode(qint64 vchClass);
    db::Recordset GetOtherCriteria(const QString &vchClass);
    db::Recordset GetTaxSlabAge(const QString &vchClass, int slabCode);
    db::Recordset GetBankName();

private:
    Outcome writeParameters(const QString &effFmDt, const QString &effToDt,
                            const ColumnValues &fields, int vchClass, const QString &newEffDt,
                            const QString &lastEffDt, bool insert);
};

} // namespace qeb::vehiclerecord
