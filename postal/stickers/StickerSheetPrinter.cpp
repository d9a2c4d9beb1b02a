// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/stickers/StickerSheetPrinter.h"

#include "platform/report/Report.h"
#include "platform/report/ReportData.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace qeb::postal {

namespace {
// Turns sticker sheets into report rows, one row per sheet and one column per box; this count
// sizes both the column names and the rows, so the two stay aligned.
constexpr int kBoxes = 12;
}

report::Report fillStickerSheets(const QVector<StickerSheet> &sheets)
{
    report::Report rpt = report::Report::fromResource(QStringLiteral("postal"),
                                                      QStringLiteral("rptRCApprovalAddrToken"));
    QStringList columns;
    for (int k = 1; k <= kBoxes; ++k)
        columns << QStringLiteral("dtl%1").arg(k);
    QVector<report::ReportData::Row> rows;
    for (const StickerSheet &sheet : sheets) {
        report::ReportData::Row row;
        // A sheet with 5 texts fills dtl1 to dtl5 and leaves dtl6 to dtl12 null; texts beyond the
        // twelfth are not copied.
        for (int k = 0; k < kBoxes; ++k)
            row.push_back(k < sheet.texts.size() ? QVariant(sheet.texts.at(k)) : QVariant());
        rows.push_back(row);
    }
    rpt.setData(report::ReportData(columns, rows));
    return rpt;
}

} // namespace qeb::postal
