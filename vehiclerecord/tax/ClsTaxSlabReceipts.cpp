// SPDX-License-Identifier: LicenseRef-QEB
// The engine's receipt methods: a face over the receipt gateway.
#include "vehiclerecord/tax/ClsTaxSlab.h"

#include "vehiclerecord/tax/TaxReceiptGateway.h"
#include "vehiclerecord/tax/TaxSql.h"

namespace qeb::vehiclerecord {

db::Recordset ClsTaxSlab::GetTmpTaxDetail(const QString &user)
{
    return TaxReceiptGateway(m_cnn).GetTmpTaxDetail(user);
}

TaxPosting ClsTaxSlab::UpdateRoadTax(const QStringList &taxInfo, QString &rcptDt, const QString &user,
                                     const QString &draftCash, const QStringList &draftInfo,
                                     const QString &othOffInfo)
{
    return TaxReceiptGateway(m_cnn).UpdateRoadTax(taxInfo, rcptDt, user, draftCash, draftInfo, othOffInfo);
}

db::Recordset ClsTaxSlab::GetActionFee(const QString &rcptNo, int purCd)
{
    return TaxReceiptGateway(m_cnn).GetActionFee(rcptNo, purCd);
}

int ClsTaxSlab::UpdateTmpRoadTax(double srNo, const QString &tax, const QString &draft1, const QString &draft2,
                                 const QString &draft3, const QString &user)
{
    return TaxReceiptGateway(m_cnn).UpdateTmpRoadTax(srNo, tax, draft1, draft2, draft3, user);
}

int ClsTaxSlab::DeleteTmpRoadTax(double srNo, const QString &user)
{
    return TaxReceiptGateway(m_cnn).DeleteTmpRoadTax(srNo, user);
}

TaxCancelCheck ClsTaxSlab::CancelTaxReceipt(const QString &recptNo, const QString & /*reason*/,
                                            const QString &date, const QString &user)
{
    return TaxReceiptGateway(m_cnn).CancelTaxReceipt(recptNo, date, user);
}

TaxCancelCheck ClsTaxSlab::CancelARDTaxReceipt(const QString &recptNo, const QString & /*reason*/,
                                               const QString &date, const QString &user)
{
    return TaxReceiptGateway(m_cnn).CancelARDTaxReceipt(recptNo, date, user);
}

Outcome ClsTaxSlab::DeleteTaxReceipt(const QStringList &receipts, const QString &draftCodes, const QString &reason,
                                     const QString &date, const QString &user, bool needBeginTrans)
{
    TaxReceiptGateway gateway(m_cnn);
    if (needBeginTrans)
        return gateway.DeleteTaxReceipt(receipts, draftCodes, reason, date, user);
    gateway.cancelTaxReceipts(receipts, draftCodes, reason, taxsql::dateOrNull(date), user);
    return Outcome::doneWith();
}

Outcome ClsTaxSlab::CorrectTaxReceipt(const QString &recptNo, const QString &newRegNo, const QString &reason,
                                      const QString &date, const QString &user)
{
    return TaxReceiptGateway(m_cnn).CorrectTaxReceipt(recptNo, newRegNo, reason, date, user);
}

int ClsTaxSlab::insertTaxExemp(const QString &regNo, const QString &exemFr, const QString &exemTo,
                               const QString &exemBy, const QString &permNo, const QString &permDt,
                               const QString &remark, const QString &user, const QString &exemOn)
{
    return TaxReceiptGateway(m_cnn).insertTaxExemp(regNo, exemFr, exemTo, exemBy, permNo, permDt, remark, user,
                                                   exemOn);
}

int ClsTaxSlab::updateTaxExemp(const QString &regNo, const QString &exemTo, const QString &clearPermDate,
                               const QString &clearBy, const QString &clearDate, const QString &cUser)
{
    return TaxReceiptGateway(m_cnn).updateTaxExemp(regNo, exemTo, clearPermDate, clearBy, clearDate, cUser);
}

db::Recordset ClsTaxSlab::GetExemNotClrd(const QString &regNo)
{
    return TaxReceiptGateway(m_cnn).GetExemNotClrd(regNo);
}

Outcome ClsTaxSlab::UpdateWelfareTax(const QString &regnNo, qint64 welfareAmt, const QString &draftCash,
                                     const QString &user, const QString &draftNo, const QString &draftDate,
                                     const QString &bank, const QString &branch)
{
    return TaxReceiptGateway(m_cnn).UpdateWelfareTax(regnNo, welfareAmt, draftCash, user, draftNo, draftDate, bank,
                                                     branch);
}

int ClsTaxSlab::InsertOwnerDetail(const OwnerParticulars &p)
{
    return TaxReceiptGateway(m_cnn).writeOwner(QStringLiteral("owner"), p, true);
}

int ClsTaxSlab::InsertTaxOwnerDetail(const OwnerParticulars &p)
{
    return TaxReceiptGateway(m_cnn).writeOwner(QStringLiteral("tax_owner"), p, true);
}

int ClsTaxSlab::UpdateOwnerDetail(const OwnerParticulars &p)
{
    return TaxReceiptGateway(m_cnn).writeOwner(QStringLiteral("owner"), p, false);
}

int ClsTaxSlab::UpdateTaxOwnerDetail(const OwnerParticulars &p)
{
    return TaxReceiptGateway(m_cnn).writeOwner(QStringLiteral("tax_owner"), p, false);
}

int ClsTaxSlab::InsertPermitDetail(const OwnerParticulars & /*p*/)
{
    return 1;
}

} // namespace qeb::vehiclerecord
