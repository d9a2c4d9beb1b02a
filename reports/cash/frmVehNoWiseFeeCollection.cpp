// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/frmVehNoWiseFeeCollection.h"

#include "app/Globals.h"
#include "app/RegnNoKey.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"
#include "reports/cash/CashRegnFeeGateway.h"
#include "reports/cash/RegnFeeReport.h"
#include "reports/cash/CashReportKeys.h"

namespace qeb::cash {

namespace {

// Lists the fees collected for one registration number and prints them. Series and number are
// typed in two boxes, which keyOf() joins into the key that both actions query by. Leaving the
// number box runs the search, which returns its rows as texts for the declared list and has Print
// among the controls it enables; Print starts disabled and queries again for its report instead of
// reading the list.
const QString kSeries = QStringLiteral("txtregs");
const QString kNumber = QStringLiteral("txtNo");
const QString kPrint = QStringLiteral("cmdPrint");

// Shared by search and print so that both form the key in the same way. It reads the boxes at each
// call, so each action works on what they hold at that moment.
QString keyOf(const app::ReportForm &form)
{
    return app::makeRegnNoKeyKeepingSeriesPlaces(form.text(kSeries), form.text(kNumber));
}

} // namespace

frmVehNoWiseFeeCollection::frmVehNoWiseFeeCollection(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

app::ReportDeclaration frmVehNoWiseFeeCollection::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;
    // Leaving the number box searches; it never keeps the focus.
    app::ReportAction search;
    search.name = QStringLiteral("search");
    // Enter in the number box reaches the search by way of the Tab it sends, which leaves the box.
    // While either box is blank Enter sends no Tab and so starts no search.
    search.runsOnLeaving = kNumber;
    search.emptiesDisplaysFirst = true;
    search.lookUp = [](app::ReportForm &form) -> std::optional<app::ReportFound> {
        const db::Recordset rows = CashRegnFeeGateway(db::cnnMain())
                                       .collections(keyOf(form), CashRegnFeeGateway::Purpose::List);
        if (rows.isEmpty())
            return std::nullopt;
        QList<QStringList> lines;
        // The order here is the order of the list's headings below: rownum goes under "SL No", rn
        // under "Receipt No", and so on to pn under "Fine". A column added or moved in one place
        // must be added or moved in the other, with its width.
        const QStringList columns{QStringLiteral("rownum"), QStringLiteral("rn"),
                                  QStringLiteral("rd"),     QStringLiteral("md"),
                                  QStringLiteral("am"),     QStringLiteral("pn")};
        for (const db::Recordset::Row &row : rows.rows()) {
            QStringList texts;
            for (const QString &column : columns)
                texts << app::storedText(row.at(rows.fieldIndex(column)),
                                        app::TimeOfDay::ShownWhenSet);
            lines << texts;
        }
        return app::ReportFound().rows(QStringLiteral("lvwShowReport"), lines);
    };
    search.enables = {kPrint};
    search.noRows = QStringLiteral("No record found.");

    app::ReportAction print{kPrint, QStringLiteral("&Print")};
    print.startsDisabled = true;
    print.step = [](app::ReportForm &form) {
        CashRegnFeeGateway collections(db::cnnMain());
        return RegnFeeReport::fill(collections, keyOf(form), app::globals().strOfficeHead);
    };
    // Differs from the search's text, as Print runs its own query and can come back empty by
    // itself.
    print.noRows = QStringLiteral("Criteria Mismatch");
    print.orientation = QPageLayout::Landscape;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmVehNoWiseFeeCollection");
    d.caption = QStringLiteral("Registration Number Wise Fees Collection");
    d.criteriaCaption = QStringLiteral("Enter Registration Number And See Details");
    // Enter sends a Tab: always in the series box, in the number box only when both boxes
    // hold text.
    d.criteria = {
        ReportCriterion::text(kSeries, QStringLiteral("Registration Number:"))
            .labelled(QStringLiteral("Label2"))
            .limitedTo(6)
            .capitals()
            .movesOnAtEnter(),
        ReportCriterion::text(kNumber)
            .limitedTo(4)
            .digits()
            .beside()
            .enterMovesOnWhen([](const app::ReportForm &form) {
                // Both texts are trimmed, so a box holding only spaces counts as empty: a series
                // with "  " as its number keeps the cursor where it is.
                return !form.text(kSeries).trimmed().isEmpty()
                       && !form.text(kNumber).trimmed().isEmpty();
            }),
    };
    // Six headings and six widths, matched by position. The fourth column is by far the widest, 51
    // of 107 letters, as it holds the description of the payment.
    d.displays = {ReportDisplay::list(QStringLiteral("lvwShowReport"),
                                      {QStringLiteral("SL No"), QStringLiteral("Receipt No"),
                                       QStringLiteral("Receipt Date"),
                                       QStringLiteral("On Account Off "), QStringLiteral("Fees"),
                                       QStringLiteral("Fine")})
                      .widthsInZLetters({9, 12, 15, 51, 11, 9})};
    d.actions = {search, print};
    // No exit button: Esc does nothing.
    d.exitName.clear();
    cashReportKeys(d);
    return d;
}

} // namespace qeb::cash
