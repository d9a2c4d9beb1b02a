// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/RcActivationReport.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "enquiry/EnquiryActivationGateway.h"
#include "platform/db/Connection.h"

namespace qeb::enquiry {

// Totals the registration cards activated in a date range and fills the printout from them. fill()
// runs the query first and returns nothing when it has no rows, so neither the server's clock nor
// the report template is touched then. Otherwise it sums the counts, sets the captions and hands
// the same rows over as the report's data. totalText() and totalWords() format that one sum.
QString RcActivationReport::totalText(qint64 total)
{
    // A number's text carries a blank where a negative one carries its sign.
    return (total < 0 ? QString() : QStringLiteral(" ")) + QString::number(total);
}

QString RcActivationReport::totalWords(qint64 total)
{
    return QStringLiteral("(") + app::amountToWords(double(total), QString())
           + QStringLiteral(" )");
}

std::optional<report::Report> RcActivationReport::fill(db::Connection &cnn, const QDate &from,
                                                       const QDate &to,
                                                       const QString &officeHead)
{
    const db::Recordset lines =
        EnquiryActivationGateway(cnn).registrationCardsByPair(from, to);
    if (lines.isEmpty())
        return std::nullopt;
    qint64 total = 0;
    // The count is read by position, so the query must keep it as its third column.
    for (const db::Recordset::Row &row : lines.rows())
        total += row.at(2).toLongLong();

    // One reading serves both captions, so date and time cannot fall on different sides of
    // midnight.
    const QDateTime now = cnn.serverNow();
    report::Report printout = report::Report::fromResource(QStringLiteral("enquiry"),
                                                           QStringLiteral("rptRCActivation"));
    printout.setCaption(QStringLiteral("lblfrdate"), app::toDayText(from));
    printout.setCaption(QStringLiteral("lbltodate"), app::toDayText(to));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("lblTotalCount"), totalText(total));
    printout.setCaption(QStringLiteral("lblRptDate"), app::toDayText(now.date()));
    printout.setCaption(QStringLiteral("lblRptTime"), app::toClockText(now.time()));
    printout.setCaption(QStringLiteral("lblInWord"), totalWords(total));
    printout.setData(lines);
    return printout;
}

} // namespace qeb::enquiry
