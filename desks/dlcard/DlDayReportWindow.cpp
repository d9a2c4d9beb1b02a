// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlDayReportWindow.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/Globals.h"
#include "app/MainStatus.h"
#include "app/LicenceSchema.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/report/Report.h"
#include "platform/ui/Messages.h"

#include <QLocale>

namespace qeb::dlcard {

namespace {
const QString kDate = QStringLiteral("mskedrptdt");
} // namespace

DlDayReportWindow::DlDayReportWindow(Source source, const QString &name, const QString &caption,
                                     QWidget *parent)
    : app::ReportForm(declaration(source, name, caption), parent)
{
}

app::ReportDeclaration DlDayReportWindow::declaration(Source source, const QString &name,
                                                      const QString &caption)
{
    using app::ReportCriterion;
    const bool batch = source == Source::BatchReceipts;
    app::ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("&Generate...")};
    generate.checks = {
        app::reportChecks::validDate(kDate, QStringLiteral("Please Insert A Valid Date. ! "))};
    generate.step = [source](app::ReportForm &form) {
        return DlDayReportWindow::generate(source, form.date(kDate),
                                           form.ticked(QStringLiteral("chkCon")),
                                           form.ticked(QStringLiteral("chkDet")));
    };
    generate.preview = report::PreviewMode::ModalMaximized;
    generate.errorTitle = batch ? QString(ui::kMainWindowTitle) : QString(ui::kApplicationTitle);

    const auto tick = [](const char *name, const char *text) {
        return ReportCriterion::tick(QString::fromLatin1(name), QString::fromLatin1(text))
            .exclusive(QStringLiteral("kind"));
    };
    app::ReportDeclaration d;
    d.name = name;
    d.caption = caption;
    d.criteriaFrame = QStringLiteral("Frame1");
    if (!batch)
        d.criteriaCaption = QStringLiteral("Report Regarding Driving License Card :");
    d.criteria = {ReportCriterion::maskedDate(kDate, QStringLiteral("Enter The Report Date :"))
                      .labelled(QStringLiteral("Label1"))};
    if (batch) {
        d.criteria.push_back(tick("chkCon", "Consolidated Report :"));
        d.criteria.push_back(tick("chkDet", "Details Report :"));
        d.tabOrder = {QStringLiteral("chkCon"), QStringLiteral("chkDet"), kDate,
                      QStringLiteral("cmdGen"), QStringLiteral("cmdExit")};
    } else {
        d.criteria.push_back(tick("chkDet", "Details Report :"));
        d.criteria.push_back(tick("chkCon", "Consolidated Report :"));
    }
    d.actions = {generate};
    d.exitCaption = QStringLiteral("&Exit");
    d.buttonFrame = QStringLiteral("Frame2");
    d.escape = app::ReportEscape::FocusesExit;
    d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    return d;
}

std::optional<report::Report> DlDayReportWindow::generate(Source source, const QDate &day,
                                                          bool consolidated, bool details)
{
    const QString user = app::globals().strCurrentUser.trimmed();
    DlFeeReportGateway gateway(db::cnnMain(), app::licenceSchema(), source);
    if (!gateway.hasRows(user, day)) {
        if (source == Source::BatchReceipts) {
            throw app::ReportRefused(
                {QStringLiteral("There Is No Such Record On This Date and/Or User."), kDate,
                 ui::MessageKind::Information, QString(ui::kMainWindowTitle)});
        }
        throw app::ReportRefused({QStringLiteral("Please Check Your User ID !!!"), kDate});
    }
    const QString cancelled = gateway.cancelledList(user, day);
    if (consolidated)
        return DlDayReportWindow::consolidated(source, gateway, day, cancelled);
    if (details)
        return DlDayReportWindow::details(source, gateway, day, cancelled);
    return std::nullopt;
}

report::Report DlDayReportWindow::consolidated(Source source, DlFeeReportGateway &gateway,
                                               const QDate &day, const QString &cancelled)
{
    const QString user = app::globals().strCurrentUser;
    const DlFeeReportGateway::Totals totals = gateway.totals(user.trimmed(), day);
    const QString printed = app::toDayText(day);
    const bool batch = source == Source::BatchReceipts;
    // The batch desk's statement is the one the RC desk's day report fills too.
    report::Report statement = report::Report::fromResource(
        batch ? QStringLiteral("app") : QStringLiteral("dlcard"),
        batch ? QStringLiteral("rptConsolidated") : QStringLiteral("rptConsolidatedPelorin"));
    statement.setCaption(QStringLiteral("lblRTOName"), app::globals().strOfficeHead);
    statement.setCaption(QStringLiteral("lblCashCollection"), totals.total);
    statement.setCaption(QStringLiteral("lblreceiptCount"), totals.count);
    statement.setCaption(QStringLiteral("lblDatedon"), printed);
    statement.setCaption(QStringLiteral("lbluser"), user);
    if (batch) {
        statement.setCaption(QStringLiteral("can"), cancelled);
        statement.setCaption(QStringLiteral("lblcaption"),
                             QStringLiteral("Receipt of Fees for Driving License Card"));
        statement.setCaption(QStringLiteral("label4"), QStringLiteral("No. of Cards"));
        statement.setCaption(QStringLiteral("lblInWords"),
                             QStringLiteral("(Rs. ")
                                 + app::amountToWords(totals.totalValue, QStringLiteral("Paisa"))
                                 + QStringLiteral(")"));
        statement.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    } else {
        statement.bindPrintStub(QStringLiteral("DL"), QStringLiteral("Print DL"));
    }
    return statement;
}

std::optional<report::Report> DlDayReportWindow::details(Source source,
                                                         DlFeeReportGateway &gateway,
                                                         const QDate &day,
                                                         const QString &cancelled)
{
    const QString user = app::globals().strCurrentUser;
    const DlFeeReportGateway::Totals totals = gateway.totals(user.trimmed(), day);
    const db::Recordset rows = gateway.details(user.trimmed(), day);
    if (rows.isEmpty())
        return std::nullopt;
    const QString printed = app::toDayText(day);
    const bool batch = source == Source::BatchReceipts;
    report::Report list = report::Report::fromResource(
        QStringLiteral("dlcard"),
        batch ? QStringLiteral("DataReport1") : QStringLiteral("rptDetailsDL"));
    list.setCaption(QStringLiteral("lblDatedon"), printed);
    list.setCaption(QStringLiteral("lbluser"), user);
    list.setCaption(QStringLiteral("lblCashCollection"), totals.total);
    if (batch) {
        list.setCaption(QStringLiteral("lblCount"), totals.count);
        list.setCaption(QStringLiteral("can"), cancelled);
        list.setCaption(QStringLiteral("lblInWords"),
                        QStringLiteral("(Rs. ")
                            + app::amountToWords(totals.totalValue, QStringLiteral("Paisa"))
                            + QStringLiteral(")"));
    } else {
        list.setCaption(QStringLiteral("lblRTOName"), app::globals().strOfficeHead);
        list.setCaption(QStringLiteral("lblreceiptCount"), totals.count);
    }
    list.setData(rows);
    return list;
}

} // namespace qeb::dlcard
