// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/SmartCardActivationReport.h"

#include "app/DayText.h"
#include "platform/db/Connection.h"

namespace qeb::enquiry {

// Prints the counted card activations of a date range, for registration or licence cards. fill()
// gets its rows through rows(), which passes the query on to the gateway, and stops with nothing
// when they are empty. The card kind chooses the rows and also adapts the one shared template. The
// rows go to the printout as they come, so any total lines must already be among them.
db::Recordset SmartCardActivationReport::rows(db::Connection &cnn, Cards cards,
                                              const QDate &from, const QDate &to,
                                              const QString &dlSchema)
{
    return EnquiryActivationGateway(cnn).cardActivations(cards, from, to, dlSchema);
}

std::optional<report::Report> SmartCardActivationReport::fill(db::Connection &cnn,
                                                              Cards cards, const QDate &from,
                                                              const QDate &to,
                                                              const QString &dlSchema,
                                                              const QString &officeHead)
{
    const db::Recordset counted = rows(cnn, cards, from, to, dlSchema);
    if (counted.isEmpty())
        return std::nullopt;
    // Read once for both captions, so the printed date and time belong to the same moment.
    const QDateTime now = cnn.serverNow();
    report::Report printout = report::Report::fromResource(QStringLiteral("enquiry"),
                                                           QStringLiteral("SmartCardReport"));
    const QString header = QStringLiteral("Section2");
    const bool registration = cards == Cards::Registration;
    // Licence rows are not split by purpose, so the purpose heading shows for registration cards
    // only.
    printout.setVisible(header, QStringLiteral("lblPurpose"), registration);
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("lblDateRange"),
                        QStringLiteral("From %1 To %2").arg(app::toDayText(from),
                                                             app::toDayText(to)));
    printout.setCaption(QStringLiteral("lblRC_DL"),
                        registration ? QStringLiteral("For RC") : QStringLiteral("For DL"));
    printout.setCaption(QStringLiteral("lblRepDate"), app::toDayText(now.date()));
    printout.setCaption(QStringLiteral("lblRepTime"), app::toClockText(now.time()));
    printout.setData(counted);
    return printout;
}

} // namespace qeb::enquiry
