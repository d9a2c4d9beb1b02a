// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/letters/PermitLetterPrinter.h"

#include "app/DayText.h"
#include "platform/report/Report.h"
#include "platform/report/ReportData.h"

namespace qeb::postal {

// Turns a logged permit letter into a filled report that the caller prints. Each row carries its
// own heading, address and body sentence, while the captions outside the rows can hold one value
// only and take it from the first row. The copy kind changes the serial and the line under the
// address.
report::Report fillPermitLetter(const PostalPermitLetterGateway::Letter &letter, LetterCopy copy)
{
    const bool returned = copy == LetterCopy::Returned;
    report::Report rpt = report::Report::fromResource(QStringLiteral("postal"),
                                                      QStringLiteral("drForwardLetter"));
    QVector<report::ReportData::Row> rows;
    // The thirteen values follow the order of the column names given to setData(), so both lists
    // must change together. The twelfth, cpin, joins city and pin code with two spaces: "Town" and
    // "700001" give "Town  700001", or just "700001" on a returned copy.
    for (const PostalPermitLetterGateway::Row &r : letter.rows)
        rows.push_back({r.pmtNo, r.head1, r.head2, r.printDesc, r.regnNo, r.rcptNo, r.oName,
                        r.add1, r.add2, r.city, r.pincode,
                        returned ? r.pincode : r.city + QStringLiteral("  ") + r.pincode,
                        // each letter body names its own permit
                        QStringLiteral("The %1 takes pleasure in sending you the Permit of you,"
                                       " Permit No. %2 enclosed herewith.")
                            .arg(r.head2, r.pmtNo)});
    rpt.setData(report::ReportData(
        {QStringLiteral("pmt_no"), QStringLiteral("head1"), QStringLiteral("head2"),
         QStringLiteral("PRINT_DESC"), QStringLiteral("regn_no"), QStringLiteral("rcpt_no"),
         QStringLiteral("o_name"), QStringLiteral("add1"), QStringLiteral("add2"),
         QStringLiteral("city"), QStringLiteral("pincode"), QStringLiteral("cpin"),
         QStringLiteral("SEC1HEAD1")},
        rows));
    // constFirst() must not be called on an empty list, so a letter without rows uses a default
    // Row in its place.
    const PostalPermitLetterGateway::Row first =
        letter.rows.isEmpty() ? PostalPermitLetterGateway::Row{} : letter.rows.constFirst();
    rpt.setCaption(QStringLiteral("lblslno"), QStringLiteral("SL NO : ") + letter.serial
                                                  + (returned ? QStringLiteral("/R") : QString()));
    rpt.setCaption(QStringLiteral("lblRptDate"), app::toDayText(letter.day));
    // The memo number is the first row's receipt number; those of later rows appear only in their
    // own rcpt_no column.
    rpt.setCaption(QStringLiteral("lblMemoNo"), first.rcptNo);
    rpt.setCaption(QStringLiteral("lblHead1"), first.head1);
    rpt.setCaption(QStringLiteral("lblHead2"), first.head2);
    rpt.setCaption(QStringLiteral("lblHead3"), first.printDesc);
    // Headings A, B and C give "A ,B ,C within seven days from receive of the Permit."
    rpt.setCaption(QStringLiteral("lblBHead1"),
                   QStringLiteral("%1 ,%2 ,%3 within seven days from receive of the Permit.")
                       .arg(first.head1, first.head2, first.printDesc));
    return rpt;
}

} // namespace qeb::postal
