// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcReceiptPrinter.h"

#include "platform/report/Report.h"

namespace qeb::rccard {

namespace {

report::RenderedDocument &lastDocument()
{
    static report::RenderedDocument doc;
    return doc;
}

} // namespace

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
    lastDocument() = receipt.render();
    return report::Report::printDocument(lastDocument(), receipt.name());
}

const report::RenderedDocument &RcReceiptPrinter::lastPrinted()
{
    return lastDocument();
}

} // namespace qeb::rccard
