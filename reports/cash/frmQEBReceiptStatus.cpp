// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/frmQEBReceiptStatus.h"

#include "platform/db/Connections.h"
#include "reports/cash/CashOwnReceiptStatusGateway.h"
#include "reports/cash/CashReportKeys.h"

namespace qeb::cash {

namespace {
// Looks up one receipt by its number and shows six facts about it in labels. The action's lookUp
// function reads the box, asks CashOwnReceiptStatusGateway and returns the texts keyed by label
// name, and the ReportForm base places them in the displays declared under those names. The action
// has a name but no button: Enter in the box, leaving the box and ReceiptStat() all start that
// same action.
const QString kReceipt = QStringLiteral("txtRcptNo");
const QString kLookUp = QStringLiteral("ReceiptStat");
} // namespace

frmQEBReceiptStatus::frmQEBReceiptStatus(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmQEBReceiptStatus::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;
    // No button: Enter and Tab in the box both look the number up, which stays typed.
    app::ReportAction lookUp;
    // ReceiptStat() starts the action by this name, so both use the one constant.
    lookUp.name = kLookUp;
    lookUp.runsOnEnter = kReceipt;
    lookUp.runsOnLeaving = kReceipt;
    lookUp.lookUp = [](app::ReportForm &form) -> std::optional<app::ReportFound> {
        const std::optional<OwnReceiptStatus> found =
            CashOwnReceiptStatusGateway(db::cnnMain()).find(form.text(kReceipt));
        // An unknown number is an ordinary outcome, told apart from a failure: it returns no
        // result, for which the noRows text below is meant, while a database error leaves this
        // function as an exception.
        if (!found)
            return std::nullopt;
        // Each name here must match a label in d.displays below. The two lists are tied by text
        // only, so the compiler does not notice when one side is renamed.
        return app::ReportFound()
            .text(QStringLiteral("lblRegnNo"), found->regnNo)
            .text(QStringLiteral("lblPurpose"), found->purpose)
            .text(QStringLiteral("lblAmount"), found->amount)
            .text(QStringLiteral("lblStatus"), found->status)
            .text(QStringLiteral("lblReceiptDate"), found->date)
            .text(QStringLiteral("lblCashier"), found->cashier);
    };
    lookUp.noRows = QStringLiteral("No Record Found!");

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmQEBReceiptStatus");
    d.caption = QStringLiteral("QEB Receipt Status");
    d.criteria = {ReportCriterion::text(kReceipt, QStringLiteral("Enter Receipt No:"))
                      .labelled(QStringLiteral("Label1"))
                      .limitedTo(20)
                      .capitals()
                      .takingAReceiptNumber()};
    // The first name of each entry is the label that takes the found value; captionNamed names the
    // fixed text beside it. For the amount, lblAmount holds the value and lblAmount1 the words
    // "Amount:".
    d.displays = {
        ReportDisplay::label(QStringLiteral("lblRegnNo"), QStringLiteral("Registration No:"))
            .captionNamed(QStringLiteral("Label3")),
        ReportDisplay::label(QStringLiteral("lblPurpose"), QStringLiteral("Purpose:"))
            .captionNamed(QStringLiteral("LblP1")),
        ReportDisplay::label(QStringLiteral("lblAmount"), QStringLiteral("Amount:"))
            .captionNamed(QStringLiteral("lblAmount1")),
        ReportDisplay::label(QStringLiteral("lblStatus"), QStringLiteral("Status:"))
            .captionNamed(QStringLiteral("lblStatus1")),
        ReportDisplay::label(QStringLiteral("lblReceiptDate"),
                             QStringLiteral("Receipt/Cancel Date:"))
            .captionNamed(QStringLiteral("lblReceiptDate1")),
        ReportDisplay::label(QStringLiteral("lblCashier"), QStringLiteral("Cashier:"))
            .captionNamed(QStringLiteral("lblCashier1")),
    };
    d.displayFrame = QStringLiteral("frmReceiptStatus");
    // The labels have nothing to show until a number has been found, so the frame named above
    // starts out hidden.
    d.displaysHiddenUntilFound = true;
    d.actions = {lookUp};
    // No buttons and no key of its own but the receipt box's Enter.
    d.exitName.clear();
    cashReportKeys(d);
    return d;
}

// Gives other code the same lookup as the keyboard does. It takes no number: the action reads the
// receipt box, so the number must be in there before the call.
void frmQEBReceiptStatus::ReceiptStat()
{
    run(kLookUp);
}

} // namespace qeb::cash
