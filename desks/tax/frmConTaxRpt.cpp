// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmConTaxRpt.h"

#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "desks/tax/CashierDayStatement.h"
#include "desks/tax/TaxConsolidatedReport.h"
#include "platform/db/Connections.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"

namespace qeb::tax {

namespace {

using ConRefusal = TaxConsolidatedReport::Refusal;

// Declares the window that reports arrear tax collection for a chosen cashier and range of days.
// declaration() describes the boxes, the checks and the Generate action as data, and the base form
// is built from it. These names tie the parts together: the criteria are declared under them, and
// the checks, the constructor and the generate step find the boxes by them. On Generate the step
// turns the boxes into criteria, has TaxConsolidatedReport build the report, and returns it for
// preview.
const QString kConCashier = QStringLiteral("cboCashier");
const QString kConFrom = QStringLiteral("mskedrptdt");
const QString kConTo = QStringLiteral("mskToDate");

/// A check of the boxes, shown under the main window's title.
app::ReportCheck conBoxCheck(app::ReportCheck check)
{
    return check.shownAs(ui::MessageKind::Information, QString(ui::kMainWindowTitle));
}

} // namespace

// declaration() is called before the base exists, which is why it is static and touches no member.
// The To box can be fetched in the body because the base constructor has run by then.
frmConTaxRpt::frmConTaxRpt(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // The To box refuses a half-typed date with a text of its own.
    ui::addDateCheck(this, control<ui::MaskedDateBox>(kConTo),
                     QStringLiteral("Please Insert A Valid Date."));
}

app::ReportDeclaration frmConTaxRpt::declaration()
{
    using app::ReportCriterion;
    namespace checks = app::reportChecks;
    const auto text = &TaxConsolidatedReport::message;
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    // Presence is listed before validity, and the order of the two dates comes last, since
    // comparing them means something only once both are dates.
    generate.checks = {
        conBoxCheck(checks::given(kConCashier, text(ConRefusal::NoCashier))),
        conBoxCheck(checks::given(kConFrom, text(ConRefusal::NoFromDate))),
        conBoxCheck(checks::given(kConTo, text(ConRefusal::NoToDate))),
        conBoxCheck(checks::validDate(kConTo, text(ConRefusal::ToNotADate))),
        // The From box's own leave check says this under the application's title.
        checks::validDate(kConFrom, text(ConRefusal::FromNotADate)),
        conBoxCheck(checks::inOrder(kConFrom, kConTo, text(ConRefusal::ToBeforeFrom))),
    };
    generate.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        const auto *from = form.control<ui::MaskedDateBox>(kConFrom);
        const auto *to = form.control<ui::MaskedDateBox>(kConTo);
        // The typed flags travel beside the dates, so the report can tell an empty box from one
        // whose text gives no valid date.
        TaxConsolidatedReport::Criteria criteria;
        criteria.cashier = form.text(kConCashier);
        criteria.fromTyped = !from->isEmpty();
        criteria.from = from->date();
        criteria.toTyped = !to->isEmpty();
        criteria.to = to->date();
        TaxConsolidatedReport report(db::cnnMain(), criteria);
        // What is left to refuse depends on the rows the range holds.
        const ConRefusal refused = report.build(app::globals().strOfficeHead,
                                             app::getServerDateText(), app::getServerTimeText());
        // build() has to run before report() is asked for. A refusal leaves by exception with its
        // text and the name of the From box, so no report is returned.
        if (refused != ConRefusal::None)
            throw app::ReportRefused({TaxConsolidatedReport::message(refused), kConFrom});
        return report.report();
    };
    generate.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmConTaxRpt");
    d.caption = QStringLiteral("Cosolidated Report :");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Report Regarding Arrear Of Tax Collection :");
    // Both dates start at the server's today, so an untouched window covers a single day. The To
    // box is left unchecked here because the constructor gives it a check with its own wording.
    d.criteria = {
        ReportCriterion::choice(kConCashier, QStringLiteral("Select Cashier"))
            .labelled(QStringLiteral("Label4"))
            .offeringRowsFrom(&TaxConsolidatedReport::cashierList)
            .rowsErrorsShownAs(ui::MessageKind::Critical, QString(ui::kMainWindowTitle)),
        ReportCriterion::maskedDate(kConFrom, QStringLiteral("From Date :"))
            .labelled(QStringLiteral("Label1"))
            .from(ReportCriterion::Start::ServerToday),
        ReportCriterion::maskedDate(kConTo, QStringLiteral("To Date :"))
            .labelled(QStringLiteral("Label3"))
            .from(ReportCriterion::Start::ServerToday)
            .uncheckedDate(),
    };
    // The action is copied in, so its checks, step and preview mode must be complete by now.
    d.actions = {generate};
    // Comes after the assignment above, which replaces the whole list of actions.
    withDeskReportExit(d);
    return d;
}

} // namespace qeb::tax
