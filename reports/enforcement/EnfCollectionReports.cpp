// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfCollectionReports.h"

#include "app/DayText.h"
#include "app/ValueText.h"
#include "reports/enforcement/EnfReportCollectionGateway.h"

namespace qeb::enforcementreports {

namespace {

using Criteria = EnfCollectionCriteria;

// Turns collection criteria into finished printouts, as a detail list or as consolidated lines,
// for the performance report and for the collection by date and group. The two public entry points
// read through the gateway, return nothing when there is nothing to print, and otherwise pass the
// rows to a private fill method that picks the layout and sets its captions. The fill methods do
// not check for empty lines themselves, so that test must stay ahead of them. No state is kept
// between calls.
const QString kLayouts = QStringLiteral("enforcementreports");

} // namespace

// Depends on the kind and group text alone. Suo-moto cases of a group G1 give "ENF. Type-Suo moto
// cases (Suo-moto only)", then on a new line "ENF. Group - G1". The consolidated collection report
// adds a third line to this text.
QString EnfCollectionReports::selectionText(const Criteria &c)
{
    QString kind;
    switch (c.kind) {
    case Criteria::Kind::NonSuoMoto:
        kind = QStringLiteral("Non-Suo moto cases (Non suo-moto only)");
        break;
    case Criteria::Kind::SuoMoto:
        kind = QStringLiteral("Suo moto cases (Suo-moto only)");
        break;
    case Criteria::Kind::All:
        kind = QStringLiteral("All Cases (Non suo-moto and suo-moto)");
        break;
    }
    return QStringLiteral("ENF. Type-") + kind + QStringLiteral("\r\nENF. Group - ") + c.groupText;
}

namespace {

// Takes the dates as text because its callers word them differently: the detail passes them as
// typed, the consolidated printout passes formatted days.
void fillHeading(report::Report &printout, const EnfCollectionHeading &heading,
                 const QString &from, const QString &to)
{
    printout.setCaption(QStringLiteral("lblRTOName"), heading.officeHead);
    printout.setCaption(QStringLiteral("lblFrDt"), from);
    printout.setCaption(QStringLiteral("lblToDt"), to);
    printout.setCaption(QStringLiteral("lblRptDate"), heading.serverDate);
    printout.setCaption(QStringLiteral("lblRptTime"), heading.serverTime);
}

// Shared by both detail lists, which differ only in layout and rows.
report::Report detailPrintout(const QString &layout, const db::Recordset &rows, const Criteria &c,
                              const EnfCollectionHeading &heading)
{
    report::Report printout = report::Report::fromResource(kLayouts, layout);
    if (!c.kindCaption.trimmed().isEmpty()) {
        // The layout's own title is read first because setCaption replaces it. A stored title T
        // with the kind "Suo moto cases" becomes "T (Suo moto cases)"; without a chosen kind it
        // stays T.
        const QString stored = printout.caption(QStringLiteral("Section2"), QStringLiteral("lblHDR"));
        printout.setCaption(QStringLiteral("lblHDR"),
                            stored + QStringLiteral(" (") + c.kindCaption.trimmed()
                                + QLatin1Char(')'));
    }
    fillHeading(printout, heading, c.fromText, c.toText);
    printout.setData(rows);
    return printout;
}

} // namespace

report::Report EnfCollectionReports::fillPerformanceDetail(const db::Recordset &rows,
                                                           const Criteria &criteria,
                                                           const EnfCollectionHeading &heading)
{
    return detailPrintout(QStringLiteral("drptEnfPerformanceDtl"), rows, criteria, heading);
}

report::Report EnfCollectionReports::fillGroupDateDetail(const db::Recordset &rows,
                                                         const Criteria &criteria,
                                                         const EnfCollectionHeading &heading)
{
    return detailPrintout(QStringLiteral("drptEnfRepGrpDate"), rows, criteria, heading);
}

report::Report EnfCollectionReports::fillConsolidated(const db::Recordset &lines,
                                                      const Criteria &criteria,
                                                      const EnfCollectionHeading &heading,
                                                      const QString &selection,
                                                      const QString &title,
                                                      const db::Recordset &gross)
{
    // One layout serves the group and date format, the other serves both single-key formats.
    const bool byGroupAndDate = criteria.format == Criteria::Format::GroupAndDateWise;
    report::Report printout = report::Report::fromResource(
        kLayouts, byGroupAndDate ? QStringLiteral("drptEnfGroupwiseTotal")
                                 : QStringLiteral("drptEnfDtGroupwiseTotal"));
    // An empty title means that the layout's own heading stays, as for the collection by date and
    // group.
    if (!title.isEmpty())
        printout.setCaption(QStringLiteral("lblHDR"), title);
    // The layout shared by two formats needs its first heading set to match the key, group or
    // receipt date.
    if (!byGroupAndDate)
        printout.setCaption(QStringLiteral("lblFormatName"),
                            criteria.format == Criteria::Format::GroupWise
                                ? QStringLiteral("Group Name")
                                : QStringLiteral("Rcpt. Date"));
    printout.setCaption(QStringLiteral("lblRepCriteria"), selection);
    fillHeading(printout, heading, app::toDayText(criteria.from), app::toDayText(criteria.to));
    // The performance report passes a closed recordset, so isOpen() is tested first and isEmpty()
    // is then not called on it. Without gross figures the labels are set to empty text, which
    // replaces whatever the layout holds.
    const bool shown = gross.isOpen() && !gross.isEmpty();
    const auto grossText = [&](const char *field) {
        return shown ? app::valueText(gross.value(QString::fromLatin1(field))) : QString();
    };
    printout.setCaption(QStringLiteral("lblGrossTaxAmt"), grossText("tottax"));
    printout.setCaption(QStringLiteral("lblGrossPen"), grossText("totpenalty"));
    printout.setCaption(QStringLiteral("lblGrossFees"), grossText("totfees"));
    printout.setCaption(QStringLiteral("lblGrossFine"), grossText("totfine"));
    printout.setCaption(QStringLiteral("lblGrossSrvFees"), grossText("totsrvfees"));
    printout.setCaption(QStringLiteral("lblGrossTotal"), grossText("gt"));
    printout.setCaption(QStringLiteral("lblTotalRcpt"), grossText("cntrcpt"));
    printout.setData(lines);
    return printout;
}

std::optional<report::Report> EnfCollectionReports::detail(EnfReportCollectionGateway &cases,
                                                           const Criteria &c,
                                                           const EnfCollectionHeading &heading,
                                                           bool performance)
{
    // The flag picks the query here and the layout below; both must follow the same flag, since
    // each layout is paired with its own rows.
    const db::Recordset rows = performance ? cases.performanceDetail(c) : cases.groupDateDetail(c);
    if (rows.isEmpty())
        return std::nullopt;
    return performance ? fillPerformanceDetail(rows, c, heading)
                       : fillGroupDateDetail(rows, c, heading);
}

std::optional<report::Report> EnfCollectionReports::consolidated(
    EnfReportCollectionGateway &cases, const Criteria &c, const EnfCollectionHeading &heading,
    bool performance)
{
    // The performance report has no gross query and no format line in its selection, so it is
    // finished here with a title of its own.
    if (performance) {
        const db::Recordset lines = cases.performanceLines(c);
        if (lines.isEmpty())
            return std::nullopt;
        return fillConsolidated(
            lines, c, heading, selectionText(c),
            QStringLiteral("PREFORMANCE REEPORT OF ENFORCEMENT COLLECTION - GROUP WISE"),
            db::Recordset::closed());
    }
    const db::Recordset gross = cases.gross(c);
    const db::Recordset lines = cases.groupDateLines(c);
    // Either result being empty stops the printout, so lines are never printed without their gross
    // figures.
    if (gross.isEmpty() || lines.isEmpty())
        return std::nullopt;
    // The format is named only here; when no format was chosen its caption is empty and the line
    // ends after the colon and blank.
    const QString selection =
        selectionText(c) + QStringLiteral("\r\nReport format: ") + c.formatCaption;
    return fillConsolidated(lines, c, heading, selection, QString(), gross);
}

} // namespace qeb::enforcementreports
