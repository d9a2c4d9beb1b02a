// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/frmTaxClear.h"

#include "platform/db/Connections.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/MaskedDateBox.h"
#include "reports/tax/RoadTaxClearGateway.h"
#include "reports/tax/TaxClearReport.h"
#include "reports/tax/TaxReportKeys.h"

#include <QComboBox>
#include <QPushButton>

namespace qeb::taxreports {

// Looks up the tax clearance of one registration number, shows it and prints it. Leaving the end
// date fills the number box, a search puts the found texts into the display boxes and enables
// Print, and the print step reads those boxes back instead of querying again. The number of
// entries has no box, so it travels from search to printout in m_entries. Editing the number
// empties the displays and disables Print, which keeps one vehicle's details from being printed
// under another's number. Constructor and steps find controls by the names given in the
// declaration.
frmTaxClear::frmTaxClear(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    button(QStringLiteral("cmdSearch"))->setToolTip(QStringLiteral("Click to Search Data"));
    button(QStringLiteral("cmdExit"))->setToolTip(QStringLiteral("Click to Exit"));
    // These two boxes only show the result of a search, so neither Tab nor a click may put the
    // focus in them.
    for (const QString &name : {QStringLiteral("mskClearFr"), QStringLiteral("mskClearTo")})
        control<QWidget>(name)->setFocusPolicy(Qt::NoFocus);
    // The number box shows cyan while it has the focus, its text selected.
    auto *number = control<QComboBox>(QStringLiteral("cboRegNo"));
    setFocusColour(QColor(0x00, 0xFF, 0xFF));
    setFocusStyle(number, FocusStyle::HighlightedSelected);
    // Going back to the start date starts a new search: no number, nothing shown.
    auto *from = control<QWidget>(QStringLiteral("mskOpDt"));
    // Emptying a filled number box also triggers the editTextChanged handler below. The explicit
    // call covers a box that was already empty, where the text does not change and no signal
    // comes.
    ui::onFocusIn(from, [this, number] {
        number->setEditText(QString());
        emptyDisplays();
    });
    // The activated signal comes even when the user picks the entry that is already current, a
    // case in which editTextChanged stays silent.
    connect(number, &QComboBox::activated, this, [this] { emptyDisplays(); });
    // A number changed since the search (typed, chosen or emptied with the list) no longer
    // names the vehicle shown: nothing of it stays to be printed under the new number.
    connect(number, &QComboBox::editTextChanged, this, [this] {
        emptyDisplays();
        button(QStringLiteral("cmdPrint"))->setEnabled(false);
    });
}

// The control names are local strings that the lambdas capture by value, because the steps run
// long after this function has returned. The steps reach private members by casting the form,
// which requires that the declaration is used for a frmTaxClear window.
app::ReportDeclaration frmTaxClear::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;
    const QString fromPicker = QStringLiteral("mskOpDt");
    const QString toPicker = QStringLiteral("mskOpDt1");
    const QString number = QStringLiteral("cboRegNo");
    const QString print = QStringLiteral("cmdPrint");

    // Leaving the end date builds the list of remarked numbers for the range.
    app::ReportAction numbers;
    numbers.name = QStringLiteral("numbersWithRemark");
    numbers.runsOnLeaving = toPicker;
    numbers.step = [=](app::ReportForm &form) -> std::optional<report::Report> {
        auto *box = form.control<QComboBox>(number);
        // The old entries go first, otherwise numbers from an earlier range would stay in the
        // list. If a number stood in the box, its disappearance also empties the details through
        // the constructor's handler.
        box->clear();
        box->addItems(RoadTaxClearGateway(db::cnnMain())
                          .numbersWithRemark(form.date(fromPicker), form.date(toPicker)));
        // A combo box selects its first item when an empty list is filled. Undoing that leaves the
        // number blank, so a search is refused until the user chooses or types one.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
        return std::nullopt;
    };

    // A search never leaves another vehicle's details on show.
    app::ReportAction search{QStringLiteral("cmdSearch"), QStringLiteral("Go >>")};
    search.before = [=](app::ReportForm &form) {
        form.button(print)->setEnabled(false);
        static_cast<frmTaxClear &>(form).emptyDisplays();
        // The count belongs to the details just emptied. Without the reset, a search that finds
        // nothing would leave the previous vehicle's count behind.
        static_cast<frmTaxClear &>(form).m_entries = 0;
    };
    app::ReportCheck numberGiven;
    // A check answers with the message to show, and an empty string means that it passes. Only the
    // number is tested here, not the dates.
    numberGiven.test = [=](const app::ReportForm &form) {
        return form.text(number).isEmpty()
                   ? QStringLiteral("Enter date range or select registration no ")
                   : QString();
    };
    search.checks = {numberGiven};
    search.lookUp = [=](app::ReportForm &form) -> std::optional<app::ReportFound> {
        const auto found = RoadTaxClearGateway(db::cnnMain())
                               .search(form.text(number), form.date(fromPicker),
                                       form.date(toPicker));
        // Nothing has been written to the form at this point, so the displays stay empty and
        // m_entries stays 0.
        if (!found)
            return std::nullopt;
        static_cast<frmTaxClear &>(form).m_entries = found->entries;
        // Each name must match a box listed in d.displays below, as the found texts are assigned
        // by control name.
        return app::ReportFound()
            .text(QStringLiteral("mskClearFr"), found->clearFrom)
            .text(QStringLiteral("mskClearTo"), found->clearTo)
            .text(QStringLiteral("txtDealCD"), found->dealer)
            .text(QStringLiteral("txtRemark"), found->remark)
            .text(QStringLiteral("txtIssAuth"), found->issuedBy)
            .text(QStringLiteral("txtVhCls"), found->vehicleClass)
            .text(QStringLiteral("txtOName"), found->ownerName)
            .text(QStringLiteral("txtAmt"), found->amount);
    };
    // Print is offered while the details hold anything worth printing.
    search.after = [=](app::ReportForm &form) {
        // One filled box of the five is enough: a remark alone enables Print. The two clear dates
        // and the dealer do not count, so a result holding only those leaves it disabled.
        bool any = false;
        for (const char *box : {"txtIssAuth", "txtRemark", "txtVhCls", "txtAmt", "txtOName"})
            any = any || !form.text(QString::fromLatin1(box)).isEmpty();
        form.button(print)->setEnabled(any);
    };

    app::ReportAction printout{print, QStringLiteral("Print")};
    // Nothing has been searched when the window opens; only the end of a search enables the
    // button.
    printout.startsDisabled = true;
    printout.step = [=](app::ReportForm &form) -> std::optional<report::Report> {
        // A box without a date reaches the printout as an empty string, not as whatever the mask
        // would give for it.
        const auto dateText = [&form](const char *name) {
            auto *box = form.control<ui::MaskedDateBox>(QString::fromLatin1(name));
            return box->isEmpty() ? QString() : box->maskedText();
        };
        // Taken from the controls, so the paper repeats what the screen shows even if the stored
        // data has changed since the search.
        TaxClearTexts texts;
        texts.regnNo = form.text(number);
        texts.clearFrom = dateText("mskClearFr");
        texts.clearTo = dateText("mskClearTo");
        texts.amount = form.text(QStringLiteral("txtAmt"));
        texts.ownerName = form.text(QStringLiteral("txtOName"));
        texts.vehicleClass = form.text(QStringLiteral("txtVhCls"));
        texts.remark = form.text(QStringLiteral("txtRemark"));
        texts.dealer = form.text(QStringLiteral("txtDealCD"));
        texts.issuedBy = form.text(QStringLiteral("txtIssAuth"));
        texts.entries = static_cast<frmTaxClear &>(form).m_entries;
        return TaxClearReport::fill(texts);
    };

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmTaxClear");
    d.caption = QStringLiteral("Tax Clear Details");
    d.heading = QStringLiteral("TAX  CLEAR  DETAILS");
    d.headingName = QStringLiteral("Label5");
    // Enter moves on from the start date and the number only.
    d.criteria = {
        ReportCriterion::datePicker(fromPicker)
            .inFrame(QString(), QStringLiteral("Enter Start Date ::"))
            .movesOnAtEnter(),
        ReportCriterion::datePicker(toPicker)
            .inFrame(QString(), QStringLiteral("Enter End Date ::"))
            .beside(),
        ReportCriterion::choice(number)
            .typed()
            .capitals()
            .movesOnAtEnter()
            .inFrame(QString(), QStringLiteral("Select Registration No."))
            .beside(),
    };
    d.displayCaption = QStringLiteral("Registration Tax Details");
    d.displays = {
        ReportDisplay::box(QStringLiteral("mskClearFr"), QStringLiteral("Clear From :")).masked(),
        ReportDisplay::box(QStringLiteral("mskClearTo"), QStringLiteral("Clear To :"))
            .masked()
            .beside(),
        ReportDisplay::box(QStringLiteral("txtDealCD"), QStringLiteral("Deal CD :")),
        ReportDisplay::box(QStringLiteral("txtRemark"), QStringLiteral("Remark :")),
        ReportDisplay::box(QStringLiteral("txtIssAuth"), QStringLiteral("ISS. Auth :")),
        ReportDisplay::box(QStringLiteral("txtVhCls"), QStringLiteral("Veh. Class :")),
        ReportDisplay::box(QStringLiteral("txtOName"), QStringLiteral("O_Name :")),
        ReportDisplay::box(QStringLiteral("txtAmt"), QStringLiteral("Road Tax Amt. Clear : Rs."))
            .followedBy(QStringLiteral("/-")),
        // A caption with an empty value beside it, as the window has always shown.
        ReportDisplay::label(QStringLiteral("lblTot"), QStringLiteral("Total ::"))
            .captionNamed(QStringLiteral("Label6")),
    };
    d.actions = {numbers, search, printout};
    d.buttonFrame = QStringLiteral("Frame2");
    taxReportKeys(d);
    d.tabOrder = {fromPicker, toPicker, number, QStringLiteral("cmdSearch"),
                  QStringLiteral("cmdExit"), print};
    return d;
}

} // namespace qeb::taxreports
