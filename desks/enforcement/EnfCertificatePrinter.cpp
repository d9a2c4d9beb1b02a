// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfCertificatePrinter.h"

#include "app/ValueText.h"

namespace qeb::enforcement {

// Composes the certificate's sentence from one case row and fills the printed form with it. The
// fill method calls text for the main label, sets the office and reference labels and hands the
// same row over as the report's data. Both methods are static and keep no state, so all they need
// is a row with the column names that caseOfReceipt selects.
QString EnfCertificatePrinter::text(const db::Recordset &c)
{
    const auto value = [&c](const char *field) {
        return app::storedText(c.value(QString::fromLatin1(field)));
    };
    const auto amount = [&c](const char *field) {
        return app::plainNumber(c.number(QString::fromLatin1(field)));
    };
    // The sentence grows by one clause for each amount above 0, in a fixed order. With tax 500,
    // penalty 0, fees 0 and fine 20 it holds the tax clause with its period, then the fine clause,
    // then the deposit clause.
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
    // This closing part is added whatever the amounts are. The service fee has no clause of its
    // own, although the row carries it.
    out += QStringLiteral(" was deposited at this office on ") + value("receipt_dt")
           + QStringLiteral(" vide receipt no. ") + c.text(QStringLiteral("receipt_no"))
           + QStringLiteral(" against vehcle having registration number ")
           + c.text(QStringLiteral("regn_no")) + QStringLiteral(".");
    return out;
}

report::Report EnfCertificatePrinter::fill(const db::Recordset &caseRow, const QString &reference,
                                    const QString &referenceDate, const QString &officeHead)
{
    report::Report printout =
        report::Report::fromResource(QStringLiteral("enforcement"), QStringLiteral("drptEnfRcptPrint"));
    printout.setCaption(QStringLiteral("lblCertificate"), text(caseRow));
    printout.setCaption(QStringLiteral("lblOffice1"), officeHead);
    printout.setCaption(QStringLiteral("lblOffice2"), officeHead);
    printout.setCaption(QStringLiteral("lblRefno"), reference);
    printout.setCaption(QStringLiteral("lblRefDate"), referenceDate);
    printout.setData(caseRow);
    return printout;
}

} // namespace qeb::enforcement
