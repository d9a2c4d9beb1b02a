// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/CancelRegisterReport.h"

#include "app/DayText.h"

#include <QLocale>

namespace qeb::vehicle {

namespace {

// Fills the two printouts of the cancel register, one with a line per vehicle and one with
// subtotals. Both run their query first and return nothing when it is empty, before a layout is
// loaded. Otherwise they set the captions, with the criteria block from a shared function, and
// hand over the rows. The registrations flag of the criteria decides the wording, while the number
// of vehicles is found differently in each.
QString grouped(qint64 count)
{
    QLocale c = QLocale::c();
    // Qt's C locale leaves out group separators by default; resetting the options brings them
    // back, so 1234567 prints as 1,234,567.
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(count);
}

QString optionCaption(const VehicleCancelRegisterGateway::Criteria &c)
{
    return c.registrations ? QStringLiteral("REGISTRATION") : QStringLiteral("CANCELLATION");
}

} // namespace

QString CancelRegisterReport::criteriaText(const VehicleCancelRegisterGateway::Criteria &c,
                                           const Heading &h, qint64 count, bool spaced)
{
    // Only the period, type and class lines follow this choice; the date and time captions have
    // fixed colons.
    const QString colon = spaced ? QStringLiteral(": ") : QStringLiteral(":");
    const QString crlf = QStringLiteral("\r\n");
    // Digit groups of three, whatever the workstation's locale.
    return QStringLiteral("Report Criteria(s) :") + crlf + QStringLiteral("From ") + colon
           + app::toDayText(c.from) + QStringLiteral(" To ") + colon + app::toDayText(c.to) + crlf
           + QStringLiteral("Regn. Type ") + colon + c.typeText + crlf
           + QStringLiteral("Veh. Class ") + colon + c.classText + crlf + crlf
           + QStringLiteral("Report Date : ") + h.dateText + QStringLiteral("Report Time : ")
           + h.timeText + crlf + QStringLiteral("Total vehicle found=")
           + grouped(count);
}

std::optional<report::Report> CancelRegisterReport::detail(
    db::Connection &cnn, const VehicleCancelRegisterGateway::Criteria &c, const Heading &h)
{
    const db::Recordset rows = VehicleCancelRegisterGateway::detail(cnn, c);
    if (rows.isEmpty())
        return std::nullopt;
    report::Report printout =
        report::Report::fromResource(QStringLiteral("vehicle"), QStringLiteral("drptRegClassDTL"));
    printout.setCaption(QStringLiteral("lblRtoName"), h.officeHead);
    printout.setCaption(QStringLiteral("lblRepName"), optionCaption(c) + QStringLiteral(" of Vehicle"));
    // The type text is compared without outer blanks but with its case. For other types the
    // caption is emptied, so no heading stands over the old number.
    printout.setCaption(QStringLiteral("lblOldRegno"),
                        c.typeText.trimmed() == QLatin1String("REPLACEMENT VEHICLE")
                            ? QStringLiteral("Old Reg. No.")
                            : QString());
    // Each row is one vehicle here, so the row count is the total. The blanks after the colons
    // appear only for registrations.
    printout.setCaption(QStringLiteral("lblRepCriteria"),
                        criteriaText(c, h, rows.recordCount(), c.registrations));
    printout.setCaption(QStringLiteral("lblCanRegDate"),
                        c.registrations ? QStringLiteral("Regn. Date") : QStringLiteral("Cancel Date"));
    printout.setData(rows);
    return printout;
}

std::optional<report::Report> CancelRegisterReport::summary(
    db::Connection &cnn, const VehicleCancelRegisterGateway::Criteria &c, const Heading &h)
{
    const db::Recordset rows = VehicleCancelRegisterGateway::summary(cnn, c);
    if (rows.isEmpty())
        return std::nullopt;
    // Each row stands for a group, so the total is the sum of the first column: rows with 12, 5
    // and 8 give 25, not 3. The query must keep the number of vehicles in that column.
    qint64 total = 0;
    for (const db::Recordset::Row &row : rows.rows())
        total += row.value(0).toLongLong();
    report::Report printout =
        report::Report::fromResource(QStringLiteral("vehicle"), QStringLiteral("drptRegClassSUM"));
    printout.setCaption(QStringLiteral("lblRtoName"), h.officeHead);
    printout.setCaption(QStringLiteral("lblRepName"),
                        optionCaption(c) + QStringLiteral(" of Vehicle(Row wise sub total)"));
    printout.setCaption(QStringLiteral("lblRepCriteria"), criteriaText(c, h, total, false));
    printout.setData(rows);
    return printout;
}

} // namespace qeb::vehicle
