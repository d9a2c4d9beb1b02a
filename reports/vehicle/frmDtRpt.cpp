// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/frmDtRpt.h"

#include "app/Globals.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "reports/vehicle/MisReports.h"

namespace qeb::vehicle {

namespace {

/// The five forms, in the order the report tries them.
const struct
{
    // The object name ties the two uses of this table together: declaration() creates an option
    // under it, and the report step asks the form whether that same name is ticked.
    const char *name;
    const char *caption;
    DayWiseKind kind;
} kDayWiseKinds[] = {{"optSeriesWise", "Series Wise", DayWiseKind::Series},
              {"optClassWise", "Class Wise", DayWiseKind::Class},
              {"OptDetailReport", "Detail Report", DayWiseKind::Detail},
              {"optServiceWise", "Service Wise", DayWiseKind::Service},
              {"optNewAppl", "New Regn Application", DayWiseKind::NewApplications}};

} // namespace

frmDtRpt::frmDtRpt(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
}

// Describes the whole window as data: two dates, five report types and one button. The options and
// the report step both walk kDayWiseKinds, so a new form needs a row there and support for its
// kind in dayWiseApprovals().
app::ReportDeclaration frmDtRpt::declaration()
{
    using app::ReportCriterion;
    app::ReportAction report{QStringLiteral("cmdRpt"), QStringLiteral("Report")};
    report.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        // The first ticked row in table order decides the form, and the loop ends with it.
        for (const auto &k : kDayWiseKinds) {
            if (!form.ticked(QString::fromLatin1(k.name)))
                continue;
            auto printout = dayWiseApprovals(
                db::cnnMain(), k.kind, form.date(QStringLiteral("MaskEdBox1")),
                form.date(QStringLiteral("MaskEdBox2")), app::globals().strOfficeHead,
                app::getServerDateText());
            // An empty result for new applications becomes a refusal with its own message. For the
            // other four kinds the empty optional goes back to the caller.
            if (!printout && k.kind == DayWiseKind::NewApplications)
                throw app::ReportRefused({QStringLiteral("No Records")});
            return printout;
        }
        return std::nullopt;
    };
    app::ReportDeclaration d;
    d.name = QStringLiteral("frmDtRpt");
    d.caption = QStringLiteral("Date Wise Report for Registration");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Enter Date of Registration :");
    d.criteria = {ReportCriterion::datePicker(QStringLiteral("MaskEdBox1"),
                                              QStringLiteral("From  Date  ::"))
                      .labelled(QStringLiteral("Label1"))
                      .showingMonthName(),
                  ReportCriterion::datePicker(QStringLiteral("MaskEdBox2"),
                                              QStringLiteral("To  Date  ::"))
                      .labelled(QStringLiteral("Label2"))
                      .showingMonthName()
                      .beside()};
    // The options are appended after the two dates and keep the table's order, which the index
    // below relies on.
    for (const auto &k : kDayWiseKinds) {
        d.criteria.push_back(ReportCriterion::option(QString::fromLatin1(k.name),
                                                     QString::fromLatin1(k.caption),
                                                     QStringLiteral("kind")));
    }
    // Index 2 is the first option, Series Wise, because the dates hold 0 and 1. Another criterion
    // placed before the options would shift this choice and its frame.
    d.criteria.at(2).chosen().inFrame(QStringLiteral("Frame2"),
                                      QStringLiteral("Select Report Type  ::"));
    d.actions = {report};
    return d;
}

} // namespace qeb::vehicle
