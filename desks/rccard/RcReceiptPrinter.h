// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/rccard/RcReceiptCaptions.h"
#include "platform/print/PrintResult.h"

namespace qeb::db {
class Recordset;
}

namespace qeb::rccard {

/// Prints the RC card fee receipt rptRCreceipt straight to the default printer.
class RcReceiptPrinter
{
public:
    /// Sets every label from @p captions and prints one sheet, or one sheet per
    /// row of @p rows when given. Throws report::ReportError when the layout
    /// cannot be filled.
    static print::PrintResult print(const RcReceiptCaptions &captions,
                                    const db::Recordset *rows = nullptr);
};

} // namespace qeb::rccard
