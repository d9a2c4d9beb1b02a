// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/EnfPeriodicalReport.h"

#include "app/DayText.h"

namespace qeb::enforcementreports {

// Captions come first, then the footer sums, then the lines. The sums are taken from the lines in
// memory and not by another query, so the footer matches what is printed even if receipts arrive
// meanwhile.
report::Report EnfPeriodicalReport::fill(const db::Recordset &lines, const QDate &from,
                                         const QDate &to, const QString &officeHead,
                                         const QString &serverDate, const QString &serverTime)
{
    report::Report printout = report::Report::fromResource(QStringLiteral("enforcementreports"),
                                                           QStringLiteral("rptEnfPrdColl"));
    printout.setCaption(QStringLiteral("lblFrDt"), app::toDayText(from));
    printout.setCaption(QStringLiteral("lblToDt"), app::toDayText(to));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("lblRptDate"), serverDate);
    printout.setCaption(QStringLiteral("lblRptTime"), serverTime);
    // The footer adds up the printed lines, an empty sum counting 0.
    const auto columnTotal = [&lines](const char *field) {
        // Columns are found by name, so the names below must stay those periodicalLines selects:
        // "service" and "total" here, not the "srvfees" and "tot" of the activity queries.
        const int column = lines.fieldIndex(QString::fromLatin1(field));
        double sum = 0;
        for (const auto &row : lines.rows())
            sum += row.at(column).toDouble();
        return sum;
    };
    // Money is printed with two decimals, so a column without amounts shows 0.00.
    const auto money = [&](const char *label, const char *field) {
        printout.setCaption(QString::fromLatin1(label),
                            QString::number(columnTotal(field), 'f', 2));
    };
    money("lblCollection", "total");
    // The count is summed as a double like the rest, then cut to an integer so that 12 cases print
    // as "12" and not "12.00".
    printout.setCaption(QStringLiteral("lblCNT"),
                        QString::number(qint64(columnTotal("cnt"))));
    money("lblTax", "tax");
    money("lblPen", "penalty");
    money("lblFees", "fees");
    money("lblFINE", "fine");
    money("lblService", "service");
    printout.setData(lines);
    return printout;
}

} // namespace qeb::enforcementreports
