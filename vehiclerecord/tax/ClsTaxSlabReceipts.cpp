// SPDX-License-Identifier: LicenseRef-QEB
// The engine's receipt methods: a face over the receipt gateway.
#include "vehiclerecord/tax/ClsTaxSlab.h"

#include "vehiclerecord/tax/TaxSlabReceiptGateway.h"
#include "vehiclerecord/tax/TaxSql.h"

namespace qeb::vehiclerecord {






// Cancels receipts and writes owner particulars through a TaxSlabReceiptGateway made afresh for
// each call over m_cnn. Inserts and updates share one gateway method, writeOwner, told apart by a
// table name and a flag.
TaxCancelCheck ClsTaxSlab::CancelTaxReceipt(const QString &recptNo, const QString & /*reason*/,
                                            const QString &date, const QString &user)
{
    return TaxSlabReceiptGateway(m_cnn).CancelTaxReceipt(recptNo, date, user);
}

TaxCancelCheck ClsTaxSlab::CancelARDTaxReceipt(const QString &recptNo, const QString & /*reason*/,
                                               const QString &date, const QString &user)
{
    return TaxSlabReceiptGateway(m_cnn).CancelARDTaxReceipt(recptNo, date, user);
}

Outcome ClsTaxSlab::DeleteTaxReceipt(const QStringList &receipts, const QString &draftCodes, const QString &reason,
                                     const QString &date, const QString &user, bool needBeginTrans)
{
    TaxSlabReceiptGateway gateway(m_cnn);
    // When the flag is set, the gateway's own DeleteTaxReceipt decides the Outcome and takes the
    // date as text. Otherwise cancelTaxReceipts is called directly, with the date first put
    // through dateOrNull.
    if (needBeginTrans)
        return gateway.DeleteTaxReceipt(receipts, draftCodes, reason, date, user);
    gateway.cancelTaxReceipts(receipts, draftCodes, reason, taxsql::dateOrNull(date), user);
    // Reached only if cancelTaxReceipts returned normally; on this path a failure shows itself to
    // the caller as an exception, not as an Outcome.
    return Outcome::doneWith();
}






int ClsTaxSlab::InsertOwnerDetail(const OwnerParticulars &p)
{
    // The last argument is true for an insert and false for an update.
    return TaxSlabReceiptGateway(m_cnn).writeOwner(QStringLiteral("owner"), p, true);
}

int ClsTaxSlab::InsertTaxOwnerDetail(const OwnerParticulars &p)
{
    // Same particulars and flag as InsertOwnerDetail; only the table name differs.
    return TaxSlabReceiptGateway(m_cnn).writeOwner(QStringLiteral("tax_owner"), p, true);
}

int ClsTaxSlab::UpdateOwnerDetail(const OwnerParticulars &p)
{
    return TaxSlabReceiptGateway(m_cnn).writeOwner(QStringLiteral("owner"), p, false);
}

int ClsTaxSlab::UpdateTaxOwnerDetail(const OwnerParticulars &p)
{
    return TaxSlabReceiptGateway(m_cnn).writeOwner(QStringLiteral("tax_owner"), p, false);
}

int ClsTaxSlab::InsertPermitDetail(const OwnerParticulars & /*p*/)
{
    return 1;
}

} // namespace qeb::vehiclerecord
