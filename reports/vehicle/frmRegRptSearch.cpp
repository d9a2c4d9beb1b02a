// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/frmRegRptSearch.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/NumberText.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "reports/vehicle/ApprovedWorkbookExport.h"
#include "reports/vehicle/TypedDateBox.h"
#include "reports/vehicle/VehicleCountGateway.h"
#include "reports/vehicle/VehicleCountReport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <iterator>

namespace qeb::vehicle {

namespace {

// Counts vehicles by a chosen grouping, lists the counts, prints them, lists the vehicles behind
// one row and exports a workbook. declaration() describes the controls, the refusals and the
// actions as data; the base form is built from it, and the action steps call back into the
// window's methods. criteria() turns the controls into one VehicleCriteria for both summary() and
// detail(). The summary list is shared state: summary() fills it when it is empty and prints when
// it holds rows, so a change that should list afresh has to go through emptyList(). detail()
// depends on the value summary() stored in each row, and on its action's checks having found a
// selected row.
const QString kView = QStringLiteral("View &Summary Report");
// Also compared with the button's own text in summary() to tell which caption stands, so the
// ampersand belongs to the value and the button must be set from this constant.
const QString kPrint = QStringLiteral("Print &Summary Report");
const QString kQeb = QString(ui::kMainWindowTitle);
const QString kAppTitle = QString(ui::kApplicationTitle);
const QString kStartBox = QStringLiteral("mskStDt");
const QString kEndBox = QStringLiteral("mskEndDt");
const QString kPriceTick = QStringLiteral("chkPrice");
const QString kPriceFrom = QStringLiteral("txtfrm");
const QString kPriceTo = QStringLiteral("txtto");
/// The value a summary row groups, which its detail lists (two rows may read "Unknown").
constexpr int kGroupedValue = Qt::UserRole + 1;
/// The summary rows the list shows at opening, where the screen has room for them.
constexpr int kSummaryRowsShown = 12;

// Ties a status radio button to the status it stands for. declaration() builds the buttons from
// this table and criteria() reads them back through it, so a new status needs a row here and
// nothing in criteria().
struct StatusOption
{
    // The object name, by which criteria() asks whether the option is ticked; "optAll" is also
    // named directly in the checks of the summary.
    const char *name;
    const char *caption;
    RegnStatus status;
};

// Two a line, in the frame beside the dates.
const StatusOption kStatuses[] = {
    {"optAll", "All Vehicles", RegnStatus::All},
    {"optApprovedOnly", "Approved Only", RegnStatus::ApprovedOnly},
    {"optNonApproved", "Not Approved / Disapproved", RegnStatus::NotApproved},
    {"optRegnOthers", "Others ", RegnStatus::Others},
};

// Ties a grouping radio button to its grouping. The same table builds the buttons, proves that one
// is chosen before a summary, and gives criteria() its grouping.
struct GroupingOption
{
    // The object name. clearAll() repeats some of these names, so a rename has to be made there
    // too.
    const char *name;
    const char *caption;
    Grouping grouping;
};

// Left column top to bottom, then the right column.
const GroupingOption kGroupings[] = {
    {"optManu", "According  to  Manufacturer", Grouping::Manufacturer},
    {"optClass", "According  to  Vehicle Class", Grouping::VehicleClass},
    {"optModel", "According  to  Vehicle Model", Grouping::Model},
    {"OptFuel", "According  to  Fuel Used", Grouping::Fuel},
    {"OptOwner", "According  to Ownership Type", Grouping::Ownership},
    {"OptInsurence", "According  to Insurence Company", Grouping::Insurance},
    {"OptBodyType", "According  to Body Type", Grouping::BodyType},
    {"optRegnType", "According  to Registration Type", Grouping::RegnType},
    {"optTaxMode", "According  to Tax Mode", Grouping::TaxMode},
    {"optDealer", "According  to Dealer", Grouping::Dealer},
    {"optNorms", "According  to Norms", Grouping::Norms},
};
/// The options of the left column that stand beside one of the right column, row by row.
constexpr int kLeftColumnRows = 7;

/// Leaves no option of the group of @p option chosen when it was the chosen one.
void uncheck(QRadioButton *option)
{
    // An exclusive group does not let its chosen button be unchecked, so exclusivity is lifted for
    // the one call and then restored. The option must belong to a group, since the pointer is used
    // untested.
    QButtonGroup *group = option->group();
    group->setExclusive(false);
    option->setChecked(false);
    group->setExclusive(true);
}

/// The text of a box without the blanks around it.
QString trimmedText(const app::ReportForm &form, const QString &box)
{
    return form.text(box).trimmed();
}

// A box holding just blanks counts as not typed, so it is treated like an empty one by the period
// checks.
bool typed(const app::ReportForm &form, const QString &box)
{
    return !trimmedText(form, box).isEmpty();
}

/// The day a date box holds; null when it holds none.
QDate dayOf(const app::ReportForm &form, const QString &box)
{
    return app::parseDateText(trimmedText(form, box));
}

/// The number a price box's text begins with, paisa and all.
double priceOf(const app::ReportForm &form, const QString &box)
{
    return app::leadingNumber(form.text(box));
}

/// The price range, while it is ticked: both bounds at least 1 and in order.
std::vector<app::ReportCheck> priceRangeChecks(bool focusesBoxes)
{
    // Both readers are captured by value in the checks below, because the checks are kept in the
    // declaration long after this function has returned.
    const auto from = [](const app::ReportForm &form) { return priceOf(form, kPriceFrom); };
    const auto to = [](const app::ReportForm &form) { return priceOf(form, kPriceTo); };
    return {
        app::ReportCheck{[from](const app::ReportForm &form) {
            // A bound below 1 is refused, so 0 and 0.5 both count as no starting price. While the
            // range is not ticked the check passes whatever the box holds.
            return form.ticked(kPriceTick) && from(form) < 1
                       ? QStringLiteral("Starting range of price also required.")
                       : QString();
        }}.focusOn(focusesBoxes ? kPriceFrom : QString()),
        app::ReportCheck{[to](const app::ReportForm &form) {
            // The same floor for the upper bound: with the range ticked, From 500 and To 0 is
            // refused here, before the order of the two is looked at.
            return form.ticked(kPriceTick) && to(form) < 1
                       ? QStringLiteral("End range of price also required.")
                       : QString();
        }}.focusOn(focusesBoxes ? kPriceTo : QString()),
        app::ReportCheck{[from, to](const app::ReportForm &form) {
            // Equal bounds pass: 500 to 500 asks for one price, while 500 to 400 is refused.
            return form.ticked(kPriceTick) && to(form) < from(form)
                       ? QStringLiteral("Starting range can not be greater than end range.")
                       : QString();
        }}.focusOn(focusesBoxes ? kPriceFrom : QString()),
    };
}

/// The period as typed: each date real, the start not after the server's today nor after the
/// end, no end without a start. Both empty pass.
std::vector<app::ReportCheck> periodChecks()
{
    // The order matters: whether a date is real is settled before it is compared, so that a
    // mistyped date is reported as invalid and not as out of order.
    const QString invalid = QStringLiteral("Invalid Date.");
    std::vector<app::ReportCheck> checks = {
        app::ReportCheck{[invalid](const app::ReportForm &form) {
            // An empty start passes here; whether it may stay empty is decided by the last check
            // of this list and by those each action adds.
            return typed(form, kStartBox) && !dayOf(form, kStartBox).isValid() ? invalid
                                                                               : QString();
        }}.focusOn(kStartBox),
        app::ReportCheck{[](const app::ReportForm &form) {
            // The server's day is asked for when the check runs, not when the declaration is
            // built, so a window left open past midnight compares with the new day. A start on
            // today itself passes.
            return typed(form, kStartBox) && dayOf(form, kStartBox) > db::cnnMain().serverToday()
                       ? QStringLiteral("Start date can not be greater than current date.")
                       : QString();
        }}.focusOn(kStartBox),
        app::ReportCheck{[invalid](const app::ReportForm &form) {
            // The end is judged only beside a typed start. An end typed alone falls through to the
            // last check, which asks for the start instead.
            return typed(form, kStartBox) && typed(form, kEndBox)
                           && !dayOf(form, kEndBox).isValid()
                       ? invalid
                       : QString();
        }}.focusOn(kEndBox),
        app::ReportCheck{[](const app::ReportForm &form) {
            // The same day at both ends passes, which gives a period of one day.
            return typed(form, kStartBox) && typed(form, kEndBox)
                           && dayOf(form, kEndBox) < dayOf(form, kStartBox)
                       ? QStringLiteral("Start date can not be greater than end date.")
                       : QString();
        }}.focusOn(kStartBox),
        app::ReportCheck{[](const app::ReportForm &form) {
            // An end without a start has no meaning for criteria(), which fills the end of the
            // period only once the start is valid.
            return !typed(form, kStartBox) && typed(form, kEndBox)
                       ? QStringLiteral("Start Date also required.")
                       : QString();
        }}.focusOn(kStartBox),
    };
    // Taken by reference, so that the title and kind are set on the checks in the vector and not
    // on copies of them.
    for (app::ReportCheck &check : checks)
        check.shownAs(ui::MessageKind::Information, kQeb);
    return checks;
}

} // namespace

// The base class builds the declared controls first. The list and the labels below them are added
// here, and then the state that needs both is set.
frmRegRptSearch::frmRegRptSearch(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    addContent(buildContent());
    // The export is the window's default button: Enter on a control that does not use the key
    // itself presses it.
    QPushButton *exportButton = button(QStringLiteral("cmdExportToExcel"));
    exportButton->setDefault(true);
    connect(this, &ui::Form::enterPressed, this, [exportButton](QWidget *control) {
        const QString name = control->objectName();
        // Enter in a date box moves the focus on, as declaration() sets with enterMovesOn. Without
        // this exclusion the same key press would also start the export.
        if (name != kStartBox && name != kEndBox && exportButton->isEnabled())
            exportButton->click();
    });
    // Hidden until Manufacturer or Vehicle Class is clicked. detail() reads this visibility to
    // decide whether the fitment counts, so it is more than a matter of layout.
    control<QWidget>(QStringLiteral("frameSubClass"))->setVisible(false);
    showPrice(false);
    // Only a mouse click shows or hides the price controls: the space bar ticks or clears the
    // box without a click, so they stay as they are.
    auto *priceTick = control<QCheckBox>(kPriceTick);
    ui::onKey(priceTick, Qt::Key_Space, [priceTick] { priceTick->toggle(); });
}

// Builds the part below the criteria as one widget. The layout makes each control a child of that
// widget, so they are deleted with it; the names given here are how the actions find them later.
QWidget *frmRegRptSearch::buildContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    m_list = ui::named(new ui::ReportListView, QStringLiteral("lvwSummary"));
    // Three blank headings hold the columns until summary() knows the grouping and can name them.
    m_list->setHeaders({QString(), QString(), QString()});
    // Printing a detail and exporting are offered according to the row just clicked. A click can
    // also leave the row unselected, for example with Ctrl held, and then both buttons are
    // disabled.
    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        const bool selected = item && item->isSelected();
        button(QStringLiteral("cmdPrintDetail"))->setEnabled(selected);
        button(QStringLiteral("cmdExportToExcel"))->setEnabled(selected);
    });
    column->addWidget(m_list);
    column->addWidget(ui::named(new QProgressBar, QStringLiteral("PBarForDataExp")));
    auto *count = ui::named(new QLabel, QStringLiteral("lblCno"));
    count->setStyleSheet(QStringLiteral("color: red"));
    column->addWidget(count);
    column->addWidget(ui::named(
        new QLabel(QStringLiteral("Enter Starting Date: Enter End Date: Enter Price Range And Then "
                                  "Export Data In Excel Format")),
        QStringLiteral("Label6")));
    return content;
}

// Static, because its result is passed to the base constructor, before the window exists. For that
// reason the handlers below capture no window and take the form they act on as an argument.
app::ReportDeclaration frmRegRptSearch::declaration()
{
    using app::ReportCriterion;
    // The downcast holds because this private declaration is handed to the base class by this
    // window's own constructor, so the form passed back is this window.
    auto self = [](app::ReportForm &form) -> frmRegRptSearch & {
        return static_cast<frmRegRptSearch &>(form);
    };
    // Every criterion changed by a click lists afresh.
    const auto emptiesList = [self](app::ReportForm &form) { self(form).emptyList(); };

    std::vector<ReportCriterion> criteria = {
        ReportCriterion::text(kStartBox, QStringLiteral("Enter Starting Date :"))
            .inFrame(QStringLiteral("Frame1")),
        ReportCriterion::text(kEndBox, QStringLiteral("Enter End Date :")),
    };
    // The status buttons are made in table order, which the layout calls below rely on.
    for (const StatusOption &option : kStatuses) {
        ReportCriterion status =
            ReportCriterion::option(QString::fromLatin1(option.name),
                                    QString::fromLatin1(option.caption), QStringLiteral("status"));
        // "Others " is only the status chosen; the other three list afresh.
        if (option.status != RegnStatus::Others)
            status.whenClicked(emptiesList);
        // The first option opens the status frame and is the one chosen at opening, so a window
        // left untouched asks for all vehicles and needs no period.
        if (option.status == RegnStatus::All)
            status.chosen().inFrame(QStringLiteral("Frame4"), QStringLiteral("Registration Status"));
        // All stands beside the dates, Approved Only beside All, and Others beside Not Approved,
        // which itself starts the second line.
        if (option.status == RegnStatus::All || option.status == RegnStatus::ApprovedOnly
            || option.status == RegnStatus::Others)
            status.beside();
        criteria.push_back(status);
    }
    // The groupings in two columns, the left one's rows first with the right one's beside.
    std::vector<ReportCriterion> groupings;
    // Collected apart first, because the table runs down the columns while the criteria have to be
    // added row by row.
    groupings.reserve(std::size(kGroupings));
    for (const GroupingOption &g : kGroupings) {
        // The fitment choice is shown for these two groupings and hidden again by a click on one
        // of the others.
        const bool showsFitment =
            g.grouping == Grouping::Manufacturer || g.grouping == Grouping::VehicleClass;
        groupings.push_back(
            ReportCriterion::option(QString::fromLatin1(g.name), QString::fromLatin1(g.caption),
                                    QStringLiteral("grouping"))
                .whenClicked([self, showsFitment](app::ReportForm &form) {
                    form.control<QWidget>(QStringLiteral("frameSubClass"))->setVisible(showsFitment);
                    self(form).emptyList();
                }));
    }
    // The frame is opened by the first grouping, which is also the first one added below.
    groupings.front().inFrame(QStringLiteral("Frame2"));
    // Row 0 adds entry 0 and, beside it, entry 7: Manufacturer and Registration Type. Row 3 pairs
    // entry 3 with entry 10, Norms. From row 4 on the sum is 11 or more, past the 11 entries, so
    // the left option stands alone.
    for (int row = 0; row < kLeftColumnRows; ++row) {
        criteria.push_back(groupings.at(row));
        if (kLeftColumnRows + row < int(groupings.size()))
            criteria.push_back(groupings.at(kLeftColumnRows + row).beside());
    }
    // The positions are part of the button names, and criteria() maps 0, 1 and 2 to fitments in
    // this same order. Position 3 is the choice of none and sets nothing there.
    const char *fitments[] = {"AC", "Audio", "Video", "None of the follwoing"};
    for (int i = 0; i < 4; ++i) {
        ReportCriterion fitment =
            ReportCriterion::option(QStringLiteral("optSubClass(%1)").arg(i),
                                    QString::fromLatin1(fitments[i]), QStringLiteral("fitment"))
                .whenClicked(emptiesList);
        if (i == 0)
            fitment.inFrame(QStringLiteral("frameSubClass")).beside();
        if (i == 3)
            fitment.chosen();
        criteria.push_back(fitment);
    }
    // Listed in the order shown, while the number goes into the button's name: criteria() tests 1
    // and 2 by name, and 0 leaves the category at its default.
    const std::pair<int, const char *> categories[] = {
        {1, "Transport Vehicles"}, {2, "Non-Transport Vehicles"}, {0, "All Vehicles"}};
    for (const auto &[index, caption] : categories) {
        ReportCriterion category =
            ReportCriterion::option(QStringLiteral("optTrOrNTR(%1)").arg(index),
                                    QString::fromLatin1(caption), QStringLiteral("category"))
                .whenClicked(emptiesList);
        if (index == 1)
            category.inFrame(QStringLiteral("frameTrOrNTR"));
        else
            category.beside();
        // The option for all vehicles stands last but is the one chosen at opening.
        if (index == 0)
            category.chosen();
        criteria.push_back(category);
    }
    // Drawn outside the category frame, which the empty frame name closes. The click goes through
    // priceClicked(), which shows the bounds as well as emptying the list.
    criteria.push_back(ReportCriterion::tick(kPriceTick, QStringLiteral("Price Range"))
                           .captionAfter()
                           .inFrame(QString())
                           .beside()
                           .whenClicked([self](app::ReportForm &form) {
                               self(form).priceClicked();
                           }));
    criteria.push_back(ReportCriterion::text(kPriceFrom, QStringLiteral("From"))
                           .labelled(QStringLiteral("lblfrm"))
                           .limitedTo(10)
                           .digits()
                           .inFrame(QStringLiteral("frmPrice"))
                           .beside());
    criteria.push_back(ReportCriterion::text(kPriceTo, QStringLiteral("To"))
                           .labelled(QStringLiteral("lblto"))
                           .limitedTo(10)
                           .digits()
                           .beside());

    // A date box never keeps the focus: it is checked as it is left.
    std::vector<app::ReportAction> actions;
    // Each date box gets an action without a button that runs as the focus leaves the box. The
    // name is copied into the step, because the loop's list is gone by the time the step runs.
    for (const QString &box : {kStartBox, kEndBox}) {
        app::ReportAction left;
        left.name = box + QStringLiteral("Left");
        left.runsOnLeaving = box;
        left.busyPointer = false; // it may say "Invalid Date."
        left.step = [box](app::ReportForm &form) -> std::optional<report::Report> {
            // Returning no report afterwards tells the form that there is nothing to preview.
            tidyTypedDate(form.control<QLineEdit>(box), EightCharacters::DigitsOnly);
            return std::nullopt;
        };
        actions.push_back(left);
    }

    // The refusals come in this order: the price range, the missing grouping, the period as typed,
    // and last the dates that a narrower status needs.
    app::ReportAction summary{QStringLiteral("cmdRptGen"), kView};
    summary.checks = priceRangeChecks(true);
    // No grouping is chosen when the window opens, and clearAll() can take the choice away again,
    // so this state is met in ordinary use.
    summary.checks.push_back(app::ReportCheck{[](const app::ReportForm &form) {
        for (const GroupingOption &g : kGroupings) {
            if (form.ticked(QString::fromLatin1(g.name)))
                return QString();
        }
        return QStringLiteral("You Must Select Report Type.");
    }}.shownAs(ui::MessageKind::Information, kQeb));
    for (const app::ReportCheck &check : periodChecks())
        summary.checks.push_back(check);
    // A status other than all vehicles counts a whole period.
    for (const auto &[box, message] : {std::pair{kStartBox, QStringLiteral("Enter From Date")},
                                       std::pair{kEndBox, QStringLiteral("Enter To Date")}}) {
        // With Approved Only ticked and an empty start, this refuses with "Enter From Date". With
        // All Vehicles ticked both dates may stay empty, and criteria() then leaves the period
        // null.
        summary.checks.push_back(app::ReportCheck{[box, message](const app::ReportForm &form) {
            return !form.ticked(QStringLiteral("optAll")) && !typed(form, box) ? message : QString();
        }});
    }
    summary.step = [self](app::ReportForm &form) { return self(form).summary(); };
    summary.errorTitle = kAppTitle;
    summary.errorKind = ui::MessageKind::Plain; // only an OK button, no icon

    app::ReportAction detail{QStringLiteral("cmdPrintDetail"), QStringLiteral("Print &Detail Report")};
    // There is no row to detail until summary() has filled the list; the list's click handler
    // enables the button.
    detail.startsDisabled = true;
    // A row picked, and one that names what it counted.
    const auto picked = [](const app::ReportForm &form) -> const QTreeWidgetItem * {
        const auto &window = static_cast<const frmRegRptSearch &>(form);
        // The current item can remain current after it has been deselected, so being current is
        // not enough.
        const QTreeWidgetItem *item = window.m_list->currentItem();
        return item && item->isSelected() ? item : nullptr;
    };
    // The order is needed: the second check uses the picked row without testing it for null, and
    // relies on the first having refused when there is none.
    detail.checks = {
        app::ReportCheck{[picked](const app::ReportForm &form) {
            return picked(form) ? QString() : QStringLiteral("Please select a row.");
        }}.shownAs(ui::MessageKind::Information, kQeb),
        app::ReportCheck{[picked](const app::ReportForm &form) {
            // A blank first cell would leave the printout without a name for what it lists, since
            // detail() passes that text on as its value.
            return picked(form)->text(0).trimmed().isEmpty()
                       ? QStringLiteral("Select a row for which the leftmost cell is not blank.")
                       : QString();
        }}.shownAs(ui::MessageKind::Information, kQeb),
    };
    detail.step = [self](app::ReportForm &form) { return self(form).detail(); };
    // A detail shown (or found empty) is not offered again until another row is picked; after
    // a failure it stays offered.
    detail.after = [](app::ReportForm &form) {
        form.button(QStringLiteral("cmdPrintDetail"))->setEnabled(false);
    };
    detail.orientation = QPageLayout::Landscape;
    detail.errorTitle = kQeb;

    app::ReportAction refresh{QStringLiteral("cmdRefresh"), QStringLiteral("Refresh")};
    // The list has to be emptied before the run, because summary() would otherwise take its rows
    // as a request for the printout. The picked row goes with it, so the detail is withdrawn too.
    refresh.step = [self](app::ReportForm &form) -> std::optional<report::Report> {
        self(form).emptyList();
        form.button(QStringLiteral("cmdPrintDetail"))->setEnabled(false);
        form.run(QStringLiteral("cmdRptGen"));
        return std::nullopt;
    };

    app::ReportAction clear{QStringLiteral("cmdClearAll"), QStringLiteral("&Clear All")};
    clear.step = [self](app::ReportForm &form) -> std::optional<report::Report> {
        self(form).clearAll();
        return std::nullopt;
    };

    app::ReportAction exportAction{
        QStringLiteral("cmdExportToExcel"),
        QStringLiteral("Export Data In Excel Format (Only Approved Vehicles To Be Exported)")};
    // A refusal ends the export with only the count cleared.
    exportAction.before = [](app::ReportForm &form) {
        form.control<QLabel>(QStringLiteral("lblCno"))->clear();
    };
    // These pass when both dates are empty, so the two checks added next make each date compulsory
    // for the export.
    exportAction.checks = periodChecks();
    exportAction.checks.push_back(
        app::reportChecks::given(kStartBox, QStringLiteral("Enter Starting Date Please")));
    exportAction.checks.push_back(
        app::reportChecks::given(kEndBox, QStringLiteral("Enter End Date Please")));
    // The bounds are asked for also while the range is not ticked: they bound the export.
    exportAction.checks.push_back(
        app::reportChecks::given(kPriceFrom, QStringLiteral("Enter  Price Range From Please"))
            .focusOn(QString()));
    exportAction.checks.push_back(
        app::reportChecks::given(kPriceTo, QStringLiteral("Enter  Price Range To Please"))
            .focusOn(QString()));
    // The limits on the bounds still apply only while the range is ticked; with the tick off, the
    // checks above just ask that both boxes hold something. No box is focused for a price refusal
    // here.
    for (const app::ReportCheck &check : priceRangeChecks(false))
        exportAction.checks.push_back(check);
    exportAction.step = [self](app::ReportForm &form) -> std::optional<report::Report> {
        self(form).exportWorkbook();
        return std::nullopt;
    };
    exportAction.errorTitle = kQeb;
    // It asks where to save on its way: the pointer is busy while the workbook is written.
    exportAction.busyPointer = false;

    // The actions are copied at this point, so a change to one of them has to be made above this
    // line to take effect.
    for (const app::ReportAction &action : {summary, detail, refresh, clear, exportAction})
        actions.push_back(action);

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmRegRptSearch");
    d.caption = QStringLiteral("Regn Report Search On Total Vehicle");
    d.criteria = criteria;
    d.actions = actions;
    d.buttonFrame = QStringLiteral("Frame3");
    d.firstFocus = kStartBox;
    // Enter moves on from the date boxes; elsewhere it presses the default button (below).
    d.enterMovesFocus = false;
    // By reference, so the rule lands in the declaration itself. Its counterpart is the test for
    // the two date boxes in the constructor, and the two have to name the same boxes.
    for (app::ReportCriterion &criterion : d.criteria) {
        if (criterion.name == kStartBox || criterion.name == kEndBox)
            criterion.enterMovesOn = [](const app::ReportForm &) { return true; };
    }
    return d;
}

void frmRegRptSearch::showEvent(QShowEvent *event)
{
    app::ReportForm::showEvent(event);
    if (m_heightGiven)
        return;
    // Set at the first showing, so that a window hidden and shown again keeps the size the user
    // gave it.
    m_heightGiven = true;
    // At the height its criteria need the window leaves the summary list two rows; it opens
    // taller, so that a grouping's rows show (the window registry keeps it within the screen).
    // A taller window gives the list all its room.
    const int rowHeight = m_list->fontMetrics().height() + 4; // a line of text and its margin
    // With a text height of 16, a header of 24 and a frame of 1, this is 24 + 12 * 20 + 2 = 266. A
    // list laid out 60 high then makes the window 206 taller. The height is measured after the
    // base class has handled the event, and the window is not made smaller here.
    const int wanted = m_list->header()->sizeHint().height() + kSummaryRowsShown * rowHeight
                       + 2 * m_list->frameWidth();
    if (wanted > m_list->height())
        resize(width(), height() + wanted - m_list->height());
}

// Ticking changes what is to be counted and empties the list. Unticking just hides the bounds and
// keeps the rows, so the next run of the summary prints instead of listing.
void frmRegRptSearch::priceClicked()
{
    const bool on = control<QCheckBox>(kPriceTick)->isChecked();
    showPrice(on);
    if (on)
        emptyList();
}

// Hiding leaves the typed bounds in their boxes, so they are back when the range is ticked again,
// and criteria() and the export read them either way.
void frmRegRptSearch::showPrice(bool on)
{
    for (const char *name : {"frmPrice", "lblfrm", "lblto", "txtfrm", "txtto"})
        control<QWidget>(QString::fromLatin1(name))->setVisible(on);
}

// Rows and caption are reset together, because an empty list is what makes the next summary() fill
// it, and the caption has to announce that viewing comes first again.
void frmRegRptSearch::emptyList()
{
    m_list->clearRows();
    button(QStringLiteral("cmdRptGen"))->setText(kView);
}

// Reads the controls without judging them; the checks of the actions have to run first. What is
// not chosen keeps the default of VehicleCriteria.
VehicleCriteria frmRegRptSearch::criteria() const
{
    VehicleCriteria c;
    const QString start = trimmedText(*this, kStartBox);
    const QString end = trimmedText(*this, kEndBox);
    c.from = start.isEmpty() ? QDate() : app::parseDateText(start);
    // The end is set only with a valid start. A start with an empty end runs to the server's
    // today; with no start the end stays null even if one was typed.
    if (c.from.isValid())
        c.to = end.isEmpty() ? db::cnnMain().serverToday() : app::parseDateText(end);
    for (const StatusOption &option : kStatuses) {
        if (ticked(QString::fromLatin1(option.name)))
            c.status = option.status;
    }
    // The options exclude one another, so the first ticked one settles it. With none ticked the
    // default grouping stays, which the summary's check for a report type prevents on its own
    // path.
    for (const GroupingOption &g : kGroupings) {
        if (ticked(QString::fromLatin1(g.name))) {
            c.grouping = g.grouping;
            break;
        }
    }
    // In the order of the fitment buttons in declaration(); the fourth button has no entry and so
    // changes nothing.
    const Fitment fitments[] = {Fitment::Ac, Fitment::Audio, Fitment::Video};
    for (int i = 0; i < 3; ++i) {
        if (ticked(QStringLiteral("optSubClass(%1)").arg(i)))
            c.fitment = fitments[i];
    }
    if (ticked(QStringLiteral("optTrOrNTR(1)")))
        c.category = Category::Transport;
    else if (ticked(QStringLiteral("optTrOrNTR(2)")))
        c.category = Category::NonTransport;
    // The tick is carried apart from the bounds, which are read even when the range is off. A user
    // of the criteria has to look at priceRange before using them.
    c.priceRange = ticked(kPriceTick);
    c.priceFrom = priceOf(*this, kPriceFrom);
    c.priceTo = priceOf(*this, kPriceTo);
    return c;
}

// One button does two jobs, told apart by whether the list is empty: the first run fills the list
// and returns no report, and later runs return the printout.
std::optional<report::Report> frmRegRptSearch::summary()
{
    const VehicleCriteria c = criteria();
    // Counted anew on each run, so the printout shows the figures and criteria of this moment and
    // not those copied from the list.
    const db::Recordset rows = VehicleCountGateway(db::cnnMain()).counts(c);
    const bool manufacturer = c.grouping == Grouping::Manufacturer;
    const GroupingTexts texts = VehicleCountReport::texts(c.grouping, c.fitment);
    QPushButton *run = button(QStringLiteral("cmdRptGen"));
    // Stays empty on the run that fills the list, so nothing is previewed then.
    std::optional<report::Report> printout;
    if (m_list->topLevelItemCount() == 0) {
        m_list->clearRows();
        // The exception leaves before the caption is changed, so the button still offers the view
        // and the list stays empty for the next try.
        if (rows.isEmpty())
            throw app::ReportRefused({QStringLiteral("No record found."), QString(),
                                      ui::MessageKind::Information, kQeb});
        if (manufacturer)
            m_list->setHeaders({QStringLiteral("Manufacturer Name"), QStringLiteral("Class Name"),
                                QStringLiteral("No. Of Vehicle")});
        else
            m_list->setHeaders({texts.listHeading, QStringLiteral("No. Of Vehicle"), QString()});
        // The last column gets no width outside the manufacturer grouping, whose rows alone have
        // three cells to show.
        ui::setColumnWidthsAsShares(m_list, manufacturer ? QList<double>{0.4, 0.4, 0.2}
                                                         : QList<double>{0.6, 0.4, 0.0});
        for (int r = 0; r < rows.recordCount(); ++r) {
            const db::Recordset::Row &row = rows.rows().at(r);
            QStringList cells;
            // Manufacturer rows are read by position: manufacturer, class, count. The other
            // groupings share the column names cldsc and cnt, so one branch serves them all.
            if (manufacturer) {
                cells = {row.value(0).toString(), row.value(1).toString(),
                         app::storedText(row.value(2))};
            } else {
                // A missing description is shown as "NA", which also keeps the first cell from
                // being blank, so the row can still be detailed.
                const QVariant desc = row.value(rows.fieldIndex(QStringLiteral("cldsc")));
                cells = {desc.isNull() ? QStringLiteral("NA") : desc.toString(),
                         app::storedText(row.value(rows.fieldIndex(QStringLiteral("cnt")))),
                         QString()};
            }
            QTreeWidgetItem *item = m_list->addRow(cells);
            item->setData(0, Qt::UserRole, QStringLiteral("%1A").arg(r + 1));
            // The value itself is kept beside the shown text, because detail() must query by it:
            // two rows with the same description can stand for different values.
            item->setData(0, kGroupedValue, row.value(rows.fieldIndex(QStringLiteral("grp"))));
            // The total comes as a row of the query and is known just by its description, which is
            // tested for the manufacturer grouping too. All three cells are coloured so that the
            // row reads as one.
            if (row.value(rows.fieldIndex(QStringLiteral("cldsc"))).toString().trimmed()
                == QLatin1String("Total")) {
                for (int i = 0; i < 3; ++i)
                    item->setForeground(i, Qt::blue);
            }
        }
    } else {
        // While the list holds rows every run previews the report, an empty one included.
        printout = VehicleCountReport::summary(
            rows, c, heading(), control<QLineEdit>(QStringLiteral("txtfrm"))->text(),
            control<QLineEdit>(QStringLiteral("txtto"))->text());
    }
    // The caption alternates once the list holds rows.
    if (run->text() == kPrint)
        run->setText(kView);
    else if (m_list->topLevelItemCount() > 0)
        run->setText(kPrint);
    // Run three times on the same list, this gives no report, then a printout, then another
    // printout, while the caption goes to print, to view and to print again.
    return printout;
}

// Relies on the action's checks for a selected row with a first cell that is not blank; the item
// is used here without a test.
std::optional<report::Report> frmRegRptSearch::detail()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    // The shown text goes to the printout, while the query below uses the value stored in the row.
    const QString value = item->text(0).trimmed();
    VehicleCriteria c = criteria();
    // A fitment button stays ticked when its frame is hidden, and criteria() still reports it.
    // Without this line a detail by fuel could be narrowed by a fitment chosen earlier for a
    // manufacturer.
    if (!control<QWidget>(QStringLiteral("frameSubClass"))->isVisible())
        c.fitment = Fitment::None;
    const db::Recordset rows =
        VehicleCountGateway(db::cnnMain()).detail(c, item->data(0, kGroupedValue));
    if (rows.isEmpty())
        return std::nullopt;
    // Taken once, so that the date standing in for an empty end is the same as the one in the
    // heading.
    const VehicleCountReport::Heading head = heading();
    const QString end = control<QLineEdit>(QStringLiteral("mskEndDt"))->text().trimmed();
    return VehicleCountReport::detail(
        rows, c, value, head, control<QLineEdit>(QStringLiteral("mskStDt"))->text().trimmed(),
        end.isEmpty() ? head.date : end, control<QLineEdit>(kPriceFrom)->text(),
        control<QLineEdit>(kPriceTo)->text());
}

// Read afresh for each printout, so the date and time are those of the run and not of the window's
// opening.
VehicleCountReport::Heading frmRegRptSearch::heading()
{
    return {app::globals().strOfficeHead, app::getServerDateText(), app::getServerTimeText()};
}

// The dates, the price range, the status and the category are left as they stand; the rows, the
// count and the choices named below are reset.
void frmRegRptSearch::clearAll()
{
    emptyList();
    // Done through uncheck(), because these buttons belong to exclusive groups that would keep
    // their chosen option.
    for (const char *name : {"optManu", "optClass", "OptInsurence", "OptFuel", "OptOwner"})
        uncheck(control<QRadioButton>(QString::fromLatin1(name)));
    for (int i = 0; i < 4; ++i)
        uncheck(control<QRadioButton>(QStringLiteral("optSubClass(%1)").arg(i)));
    button(QStringLiteral("cmdPrintDetail"))->setEnabled(false);
    control<QLabel>(QStringLiteral("lblCno"))->clear();
}

// All the buttons are disabled while the workbook is written, so that no second action starts
// during the export.
void frmRegRptSearch::exportWorkbook()
{
    const QStringList buttons{QStringLiteral("cmdRptGen"),  QStringLiteral("cmdPrintDetail"),
                              QStringLiteral("cmdExportToExcel"), QStringLiteral("cmdRefresh"),
                              QStringLiteral("cmdClearAll"), QStringLiteral("cmdExit")};
    for (const QString &name : buttons)
        button(name)->setEnabled(false);
    // After a failure only Clear All and Exit are offered again.
    bool failed = true;
    // A scope guard, because the export can leave by an exception as well as by returning, and the
    // buttons must come back on both ways.
    auto enable = qScopeGuard([&] {
        for (const QString &name : buttons) {
            if (!failed || name == QLatin1String("cmdClearAll") || name == QLatin1String("cmdExit"))
                button(name)->setEnabled(true);
        }
    });
    // The texts are kept as typed beside the parsed dates, since the export is given both.
    const QString start = control<QLineEdit>(kStartBox)->text();
    const QString end = control<QLineEdit>(kEndBox)->text();
    ApprovedWorkbookExport::run(this,
                                {app::parseDateText(start.trimmed()),
                                 app::parseDateText(end.trimmed()), start, end,
                                 priceOf(*this, kPriceFrom), priceOf(*this, kPriceTo)},
                                control<QLabel>(QStringLiteral("lblCno")),
                                control<QProgressBar>(QStringLiteral("PBarForDataExp")));
    // Reached only when the export has returned without an exception. It has to stay the last
    // statement, as the guard reads the flag when the method ends.
    failed = false;
}

} // namespace qeb::vehicle
