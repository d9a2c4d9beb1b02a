// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxHistoryGateway.h"

#include "platform/db/Connection.h"

namespace qeb::tax {

// Reads a vehicle's old tax payments from tpx_taxold in a single query, matching the trimmed
// registration number exactly.
TaxHistoryGateway::TaxHistoryGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

db::Recordset TaxHistoryGateway::history(const QString &typedRegNo)
{
    // The quoted aliases keep their capitals, which PostgreSQL would otherwise fold to lower case.
    // Each amount has its own coalesce because one NULL would empty the whole sum.
    return m_cnn.query(
        QStringLiteral("SELECT receipt_no AS \"ReceiptNo\", receipt_dt AS \"ReceiptDate\","
                       " tax_fr AS \"TaxFrom\", tax_to AS \"TaxTo\","
                       " coalesce(tax_amnt, 0) + coalesce(atax_amnt, 0) + coalesce(ptax_amnt, 0)"
                       " + coalesce(patax_amnt, 0) + coalesce(actax_amnt, 0)"
                       " + coalesce(pactax_amnt, 0) AS \"TaxAmount\""
                       " FROM tpx_taxold WHERE reg_no = ? ORDER BY receipt_dt"),
        {typedRegNo.trimmed()});
}

} // namespace qeb::tax
