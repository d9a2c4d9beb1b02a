// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlReceiptPrinter.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/ReceiptText.h"
#include "app/ValueText.h"
#include "desks/dlcard/DlReceiptQueryGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/report/Report.h"

namespace qeb::dlcard {

// Fills the card fee receipt with a holder's licence data and sends it to print. printReceipt()
// looks the rows up by receipt number through DlReceiptQueryGateway, while printReprint() takes
// rows the caller already has; both go through fill(), where the reprint differs only in how the
// receipt number is written. The connection is held by reference and must outlive the printer,
// since it serves both the lookup and the clock time on the receipt.
DlReceiptPrinter::DlReceiptPrinter(db::Connection &connection, const QString &schema)
    : m_cnn(connection)
    , m_schema(schema.trimmed())
{
}

report::Report DlReceiptPrinter::fill(const db::Recordset &rows, bool reprinted)
{
    // The rows are const, so the cursor is moved on a copy. All labels read from this first row,
    // so the recordset must not be empty.
    db::Recordset first = rows;
    first.moveFirst();
    const QString feeDay = app::toDayText(first.date(QStringLiteral("user_dt")));

    report::Report receipt = report::Report::fromResource(QStringLiteral("dlcard"),
                                                          QStringLiteral("rptDLreceiptTEMP"));
    receipt.setCaption(QStringLiteral("lblRTOName"), app::globals().strOfficeHead);
    receipt.setCaption(QStringLiteral("lblDLNo"),
                       first.text(QStringLiteral("dl_number")));
    receipt.setCaption(QStringLiteral("lblDLName"),
                       first.text(QStringLiteral("dl_name")));
    receipt.setCaption(QStringLiteral("lblFName"), first.text(QStringLiteral("dlswdof")));
    receipt.setCaption(QStringLiteral("lblDOB"),
        app::toDottedDayText(first.date(QStringLiteral("dldob"))));
    receipt.setCaption(QStringLiteral("lblPadd"), first.text(QStringLiteral("peradd")));
    receipt.setCaption(QStringLiteral("lblRcptNo"),
                       app::ReceiptText::ofStored(first.text(QStringLiteral("acc_no")))
                           .text(reprinted ? app::ReceiptText::Form::ReprintPrinted
                                           : app::ReceiptText::Form::Stored));
    receipt.setCaption(QStringLiteral("lblRcptDate"), feeDay);
    receipt.setCaption(QStringLiteral("lblApNo"), first.text(QStringLiteral("app_no")));
    receipt.setCaption(QStringLiteral("lblFeesAMT"),
                       QStringLiteral("Rs.")
                           + app::plainNumber(first.number(QStringLiteral("totalfees")))
                           + QStringLiteral("/- only"));
    receipt.setCaption(QStringLiteral("lblUser"), first.text(QStringLiteral("comments")));
    receipt.setCaption(QStringLiteral("lblDT"), feeDay);
    // The time is the database server's at the moment of filling, whereas both printed dates come
    // from the stored user_dt.
    receipt.setCaption(QStringLiteral("lblTime"),
                       app::toClockText(m_cnn.serverNow().time()));

    // A licence without class rows prints no class line.
    db::Recordset lines = rows;
    QVector<db::Recordset::Row> classRows;
    const int classIndex = lines.fieldIndex(QStringLiteral("dvdlno"));
    // The query's outer joins leave dvdlno null where no class matched. Such a row still supplies
    // the labels but is kept out of the detail lines.
    for (const db::Recordset::Row &row : lines.rows()) {
        if (!row.at(classIndex).isNull())
            classRows.append(row);
    }
    receipt.setData(report::ReportData(lines.fieldNames(), classRows));
    return receipt;
}

print::PrintResult DlReceiptPrinter::printReceipt(const QString &receiptNo)
{
    const db::Recordset rows = DlReceiptQueryGateway(m_cnn, m_schema).byReceiptNo(receiptNo);
    // fill() needs a first row, so an unknown number has to stop here.
    if (rows.isEmpty())
        throw db::DbError(QStringLiteral("The receipt %1 was not found.").arg(receiptNo));
    return fill(rows, false).print();
}

print::PrintResult DlReceiptPrinter::printReprint(const db::Recordset &rows)
{
    return fill(rows, true).print();
}

} // namespace qeb::dlcard
