// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/CashReport.h"

#include "app/DayText.h"
#include "app/Today.h"


namespace qeb::cash {

// Turns the rows prepared in the gateway into a filled cash report. The window's list text is
// mapped to a type by typeOf(), and fill() reads totals and lines for that type and puts them into
// one of two layouts. fill() doesn't prepare anything itself: the gateway's prepare() must have
// run for the same period first.
QStringList CashReport::typeTexts()
{
    return {QStringLiteral("User Wise Revenue Collection"),
            QStringLiteral("Section Wise Revenue Collection"), QStringLiteral("Individual")};
}

std::optional<CashReport::ReportType> CashReport::typeOf(const QString &text)
{
    // The case numbers are positions in typeTexts(), so reordering that list means changing them
    // too. indexOf() gives -1 for an unknown text, which matches no case.
    switch (typeTexts().indexOf(text)) {
    case 0:
        return ReportType::UserWise;
    case 1:
        return ReportType::SectionWise;
    case 2:
        return ReportType::Individual;
    }
    return std::nullopt;
}

std::optional<report::Report> CashReport::fill(CashReportGateway &gateway, ReportType type,
                                               const QDate &from, const QDate &to,
                                               const QString &currentUser,
                                               const QString &officeHead)
{
    // The user's name narrows the figures only for the Individual type; the other types cover the
    // whole preparation.
    const CashReportGateway::Totals totals = gateway.totals(type, currentUser);
    // Only the first day is passed on: the last day is already fixed by the prepared rows and is
    // used here just for its caption.
    const db::Recordset lines = gateway.lines(type, from, currentUser);
    if (lines.isEmpty())
        return std::nullopt;
    // Section-wise and individual reports share one layout; they differ in their rows and in the
    // user caption.
    const bool userWise = type == ReportType::UserWise;
    report::Report printout = report::Report::fromResource(
        QStringLiteral("cash"),
        userWise ? QStringLiteral("rptUserWiseCash") : QStringLiteral("rptSectionWiseCash"));
    printout.setCaption(QStringLiteral("lblFrDate"), app::toDayText(from));
    printout.setCaption(QStringLiteral("lblToDate"), app::toDayText(to));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    if (!userWise) {
        printout.setCaption(QStringLiteral("lblRptDate"), app::getServerDateText());
        printout.setCaption(QStringLiteral("lblRptTime"), app::getServerTimeText());
        if (type == ReportType::Individual) {
            printout.setCaption(QStringLiteral("lblUserCap"),
                                QStringLiteral("User :  ") + currentUser);
        }
    }
    printout.setCaption(QStringLiteral("lblFeeTax"), totals.feeTax);
    printout.setCaption(QStringLiteral("lblFine"), totals.fine);
    printout.setCaption(QStringLiteral("lblSerFee"), totals.serviceFee);
    printout.setCaption(QStringLiteral("lblTransFee"), totals.transactionFee);
    // Cess and postal fee have captions of their own, as the gateway's total adds up just fee or
    // tax, fine, service fee and transaction fee.
    printout.setCaption(QStringLiteral("lblCess"), totals.cess);
    printout.setCaption(QStringLiteral("lblPostal"), totals.postalFee);
    printout.setCaption(QStringLiteral("lblTot"), totals.total);
    printout.setData(lines);
    return printout;
}

} // namespace qeb::cash
