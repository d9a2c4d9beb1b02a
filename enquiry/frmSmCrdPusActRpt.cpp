// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmSmCrdPusActRpt.h"

#include "enquiry/EnquiryCardPushGateway.h"
#include "enquiry/EnquiryLists.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qeb::enquiry {

namespace {
// Counts smart cards pushed and activated between two dates and shows the two results in lists
// side by side. The constructor passes declaration() to the base class and then lays out three
// captioned lists in a grid. The Show step finds the lists by the object names defined here,
// clears them, makes one gateway call for the whole range and spreads its result over the pushed
// and activated lists.
const QString kPushFrom = QStringLiteral("DTPicker1");
const QString kPushTo = QStringLiteral("DTPicker2");
const QString kPushed = QStringLiteral("ListView1");
const QString kActivated = QStringLiteral("ListView2");
const QString kDayWise = QStringLiteral("ListView3");

// The pushed and activated lists share these columns and differ just in the heading of the last
// one, so a change here alters both.
QList<ListColumn> countColumns(const char *count)
{
    return {{QStringLiteral("Sl.No."), 700},
            {QStringLiteral("DATE"), 1300},
            {QStringLiteral("Service Type"), 3000},
            {QString::fromLatin1(count), 1100}};
}
} // namespace

frmSmCrdPusActRpt::frmSmCrdPusActRpt(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *lists = new QWidget;
    auto *grid = new QGridLayout(lists);
    // Each call builds one grid cell: a box with a caption above its list. The pointers are
    // captured by value, and the name given to the list is the one the Show step later asks for.
    const auto add = [lists, grid](const char *label, const char *caption, const QString &name,
                                   const QList<ListColumn> &columns, int row, int column,
                                   int rowSpan) {
        auto *box = new QWidget(lists);
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(
            ui::addCaption(box, QString::fromLatin1(caption), QString::fromLatin1(label)));
        auto *list = ui::named(new ui::ReportListView(box), name);
        setColumns(list, columns);
        layout->addWidget(list, 1);
        grid->addWidget(box, row, column, rowSpan, 1);
    };
    // The pushed and activated lists side by side, of one height; the day-wise list under the
    // activated one.
    add("Label2", "TOTAL  PUSHED", kPushed, countColumns("PUSHED"), 0, 0, 1);
    add("Label3", "TOTAL  ACTIVATED", kActivated, countColumns("ACTIVATED"), 0, 1, 1);
    // Row 1, column 1 puts this list under the activated one. Nothing is placed in row 1, column
    // 0, so the pushed list ends level with its neighbour.
    add("Label4", "DAY  WISE  ACTIVATION", kDayWise,
        {{QStringLiteral("Sl.No."), 700},
         {QStringLiteral("DATE"), 1300},
         {QStringLiteral("Day Activated"), 1500}},
        1, 1, 1);
    addContent(lists);
    resize(980, 620); // no wider than the main window
}

app::ReportDeclaration frmSmCrdPusActRpt::declaration()
{
    using app::ReportCriterion;
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("&SHOW  REPORT")};
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        auto *pushed = form.control<ui::ReportListView>(kPushed);
        auto *activated = form.control<ui::ReportListView>(kActivated);
        // All three lists are emptied before the query runs, so a failure leaves them empty and
        // not filled with the counts of an earlier range.
        for (ui::ReportListView *list :
             {pushed, activated, form.control<ui::ReportListView>(kDayWise)})
            list->clearRows();
        // The day-wise list is laid out but nothing fills it.
        const EnquiryCardPushGateway::Counts counts =
            EnquiryCardPushGateway(db::cnnMain()).count(form.date(kPushFrom), form.date(kPushTo));
        // Both sets come from the same count() call and so cover the same range of dates. The rows
        // are numbered to fill the Sl.No. column.
        appendRows(pushed, counts.pushed, true);
        appendRows(activated, counts.activated, true);
        return std::nullopt;
    };

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmSmCrdPusActRpt");
    d.caption = QStringLiteral("SMART  CARD  PUSHED / ACTIVATED  REPORT  ::");
    d.heading = QStringLiteral("SMART  CARD PUSHED / ACTIVATED  REPORT");
    // The pickers below have no captions of their own, so this one frame caption names both. The
    // run of spaces moves the second label along towards the second picker; keep it in step with
    // the layout.
    d.criteriaCaption = QStringLiteral("  From  Date  ::                To  Date  ::");
    d.criteria = {ReportCriterion::datePicker(kPushFrom).showingMonthName(),
                  ReportCriterion::datePicker(kPushTo).showingMonthName().beside()};
    d.actions = {show};
    d.exitCaption = QStringLiteral("E&XIT");
    // No key handling of its own.
    d.escape = app::ReportEscape::Ignored;
    d.enterMovesFocus = false;
    return d;
}

} // namespace qeb::enquiry
