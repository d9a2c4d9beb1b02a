// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/frmRptDate.h"

#include "app/Globals.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/enforcement/EnfCashSummaryGateway.h"
#include "reports/enforcement/EnfDateWindowReports.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qeb::enforcementreports {

namespace {

const QString kRptFrom = QStringLiteral("DTPicker1");
const QString kRptTo = QStringLiteral("DTPicker2");

} // namespace

frmRptDate::frmRptDate(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    // The descriptions colour or select no box on focus.
    setFocusHighlight(false);
    for (const QString &name : {kRptFrom, kRptTo})
        control<ui::DatePicker>(name)->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    // A second frame holds one label that nothing fills.
    auto *frame = ui::named(new QGroupBox, QStringLiteral("Frame2"));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(ui::named(new QLabel(frame), QStringLiteral("Label2")));
    addContent(frame);
}

app::ReportDeclaration frmRptDate::declaration()
{
    using app::ReportCriterion;
    app::ReportAction ok{QStringLiteral("Command1_0"), QStringLiteral("&Ok")};
    ok.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        static_cast<frmRptDate &>(form).ok();
        return std::nullopt;
    };
    ok.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmRptDate");
    d.caption = QStringLiteral("Enter Date ");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteria = {ReportCriterion::datePicker(kRptFrom, QStringLiteral("From Date :")),
                  ReportCriterion::datePicker(kRptTo, QStringLiteral("To Date :"))};
    d.actions = {ok};
    d.exitName = QStringLiteral("Command1_1");
    d.exitCaption = QStringLiteral("&Cancel");
    d.escape = app::ReportEscape::Closes;
    d.enterMovesFocus = true;
    return d;
}

QString frmRptDate::reportIndicator()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmMainMenu"))
            return window->property("RptInd").toString();
    return QString();
}

void frmRptDate::ok()
{
    const QString indicator = reportIndicator();
    const QDate from = date(kRptFrom);
    const QDate to = date(kRptTo);
    if (indicator == QLatin1String("CategoryWiseCumalative")) {
        const auto printout = EnfDateWindowReports::categoryWise(db::cnnMain(), from, to,
                                                                 app::globals().strOfficeHead);
        if (!printout)
            throw app::ReportRefused({QStringLiteral("Data not found "), QString(),
                                      ui::MessageKind::Information, windowTitle()});
        printout->showPreview(report::PreviewMode::Modal, this);
    } else if (indicator == QLatin1String("EnfGrWise")) {
        if (from > to)
            throw app::ReportRefused(
                {QStringLiteral("End date can not be less than Start date........."), QString(),
                 ui::MessageKind::Critical});
        const auto printout = EnfDateWindowReports::groupWise(db::cnnMain(), from, to,
                                                              app::globals().strCurrentUser);
        if (!printout)
            throw app::ReportRefused({QStringLiteral("No Data Found"), QString()});
        printout->showPreview(report::PreviewMode::ModalMaximized, this);
    } else if (indicator == QLatin1String("CashRpt")) {
        const int rows =
            EnfCashSummaryGateway(db::cnnMain()).run(from, to, app::globals().strDlSchema);
        if (rows > 0)
            ui::WindowRegistry::instance().showModeless(QStringLiteral("frmRpt"));
        close();
    }
}

frmRpt::frmRpt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRpt"));
    setWindowTitle(QStringLiteral("Cash Report"));
    auto *layout = new QVBoxLayout(this);
    auto *picture = ui::named(new QLabel(this), QStringLiteral("Crpt"));
    picture->setFrameShape(QFrame::Box);
    picture->setMinimumSize(480, 320);
    layout->addWidget(picture);
}

} // namespace qeb::enforcementreports
