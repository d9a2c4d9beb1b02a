// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfReceiptPrinter.h"

#include "desks/enforcement/EnfCase.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/report/Report.h"

namespace qeb::enforcement {

report::Report EnfReceiptPrinter::fill(const EnfReceiptCaptions &c)
{
    report::Report receipt =
        report::Report::fromResource(QStringLiteral("enforcement"), QStringLiteral("rptEnfCollection"));
    const bool suoMoto = EnfCase::isSuoMoto(c.enfNo);
    const auto set = [&receipt](const char *label, const QString &text) {
        receipt.setCaption(QLatin1String(label), text);
    };
    set("lblRTOName", c.officeHead);
    set("lblRcptNo", c.receiptNo);
    set("lblRepDate", c.date);
    set("lblRepTime", c.time);
    set("lblNm", c.ownerName);
    set("Label3", readsAs(c.taxAmt) > 0
                      ? QStringLiteral("Tax Amount :: Rs. ") + c.taxAmt + QStringLiteral("  From :  ")
                            + c.taxFrom + QStringLiteral("   To : ") + c.taxTo
                      : QStringLiteral("Tax Amount ::0"));
    set("lblAmount", QStringLiteral(" Penalty :: Rs. ") + c.penalty);
    set("Label4", readsAs(c.feeAmt) > 0
                      ? QStringLiteral("Fee Amount :: Rs.") + c.feeAmt + QStringLiteral(" As ")
                            + c.onAccount + QStringLiteral(" From : ") + c.feeFrom
                            + QStringLiteral(" To : ") + c.feeTo
                      : QStringLiteral("Fee Amount ::0"));
    set("Label6", QStringLiteral(" Fine :: Rs. ") + c.fine);
    set("Label1", QStringLiteral(" Service Fee :: Rs. ") + c.serviceFee);
    set("Label5", QStringLiteral(" Total :: Rs. ") + c.total);
    set("lblSizLstNo", (suoMoto ? QStringLiteral(" Ref. No :: ")
                                : QStringLiteral(" Seizure List No :: "))
                           + c.enfNo);
    set("lblSizDt", (suoMoto ? QStringLiteral(" Ref Date :: ") : QStringLiteral(" Seizure Date :: "))
                        + c.seizureDate);
    set("lblRegNo", c.regnNo);
    set("lblCashier", c.cashier);
    receipt.bindPrintStub(QStringLiteral("ENF"), QStringLiteral("Enforcement Receipt"));
    return receipt;
}

} // namespace qeb::enforcement
