// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfReceiptPrinter.h"

#include "app/DayText.h"
#include "desks/enforcement/EnfCase.h"
#include "desks/enforcement/EnfCaseGateway.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/report/Report.h"

namespace qeb::enforcement {

namespace {

/// A date as the desk's masked box shows it: the blank mask for a null date.
QString boxDate(const QDate &date)
{
    // A default-constructed QDate is invalid, so a date that was never set prints as the mask.
    return date.isValid() ? slashDate(date) : QStringLiteral("__/__/____");
}

} // namespace

// Turns a paid case into the captions of the collection receipt; the gateway is asked only for the
// owner's name. A tax or fee that is missing or not above 0 shrinks to a fixed "::0" text without
// its period, while penalty, fine and service fee keep their lines whatever the amount. A tax of
// 500 with no end date still prints its period, ending in "To : __/__/____".
report::Report EnfReceiptPrinter::fill(EnfCaseGateway &cases, const EnfCase &paid,
                                       const QString &officeHead, const QString &time)
{
    report::Report receipt =
        report::Report::fromResource(QStringLiteral("enforcement"), QStringLiteral("rptEnfCollection"));
    // Selects the wording of two captions, reference or seizure list; the number and date printed
    // are enfNo and slDate either way.
    const bool suoMoto = paid.isSuoMoto();
    // Writes straight into receipt through the captured reference. The label names do not follow
    // the order of the lines: tax is Label3, fee Label4, fine Label6, service fee Label1 and total
    // Label5, so a renamed label must be changed here and in the layout together.
    const auto set = [&receipt](const char *label, const QString &text) {
        receipt.setCaption(QLatin1String(label), text);
    };
    set("lblRTOName", officeHead);
    set("lblRcptNo", paid.receiptNo);
    set("lblRepDate", app::toDayText(paid.receiptDt));
    set("lblRepTime", time);
    set("lblNm", cases.ownerNameOfCase(paid.enfNo));
    set("Label3", paid.taxAmnt.value_or(0) > 0
                      ? QStringLiteral("Tax Amount :: Rs. ") + amountText(paid.taxAmnt)
                            + QStringLiteral("  From :  ") + boxDate(paid.taxFr)
                            + QStringLiteral("   To : ") + boxDate(paid.taxTo)
                      : QStringLiteral("Tax Amount ::0"));
    set("lblAmount", QStringLiteral(" Penalty :: Rs. ") + amountText(paid.penalty));
    set("Label4", paid.feeAmnt.value_or(0) > 0
                      ? QStringLiteral("Fee Amount :: Rs.") + amountText(paid.feeAmnt)
                            + QStringLiteral(" As ") + paid.feesHead + QStringLiteral(" From : ")
                            + boxDate(paid.feesFrom) + QStringLiteral(" To : ")
                            + boxDate(paid.feesTo)
                      : QStringLiteral("Fee Amount ::0"));
    set("Label6", QStringLiteral(" Fine :: Rs. ") + amountText(paid.fine));
    set("Label1", QStringLiteral(" Service Fee :: Rs. ") + amountText(paid.serviceFee));
    set("Label5", QStringLiteral(" Total :: Rs. ") + plainNumber(paid.amount()));
    set("lblSizLstNo", (suoMoto ? QStringLiteral(" Ref. No :: ")
                                : QStringLiteral(" Seizure List No :: "))
                           + paid.enfNo);
    set("lblSizDt", (suoMoto ? QStringLiteral(" Ref Date :: ") : QStringLiteral(" Seizure Date :: "))
                        + boxDate(paid.slDate));
    set("lblRegNo", paid.regnNo);
    set("lblCashier", paid.cashierCd);
    receipt.bindPrintStub(QStringLiteral("ENF"), QStringLiteral("Enforcement Receipt"));
    return receipt;
}

} // namespace qeb::enforcement
