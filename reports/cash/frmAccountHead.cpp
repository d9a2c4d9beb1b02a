// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/frmAccountHead.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "reports/cash/HeadWiseReport.h"
#include "reports/cash/CashReportKeys.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace qeb::cash {

namespace {

// Window of the head-wise account report. Its loading step works on the account heads before any
// window exists and may refuse to open one; otherwise the form is built from its declaration and
// the source list is filled. On the report button the date order is checked, then the counters,
// and then the step fills the printout. Checks and step each read the source again from the box's
// text, so they share no stored choice.
const QString kHeadFrom = QStringLiteral("dtpFromDate");
const QString kHeadTo = QStringLiteral("dtpToDate");
const QString kType = QStringLiteral("cmbReportType");

using HeadSource = HeadWiseStatements::Source;

// Empty when the text is not exactly one of the source texts, which an editable box allows, so
// callers test the result before they use it.
std::optional<HeadSource> chosenSource(const app::ReportForm &form)
{
    return HeadWiseStatements::sourceOf(form.text(kType));
}

/// The licence source is run whatever its dates and the counters say.
bool isChecked(const app::ReportForm &form)
{
    const auto source = chosenSource(form);
    // Also false without a known source: the checks then let the run pass and the step itself ends
    // it.
    return source && *source != HeadSource::Pelorin;
}

} // namespace

frmAccountHead *frmAccountHead::load(QWidget *parent)
{
    CashHeadWiseGateway heads(db::cnnMain());
    // Kept apart from the result of guarded, because a refusal is not an error and the lambda
    // still ends normally. A refusal gives no window, a failed read gives a window with an empty
    // list.
    bool refused = false;
    // A failing read is told, and the window opens without sources to choose.
    const bool offersSources = app::guarded(
        [&] {
            // Has to run before the length is read, so that the deleted heads no longer count in
            // it.
            heads.deleteObsoleteHeads();
            const std::optional<int> shortest = heads.shortestHeadLength();
            if (!shortest)
                ui::Messages::information(QStringLiteral("Blank Head"));
            // Without a length the value counts as 0, so the operator gets both messages and no
            // window. A shortest length of 13 or 15 is refused as well; only 14 passes.
            if (shortest.value_or(0) != 14) {
                ui::Messages::information(
                    QStringLiteral("Account Head Is Not Modified.Please Ask Administrator"));
                refused = true;
            }
        },
        ui::MessageKind::Information);
    if (refused)
        return nullptr;
    auto *window = new frmAccountHead(parent);
    if (offersSources)
        window->m_cmbReportType->addItems(HeadWiseStatements::sourceTexts());
    // Adding entries to an empty combo box selects the first one. This takes the selection back,
    // so that no source is run without being chosen.
    window->m_cmbReportType->setCurrentIndex(-1);
    window->m_cmbReportType->setEditText(QString());
    return window;
}

frmAccountHead::frmAccountHead(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *frame = ui::named(new QGroupBox(QStringLiteral("Select  Report  Type  ::")),
                            QStringLiteral("frmApplications"));
    m_cmbReportType = ui::named(new QComboBox(frame), kType);
    m_cmbReportType->setEditable(true);
    // Text typed by the operator must not become an entry of the source list.
    m_cmbReportType->setInsertPolicy(QComboBox::NoInsert);
    m_cmbReportType->setMinimumContentsLength(12);
    auto *row = new QHBoxLayout(frame);
    row->addWidget(m_cmbReportType);
    row->addWidget(button(QStringLiteral("cmdReport")));
    addContent(frame);
}

// Its result is an argument of the base class constructor, so it runs before the window's members
// exist. The checks and the step therefore work on the form they are handed later.
app::ReportDeclaration frmAccountHead::declaration()
{
    using app::ReportCriterion;
    app::ReportCheck inOrder = app::reportChecks::inOrder(
        kHeadFrom, kHeadTo, QStringLiteral("DATE_TO is less than DATE_FROM........ "));
    inOrder.shownAs(ui::MessageKind::Critical, QStringLiteral("Wrong Entry"));
    // The original test is copied out before it is replaced, as the new one still has to call it.
    const auto orderTest = inOrder.test;
    inOrder.test = [orderTest](const app::ReportForm &form) {
        // An empty text means no objection, so the licence source passes with its dates in the
        // wrong order.
        return isChecked(form) ? orderTest(form) : QString();
    };
    app::ReportCheck counters;
    counters.test = [](const app::ReportForm &form) {
        if (!isChecked(form))
            return QString();
        // A source is certain here, since isChecked has just returned true. Only TEMPREG names a
        // schema of its own; DORUM and QEB pass an empty one.
        const QString schema =
            *chosenSource(form) == HeadSource::TempReg ? QStringLiteral("tempreg") : QString();
        return app::openCounterRefusal(db::cnnMain(), form.date(kHeadFrom), form.date(kHeadTo), schema);
    };
    counters.shownAs(ui::MessageKind::Information, QString(ui::kMainWindowTitle));

    app::ReportAction run{QStringLiteral("cmdReport"), QStringLiteral("&Generate Report")};
    run.checks = {inOrder, counters};
    run.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        const auto source = chosenSource(form);
        // An unknown source ends the step quietly, unlike a known source without rows, which is
        // refused with a message below.
        if (!source)
            return std::nullopt;
        CashHeadWiseGateway heads(db::cnnMain());
        auto printout =
            HeadWiseReport::fill(heads, *source, form.date(kHeadFrom), form.date(kHeadTo),
                                 app::globals().strDlSchema, app::globals().strOfficeHead);
        if (!printout)
            throw app::ReportRefused({QStringLiteral(" No record found for such date")});
        return printout;
    };
    run.orientation = QPageLayout::Landscape;
    run.busyCaption = QStringLiteral("Please Wait......");
    run.doneCaption = QStringLiteral("Generate Report");
    run.errorKind = ui::MessageKind::Plain;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmAccountHead");
    d.caption = QStringLiteral("Head Wise Account Report");
    d.criteriaFrame = QStringLiteral("frmDate");
    d.criteriaCaption = QStringLiteral(
        "  From  Date  ::                                         To  Date  ::");
    d.criteria = {ReportCriterion::datePicker(kHeadFrom), ReportCriterion::datePicker(kHeadTo).beside()};
    d.actions = {run};
    d.exitName.clear();
    cashReportKeys(d);
    return d;
}

} // namespace qeb::cash
