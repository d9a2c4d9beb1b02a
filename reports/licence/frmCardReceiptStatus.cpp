// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/frmCardReceiptStatus.h"

#include "app/LicenceSchema.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "platform/ui/ReportListView.h"
#include "reports/licence/LicStatusGateway.h"
#include "reports/licence/LicStatusReport.h"

#include <QLineEdit>

namespace qeb::licence {

// Looks up the card receipts of a typed licence number and lists them. The window is described
// wholly by declaration(), which the constructor passes to the base form. Its show action checks
// that a number was given, queries through LicStatusGateway and hands the lines to the list, while
// its clear action only resets the box and the list.
frmCardReceiptStatus::frmCardReceiptStatus(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmCardReceiptStatus::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;
    // The lambdas below capture both names by value, because they run after declaration() has
    // returned and its locals are gone.
    const QString number = QStringLiteral("txtDlno");
    const QString list = QStringLiteral("lvwShowReport");

    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("&SHOW")};
    show.checks = {app::reportChecks::given(number, QStringLiteral("Select a DLNumber."))};
    // A failure leaves the list empty, as the rows are removed before the search.
    show.emptiesDisplaysFirst = true;
    show.lookUp = [number, list](app::ReportForm &form) -> std::optional<app::ReportFound> {
        LicStatusGateway gateway(db::cnnMain(), app::licenceSchema());
        QList<QStringList> lines =
            LicStatusReport::cardReceiptLines(gateway, form.text(number).trimmed());
        // The empty optional stands for a search without rows, the case the noRows text is meant
        // for.
        if (lines.isEmpty())
            return std::nullopt;
        return app::ReportFound().rows(list, std::move(lines));
    };
    show.noRows = QStringLiteral("No Record found.");
    show.errorKind = ui::MessageKind::Information;

    app::ReportAction clear{QStringLiteral("Command1"), QStringLiteral("CLEAR")};
    // This action has no checks and no search, so it also works with an empty box.
    clear.after = [number, list](app::ReportForm &form) {
        auto *box = form.control<QLineEdit>(number);
        box->clear();
        box->setFocus();
        form.control<ui::ReportListView>(list)->clearRows();
    };

    app::ReportDeclaration d;
    // Called before the other fields are set, so that nothing it puts into d can overwrite them.
    app::handleNamedKeysOnly(d);
    d.name = QStringLiteral("frmCardReceiptStatus");
    d.caption = QStringLiteral("Card Status");
    // The box and the three buttons stand in one frame without a caption.
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {ReportCriterion::text(number, QStringLiteral("   DL Number:"))
                      .labelled(QStringLiteral("Label1"))
                      .capitals()
                      .movesOnAtEnter()};
    // Headers and widths pair up by position, so a new column needs an entry in both. A twip is
    // 1/1440 inch: the first three columns are one inch wide, the name 2.5 inches.
    d.displays = {ReportDisplay::list(list, {QStringLiteral("Receipt No."),
                                             QStringLiteral("Receipt Date"),
                                             QStringLiteral("Application No."),
                                             QStringLiteral("Name")})
                      .widthsInTwips({1440, 1440, 1440, 3600})};
    d.displayCaption = QStringLiteral("Details :");
    d.actions = {show, clear};
    d.exitCaption = QStringLiteral("E&XIT");
    // This copies the frame's name, so criteriaFrame has to be set before this line.
    d.buttonFrame = d.criteriaFrame;
    d.tabOrder = {number, QStringLiteral("cmdShow"), QStringLiteral("Command1"),
                  QStringLiteral("cmdExit"), list};
    return d;
}

} // namespace qeb::licence
