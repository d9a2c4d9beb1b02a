// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/frmEnfRptPrdColl.h"

#include "app/Globals.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"
#include "reports/enforcement/EnfListWindow.h"
#include "reports/enforcement/EnfReportActivityGateway.h"
#include "reports/enforcement/EnfPeriodicalReport.h"

namespace qeb::enforcementreports {

namespace {

// These names identify the two date boxes: the criteria are created under them, and the order
// check and both buttons read the dates back by them.
const QString kPeriodFrom = QStringLiteral("DTPicker1");
const QString kPeriodTo = QStringLiteral("DTPicker2");

QString money(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

frmEnfRptPrdColl::frmEnfRptPrdColl(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    m_list = ui::named(new ui::ReportListView, kEnfListName);
    // The ten headings stand in the order in which show() passes its ten texts to addRow; a column
    // has to be added or moved in both places.
    m_list->setHeaders({QStringLiteral("DATE"), QStringLiteral("ENF. OFFICER"),
                        QStringLiteral("CASHIER"), QStringLiteral("No. Of Cases"),
                        QStringLiteral("TAX"), QStringLiteral("PENALTY"), QStringLiteral("FEES"),
                        QStringLiteral("FINE"), QStringLiteral("Service Fees"),
                        QStringLiteral("TOTAL COLLECTION")});
    m_list->setMinimumWidth(820);
    addContent(m_list);
}

app::ReportDeclaration frmEnfRptPrdColl::declaration()
{
    // One check serves both buttons, so SHOW and PRINT refuse the same periods with the same
    // message.
    const auto dateOrder =
        app::reportChecks::inOrder(kPeriodFrom, kPeriodTo, QStringLiteral("FROM Date should be less than TO Date. "))
            .shownAs(ui::MessageKind::Critical);
    app::ReportAction show = enfListShow(
        QStringLiteral("cmdShow"), QStringLiteral("&SHOW"), {dateOrder}, [](app::ReportForm &form) {
            // The cast holds because this declaration is passed to the base class by the
            // constructor of this very class, so the form handed in is a frmEnfRptPrdColl.
            static_cast<frmEnfRptPrdColl &>(form).show(form.date(kPeriodFrom), form.date(kPeriodTo));
        });
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("&PRINT")};
    print.checks = {dateOrder};
    // The return type is spelled out because the two returns differ in type, std::nullopt and a
    // filled report, and the lambda could not deduce a common one. The lines are read afresh, so
    // PRINT works without SHOW and may differ from the list if cases changed in between.
    print.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        const QDate from = form.date(kPeriodFrom);
        const QDate to = form.date(kPeriodTo);
        const db::Recordset lines =
            EnfReportActivityGateway(db::cnnMain()).periodicalLines(from, to);
        if (lines.isEmpty())
            return std::nullopt;
        return EnfPeriodicalReport::fill(lines, from, to, app::globals().strOfficeHead,
                                         app::getServerDateText(), app::getServerTimeText());
    };
    print.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmEnfRptPrdColl");
    d.caption = QStringLiteral("        E N F O R C E M E N T   C H E C K I N G   ::");
    d.criteriaFrame = QStringLiteral("Frame1");
    // One frame caption labels both dates; the 118 blanks push the second label to the right of
    // the first.
    d.criteriaCaption = QStringLiteral("FROM  DATE  ::") + QString(118, QLatin1Char(' '))
                        + QStringLiteral("TO  DATE  ::");
    d.criteria = enfWorkstationPeriod(kPeriodFrom, kPeriodTo);
    d.actions = {show, print};
    d.exitName = QStringLiteral("Command1");
    app::handleNamedKeysOnly(d);
    return d;
}

void frmEnfRptPrdColl::show(const QDate &from, const QDate &to)
{
    const db::Recordset lines = EnfReportActivityGateway(db::cnnMain()).periodicalLines(from, to);
    for (const auto &row : lines.rows()) {
        // Values are fetched by field name, so the order of the columns in the gateway's query
        // does not matter here.
        const auto at = [&](const char *field) {
            return row.at(lines.fieldIndex(QString::fromLatin1(field)));
        };
        const double tax = at("tax").toDouble();
        const double penalty = at("penalty").toDouble();
        const double fees = at("fees").toDouble();
        const double fine = at("fine").toDouble();
        const double service = at("service").toDouble();
        m_list->addRow({app::storedText(at("receipt_dt")), app::storedText(at("enf_officer")),
                        app::storedText(at("cashier_cd")), app::storedText(at("cnt")), money(tax),
                        money(penalty), money(fees), money(fine), money(service),
                        money(tax + penalty + fees + fine + service)});
    }
    // The widths are fitted once, after the last row, so that they take account of all the lines.
    m_list->autoSizeColumns();
}

} // namespace qeb::enforcementreports
