// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmTaxRePrint.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/PrintOutcome.h"
#include "app/RegnNoKey.h"
#include "desks/tax/TaxArrearDeskGateway.h"
#include "desks/tax/TaxArrearReceiptPrinter.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>

namespace qeb::tax {

// Finds a vehicle's arrear case and prints the receipt recorded on it once more. findCase() yields
// the case, or nothing after telling the user why; act() then builds the receipt from m_found and
// the window's boxes, so it relies on a case having been found first. The button caption and
// message kind passed here set up the shared TaxReceiptWindow.
frmTaxRePrint::frmTaxRePrint(QWidget *parent)
    : TaxReceiptWindow(QStringLiteral("frmTaxRePrint"), QStringLiteral("ARREAR OF TAX : Re - Print"),
                       QStringLiteral("&Reprint"), ui::MessageKind::Exclamation, parent)
{
}

std::optional<TaxArrearCase> frmTaxRePrint::findCase(const QString &typed)
{
    // Of several cases of the vehicle, the one with the latest receipt.
    std::optional<TaxArrearCase> found = TaxArrearCaseGateway(db::cnnMain())
        .find(typed, TaxArrearCaseGateway::Order::LatestReceiptFirst);
    if (!found) {
        ui::Messages::information(QStringLiteral("There Is No Such Record!!!"));
        return std::nullopt;
    }
    // A case without a receipt number has nothing to print again, so it counts as not found, with
    // its own message.
    if (found->receiptNo.isEmpty()) {
        ui::Messages::information(TaxArrearCaseGateway::noReceiptMessage());
        return std::nullopt;
    }
    return found;
}

void frmTaxRePrint::act()
{
    db::Connection &cnn = db::cnnMain();
    // The receipt shows what was taken: the service fee stored with it.
    const TaxArrearReceiptValues values{m_row.txtrecno->text(),
                                        m_found.receiptDate,
                                        app::regnNoKeyOf(m_txtRegNo->text()),
                                        TaxArrearDeskGateway::chargedFrom(),
                                        m_found.taxTo,
                                        m_row.txtAmount->text().trimmed(),
                                        m_row.txtServiceFee->text().trimmed()};
    // The values were copied from the boxes above, and the server's date is passed beside the
    // receipt's own date.
    app::showPrintResult(TaxArrearReceiptPrinter::fill(values, app::globals().strOfficeHead,
                                                       cnn.serverToday(), true)
                             .print());
    // Runs whatever the print result was, so another attempt starts with a new look-up.
    app::clearControls(this);
}

} // namespace qeb::tax
