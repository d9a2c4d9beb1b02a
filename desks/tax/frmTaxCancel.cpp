// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmTaxCancel.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/RegnNoKey.h"
#include "desks/tax/TaxArrearCancelGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>

namespace qeb::tax {

// Fills in the two steps that the shared receipt window leaves open: findCase() fetches the paid
// case for a typed number, and act() cancels the receipt shown for it.
frmTaxCancel::frmTaxCancel(QWidget *parent)
    : TaxReceiptWindow(QStringLiteral("frmTaxCancel"), QStringLiteral("Cancellection Of Tax :"),
                       QStringLiteral("&Cancel"), ui::MessageKind::Critical, parent)
{
}

// Searches paid cases alone. A miss is reported here and comes back as an empty optional, so the
// caller need not word it.
std::optional<TaxArrearCase> frmTaxCancel::findCase(const QString &typed)
{
    std::optional<TaxArrearCase> paid = TaxArrearCaseGateway(db::cnnMain()).findPaid(typed);
    if (!paid) {
        ui::Messages::information(
            TaxArrearCancelGateway::message(TaxArrearCancelGateway::Outcome::NoRecord));
    }
    return paid;
}

void frmTaxCancel::act()
{
    const TaxArrearCancelGateway::Outcome outcome = TaxArrearCancelGateway(db::cnnMain())
        .cancel(app::regnNoKeyOf(m_txtRegNo->text()), m_row.txtrecno->text(), app::globals().strCurrentUser);
    // The gateway has already received the box texts, so clearing is harmless now; any other
    // outcome leaves the entries in place.
    if (outcome == TaxArrearCancelGateway::Outcome::Cancelled)
        app::clearControls(this);
    ui::Messages::information(TaxArrearCancelGateway::message(outcome));
    m_txtRegNo->setFocus();
}

} // namespace qeb::tax
