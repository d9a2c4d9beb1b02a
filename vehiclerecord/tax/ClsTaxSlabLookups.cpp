// SPDX-License-Identifier: LicenseRef-QEB
// The engine's look-ups: a face over the look-up gateway.
#include "vehiclerecord/tax/ClsTaxSlab.h"

#include "vehiclerecord/tax/TaxLookupGateway.h"

namespace qeb::vehiclerecord {

// Answers look-ups on tax payments, receipts, drafts, owners, trailers and permits by handing each
// call to a TaxLookupGateway built on the spot over m_cnn. That gateway lives only for the one
// statement, so nothing carries over between calls except the connection the engine was
// constructed with. Arguments go through unchanged and results come back as the gateway gave them,
// with no checking, conversion or error handling at this level.
QString ClsTaxSlab::GetLastClearFromDate(int taxType, const QString &regNo)
{
    return TaxLookupGateway(m_cnn).GetLastClearFromDate(taxType, regNo);
}

QString ClsTaxSlab::GetLastClearPaidDate(int taxType, const QString &regNo)
{
    return TaxLookupGateway(m_cnn).GetLastClearPaidDate(taxType, regNo);
}

// The registration number comes before the tax type here, the reverse of the two clear-date
// methods above. The date travels on as text and is not parsed on the way.
db::Recordset ClsTaxSlab::GetPaymentAfter(const QString &regNo, int taxType, const QString &fromDate)
{
    return TaxLookupGateway(m_cnn).GetPaymentAfter(regNo, taxType, fromDate);
}

db::Recordset ClsTaxSlab::GetLastFromRD_Tax(const QString &regNo, int taxType, const QString &fromDate)
{
    return TaxLookupGateway(m_cnn).GetLastFromRD_Tax(regNo, taxType, fromDate);
}

// Keyed by receipt number, where GetLastFromRD_Tax takes a registration number. Both are QString,
// so the compiler accepts one in place of the other.
db::Recordset ClsTaxSlab::GetLastFromRD_TaxPaid(const QString &rcptNo, int taxType)
{
    return TaxLookupGateway(m_cnn).GetLastFromRD_TaxPaid(rcptNo, taxType);
}

db::Recordset ClsTaxSlab::GetTaxPaidDtl(const QString &regNo, int taxType)
{
    return TaxLookupGateway(m_cnn).GetTaxPaidDtl(regNo, taxType);
}

db::Recordset ClsTaxSlab::GetTaxRcptDtl(const QString &rcptNo)
{
    return TaxLookupGateway(m_cnn).GetTaxRcptDtl(rcptNo);
}

db::Recordset ClsTaxSlab::GetMaxFromRD_TaxPaid(const QString &regNo, int taxType)
{
    return TaxLookupGateway(m_cnn).GetMaxFromRD_TaxPaid(regNo, taxType);
}

int ClsTaxSlab::UpdateTaxClear(const QString &vehNo, const QString &clearFm, const QString &clearTo, qint64 balTax, qint64 balFine, qint64 excessAmt, qint64 refundAmt, const QString &orderBy, const QString &orderDt, const QString &orderNo, const QString &remarks, const QString &user, const QString &opDate)
{
    // Thirteen arguments matched by position alone: the four amounts are neighbouring qint64
    // values and the other nine are all QString. Two of the same type swapped here would still
    // compile and reach the gateway under the wrong name, so keep this list in step with the
    // signature.
    return TaxLookupGateway(m_cnn).UpdateTaxClear(vehNo, clearFm, clearTo, balTax, balFine, excessAmt, refundAmt, orderBy, orderDt, orderNo, remarks, user, opDate);
}

qint64 ClsTaxSlab::GetTotOtherThanCashAmt(const QString &userName, const QString &rcvdFromDt, const QString &rcvdUptoDt, const QString &type)
{
    return TaxLookupGateway(m_cnn).GetTotOtherThanCashAmt(userName, rcvdFromDt, rcvdUptoDt, type);
}

db::Recordset ClsTaxSlab::GetTaxReceipt(const QString &rcptNo)
{
    return TaxLookupGateway(m_cnn).GetTaxReceipt(rcptNo);
}

db::Recordset ClsTaxSlab::GetAllPrintedTaxRcptNo(const QString &userName, const QString &rcptDt)
{
    return TaxLookupGateway(m_cnn).GetAllPrintedTaxRcptNo(userName, rcptDt);
}

db::Recordset ClsTaxSlab::GetTaxDiffAmt(const QString &regNo, const QString &vchClass)
{
    return TaxLookupGateway(m_cnn).GetTaxDiffAmt(regNo, vchClass);
}

db::Recordset ClsTaxSlab::GetTaxBalance(const QString &regNo, int taxType)
{
    return TaxLookupGateway(m_cnn).GetTaxBalance(regNo, taxType);
}

db::Recordset ClsTaxSlab::GetTaxExcess(const QString &regNo, int taxType)
{
    return TaxLookupGateway(m_cnn).GetTaxExcess(regNo, taxType);
}

db::Recordset ClsTaxSlab::GetTaxRefund(const QString &regNo, int taxType)
{
    return TaxLookupGateway(m_cnn).GetTaxRefund(regNo, taxType);
}

db::Recordset ClsTaxSlab::GetOthOffDetails(const QString &rcptNo, int purCd)
{
    return TaxLookupGateway(m_cnn).GetOthOffDetails(rcptNo, purCd);
}

db::Recordset ClsTaxSlab::GetDraftDetails(const QString &draftCodes)
{
    // The codes go on as one string; nothing here splits or counts them.
    return TaxLookupGateway(m_cnn).GetDraftDetails(draftCodes);
}

db::Recordset ClsTaxSlab::getAllDrafts(const QString &type, const QString &fromDate, const QString &toDate, const QString &userName)
{
    // The type leads and the user name comes last, the opposite of GetTotOtherThanCashAmt, and all
    // four are QString, so a call copied from one to the other compiles with its values misplaced.
    return TaxLookupGateway(m_cnn).getAllDrafts(type, fromDate, toDate, userName);
}

db::Recordset ClsTaxSlab::GetAuditPara(const QString &vchNo)
{
    return TaxLookupGateway(m_cnn).GetAuditPara(vchNo);
}

db::Recordset ClsTaxSlab::getOwnerDetail(const QString &regNo)
{
    return TaxLookupGateway(m_cnn).getOwnerDetail(regNo);
}

db::Recordset ClsTaxSlab::getTaxOwnerDetail(const QString &regNo)
{
    return TaxLookupGateway(m_cnn).getTaxOwnerDetail(regNo);
}

db::Recordset ClsTaxSlab::GetAttachedTrailerDetail(const QString &regNo)
{
    return TaxLookupGateway(m_cnn).GetAttachedTrailerDetail(regNo);
}

db::Recordset ClsTaxSlab::GetRegisteredTrailerDetail(const QString &regNo)
{
    return TaxLookupGateway(m_cnn).GetRegisteredTrailerDetail(regNo);
}

db::Recordset ClsTaxSlab::getPermit(const QString &category)
{
    return TaxLookupGateway(m_cnn).getPermit(category);
}

db::Recordset ClsTaxSlab::GetPermitDetails(const QString &regNo)
{
    return TaxLookupGateway(m_cnn).GetPermitDetails(regNo);
}

QString ClsTaxSlab::CheckDupChassisNo(const QString &chasiNo)
{
    // Answers with plain text, not a recordset, so a caller has a string to test and no rows to
    // walk.
    return TaxLookupGateway(m_cnn).CheckDupChassisNo(chasiNo);
}

db::Recordset ClsTaxSlab::getTaxFee(const QString &rcptNo)
{
    return TaxLookupGateway(m_cnn).getTaxFee(rcptNo);
}

db::Recordset ClsTaxSlab::getTaxDate(const QString &rcptNo)
{
    // Takes the same receipt number as getTaxFee but is a separate gateway call, so a caller
    // wanting both makes two.
    return TaxLookupGateway(m_cnn).getTaxDate(rcptNo);
}

} // namespace qeb::vehiclerecord
