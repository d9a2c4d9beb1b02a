// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmConTaxRpt.h"

#include "app/Globals.h"
#include "app/MainStatus.h"
#include "app/Today.h"
#include "desks/tax/TaxConsolidatedReport.h"
#include "platform/db/Connections.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"

namespace qeb::tax {

namespace {

using Refusal = TaxConsolidatedReport::Refusal;

const QString kCashier = QStringLiteral("cboCashier");
const QString kFrom = QStringLiteral("mskedrptdt");
const QString kTo = QStringLiteral("mskToDate");

app::ReportRefusal refusalOf(Refusal refused)
{
    // The checks of the boxes answer under the main window's title.
    const bool boxCheck = refused != Refusal::NoReceipt && refused != Refusal::NoPaid
                          && refused != Refusal::FromNotADate;
    const QString focus = refused == Refusal::NoCashier ? kCashier
                          : refused == Refusal::NoToDate || refused == Refusal::ToNotADate
                              ? kTo
                              : kFrom;
    return {TaxConsolidatedReport::message(refused), focus, ui::MessageKind::Information,
            boxCheck ? QString(ui::kMainWindowTitle) : QString(ui::kApplicationTitle)};
}

} // namespace

frmConTaxRpt::frmConTaxRpt(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // The To box refuses a half-typed date with a text of its own.
    ui::addDateCheck(this, control<ui::MaskedDateBox>(kTo),
                     QStringLiteral("Please Insert A Valid Date."));
}

app::ReportDeclaration frmConTaxRpt::declaration()
{
    using app::ReportCriterion;
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    generate.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        const auto *from = form.control<ui::MaskedDateBox>(kFrom);
        const auto *to = form.control<ui::MaskedDateBox>(kTo);
        TaxConsolidatedReport::Criteria criteria;
        criteria.cashier = form.text(kCashier);
        criteria.fromTyped = !from->isEmpty();
        criteria.from = from->date();
        criteria.toTyped = !to->isEmpty();
        criteria.to = to->date();
        TaxConsolidatedReport report(db::cnnMain(), criteria);
        const Refusal refused = report.build(app::globals().strOfficeHead,
                                             app::getServerDateText(), app::getServerTimeText());
        if (refused != Refusal::None)
            throw app::ReportRefused(refusalOf(refused));
        return report.report();
    };
    generate.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmConTaxRpt");
    d.caption = QStringLiteral("Cosolidated Report :");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Report Regarding Arrear Of Tax Collection :");
    d.criteria = {
        ReportCriterion::choice(kCashier, QStringLiteral("Select Cashier"))
            .labelled(QStringLiteral("Label4"))
            .offeringRowsFrom(&TaxConsolidatedReport::cashierList)
            .rowsErrorsShownAs(ui::MessageKind::Critical, QString(ui::kMainWindowTitle)),
        ReportCriterion::maskedDate(kFrom, QStringLiteral("From Date :"))
            .labelled(QStringLiteral("Label1"))
            .from(ReportCriterion::Start::ServerToday),
        ReportCriterion::maskedDate(kTo, QStringLiteral("To Date :"))
            .labelled(QStringLiteral("Label3"))
            .from(ReportCriterion::Start::ServerToday)
            .uncheckedDate(),
    };
    d.actions = {generate};
    d.exitCaption = QStringLiteral("&Exit");
    d.exitSkipsChecks = true;
    d.buttonFrame = QStringLiteral("Frame2");
    d.escape = app::ReportEscape::FocusesExit;
    d.focusHighlight = false;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    return d;
}

} // namespace qeb::tax
