// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfCertificate.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::enforcement {

// Finds the paid receipts of a vehicle, draws certificate reference numbers and fills the printed
// receipt certificate. searchKey() builds the vehicle key that receipts() compares exactly;
// caseOfReceipt() supplies the row from which text() composes the sentence and fill() the report.
// The column aliases of that query are what text() reads, so the two have to change together.
QString EnfCertificate::searchKey(const QString &series, const QString &number)
{
    // The series is padded to six places, so "AB1" and "1234" give "AB1", three blanks and "1234".
    // A longer series is not cut. The outer trim drops the padding when one part is empty: without
    // a series the key is just "1234".
    return (series.trimmed().leftJustified(6, QLatin1Char(' ')) + number.trimmed()).trimmed();
}

db::Recordset EnfCertificate::receipts(const QString &regnKey)
{
    // A case not disposed of has NULL in used and is listed with 'N'. The newest receipt comes
    // first.
    return m_cnn.query(
        QStringLiteral("SELECT receipt_no, receipt_dt, enf_no, sl_date,"
                       " coalesce(tax_amnt, 0) + coalesce(penalty, 0) + coalesce(fee_amnt, 0)"
                       " + coalesce(fine, 0) + coalesce(service_fee, 0) AS recptamt,"
                       " coalesce(used, 'N') AS enfdspd FROM tpx_enforcement_trans"
                       " WHERE regn_no = ? AND payment_stat = 'Y' ORDER BY receipt_dt DESC"),
        {regnKey});
}

// Raising the counter and reading it are one statement, so two desks drawing at once wait for each
// other on the row and get different numbers. RETURNING sees the raised value, hence the minus 1:
// with curr_no at 41 the row becomes 42 and the reference is the prefix followed by 41. Without a
// counter row there is no reference.
std::optional<QString> EnfCertificate::drawReference()
{
    const db::Recordset rs = m_cnn.query(QStringLiteral(
        "UPDATE tpx_receipt_cert_slno SET curr_no = curr_no + 1"
        " RETURNING prefix, curr_no - 1 AS drawn"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("prefix")) + QString::number(rs.integer(QStringLiteral("drawn")));
}

db::Recordset EnfCertificate::caseOfReceipt(const QString &receiptNo)
{
    // Missing amounts arrive as 0, so the tests for more than zero in text() leave their clauses
    // out. The number is only trimmed before it is compared.
    return m_cnn.query(
        QStringLiteral("SELECT regn_no, enf_no, sl_date, receipt_no, receipt_dt,"
                       " coalesce(tax_amnt, 0) AS tax, tax_fr, tax_to,"
                       " coalesce(penalty, 0) AS penalty, coalesce(fee_amnt, 0) AS fees,"
                       " fees_head, fees_from, fees_to, coalesce(fine, 0) AS fine,"
                       " coalesce(service_fee, 0) AS srvfees,"
                       " coalesce(enf_officer, 'NG') AS enfoffier FROM tpx_enforcement_trans"
                       " WHERE receipt_no = ? ORDER BY receipt_dt DESC"),
        {receiptNo.trimmed()});
}

// Reads the current row of the record set, so it must stand on one. Tax, penalty, fees and fine
// each add a clause when above zero: a case with tax and a fine but no penalty or fees names the
// tax with its period, then the fine, then the deposit date, receipt and vehicle.
QString EnfCertificate::text(const db::Recordset &c)
{
    const auto value = [&c](const char *field) {
        return app::valueText(c.value(QString::fromLatin1(field)));
    };
    const auto amount = [&c](const char *field) {
        return app::plainNumber(c.number(QString::fromLatin1(field)));
    };
    QString out = QStringLiteral("This is to certify that");
    if (c.number(QStringLiteral("tax")) > 0)
        out += QStringLiteral(" tax of Rs. ") + amount("tax")
               + QStringLiteral(" for the period from ") + value("tax_fr") + QStringLiteral(" to ")
               + value("tax_to");
    if (c.number(QStringLiteral("penalty")) > 0)
        out += QStringLiteral(" with penalty of Rs. ") + amount("penalty");
    if (c.number(QStringLiteral("fees")) > 0)
        out += QStringLiteral(" and fees ") + value("fees_head") + QStringLiteral("of Rs. ")
               + amount("fees") + QStringLiteral(" for the period from ") + value("fees_from")
               + QStringLiteral(" to ") + value("fees_to");
    if (c.number(QStringLiteral("fine")) > 0)
        out += QStringLiteral(" with fine of Rs. ") + amount("fine");
    out += QStringLiteral(" was deposited at this office on ") + value("receipt_dt")
           + QStringLiteral(" vide receipt no. ") + c.text(QStringLiteral("receipt_no"))
           + QStringLiteral(" against vehcle having registration number ")
           + c.text(QStringLiteral("regn_no")) + QStringLiteral(".");
    return out;
}

// The reference is passed in and not drawn here, so filling the report again does not use up
// another number.
report::Report EnfCertificate::fill(const db::Recordset &caseRow, const QString &reference,
                                    const QString &referenceDate, const QString &officeHead)
{
    report::Report printout =
        report::Report::fromResource(QStringLiteral("enforcement"), QStringLiteral("drptEnfRcptPrint"));
    const QString section = QStringLiteral("Section2");
    // The sentence is composed in code and set as a caption, while the row itself goes to the
    // report as its data below.
    printout.setCaption(section, QStringLiteral("lblCertificate"), text(caseRow));
    printout.setCaption(section, QStringLiteral("lblOffice1"), officeHead);
    printout.setCaption(section, QStringLiteral("lblOffice2"), officeHead);
    printout.setCaption(section, QStringLiteral("lblRefno"), reference);
    printout.setCaption(section, QStringLiteral("lblRefDate"), referenceDate);
    printout.setData(caseRow);
    return printout;
}

} // namespace qeb::enforcement
