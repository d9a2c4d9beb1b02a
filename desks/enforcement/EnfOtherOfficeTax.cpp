// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfOtherOfficeTax.h"

#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connection.h"

namespace qeb::enforcement {

// Stores one tax type of another office's receipt as a row tied to a case by its number. The
// receipt's own fields repeat on each row, so a receipt with RDT and ADT takes two calls.
void insertOtherOfficeTax(db::Connection &connection, const OtherOfficeReceipt &receipt,
                          const OtherOfficeTaxLine &line, const QString &enfNo)
{
    // The thirteen bound values must stay in the order of the columns; op_date, the fourteenth, is
    // set by the server. No total is tested here, so the caller has to leave out lines that are
    // not positive.
    connection.exec(QStringLiteral("INSERT INTO tpx_enf_oth_rto_tax (rtoname, token_no, token_dt,"
                                   " tax_fr, tax_to, amnt, prvdiffamt, exmp, taxrebet, taxsrchrg,"
                                   " taxpen, taxtype, sizr_lst_no, op_date)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                                   " date_trunc('day', localtimestamp))"),
                    {receipt.office.trimmed(), receipt.tokenNo.trimmed(),
                     dateParam(receipt.tokenDate), dateParam(receipt.taxFrom),
                     dateParam(receipt.taxTo), line.amount, line.previousDifference,
                     line.exemption, line.rebate, line.surcharge, line.penalty, line.taxType,
                     enfNo.trimmed()});
}

} // namespace qeb::enforcement
