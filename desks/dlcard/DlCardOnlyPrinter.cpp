// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlCardOnlyPrinter.h"

#include "app/DayText.h"
#include "platform/report/Report.h"

namespace qeb::dlcard {

// Builds the receipt for a stored single-card fee: it loads the rptDLreceipt layout, copies the
// fee's values into its captions and returns the filled report by value, leaving the preview to
// the caller.
report::Report DlCardOnlyPrinter::fill(const DlCardOnlyGateway::Fee &fee,
                                       const QString &applicationNo, const QString &officeHead)
{
    report::Report receipt =
        report::Report::fromResource(QStringLiteral("dlcard"), QStringLiteral("rptDLreceipt"));
    receipt.setCaption(QStringLiteral("lblRcptNo"), fee.receiptNo);
    // The number as typed is printed here, not fee.appNo, and only outer spaces go: " 012 " prints
    // as 012.
    receipt.setCaption(QStringLiteral("lblapp"), applicationNo.trimmed());
    receipt.setCaption(QStringLiteral("lblDLNO"), fee.dlNo);
    receipt.setCaption(QStringLiteral("lblFees"), fee.amount);
    receipt.setCaption(QStringLiteral("lbluser"), fee.user);
    receipt.setCaption(QStringLiteral("lblDatedon"), app::toDayText(fee.day));
    receipt.setCaption(QStringLiteral("lblRTOName"), officeHead);
    receipt.bindPrintStub(QStringLiteral("DL"), QStringLiteral("Print DL Info"));
    return receipt;
}

} // namespace qeb::dlcard
