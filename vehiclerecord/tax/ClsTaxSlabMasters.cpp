// SPDX-License-Identifier: LicenseRef-QEB
// The engine's rate masters and its period arithmetic: a face over the master gateway.
#include "vehiclerecord/tax/ClsTaxSlab.h"

#include "vehiclerecord/tax/TaxArithmetic.h"
#include "vehiclerecord/tax/TaxSlabMasterGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

namespace qeb::vehiclerecord {

ClsTaxSlab::ClsTaxSlab()
    : ClsTaxSlab(db::cnnMain())
{
}

ClsTaxSlab::ClsTaxSlab(db::Connection &connection)
    : m_cnn(connection)
{
}

ClsTaxSlab::~ClsTaxSlab() = default;

clsPenalty &ClsTaxSlab::penalty()
{
    if (!m_penalty)
        m_penalty = std::make_unique<clsPenalty>(m_cnn);
    return *m_penalty;
}

db::Recordset ClsTaxSlab::read(const QString &sql, const db::Params &params)
{
    return m_cnn.openRecordset(sql, params);
}

int ClsTaxSlab::GetSlabNo(const QString &vchType)
{
    return TaxSlabMasterGateway(m_cnn).GetSlabNo(vchType);
}

db::Recordset ClsTaxSlab::GetAllSlabNo(const QString &vchType)
{
    return TaxSlabMasterGateway(m_cnn).GetAllSlabNo(vchType);
}

db::Recordset ClsTaxSlab::getTaxSlab(const QString &vchType, int slabNo)
{
    return TaxSlabMasterGateway(m_cnn).getTaxSlab(vchType, slabNo);
}

db::Recordset ClsTaxSlab::GetVchTaxSlab(qint64 vchCode, int taxType)
{
    return TaxSlabMasterGateway(m_cnn).GetVchTaxSlab(vchCode, taxType);
}

int ClsTaxSlab::InsertTaxSlab(const TaxSlabRow &slab)
{
    return TaxSlabMasterGateway(m_cnn).InsertTaxSlab(slab);
}

int ClsTaxSlab::UpdateTaxSlab(const TaxSlabRow &slab)
{
    return TaxSlabMasterGateway(m_cnn).UpdateTaxSlab(slab);
}

int ClsTaxSlab::DeleteTaxSlab(const QString &vchType, int slabCode)
{
    return TaxSlabMasterGateway(m_cnn).DeleteTaxSlab(vchType, slabCode);
}

int ClsTaxSlab::GetAddSlabNo(const QString &vchType, int slabNo)
{
    return TaxSlabMasterGateway(m_cnn).GetAddSlabNo(vchType, slabNo);
}

db::Recordset ClsTaxSlab::getAddTaxSlab(const QString &vchType, int slabNo, int addCode)
{
    return TaxSlabMasterGateway(m_cnn).getAddTaxSlab(vchType, slabNo, addCode);
}

Outcome ClsTaxSlab::InsertAddTaxSlab(const TaxSlabAddRow &r)
{
    return TaxSlabMasterGateway(m_cnn).InsertAddTaxSlab(r);
}

Outcome ClsTaxSlab::UpdateAddTaxSlab(const TaxSlabAddRow &r)
{
    return TaxSlabMasterGateway(m_cnn).UpdateAddTaxSlab(r);
}

Outcome ClsTaxSlab::DeleteAddTaxSlab(const QString &vchType, int slabCode, int addCode)
{
    return TaxSlabMasterGateway(m_cnn).DeleteAddTaxSlab(vchType, slabCode, addCode);
}

db::Recordset ClsTaxSlab::GetVchTaxParameter(int vchClass, const QString &effFromDate, const QString &betweenExact)
{
    return TaxSlabMasterGateway(m_cnn).GetVchTaxParameter(vchClass, effFromDate, betweenExact);
}

db::Recordset ClsTaxSlab::GetAllParameter(int vchClass, const QString &effFromDate, const QString &betweenExact)
{
    return TaxSlabMasterGateway(m_cnn).GetAllParameter(vchClass, effFromDate, betweenExact);
}

db::Recordset ClsTaxSlab::GetSlabDate(int vchClass)
{
    return TaxSlabMasterGateway(m_cnn).GetSlabDate(vchClass);
}

db::Recordset ClsTaxSlab::GetVchNames(const QString &category)
{
    return TaxSlabMasterGateway(m_cnn).GetVchNames(category);
}

db::Recordset ClsTaxSlab::GetVchNames(const QList<int> &classes)
{
    return TaxSlabMasterGateway(m_cnn).GetVchNames(classes);
}

db::Recordset ClsTaxSlab::GetVchCodes(const QString &category)
{
    return TaxSlabMasterGateway(m_cnn).GetVchCodes(category);
}

db::Recordset ClsTaxSlab::GetVchCodes(const QList<int> &classes)
{
    return TaxSlabMasterGateway(m_cnn).GetVchCodes(classes);
}

db::Recordset ClsTaxSlab::GetDomain()
{
    return TaxSlabMasterGateway(m_cnn).GetDomain();
}

db::Recordset ClsTaxSlab::getOwnerCatgegories()
{
    return TaxSlabMasterGateway(m_cnn).getOwnerCatgegories();
}

db::Recordset ClsTaxSlab::GetTaxParameter(qint64 paramCd)
{
    return TaxSlabMasterGateway(m_cnn).GetTaxParameter(paramCd);
}

Outcome ClsTaxSlab::UpdateTaxParameter(qint64 paramCd, const QString &amtType, qint64 amount)
{
    return TaxSlabMasterGateway(m_cnn).UpdateTaxParameter(paramCd, amtType, amount);
}

QString ClsTaxSlab::GetLowestTaxSlabDate(qint64 vchCode)
{
    return TaxSlabMasterGateway(m_cnn).GetLowestTaxSlabDate(vchCode);
}

Outcome ClsTaxSlab::InsertParameters(const QString &effFmDt, const QString &effToDt, const ColumnValues &fields, int vchClass, const QString &newEffDt, const QString &lastEffDt)
{
    return TaxSlabMasterGateway(m_cnn).InsertParameters(effFmDt, effToDt, fields, vchClass, newEffDt, lastEffDt);
}

Outcome ClsTaxSlab::UpdateParameters(const QString &effFmDt, int vchClass, const ColumnValues &fields)
{
    return TaxSlabMasterGateway(m_cnn).UpdateParameters(effFmDt, vchClass, fields);
}

int ClsTaxSlab::GetNewParmSlabNo()
{
    return TaxSlabMasterGateway(m_cnn).GetNewParmSlabNo();
}

int ClsTaxSlab::UpdateSlabLock()
{
    return TaxSlabMasterGateway(m_cnn).UpdateSlabLock();
}

db::Recordset ClsTaxSlab::GetOTT(qint64 vchClass)
{
    return TaxSlabMasterGateway(m_cnn).GetOTT(vchClass);
}

db::Recordset ClsTaxSlab::GetMinMode(qint64 vchClass)
{
    return TaxSlabMasterGateway(m_cnn).GetMinMode(vchClass);
}

db::Recordset ClsTaxSlab::GetOtherCriteria(const QString &vchClass)
{
    return TaxSlabMasterGateway(m_cnn).GetOtherCriteria(vchClass);
}

db::Recordset ClsTaxSlab::GetTaxSlabAge(const QString &vchClass, int slabCode)
{
    return TaxSlabMasterGateway(m_cnn).GetTaxSlabAge(vchClass, slabCode);
}

db::Recordset ClsTaxSlab::GetBankName()
{
    return TaxSlabMasterGateway(m_cnn).GetBankName();
}

// ---- Periods and rounding ----------------------------------------------------------------

QString ClsTaxSlab::find_DateOfInterval(const QDate &date, const QString &interval,
                                        const QString &firstOrLast)
{
    return taxmath::dayText(taxmath::periodBound(date, interval, firstOrLast));
}

int ClsTaxSlab::CheckLeapYear(const QDate &date)
{
    return taxmath::daysInYear(date);
}

QString ClsTaxSlab::find_Vch_Category(qint64 vchClass)
{
    return taxmath::vehicleCategory(vchClass);
}

double ClsTaxSlab::GetRateAsOfMode(double amount, const QString &wantMode,
                                   const QString &foundMode)
{
    return taxmath::rateAsOfMode(amount, wantMode, foundMode);
}

qint64 ClsTaxSlab::Ceiling(double amount)
{
    return taxmath::ceiling(amount);
}

qint64 ClsTaxSlab::Floor(double amount)
{
    return taxmath::floorOf(amount);
}

} // namespace qeb::vehiclerecord
