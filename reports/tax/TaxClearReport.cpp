// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/TaxClearReport.h"

#include <utility>

namespace qeb::taxreports {

// Fills the clearance printout in two steps: the vehicle's texts become label captions, set once,
// and a one-column data set decides only how often the detail band repeats.
report::Report TaxClearReport::fill(const TaxClearTexts &texts)
{
    report::Report printout =
        report::Report::fromResource(QStringLiteral("taxreports"), QStringLiteral("rptTaxExamp"));
    const QString detail = QStringLiteral("Section1");
    const std::pair<const char *, QString> labels[] = {
        {"Label4", texts.regnNo},       {"Label5", texts.clearFrom},
        {"Label6", texts.clearTo},      {"Label8", texts.amount},
        {"Label10", texts.ownerName},   {"Label12", texts.vehicleClass},
        {"Label14", texts.remark},      {"Label16", texts.dealer},
        {"Label18", texts.issuedBy},
    };
    for (const auto &[name, text] : labels)
        printout.setCaption(detail, QString::fromLatin1(name), text);
    // The block is the detail band: one row bound for each entry prints it once for each.
    const report::ReportData::Row entry{QStringLiteral("Tax Clear Details")};
    // With entries at 3 the vector holds three copies of the same row, so the block prints three
    // times; no caption set above depends on the row.
    printout.setData(report::ReportData({QStringLiteral("Details")},
                                        QVector<report::ReportData::Row>(texts.entries, entry)));
    return printout;
}

} // namespace qeb::taxreports
