// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/TempRegistrationReport.h"

#include "app/DayText.h"
#include "app/ValueText.h"

#include <QLocale>

namespace qeb::vehicle {

namespace {

// Turns fetched temporary registrations into four printouts: the list of a period, one vehicle's
// certificate, and a user's fee or tax receipts of a day. Each loads its form from the vehicle
// resources and sets data and captions; the database is never read here. The certificate's
// sentences are built by separate text functions that need no report, while the two collection
// reports share their heading and their way of summing.
QString ordinalDay(int day)
{
    QString suffix = QStringLiteral("th");
    // The days 10 to 19 keep "th": for 11, 11 / 10 is 1 and the switch is skipped. For 21, 21 / 10
    // is 2 and 21 % 10 is 1, which gives "21st".
    if (day / 10 != 1) {
        switch (day % 10) {
        case 1: suffix = QStringLiteral("st"); break;
        case 2: suffix = QStringLiteral("nd"); break;
        case 3: suffix = QStringLiteral("rd"); break;
        default: break;
        }
    }
    // The day is padded to two digits, so 1 becomes "01st" and 23 stays "23rd".
    return QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) + suffix;
}

// Adds up one column over the rows and rounds only at the end: 10.25 and 5.5 give "15.75", and no
// rows give "0.00". The column is looked up once, so its name must match a field of the query.
QString total(const db::Recordset &rows, const char *column)
{
    double sum = 0;
    const int index = rows.fieldIndex(QString::fromLatin1(column));
    for (const db::Recordset::Row &row : rows.rows())
        sum += row.value(index).toDouble();
    return QString::number(sum, 'f', 2);
}

// The user is passed apart from the heading because the tax report trims it for the cancelled
// line, while lblUser shows it as typed in both reports.
void collectionHeading(report::Report &printout, const QStringList &cancelled, const QString &user,
                       const TempRegistrationReport::Collection &h)
{
    printout.setCaption(QStringLiteral("lblCancelledRcpt"),
                        TempRegistrationReport::cancelledLine(user, cancelled));
    printout.setCaption(QStringLiteral("lblRTOName"), h.officeHead);
    printout.setCaption(QStringLiteral("lblRptTime"), h.timeText);
    printout.setCaption(QStringLiteral("lblRptDate"), h.dateText);
    printout.setCaption(QStringLiteral("lblUser"), h.userTyped);
}

} // namespace

// The count is printed as given and not taken from the rows, so the caller must ask for both over
// the same period.
report::Report TempRegistrationReport::list(const db::Recordset &rows, qint64 count,
                                            const QDate &from, const QDate &to,
                                            const QString &officeHead)
{
    report::Report printout =
        report::Report::fromResource(QStringLiteral("vehicle"), QStringLiteral("rptTempDt"));
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("lblFrDt"), app::valueText(from));
    printout.setCaption(QStringLiteral("lblToDt"), app::valueText(to));
    printout.setCaption(QStringLiteral("lblTot"), QString::number(count));
    printout.setData(rows);
    return printout;
}

// For 1 June 1994 the sentence ends in "until the 01st day of June     1994."; for an invalid date
// it ends in "until the  day of ." and the blanks can be filled in on paper.
QString TempRegistrationReport::validityText(const QDate &validTo)
{
    // Without a last day of validity its day, month and year print empty.
    const bool known = validTo.isValid();
    // The C locale gives the English month name whatever language the system runs in. Shorter
    // names are filled up to nine characters, so "June" gets five blanks.
    const QString month = known
        ? QLocale::c().monthName(validTo.month()).leftJustified(9, QLatin1Char(' '))
        : QString();
    return QStringLiteral("Under the provisions of section 43 of the Motor Vehicles Act, 1988 the "
                          "vehicle described above has been temporarily ")
           + QStringLiteral(" registered by me and the registration is valid until the ")
           + (known ? ordinalDay(validTo.day()) : QString()) + QStringLiteral(" day of ") + month
           + (known ? QString::number(validTo.year()) : QString()) + QLatin1Char('.');
}

// Tax and dealer tax are printed as one sum: 500 and 50 appear as 550. The line break in the
// middle puts the registration fee on a line of its own within the same label. Receipt numbers and
// dates are inserted as they come, so an empty one leaves a gap in the sentence.
QString TempRegistrationReport::taxAndFeeText(double taxAmount, double dealerTax,
                                              const QString &taxReceipt, const QString &taxDate,
                                              double fee, const QString &feeReceipt,
                                              const QString &feeDate)
{
    return QStringLiteral("Tax, Addnl. Tax & Dealer Tax ( amounting Rs. ")
           + app::plainNumber(taxAmount + dealerTax) + QStringLiteral(" ) as applicable is realised")
           + QStringLiteral(" vide receipt no ") + taxReceipt + QStringLiteral(" dated ") + taxDate
           + QStringLiteral(".\r\n") + QStringLiteral("Fees for Registration ( amounting Rs. ")
           + app::plainNumber(fee) + QStringLiteral(" ) as applicable is realised ")
           + QStringLiteral(" vide receipt no ") + feeReceipt + QStringLiteral(" dated ") + feeDate
           + QLatin1Char('.');
}

// The date printed is that of the argument, and certificate passes the row's logdt, not the
// current time. The fixed dd/MM/yyyy pattern keeps it independent of the system's settings; an
// invalid date prints as nothing.
QString TempRegistrationReport::closingText(const QString &financier, const QString &authority,
                                            const QDateTime &now)
{
    return QStringLiteral("The Vehicle stands registered temporarily under Hypothecation/Lease with ")
           + financier
           + QStringLiteral(" For permanent registration the vehicle is to report to the R.A. ")
           + authority + QStringLiteral(" Date : ")
           + QLocale::c().toString(now.date(), QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral(" Registering Authority K. M. S. Tarnford.");
}

// The row serves twice: as the data of the form and as the source of the sentences in its labels.
// Dealer tax, the registration fee and the fee's receipt are not read from the row but from the
// other fields of the Certificate.
report::Report TempRegistrationReport::certificate(
    const VehicleTempRegistrationGateway::Certificate &c, const QString &officeHead)
{
    const db::Recordset &row = c.row;
    report::Report printout =
        report::Report::fromResource(QStringLiteral("vehicle"), QStringLiteral("TempCertificate"));
    printout.setData(row);
    printout.setCaption(QStringLiteral("lblPagelbl2"), c.head2);
    printout.setCaption(QStringLiteral("lblRTOName"), officeHead);
    printout.setCaption(QStringLiteral("lblLab1"),
                        validityText(row.date(QStringLiteral("reg_to_dt"))));
    printout.setCaption(QStringLiteral("lblLab2"),
                        taxAndFeeText(row.number(QStringLiteral("taxamt")), c.dealerTax,
                                      row.text(QStringLiteral("receipt_no")),
                                      row.text(QStringLiteral("recp_dt")), c.fee, c.feeReceipt,
                                      c.feeDate));
    printout.setCaption(QStringLiteral("lblLab3"),
                        closingText(row.text(QStringLiteral("fnm")), row.text(QStringLiteral("to_rto")),
                                    row.dateTime(QStringLiteral("logdt"))));
    return printout;
}

// The numbers are joined and trimmed before the test, so a list holding only blank entries counts
// as none and no heading is printed. The receipts 12 and 15 of user AB give "CANCELLED RECEIPTS
// FOR USER AB :12,15".
QString TempRegistrationReport::cancelledLine(const QString &user, const QStringList &receipts)
{
    if (receipts.join(QString()).trimmed().isEmpty())
        return {};
    return QStringLiteral("CANCELLED RECEIPTS FOR USER ") + user + QStringLiteral(" :")
           + receipts.join(QLatin1Char(','));
}

report::Report TempRegistrationReport::fees(const db::Recordset &rows, const QStringList &cancelled,
                                            const Collection &h)
{
    report::Report printout =
        report::Report::fromResource(QStringLiteral("vehicle"), QStringLiteral("UserWiseFeeCol"));
    printout.setData(rows);
    // The user goes in as typed, blanks included; the tax report trims it at this point.
    collectionHeading(printout, cancelled, h.userTyped, h);
    printout.setCaption(QStringLiteral("lblRcptDate"), app::toDayText(h.day));
    // The fee report adds up totamt, the tax report rcptamt; each must be a field of the rows
    // given to it.
    printout.setCaption(QStringLiteral("lblTotal"), total(rows, "totamt"));
    return printout;
}

report::Report TempRegistrationReport::taxes(const db::Recordset &rows, const QStringList &cancelled,
                                             const Collection &h)
{
    report::Report printout =
        report::Report::fromResource(QStringLiteral("vehicle"), QStringLiteral("UserWiseTaxCol"));
    printout.setData(rows);
    collectionHeading(printout, cancelled, h.userTyped.trimmed(), h);
    printout.setCaption(QStringLiteral("lblReportDate"), app::toDayText(h.day));
    printout.setCaption(QStringLiteral("lblTotal"), total(rows, "rcptamt"));
    return printout;
}

} // namespace qeb::vehicle
