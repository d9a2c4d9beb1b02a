// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/FareMeterReport.h"

#include "app/RegnNoKey.h"
#include "app/ValueText.h"
#include "enquiry/EnquiryFareMeterGateway.h"
#include "platform/db/Recordset.h"

namespace qeb::enquiry {

// Builds the fare meter certificate from two lookups made through the gateway passed in, keeping
// no state of its own. The typed number is first turned into a key; the current meter is asked
// for, then the earlier ones, and an empty answer to either ends the work with nothing. Otherwise
// the sentence goes into the report's caption and the earlier rows become its data.
std::optional<report::Report> FareMeterReport::fill(EnquiryFareMeterGateway &meters,
                                                    const QString &regnNo)
{
    // Found in any usual form; the certificate names the number as typed.
    const QString key = app::regnNoKeyOf(regnNo);
    const db::Recordset current = meters.currentMeter(key);
    if (current.isEmpty())
        return std::nullopt;
    const db::Recordset past = meters.earlierMeters(key);
    if (past.isEmpty())
        return std::nullopt;
    report::Report printout =
        report::Report::fromResource(QStringLiteral("enquiry"), QStringLiteral("rptMeterPtr"));
    printout.setCaption(QStringLiteral("lblPrintMatter"),
                        certificateText(past.text(QStringLiteral("fare_mtr_no")), regnNo,
                                        current.text(QStringLiteral("fare_mtr_no")),
                                        app::valueText(current.value(QStringLiteral("fit_chk_dt")),
                                                       app::TimeOfDay::ShownWhenSet)));
    // The caption names a single old meter, but the whole recordset is passed on, since its rows
    // drive the detail lines.
    printout.setData(past);
    return printout;
}

// All four parameters are strings, so the compiler accepts them in a wrong order; swapping the two
// meters would certify the replacement the wrong way round.
QString FareMeterReport::certificateText(const QString &oldMeter, const QString &regnNo,
                                         const QString &newMeter, const QString &newCheckDate)
{
    return QStringLiteral("OLD METER NO. ") + oldMeter + QStringLiteral(" OF VEHICLE NO. ")
           + regnNo + QStringLiteral(" REPLACED BY NEW DIGITAL METER WITH THERMAL PRINTER NO. ")
           + newMeter + QStringLiteral(" ON ") + newCheckDate
           + QStringLiteral(" AS PER ORDER OF HON'BLE HIGH COURT, TARNFORD IN W.P NO 1520 OF"
                            " 2010");
}

} // namespace qeb::enquiry
