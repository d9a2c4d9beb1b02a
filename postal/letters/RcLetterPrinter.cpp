// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/RcLetterPrinter.h"

#include "app/DayText.h"
#include "platform/report/Report.h"
#include "platform/report/ReportData.h"

namespace qeb::postal {

// Fills the stored layout drpRcForwardingLtr in two passes: first the captions shared by the whole
// letter, then one data row per letter row. The copy kind changes three things only: the serial
// text, whether lblhead3 is overwritten, and whether ADD3 carries the pincode. The letter is read
// and never changed, so the mark of a returned copy exists on paper alone.
report::Report fillRcLetter(const PostalRcLetterGateway::Letter &letter, LetterCopy copy)
{
    const bool returned = copy == LetterCopy::Returned;
    report::Report rpt = report::Report::fromResource(QStringLiteral("postal"),
                                                      QStringLiteral("drpRcForwardingLtr"));
    const app::PrintHead &h = letter.heading;
    // Serial RC/24/7 prints as "SL No : RC/24/7", and as "SL NO : RC/24/7/R" on a returned copy.
    rpt.setCaption(QStringLiteral("lblslno"),
                   returned ? QStringLiteral("SL NO : ") + letter.serial + QStringLiteral("/R")
                            : QStringLiteral("SL No : ") + letter.serial);
    rpt.setCaption(QStringLiteral("lblhead1"), h.head1);
    rpt.setCaption(QStringLiteral("lblhead2"), h.head2);
    if (!returned)
        rpt.setCaption(QStringLiteral("lblhead3"), h.printDesc);
    rpt.setCaption(QStringLiteral("lblHead"), h.head2);
    rpt.setCaption(QStringLiteral("lblHead5"), h.printDesc);
    rpt.setCaption(QStringLiteral("lblDate"),
                   QStringLiteral("Dated : ") + app::toDayText(letter.day));
    // One arg call with three values fills all places in a single pass, so a percent sign and
    // digit inside a heading text is not replaced in turn.
    rpt.setCaption(QStringLiteral("Label24"),
                   QStringLiteral("%1, %2, %3 within seven days from receive of the Card.")
                       .arg(h.head1, h.head2, h.printDesc));
    // Each page's covering sentence names the vehicle of its own row.
    QVector<report::ReportData::Row> rows;
    // Values go in by position: their order here must match the column names given to setData
    // below.
    for (const PostalRcLetterGateway::Row &r : letter.rows)
        rows.push_back({r.recpNo, r.regnNo, r.oName, r.add1, r.add2, r.city, r.pincode,
                        returned ? r.city : r.city + QLatin1Char(' ') + r.pincode,
                        QStringLiteral("The %1 takes pleasure in sending you the Registration"
                                       " Certificate of your vehicle No. %2 enclosed herewith.")
                            .arg(h.head2, r.regnNo)});
    rpt.setData(report::ReportData({QStringLiteral("RECP_NO"), QStringLiteral("REGN_NO"),
                                    QStringLiteral("O_NAME"), QStringLiteral("ADD1"),
                                    QStringLiteral("ADD2"), QStringLiteral("CITY"),
                                    QStringLiteral("PINCODE"), QStringLiteral("ADD3"),
                                    QStringLiteral("VECHNO")},
                                   rows));
    return rpt;
}

} // namespace qeb::postal
