// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/VehicleCountReport.h"

#include "app/DayText.h"
#include "app/ValueText.h"

namespace qeb::vehicle {

report::Report VehicleCountReport::summary(const db::Recordset &rows, const VehicleCriteria &c,
                                           const Heading &heading, const QString &priceFromText,
                                           const QString &priceToText)
{
    const bool manufacturer = c.grouping == Grouping::Manufacturer;
    const GroupingTexts grouping = texts(c.grouping, c.fitment);
    double total = 0;
    const int cnt = rows.fieldIndex(QStringLiteral("cnt"));
    for (const db::Recordset::Row &row : rows.rows())
        total += row.value(cnt).toDouble();
    report::Report r = report::Report::fromResource(
        QStringLiteral("vehicle"),
        manufacturer ? QStringLiteral("rptTotNewVehManu") : QStringLiteral("rptTotNewVehCl"));
    const QString header = QStringLiteral("Section2");
    if (c.hasPeriod()) {
        r.setCaption(header, QStringLiteral("lblDtfr"), app::toDayText(c.from));
        r.setCaption(header, QStringLiteral("lblDtTo"), app::toDayText(c.to));
    }
    r.setCaption(header, QStringLiteral("lblRptHdr"), reportHeading(c.status, c.category));
    if (c.status != RegnStatus::Others)
        r.setCaption(header, QStringLiteral("lblRegCount"), countHeading(c.status));
    r.setCaption(header, QStringLiteral("lblRTOName"), heading.office);
    r.setCaption(header, QStringLiteral("lblToDay"), heading.date);
    r.setCaption(header, QStringLiteral("lblRepTime"), heading.time);
    QString name = grouping.reportName;
    if (c.priceRange)
        name += QStringLiteral(", Price Range From ") + priceFromText + QStringLiteral(" to ")
                + priceToText;
    if (manufacturer) {
        r.setCaption(header, QStringLiteral("lblRepType"), name);
        r.setVisible(QStringLiteral("section5"), QStringLiteral("shape1"), false);
        r.setVisible(QStringLiteral("section5"), QStringLiteral("label8"), false);
    } else {
        r.setCaption(header, QStringLiteral("lblDesc"), grouping.description);
        r.setCaption(header, QStringLiteral("lblRepName"), name);
        r.setCaption(QStringLiteral("Section5"), QStringLiteral("lblTotReg"),
                     app::plainNumber(total));
    }
    r.setData(rows);
    return r;
}

report::Report VehicleCountReport::detail(const db::Recordset &rows, const VehicleCriteria &c,
                                          const QString &value, const Heading &heading,
                                          const QString &startText, const QString &endText)
{
    report::Report r =
        report::Report::fromResource(QStringLiteral("vehicle"), QStringLiteral("drptDetailVeh"));
    const QString dateCaption = c.status == RegnStatus::All ? QStringLiteral("Regn./Appl. Date")
                                : c.status == RegnStatus::ApprovedOnly ? QStringLiteral("Regn. Date")
                                : c.status == RegnStatus::NotApproved  ? QStringLiteral("Appl. Date")
                                                                       : QStringLiteral("Reg. Date");
    r.setCaption(QStringLiteral("Section2"), QStringLiteral("lblDtCap"), dateCaption);
    const QString header = QStringLiteral("Section4");
    r.setCaption(header, QStringLiteral("lblRTOName"), heading.office);
    r.setCaption(header, QStringLiteral("lblRepDate"), heading.date);
    r.setCaption(header, QStringLiteral("lblRepTime"), heading.time);
    r.setCaption(header, QStringLiteral("lblQueryCriteria"),
                 criteriaText(c, value, startText, endText));
    r.setCaption(header, QStringLiteral("lblTotal"), QString::number(rows.recordCount()));
    r.setData(rows);
    return r;
}

GroupingTexts VehicleCountReport::texts(Grouping grouping, Fitment fitment)
{
    switch (grouping) {
    case Grouping::VehicleClass: {
        GroupingTexts t{QStringLiteral("Vehicle Class Name"), QStringLiteral("Vehicle Class"),
                        QStringLiteral("Vehicle Class wise")};
        if (fitment == Fitment::Ac)
            t.reportName = QStringLiteral("Vehicle Class wise (AC Fitted)");
        else if (fitment == Fitment::Audio)
            t.reportName = QStringLiteral("Vehicle Class wise (Audio Fitted)");
        else if (fitment == Fitment::Video)
            t.reportName = QStringLiteral("Vehicle Class wise (Video Fitted)");
        return t;
    }
    case Grouping::Manufacturer: {
        GroupingTexts t{QStringLiteral("Manufacturer Name"), QString(),
                        QStringLiteral("Manufacturer Wise")};
        if (fitment == Fitment::Ac)
            t.reportName = QStringLiteral("Manufacturer Wise (AC Fitted)");
        else if (fitment == Fitment::Audio)
            t.reportName = QStringLiteral("Manufacturer Wise (Audio Fitted)");
        else if (fitment == Fitment::Video)
            t.reportName = QStringLiteral("Manufacturer Wise (Video Fitted)");
        return t;
    }
    case Grouping::Model:
        return {QStringLiteral("Vehicle Model"), QStringLiteral("Vehicle Model"),
                QStringLiteral("Vehicle Model Wise")};
    case Grouping::Fuel:
        return {QStringLiteral("Fuel Type"), QStringLiteral("Fuel Desc."),
                QStringLiteral("Fuel type wise")};
    case Grouping::Ownership:
        return {QStringLiteral("Ownership Type"), QStringLiteral("Owner Type"),
                QStringLiteral("Owner type wise")};
    case Grouping::Insurance:
        return {QStringLiteral("Insurance Company"), QStringLiteral("Insurence Type"),
                QStringLiteral("Insurence type wise")};
    case Grouping::BodyType:
        return {QStringLiteral("Body Type"), QStringLiteral("Body Type"),
                QStringLiteral("Body type wise")};
    case Grouping::RegnType:
        return {QStringLiteral("Regn. Type"), QStringLiteral("Registration Type"),
                QStringLiteral("Registration type wise")};
    case Grouping::TaxMode:
        return {QStringLiteral("Tax Mode"), QStringLiteral("Tax Mode"),
                QStringLiteral("Tax Mode wise")};
    case Grouping::Dealer:
        return {QStringLiteral("Dealer"), QStringLiteral("Dealer"), QStringLiteral("Dealer wise")};
    case Grouping::Norms:
        return {QStringLiteral("Veh. Norms"), QStringLiteral("Vehicle Norms"),
                QStringLiteral("Vehicle Norms wise")};
    case Grouping::None:
        break;
    }
    return {};
}

QString VehicleCountReport::reportHeading(RegnStatus status, Category category)
{
    switch (status) {
    case RegnStatus::All:
        return QStringLiteral("Report for Total Vehicles Registered/Applied");
    case RegnStatus::ApprovedOnly:
        return QStringLiteral("Report for Total Vehicles Registered");
    case RegnStatus::NotApproved:
        return QStringLiteral("Report for Total Vehicles Applied");
    case RegnStatus::Others:
        break;
    }
    const QString caption = category == Category::Transport      ? QStringLiteral("Transport Vehicles")
                            : category == Category::NonTransport ? QStringLiteral("Non-Transport Vehicles")
                                                                 : QStringLiteral("All Vehicles");
    return QStringLiteral("Report for Total Vehicles Registered (") + caption + QLatin1Char(')');
}

QString VehicleCountReport::countHeading(RegnStatus status)
{
    switch (status) {
    case RegnStatus::All:
        return QStringLiteral("Registration/Application Count");
    case RegnStatus::ApprovedOnly:
        return QStringLiteral("Registration Count");
    case RegnStatus::NotApproved:
        return QStringLiteral("Application Count");
    case RegnStatus::Others:
        break;
    }
    return {};
}

QString VehicleCountReport::criteriaText(const VehicleCriteria &c, const QString &value,
                                          const QString &fromText, const QString &toText)
{
    QString text;
    if (c.hasPeriod() && c.status != RegnStatus::Others) {
        const QString caption = c.status == RegnStatus::All ? QStringLiteral("Regn./Appl. Date : From-")
                                : c.status == RegnStatus::ApprovedOnly
                                    ? QStringLiteral("Regn. Date : From-")
                                    : QStringLiteral("Appl. Date : From-");
        text = caption + fromText + QStringLiteral(" To-") + toText;
    }
    const QString newLine = QStringLiteral("\r\n");
    QString prefix;
    switch (c.grouping) {
    case Grouping::VehicleClass: prefix = QStringLiteral("Class Name :"); break;
    case Grouping::Insurance: prefix = QStringLiteral("Insurance Company :"); break;
    case Grouping::Fuel: prefix = QStringLiteral("Fuel :"); break;
    case Grouping::Manufacturer: prefix = QStringLiteral("Manufacturer :"); break;
    case Grouping::Ownership: prefix = QStringLiteral("Owner type :"); break;
    case Grouping::Model: prefix = QStringLiteral("Vehicle Model :"); break;
    case Grouping::BodyType: prefix = QStringLiteral("Body type :"); break;
    case Grouping::RegnType: prefix = QStringLiteral("Regn. type :"); break;
    case Grouping::TaxMode: prefix = QStringLiteral("Tax Mode :"); break;
    case Grouping::Dealer: prefix = QStringLiteral("Dealer :"); break;
    case Grouping::Norms: prefix = QStringLiteral("Veh. Norms :"); break;
    case Grouping::None: break;
    }
    text += newLine + prefix + value;
    if (c.usesFitment()) {
        text += newLine
                + (c.fitment == Fitment::Ac      ? QStringLiteral("(AC Fitted)")
                   : c.fitment == Fitment::Audio ? QStringLiteral("(AUDIO Fitted)")
                                                 : QStringLiteral("(VIDEO Fitted)"));
    }
    if (c.category == Category::Transport)
        text += newLine + QStringLiteral("(Transport Vehicles)");
    else if (c.category == Category::NonTransport)
        text += newLine + QStringLiteral("(Non-Transport Vehicles)");
    if (c.status != RegnStatus::Others) {
        const QString status = c.status == RegnStatus::All ? QStringLiteral("All Vehicles")
                               : c.status == RegnStatus::ApprovedOnly
                                   ? QStringLiteral("Approved Only")
                                   : QStringLiteral("Not Approved / Disapproved");
        text += newLine + QStringLiteral("(Registration Status-") + status + QLatin1Char(')');
    }
    if (c.priceRange) {
        text += newLine + QStringLiteral("Price Range From %1 to %2").arg(c.priceFrom).arg(c.priceTo);
    }
    return text;
}

} // namespace qeb::vehicle
