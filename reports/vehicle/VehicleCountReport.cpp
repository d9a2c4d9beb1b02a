// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/VehicleCountReport.h"

#include "app/DayText.h"
#include "app/ValueText.h"

namespace qeb::vehicle {

namespace {

/// The texts of a registration status: its option's caption, the summary's heading and count
/// heading, and the detail's date caption ("Others " has neither heading).
struct StatusTexts
{
    RegnStatus status;
    const char *caption, *heading, *countHeading, *dateCaption;
};

// All must stay the first row, as textsOf() falls back on it.
const StatusTexts kStatusTexts[] = {
    {RegnStatus::All, "All Vehicles", "Report for Total Vehicles Registered/Applied",
     "Registration/Application Count", "Regn./Appl. Date"},
    {RegnStatus::ApprovedOnly, "Approved Only", "Report for Total Vehicles Registered",
     "Registration Count", "Regn. Date"},
    {RegnStatus::NotApproved, "Not Approved / Disapproved", "Report for Total Vehicles Applied",
     "Application Count", "Appl. Date"},
    {RegnStatus::Others, "Others ", "", "", "Reg. Date"},
};

// Returns a reference into the constant table, valid for the whole run, and the texts of All for a
// status without a row.
const StatusTexts &textsOf(RegnStatus status)
{
    for (const StatusTexts &t : kStatusTexts) {
        if (t.status == status)
            return t;
    }
    return kStatusTexts[0];
}

// The "All Vehicles" text is needed by reportHeading() only; criteriaText() leaves the category
// out when it is All.
QString categoryCaption(Category category)
{
    return category == Category::Transport      ? QStringLiteral("Transport Vehicles")
           : category == Category::NonTransport ? QStringLiteral("Non-Transport Vehicles")
                                                : QStringLiteral("All Vehicles");
}

} // namespace

// Chooses one of two layouts, fills the captions they share and then those of its own. The rows
// must come from counts() with the same criteria, because the layout and the headings follow from
// the criteria and not from the rows.
report::Report VehicleCountReport::summary(const db::Recordset &rows, const VehicleCriteria &c,
                                           const Heading &heading, const QString &priceFromText,
                                           const QString &priceToText)
{
    const bool manufacturer = c.grouping == Grouping::Manufacturer;
    const GroupingTexts grouping = texts(c.grouping, c.fitment);
    // Right only for the groupings of one level, and shown only for them. Manufacturer rows
    // already contain subtotals and a total, so a sum over them would take each vehicle three
    // times: 9 vehicles would give 27.
    double total = 0;
    const int cnt = rows.fieldIndex(QStringLiteral("cnt"));
    for (const db::Recordset::Row &row : rows.rows())
        total += row.value(cnt).toDouble();
    report::Report r = report::Report::fromResource(
        QStringLiteral("vehicle"),
        manufacturer ? QStringLiteral("rptTotNewVehManu") : QStringLiteral("rptTotNewVehCl"));
    const QString header = QStringLiteral("Section2");
    // Without a period the two date labels keep what the layout holds.
    if (c.hasPeriod()) {
        r.setCaption(header, QStringLiteral("lblDtfr"), app::toDayText(c.from));
        r.setCaption(header, QStringLiteral("lblDtTo"), app::toDayText(c.to));
    }
    r.setCaption(header, QStringLiteral("lblRptHdr"), reportHeading(c.status, c.category));
    // Others has no count heading, so its label is left as the layout has it and not set to an
    // empty text.
    if (c.status != RegnStatus::Others)
        r.setCaption(header, QStringLiteral("lblRegCount"), countHeading(c.status));
    r.setCaption(header, QStringLiteral("lblRTOName"), heading.office);
    r.setCaption(header, QStringLiteral("lblToDay"), heading.date);
    r.setCaption(header, QStringLiteral("lblRepTime"), heading.time);
    QString name = grouping.reportName;
    // Shows the price limits in the caller's texts, not formatted from the numbers in the
    // criteria.
    if (c.priceRange)
        name += QStringLiteral(", Price Range From ") + priceFromText + QStringLiteral(" to ")
                + priceToText;
    if (manufacturer) {
        r.setCaption(header, QStringLiteral("lblRepType"), name);
        // The data of this layout ends with its own "Total Registration" row, so no total is set
        // here and these two items are hidden.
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

// Shows the vehicles behind one summary row. The value, dates and prices are texts for display
// only; they do not affect which rows appear.
report::Report VehicleCountReport::detail(const db::Recordset &rows, const VehicleCriteria &c,
                                          const QString &value, const Heading &heading,
                                          const QString &startText, const QString &endText,
                                          const QString &priceFromText,
                                          const QString &priceToText)
{
    report::Report r =
        report::Report::fromResource(QStringLiteral("vehicle"), QStringLiteral("drptDetailVeh"));
    r.setCaption(QStringLiteral("Section2"), QStringLiteral("lblDtCap"),
                 QString::fromLatin1(textsOf(c.status).dateCaption));
    const QString header = QStringLiteral("Section4");
    r.setCaption(header, QStringLiteral("lblRTOName"), heading.office);
    r.setCaption(header, QStringLiteral("lblRepDate"), heading.date);
    r.setCaption(header, QStringLiteral("lblRepTime"), heading.time);
    r.setCaption(header, QStringLiteral("lblQueryCriteria"),
                 criteriaText(c, value, startText, endText, priceFromText, priceToText));
    // Counts rows, not distinct vehicles: one with two matching verification rows adds 2, just as
    // it does in the summary's count.
    r.setCaption(header, QStringLiteral("lblTotal"), QString::number(rows.recordCount()));
    r.setData(rows);
    return r;
}

// Looks the grouping up in a fixed table and adds the fitment to the report's name, so
// VehicleClass with Fitment::Ac gives "Vehicle Class wise (AC Fitted)".
GroupingTexts VehicleCountReport::texts(Grouping grouping, Fitment fitment)
{
    // The list heading, the description heading and the report's name of each grouping.
    static const struct
    {
        Grouping grouping;
        const char *list, *description, *name;
    } table[] = {
        {Grouping::VehicleClass, "Vehicle Class Name", "Vehicle Class", "Vehicle Class wise"},
        {Grouping::Manufacturer, "Manufacturer Name", "", "Manufacturer Wise"},
        {Grouping::Model, "Vehicle Model", "Vehicle Model", "Vehicle Model Wise"},
        {Grouping::Fuel, "Fuel Type", "Fuel Desc.", "Fuel type wise"},
        {Grouping::Ownership, "Ownership Type", "Owner Type", "Owner type wise"},
        {Grouping::Insurance, "Insurance Company", "Insurence Type", "Insurence type wise"},
        {Grouping::BodyType, "Body Type", "Body Type", "Body type wise"},
        {Grouping::RegnType, "Regn. Type", "Registration Type", "Registration type wise"},
        {Grouping::TaxMode, "Tax Mode", "Tax Mode", "Tax Mode wise"},
        {Grouping::Dealer, "Dealer", "Dealer", "Dealer wise"},
        {Grouping::Norms, "Veh. Norms", "Vehicle Norms", "Vehicle Norms wise"},
    };
    for (const auto &row : table) {
        if (row.grouping != grouping)
            continue;
        GroupingTexts t{QString::fromLatin1(row.list), QString::fromLatin1(row.description),
                        QString::fromLatin1(row.name)};
        // Only the class and manufacturer groupings name the fitment they count.
        const bool fitted = grouping == Grouping::VehicleClass
                            || grouping == Grouping::Manufacturer;
        if (fitted && fitment == Fitment::Ac)
            t.reportName += QStringLiteral(" (AC Fitted)");
        else if (fitted && fitment == Fitment::Audio)
            t.reportName += QStringLiteral(" (Audio Fitted)");
        else if (fitted && fitment == Fitment::Video)
            t.reportName += QStringLiteral(" (Video Fitted)");
        return t;
    }
    // Reached for a grouping without a row, such as None; all texts are then empty.
    return {};
}

// Others has no heading in the table, so one is made from the category, as in "Report for Total
// Vehicles Registered (Transport Vehicles)". For the other statuses the category does not show in
// the heading.
QString VehicleCountReport::reportHeading(RegnStatus status, Category category)
{
    if (status == RegnStatus::Others)
        return QStringLiteral("Report for Total Vehicles Registered (") + categoryCaption(category)
               + QLatin1Char(')');
    return QString::fromLatin1(textsOf(status).heading);
}

// Empty for Others, which is why summary() asks for it only with another status.
QString VehicleCountReport::countHeading(RegnStatus status)
{
    return QString::fromLatin1(textsOf(status).countHeading);
}

// Puts each criterion on a line of its own and skips those not in use. Approved transport vehicles
// of class Motor Car in a period read "Regn. Date : From-01/04/2023 To-31/03/2024", "Class Name
// :Motor Car", "(Transport Vehicles)" and "(Registration Status-Approved Only)".
QString VehicleCountReport::criteriaText(const VehicleCriteria &c, const QString &value,
                                          const QString &fromText, const QString &toText,
                                          const QString &priceFromText,
                                          const QString &priceToText)
{
    QString text;
    const StatusTexts &status = textsOf(c.status);
    // When this line is left out the text begins with a line break, because each later part puts
    // the break before itself.
    if (c.hasPeriod() && c.status != RegnStatus::Others) {
        text = QString::fromLatin1(status.dateCaption) + QStringLiteral(" : From-") + fromText
               + QStringLiteral(" To-") + toText;
    }
    const QString newLine = QStringLiteral("\r\n");
    QString prefix;
    // There is no default label, so a compiler can warn when a new grouping is not handled here.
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
    // Unlike texts(), this names the fitment for any grouping that uses one. Whatever is neither
    // Ac nor Audio reads as video, so it relies on usesFitment() being false for None.
    if (c.usesFitment()) {
        text += newLine
                + (c.fitment == Fitment::Ac      ? QStringLiteral("(AC Fitted)")
                   : c.fitment == Fitment::Audio ? QStringLiteral("(AUDIO Fitted)")
                                                 : QStringLiteral("(VIDEO Fitted)"));
    }
    if (c.category != Category::All)
        text += newLine + QLatin1Char('(') + categoryCaption(c.category) + QLatin1Char(')');
    // Others is left out here as it is in the date line, so for that status the text names no
    // registration status at all.
    if (c.status != RegnStatus::Others) {
        text += newLine + QStringLiteral("(Registration Status-")
                + QString::fromLatin1(status.caption) + QLatin1Char(')');
    }
    if (c.priceRange) {
        text += newLine + QStringLiteral("Price Range From ") + priceFromText
                + QStringLiteral(" to ") + priceToText;
    }
    return text;
}

} // namespace qeb::vehicle
