// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmReportEnforcement.h"

#include "app/Globals.h"
#include "desks/enforcement/EnfCashierDayGateway.h"
#include "desks/enforcement/EnfStatementReport.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/ReportListView.h"

#include <QLabel>

namespace qeb::enforcement {

namespace {

const QString kDay = QStringLiteral("DTPicker1");
const QString kList = QStringLiteral("ListView1");
const QString kCancelled = QStringLiteral("lblCancel");

/// The statement of the logged-on cashier's day; a day without receipts is refused with
/// @p refusal, the focus back on the date.
EnfStatementReport::Statement statementOf(const app::ReportForm &form, const QString &refusal)
{
    const QString user = app::globals().strCurrentUser;
    const QDate day = form.date(kDay);
    EnfCashierDayGateway receipts(db::cnnMain());
    if (!receipts.hasReceipts(user, day))
        throw app::ReportRefused(
            {refusal, kDay, ui::MessageKind::Information, QString(ui::kMainWindowTitle)});
    return EnfStatementReport::statement(receipts, user, day);
}

} // namespace

frmReportEnforcement::frmReportEnforcement(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // The enforcement windows' focus: light yellow, the text left unselected.
    setFocusColour(QColor(0xFF, 0xFF, 0xC0));
    setFocusSelectsText(false);
    control<QLabel>(kCancelled)->setWordWrap(true);
    resize(720, 480);
}

app::ReportDeclaration frmReportEnforcement::declaration()
{
    using app::ReportCriterion;
    using app::ReportDisplay;
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("S&how...")};
    show.emptiesDisplaysFirst = true;
    show.lookUp = [](app::ReportForm &form) -> std::optional<app::ReportFound> {
        const EnfStatementReport::Statement s = statementOf(
            form, QStringLiteral("No Enforcement related fees collected by You on selected Date."));
        if (s.rows.rowCount() == 0)
            return std::nullopt;
        const auto orBlank = [](const QVariant &v) {
            return v.isNull() || v.toString().isEmpty() ? QStringLiteral(" ") : v.toString();
        };
        QList<QStringList> lines;
        for (const report::ReportData::Row &row : s.rows.rows())
            lines.append({QString::number(lines.size() + 1), row.at(1).toString(),
                          orBlank(row.at(2)), row.at(3).toString(), orBlank(row.at(4)),
                          row.at(5).toString()});
        return app::ReportFound()
            .text(QStringLiteral("lblRecpCNT"),
                  QStringLiteral("TOTAL RECEIPT :  ") + QString::number(s.receiptCount))
            .text(QStringLiteral("lblCashColl"), QStringLiteral("TOTAL CASH :  ") + s.cashText())
            .text(kCancelled, s.cancelledLine())
            .rows(kList, lines);
    };
    show.after = [](app::ReportForm &form) {
        form.control<ui::ReportListView>(kList)->autoSizeColumns();
    };

    app::ReportAction print{QStringLiteral("cmdGen"), QStringLiteral("&Print...")};
    print.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        const EnfStatementReport::Statement s = statementOf(
            form, QStringLiteral("No Enforcement related fees collected by you on selected Date."));
        form.control<QLabel>(kCancelled)->setText(s.cancelledLine());
        if (s.rows.rowCount() == 0)
            return std::nullopt;
        const app::Globals &g = app::globals();
        return EnfStatementReport::fill(s, g.strCurrentUser, form.date(kDay), g.strOfficeHead);
    };
    print.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmReportEnforcement");
    d.caption = QStringLiteral("Report  on  Enforcement  Collection  ::");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter  Report  Date   ::");
    d.criteria = {ReportCriterion::datePicker(kDay)};
    d.displays = {
        ReportDisplay::list(kList, {QStringLiteral("SL.NO."), QStringLiteral("RCPT_NO"),
                                    QStringLiteral("REGN_NO"), QStringLiteral("ENF_NO"),
                                    QStringLiteral("FEES_HEAD"), QStringLiteral("TOTAL")}),
        ReportDisplay::label(QStringLiteral("lblRecpCNT")),
        ReportDisplay::label(QStringLiteral("lblCashColl")).beside(),
        ReportDisplay::label(kCancelled),
    };
    d.actions = {show, print};
    d.escape = app::ReportEscape::Ignored;
    return d;
}

} // namespace qeb::enforcement
