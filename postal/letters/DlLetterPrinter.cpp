// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/DlLetterPrinter.h"

#include "app/DayText.h"
#include "platform/report/Report.h"
#include "platform/report/ReportData.h"

namespace qeb::postal {

// Turns a logged letter into a filled report that the caller prints. The rows carry the address
// and a covering sentence for each licence, while the captions come from the one heading, serial
// and day of the whole letter. The source chooses the wording and which captions are replaced; the
// copy kind changes the serial and one heading line.
report::Report fillDlLetter(const PostalDlLetterGateway::Letter &letter,
                            PostalDlLetterGateway::Source source, LetterCopy copy)
{
    const bool returned = copy == LetterCopy::Returned;
    report::Report rpt = report::Report::fromResource(QStringLiteral("postal"),
                                                      QStringLiteral("drpDLForwardingLtr"));
    const app::PrintHead &h = letter.heading;
    const bool byInward = source == PostalDlLetterGateway::Source::Inward;
    // Each page's covering sentence names the licence of its own row.
    const auto sentence = [&](const QString &dlNo) {
        // The two-argument arg() fills both places in one pass, so a percent sign followed by a
        // digit inside head2 is not taken for a place marker. Chained calls would lose that.
        return byInward ? QStringLiteral("The %1 takes pleasure in sending you the Driving License"
                                         " of you, License No. %2 enclosed herewith.")
                              .arg(h.head2, dlNo)
                        : QStringLiteral("The Motor Vehicles Department takes pleasure in sending"
                                         " you the Driving License of you, License No. %1 enclosed")
                              .arg(dlNo);
    };
    QVector<report::ReportData::Row> rows;
    // The nine values are matched to the column names below by position, so a new field must go
    // into both lists at the same place. The sentence comes last and lands in VECHNO.
    for (const PostalDlLetterGateway::Row &r : letter.rows)
        rows.push_back({r.inwardNo, r.dlNo, r.dlName, r.add1, r.add2, r.add3, r.pincd, r.pin,
                        sentence(r.dlNo)});
    rpt.setData(report::ReportData({QStringLiteral("INWARDNO"), QStringLiteral("DLNO"),
                                    QStringLiteral("DLNAME"), QStringLiteral("DLPADD1"),
                                    QStringLiteral("DLPADD2"), QStringLiteral("DLPADD3"),
                                    QStringLiteral("DLPPINCD"), QStringLiteral("PIN"),
                                    QStringLiteral("VECHNO")},
                                   rows));
    // Serial 12 gives "SL NO : 12" on an original and "SL NO : 12/R" on a returned copy.
    rpt.setCaption(QStringLiteral("lblslno"), QStringLiteral("SL NO : ") + letter.serial
                                                  + (returned ? QStringLiteral("/R") : QString()));
    rpt.setCaption(QStringLiteral("lblhead1"), h.head1);
    rpt.setCaption(QStringLiteral("lblhead2"), h.head2);
    rpt.setCaption(QStringLiteral("lblHead"), h.head2);
    rpt.setCaption(QStringLiteral("lblDate"),
                   QStringLiteral("Dated : ") + app::toDayText(letter.day));
    // For a manual licence neither Label4 nor lblHead5 is set, so both keep the layout's text, and
    // Label24 is built without printDesc.
    if (byInward) {
        if (!returned)
            rpt.setCaption(QStringLiteral("Label4"), h.printDesc);
        // Set for a returned copy too; only Label4 is left alone there.
        rpt.setCaption(QStringLiteral("lblHead5"), h.printDesc);
        rpt.setCaption(QStringLiteral("Label24"),
                       QStringLiteral("%1, %2, %3 within seven days from receive of the Card.")
                           .arg(h.head1, h.head2, h.printDesc));
    } else {
        rpt.setCaption(QStringLiteral("Label24"),
                       QStringLiteral("Department, %1, %2 within seven days from receive of the"
                                      " Card.")
                           .arg(h.head1, h.head2));
    }
    return rpt;
}

} // namespace qeb::postal
