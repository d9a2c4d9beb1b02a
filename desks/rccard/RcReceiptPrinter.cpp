// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcReceiptPrinter.h"

#include "platform/report/Report.h"

namespace qeb::rccard {

print::PrintResult RcReceiptPrinter::print(const RcReceiptCaptions &captions,
                                           const db::Recordset *rows)
{
    // One layout for the run: the first print and the reprint share it.
    static report::Report receipt =
        report::Report::fromResource(QStringLiteral("rccard"), QStringLiteral("rptRCreceipt"));
    for (const auto &[label, caption] : captions.items())
        receipt.setCaption(QStringLiteral("Section1"), label, caption);
    if (rows)
        receipt.setData(*rows);
    else
        receipt.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    return report::Report::printDocument(receipt.render(), receipt.name());
}

} // namespace qeb::rccard
