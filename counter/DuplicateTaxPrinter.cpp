// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/DuplicateTaxPrinter.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/NumberText.h"
#include "app/ValueText.h"

namespace qeb::counter {

namespace {

// Turns a duplicate tax token into a filled printout. The caller's token is only read; fill()
// loads the report layout from the resources, then sets its captions one by one. The total is
// worked out from the fee's text and the service charge, once for the figures and once for the
// words.
QString dayOrText(const QVariant &value)
{
    if (value.isNull())
        return {};
    // A date with a time of day prints as the day alone; other types fall through to their plain
    // text, so "Life Time" prints unchanged.
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return app::toDayText(value.toDate());
    return value.toString();
}

} // namespace

QString DuplicateTaxPrinter::totalText(const Token &token)
{
    // A fee text of "500" with a charge of 40 gives a total of 540.
    return app::plainNumber(app::leadingNumber(token.fee) + token.serviceCharge);
}

report::Report DuplicateTaxPrinter::fill(const Token &token)
{
    report::Report printout =
        report::Report::fromResource(QStringLiteral("counter"), QStringLiteral("rptDupReport"));
    const QString indent(10, QLatin1Char(' '));
    const QString day = app::toDayText(token.receiptDate);
    const QString total = totalText(token);
    printout.setCaption(QStringLiteral("lblChallanNo"), token.receiptNo);
    printout.setCaption(QStringLiteral("lblChallanDt"), indent + day);
    printout.setCaption(QStringLiteral("lblRegnNo"), indent + token.regnNo);
    printout.setCaption(QStringLiteral("lblVehNo"), indent + token.regnNo);
    // A null clearTo leaves nothing between the heading and the padding.
    printout.setCaption(QStringLiteral("lblExpire"),
                        QStringLiteral("Valid upto :") + dayOrText(token.clearTo)
                            + QString(20, QLatin1Char(' ')) + QStringLiteral("\n"));
    printout.setCaption(QStringLiteral("lblTokenNo"),
                        indent + token.receiptNo + QStringLiteral("\n Dtd.") + day);
    printout.setCaption(QStringLiteral("lblTaxAmt"), token.fee);
    printout.setCaption(QStringLiteral("lblServiceCharge"),
                        QString::number(token.serviceCharge));
    // The words are made from the same sum as totalText(); change both together, or figures and
    // words disagree.
    printout.setCaption(QStringLiteral("lblTotAmt"),
                        QString(29, QLatin1Char(' ')) + total + QStringLiteral("/-\n(in words) ")
                            + app::taxInWords(app::leadingNumber(token.fee) + token.serviceCharge)
                                  .trimmed()
                            + QStringLiteral(" Only"));
    printout.bindPrintStub(QStringLiteral("Receipt"), QStringLiteral("Print Tax Receipt"));
    return printout;
}

} // namespace qeb::counter
