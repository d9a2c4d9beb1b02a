// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfActivityReport.h"

#include "app/ValueText.h"

namespace qeb::enforcementreports {

// Sets out activity rows that have already been read on the rptEnfUsrWise layout, which serves
// both the group-wise and the user-wise report. The method runs no query: detail lines come from
// rows, while the footer figures come from the separate totals recordset and are not summed here.
// The choice of By changes only captions, never the data handed to the printout.
report::Report EnfActivityReport::fill(const db::Recordset &rows, const db::Recordset &totals,
                                       By by, const QDate &from, const QDate &to,
                                       const Heading &heading)
{
    report::Report printout =
        report::Report::fromResource(QStringLiteral("enforcementreports"), QStringLiteral("rptEnfUsrWise"));
    // Only the group-wise preview takes its window's caption; the user-wise keeps the layout's.
    if (by == By::Group) {
        printout.setTitle(heading.caption);
        printout.setCaption(QStringLiteral("Label1"),
                            QStringLiteral("ENFORCEMENT  -   GROUP  WISE   REPORT"));
        printout.setCaption(QStringLiteral("Label4"),
                            QStringLiteral("Enf. Group"));
    }
    printout.setCaption(QStringLiteral("lblFrDt"), app::valueText(from));
    printout.setCaption(QStringLiteral("lblToDt"), app::valueText(to));
    printout.setCaption(QStringLiteral("lblRTOName"), heading.officeHead);
    printout.setCaption(QStringLiteral("lblRptDate"), heading.serverDate);
    printout.setCaption(QStringLiteral("lblRptTime"), heading.serverTime);
    // Formats a footer amount with two decimals and no thousands separators, so 1234.5 prints as
    // 1234.50. The field names passed below must match the column names of totals.
    const auto money = [&totals](const char *field) {
        return QString::number(totals.number(QString::fromLatin1(field)), 'f', 2);
    };
    // Only the user-wise printout has its receipt count set; the group-wise one leaves lblTotRcpt
    // as the layout has it.
    if (by == By::User)
        printout.setCaption(QStringLiteral("lblTotRcpt"), totals.text(QStringLiteral("cnt")));
    printout.setCaption(QStringLiteral("lblTax"), money("tax"));
    printout.setCaption(QStringLiteral("lblPenalty"), money("penalty"));
    printout.setCaption(QStringLiteral("lblFees"), money("fees"));
    printout.setCaption(QStringLiteral("lblFine"), money("fine"));
    printout.setCaption(QStringLiteral("lblService"), money("srvfees"));
    printout.setCaption(QStringLiteral("lblTotal"), money("tot"));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::enforcementreports
