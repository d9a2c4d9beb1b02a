// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/print/PrintResult.h"

#include <QString>

namespace qeb::db {
class Connection;
class Recordset;
}

namespace qeb::report {
class Report;
}

namespace qeb::dlcard {

/// The DL card fee receipt (rptDLreceiptTEMP), printed straight to the
/// default printer: by the desk after its commit and by the reprint.
class DlReceiptPrinter
{
public:
    DlReceiptPrinter(db::Connection &connection, const QString &schema);

    /// Fills the receipt from @p rows (the receipt query; the labels from
    /// the first row, one detail line per row).
    report::Report fill(const db::Recordset &rows, bool reprinted);

    /// Prints the stored receipt @p receiptNo; throws db::DbError when it
    /// is not there.
    print::PrintResult printReceipt(const QString &receiptNo);
    /// Prints a second copy from the rows of the application's receipt.
    print::PrintResult printReprint(const db::Recordset &rows);

private:
    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::dlcard
