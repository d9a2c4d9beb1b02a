// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/ApprovedWorkbook.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/io/WorkbookWriter.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace qeb::vehicle {

namespace {

// Exports the result of a query to a new workbook without holding all rows at once. Heading and
// captions go in first, then the rows come from a database cursor in slices, and the widest text
// of each column is noted on the way. The column widths are set last, when all texts are known.
// Each write to the workbook passes through one check that turns a failure into an exception, so a
// row count is returned only after the file has been closed successfully.
constexpr int kFetch = 2000;
// Rows and columns count from zero here: the captions on index 7 show as row 8, and index 8 stays
// empty between them and the data.
constexpr int kFirstDataRow = 9; // row 10
constexpr double kWidestColumn = 60;

void ok(bool written, const io::WorkbookWriter &writer)
{
    if (!written)
        throw std::runtime_error(writer.errorText().toStdString());
}

} // namespace

const QStringList &ApprovedWorkbook::captions()
{
    // Caption n heads field n of the statement, so a change of order here needs the same change in
    // the query. The length of this list also sets how many columns are written.
    static const QStringList texts{
        QStringLiteral("Status Of The Transacting Party"), QStringLiteral("PAN "),
        QStringLiteral("Date Of Birth"),   QStringLiteral("Name Of Father"),
        QStringLiteral("Add1 "),           QStringLiteral("Add2 "),
        QStringLiteral("City "),           QStringLiteral("District "),
        QStringLiteral("State "),          QStringLiteral("Pincode"),
        QStringLiteral("Registration Number "), QStringLiteral("Registration Date "),
        QStringLiteral("Manufacturers Name"), QStringLiteral("Model"),
        QStringLiteral("Transaction Remarks")};
    return texts;
}

qint64 ApprovedWorkbook::write(db::Connection &cnn, const QString &path,
                               const VehicleCountGateway::Statement &statement,
                               const Heading &heading,
                               const std::function<void(qint64)> &progress)
{
    io::WorkbookWriter writer;
    ok(writer.open(path, true), writer);
    ok(writer.addSheet(), writer);
    const io::CellStyle headingStyle{true, QStringLiteral("Verdana"), false};
    const io::CellStyle bold{true, {}, false};
    const io::CellStyle data{false, {}, true};
    const int columns = int(captions().size());

    ok(writer.writeText(2, 3, heading.office, headingStyle), writer);
    for (int column = 0; column < columns; ++column) {
        if (column == 3) {
            ok(writer.writeText(3, 3,
                                QStringLiteral("From Date: ") + heading.fromText
                                    + QStringLiteral(" To Date: ") + heading.toText,
                                headingStyle),
               writer);
        } else {
            ok(writer.writeBlank(3, column, bold), writer);
        }
    }
    ok(writer.writeText(5, 3,
                        QStringLiteral("Report Date: ") + heading.dateText
                            + QStringLiteral("  Report Time: ") + heading.timeText,
                        headingStyle),
       writer);
    // Widths are counted in characters and start from the captions, so a column without data still
    // fits its heading.
    std::vector<qsizetype> widths(size_t(columns), 0);
    for (int column = 0; column < columns; ++column) {
        ok(writer.writeText(7, column, captions().at(column), headingStyle), writer);
        widths[size_t(column)] = captions().at(column).size();
    }

    // A cursor hands the rows over in slices: a year of vehicles never sits in memory whole.
    qint64 written = 0;
    // The cursor is declared without WITH HOLD and SET LOCAL lasts only for a transaction, so both
    // need this one open until the last fetch.
    db::Transaction transaction(cnn);
    // Every row is read: plan for all of them, not for a quick first slice.
    cnn.exec(QStringLiteral("SET LOCAL cursor_tuple_fraction = 1.0"));
    cnn.exec(QStringLiteral("DECLARE approved_export NO SCROLL CURSOR FOR ") + statement.sql,
             statement.params);
    // Only an empty slice ends the loop: 4500 rows arrive as 2000, 2000 and 500, and a fourth
    // fetch finds nothing.
    for (;;) {
        const db::Recordset slice =
            cnn.query(QStringLiteral("FETCH %1 FROM approved_export").arg(kFetch));
        if (slice.isEmpty())
            break;
        for (const db::Recordset::Row &row : slice.rows()) {
            // The running count carries on across slices, so the 2001st row lands on index 2009.
            const int sheetRow = kFirstDataRow + int(written);
            for (int column = 0; column < columns && column < slice.fieldCount(); ++column) {
                const QString text = row.value(column).toString();
                ok(writer.writeText(sheetRow, column, text, data), writer);
                widths[size_t(column)] = std::max(widths[size_t(column)], text.size());
            }
            ++written;
            // The callback is optional, and calling an empty std::function would throw.
            if (progress)
                progress(written);
        }
    }
    cnn.exec(QStringLiteral("CLOSE approved_export"));
    transaction.commit();
    // Two characters of margin are added, up to the cap: a longest text of 30 gives 32, one of 100
    // gives 60.
    for (int column = 0; column < columns; ++column) {
        ok(writer.setColumnWidth(column, column,
                                 std::min(kWidestColumn, double(widths[size_t(column)]) + 2)),
           writer);
    }
    ok(writer.close(), writer);
    return written;
}

} // namespace qeb::vehicle
