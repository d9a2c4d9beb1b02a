// SPDX-License-Identifier: LicenseRef-QEB
// The total-vehicle window: its criteria checks, the grouped counts in the list and on paper,
// the vehicles behind a row and the workbook of approved vehicles.
#include "app/DayText.h"
#include "tests/reports/vehicle/VehicleFixture.h"

#include "platform/db/Connections.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/SaveFileDialog.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/vehicle/ApprovedWorkbookExport.h"
#include "reports/vehicle/VehicleCountGateway.h"
#include "reports/vehicle/VehicleCountReport.h"
#include "reports/vehicle/frmRegRptSearch.h"
#include "tests/support/WidgetHelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QProcess>
#include <QXmlStreamReader>

#include <map>

namespace qeb::vehicle::test {
namespace {

// Drives the total-vehicle window and compares the list, the printouts and the exported workbook
// with counts taken straight from the tables. The usual path is period, status and grouping, then
// cmdRptGen to fill the list, cmdRptGen again to preview it, or a picked row and cmdPrintDetail
// for its vehicles. Whether a press lists or previews depends on the list holding rows, and a
// click on a criterion empties it, so the order of clicks decides what a press does. The export is
// a separate path with its own checks, a chosen path and a program that opens the file.
class TotalVehicle : public VehicleFixture
{
protected:
    void SetUp() override
    {
        VehicleFixture::SetUp();
        // The fixture's pointer takes over the window that the registry shows, and the child
        // lookups that follow work on it.
        m_window.reset(ui::WindowRegistry::instance().showModeless(QStringLiteral("frmRegRptSearch")));
        ASSERT_NE(m_window, nullptr);
        // Without an active window the focus checks and the typed keys of the tests would not
        // reach the boxes, so a failed activation ends the set-up.
        ASSERT_TRUE(activate(m_window.get()));
        m_list = child<ui::ReportListView>("lvwSummary");
    }
    void TearDown() override
    {
        // Both callbacks outlive a test and may hold references to its local variables. They are
        // emptied here so that a later test cannot call into variables that are gone.
        ui::setSavePathStandIn({});
        ApprovedWorkbookExport::setOpener({});
        VehicleFixture::TearDown();
    }

    /// Notes in @p opened the path of each workbook the window opens, which opens.
    static void openWorkbooksInto(QString &opened)
    {
        // Keeps a reference, so the string must live for as long as the test exports. Returning
        // true tells the export that a program opened the file.
        ApprovedWorkbookExport::setOpener([&opened](const QString &path) {
            opened = path;
            return true;
        });
    }
    /// Types into a date or price box and leaves it with Tab.
    void enter(const char *box, const QString &text)
    {
        auto *line = child(box);
        line->setFocus();
        // The old text is cleared first, so an empty text simply leaves the box empty. Leaving
        // with Tab matters, because the date boxes check and reformat their text when they are
        // left.
        line->clear();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Tab);
    }
    void period(const QDate &from, const QDate &to)
    {
        enter("mskStDt", slashed(from));
        enter("mskEndDt", slashed(to));
    }
    /// The demo's DV vehicles were registered 20 to 9 days ago.
    void demoPeriod() { period(today().addDays(-20), today().addDays(-9)); }
    void tickPrice(bool on)
    {
        auto *tick = child<QCheckBox>("chkPrice");
        // A click toggles the box, so it is made just when the state differs. It has to be a mouse
        // click: the space bar changes the tick without showing or hiding the price boxes.
        if (tick->isChecked() != on)
            qeb::test::clickThroughWindow(tick);
        QApplication::processEvents();
    }
    /// The price bounds, typed whether or not the boxes are shown.
    void price(const char *low, const char *high)
    {
        child("txtfrm")->setText(QString::fromLatin1(low));
        child("txtto")->setText(QString::fromLatin1(high));
    }
    // Gives rows such as "MOTOR CAR|2", sorted. Comparisons with it therefore check names and
    // counts but not the order of the list.
    QStringList listed() const
    {
        QStringList rows;
        for (int r = 0; r < m_list->topLevelItemCount(); ++r)
            rows << m_list->text(r, 0) + QLatin1Char('|') + m_list->text(r, 1);
        rows.sort();
        return rows;
    }
    // Brings the first two columns of a query into the same sorted form as listed(), so the
    // window's rows can be compared directly with what the tables say.
    QStringList direct(const QString &sql, const db::Params &params)
    {
        QStringList rows;
        const db::Recordset r = query(sql, params);
        for (const auto &row : r.rows())
            rows << row.value(0).toString() + QLatin1Char('|') + row.value(1).toString();
        rows.sort();
        return rows;
    }
    void pickRow(int r)
    {
        QTreeWidgetItem *item = m_list->topLevelItem(r);
        m_list->setCurrentItem(item);
        item->setSelected(true);
        // Making the row current and selected does not raise itemClicked, so the signal is emitted
        // by hand as the last step.
        emit m_list->itemClicked(item, 0);
    }

    ui::ReportListView *m_list = nullptr;
};

// One attempt at the summary: what is typed and chosen before the press, and the message, title
// and focus that must answer it.
struct Refusal
{
    const char *start;
    const char *end;
    const char *status; ///< option to choose first, nullptr: All Vehicles
    const char *low;    ///< nullptr: no price range
    const char *high;
    // Once a row sets this, a grouping stays chosen for the rest of the table, so rows that need
    // none have to come first.
    bool grouping;
    const char *message;
    const char *title;
    const char *focus; ///< nullptr: the focus stays on the button
};

TEST_F(TotalVehicle, CriteriaCheckRefusesInOrderWithItsFocus)
{
    const QString tomorrow = slashed(today().addDays(1));
    const QString todayText = slashed(today());
    const char *app = "Regional Dorum Pelorin";
    // The order of the checks shows in the rows. The first has neither price nor grouping and is
    // refused for the price, so that check comes before the one for the report type. A bound of 0
    // counts as not given: "0" to "5" lacks the start, "5" to "0" lacks the end. With both given,
    // 200 to 100 fails as reversed.
    const Refusal table[] = {
        {"", "", nullptr, "", "", false, "Starting range of price also required.", app, "txtfrm"},
        {"", "", nullptr, nullptr, nullptr, false, "You Must Select Report Type.", "QEB", nullptr},
        {"", "", nullptr, "0", "5", true, "Starting range of price also required.", app, "txtfrm"},
        {"", "", nullptr, "5", "0", true, "End range of price also required.", app, "txtto"},
        {"", "", nullptr, "200", "100", true, "Starting range can not be greater than end range.", app, "txtfrm"},
        {"TOMORROW", "", nullptr, nullptr, nullptr, true, "Start date can not be greater than current date.", "QEB", "mskStDt"},
        {"01/02/2009", "01/01/2009", nullptr, nullptr, nullptr, true, "Start date can not be greater than end date.", "QEB", "mskStDt"},
        {"", "01/01/2009", nullptr, nullptr, nullptr, true, "Start Date also required.", "QEB", "mskStDt"},
        {"31022009", "", nullptr, nullptr, nullptr, true, "Invalid Date.", "QEB", "mskStDt"},
        {"01/02/2009", "31022009", nullptr, nullptr, nullptr, true, "Invalid Date.", "QEB", "mskEndDt"},
        {"", "", "optApprovedOnly", nullptr, nullptr, true, "Enter From Date", app, nullptr},
        {"01/02/2009", "", "optRegnOthers", nullptr, nullptr, true, "Enter To Date", app, nullptr},
    };
    bool groupingChosen = false;
    for (const Refusal &r : table) {
        SCOPED_TRACE(r.message);
        // A row without a status goes back to All Vehicles, since the option of the row before
        // would otherwise still be chosen.
        choose(r.status ? r.status : "optAll");
        if (r.grouping && !groupingChosen) {
            choose("optDealer");
            groupingChosen = true;
        }
        const QString start = QString::fromLatin1(r.start);
        // The table holds fixed texts, so the word TOMORROW is swapped here for the date that
        // depends on the day of the run.
        enter("mskStDt", start == QLatin1String("TOMORROW") ? tomorrow : start);
        enter("mskEndDt", QString::fromLatin1(r.end));
        // A missing bound leaves the price range unticked, whereas an empty text ticks it and
        // leaves the box blank, which is a case of its own.
        tickPrice(r.low != nullptr);
        if (r.low)
            price(r.low, r.high);
        // The focus starts on the button, so any move to a box comes from the refusal itself. The
        // message count is taken after the typing, so boxes raised while entering the dates are
        // not counted.
        button("cmdRptGen")->setFocus();
        const int before = m_messages.count();
        qeb::test::clickThroughWindow(button("cmdRptGen"));
        ASSERT_EQ(m_messages.count(), before + 1);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(r.message));
        EXPECT_EQ(m_messages.last().title, QString::fromLatin1(r.title));
        EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Information);
        EXPECT_EQ(focused(), r.focus ? child<QWidget>(r.focus)
                                     : static_cast<QWidget *>(button("cmdRptGen")));
        EXPECT_EQ(m_list->topLevelItemCount(), 0);
    }
    // A start date of today passes; "All Vehicles" needs no period.
    tickPrice(false);
    choose("optAll");
    enter("mskStDt", todayText);
    enter("mskEndDt", QString());
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdRptGen"));
    // Whether a vehicle was registered today depends on the data, so an empty result is accepted
    // too; any other message would mean that a check refused today's date.
    EXPECT_TRUE(m_messages.count() == 0 || m_messages.last().text == QStringLiteral("No record found."));
}

// A mouse click on "Price Range" shows or hides the price boxes; the space bar ticks or clears
// the box and leaves them as they were.
TEST_F(TotalVehicle, OnlyAMouseClickShowsOrHidesThePriceBoxes)
{
    auto *tick = child<QCheckBox>("chkPrice");
    const auto shown = [this] { return child("txtfrm")->isVisible(); };
    tick->setFocus();
    QTest::keyClick(tick, Qt::Key_Space);
    EXPECT_TRUE(tick->isChecked());
    EXPECT_FALSE(shown());
    // The space bar left the box ticked with the price fields hidden. One click unticks it and the
    // next ticks it again, and this second one is the click that shows the fields.
    tickPrice(false);
    tickPrice(true);
    EXPECT_TRUE(shown());
    QTest::keyClick(tick, Qt::Key_Space);
    EXPECT_FALSE(tick->isChecked());
    EXPECT_TRUE(shown());
    // Again two clicks, since the space bar left the box unticked with the fields shown: the first
    // ticks it, the second unticks it and hides them.
    tickPrice(true);
    tickPrice(false);
    EXPECT_FALSE(shown());
}

TEST_F(TotalVehicle, DateBoxesTakeEightDigitsAndRefuseOtherText)
{
    // Leaving the box turns 01022009 and 1/2/2009 alike into 01/02/2009. The digits 31022009 are
    // no real date but stay as typed without a message, and the report refuses them later. Letters
    // are removed with a message, and an empty box passes in silence.
    const struct
    {
        const char *typed;
        const char *shown;
        bool message;
    } table[] = {{"01022009", "01/02/2009", false}, {"31022009", "31022009", false},
                 {"1/2/2009", "01/02/2009", false}, {"abc", "", true}, {"", "", false}};
    for (const auto &t : table) {
        SCOPED_TRACE(t.typed);
        m_messages.clear();
        enter("mskStDt", QString::fromLatin1(t.typed));
        EXPECT_EQ(child("mskStDt")->text(), QString::fromLatin1(t.shown));
        EXPECT_EQ(m_messages.count(), t.message ? 1 : 0);
        if (t.message) {
            EXPECT_EQ(m_messages.last().text, QStringLiteral("Invalid Date."));
        }
        // The box never keeps the focus.
        EXPECT_EQ(focused(), child("mskEndDt"));
    }
}

// Enter moves on from the date boxes only; elsewhere it presses the export, the default button.
TEST_F(TotalVehicle, EnterMovesOnFromTheDatesAndElsewherePressesTheExport)
{
    auto *start = child("mskStDt");
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(focused(), child("mskEndDt"));
    m_messages.clear();
    QWidget *option = child<QWidget>("optAll");
    option->setFocus();
    // Return on an option reaches the export button. The message proves it, as "Enter Starting
    // Date Please" is what the export says when both dates are empty.
    QTest::keyClick(option, Qt::Key_Return);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Enter Starting Date Please"));
}

// Walks the button through listing and previewing. While the list holds rows a press previews
// whatever the caption says: it reads View after the first preview, yet the next press previews
// again.
TEST_F(TotalVehicle, ListThenPreviewWithAlternatingCaptionAndCriteriaClicksEmptyTheList)
{
    demoPeriod();
    choose("optClass");
    EXPECT_TRUE(child<QWidget>("frameSubClass")->isVisible());
    QPushButton *run = button("cmdRptGen");
    qeb::test::clickThroughWindow(run);
    ASSERT_GT(m_list->topLevelItemCount(), 0);
    EXPECT_EQ(m_list->headerItem()->text(0), QStringLiteral("Vehicle Class Name"));
    EXPECT_EQ(run->text(), QStringLiteral("Print &Summary Report"));
    EXPECT_TRUE(m_previews.empty());
    qeb::test::clickThroughWindow(run);
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(run->text(), QStringLiteral("View &Summary Report"));
    qeb::test::clickThroughWindow(run);
    EXPECT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(run->text(), QStringLiteral("Print &Summary Report"));
    EXPECT_EQ(printed("lblRptHdr"), QStringLiteral("Report for Total Vehicles Registered/Applied"));
    EXPECT_EQ(printed("lblDtfr"), app::toDayText(today().addDays(-20)));
    EXPECT_EQ(printed("lblRepName"), QStringLiteral("Vehicle Class wise"));

    // Typing a date keeps the list; every criteria click empties it.
    enter("mskStDt", slashed(today().addDays(-30)));
    EXPECT_GT(m_list->topLevelItemCount(), 0);
    for (const char *option : {"optTrOrNTR(1)", "optSubClass(0)", "optApprovedOnly", "OptBodyType"}) {
        SCOPED_TRACE(option);
        // With rows in the list this press previews and keeps them; after a criterion has emptied
        // the list it fills it again. Either way there must be rows before the next click can be
        // seen to remove them.
        qeb::test::clickThroughWindow(run);
        if (m_list->topLevelItemCount() == 0)
            qeb::test::clickThroughWindow(run);
        ASSERT_GT(m_list->topLevelItemCount(), 0);
        choose(option);
        EXPECT_EQ(m_list->topLevelItemCount(), 0);
        EXPECT_EQ(run->text(), QStringLiteral("View &Summary Report"));
    }
    // The last click chose the body type grouping, and the fitment frame that the class grouping
    // had shown goes away with it.
    EXPECT_FALSE(child<QWidget>("frameSubClass")->isVisible());
    // Checking the price box empties the list too; the fitment frame stays hidden.
    choose("optAll");
    qeb::test::clickThroughWindow(run);
    tickPrice(true);
    EXPECT_EQ(m_list->topLevelItemCount(), 0);
    EXPECT_TRUE(child("txtfrm")->isVisible());
    EXPECT_FALSE(child<QWidget>("frameSubClass")->isVisible());
    // Clear All keeps the dealer grouping.
    choose("optDealer");
    // The grouping survives Clear All, so the next report can start from the same one, but the
    // detail button goes back to disabled.
    qeb::test::clickThroughWindow(button("cmdClearAll"));
    EXPECT_TRUE(child<QRadioButton>("optDealer")->isChecked());
    EXPECT_FALSE(button("cmdPrintDetail")->isEnabled());
}

// While the list holds rows every press previews the report, also when the criteria as they
// stand now count nothing: the empty report with its total 0, and the caption alternates.
TEST_F(TotalVehicle, AReportRunThatCountsNothingPreviewsTheEmptyReport)
{
    demoPeriod();
    choose("optClass");
    QPushButton *run = button("cmdRptGen");
    qeb::test::clickThroughWindow(run);
    const int listed = m_list->topLevelItemCount();
    ASSERT_GT(listed, 0);
    // Typed dates keep the list; the next press reads the period as it stands.
    period(QDate(1960, 1, 1), QDate(1960, 2, 1));
    m_messages.clear();
    qeb::test::clickThroughWindow(run);
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_TRUE(column("txtCnt").isEmpty());
    EXPECT_EQ(printed("lblTotReg"), QStringLiteral("0"));
    EXPECT_EQ(printed("lblDtfr"), app::toDayText(QDate(1960, 1, 1)));
    EXPECT_EQ(printed("lblRepName"), QStringLiteral("Vehicle Class wise"));
    EXPECT_EQ(run->text(), QStringLiteral("View &Summary Report"));
    // The list keeps the rows of the earlier period while the report was counted for 1960. The two
    // can therefore differ until a criterion is clicked.
    EXPECT_EQ(m_list->topLevelItemCount(), listed);
    qeb::test::clickThroughWindow(run);
    EXPECT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(run->text(), QStringLiteral("Print &Summary Report"));
}

// Opened where the screen has room, the summary list shows a grouping's rows, not two; a
// taller window gives the list all the height it gains.
TEST_F(TotalVehicle, SummaryListTakesTheRoomOfTheWindow)
{
    // The start alone is given. All Vehicles accepts an open end, so the models since 2000 supply
    // enough rows for the check.
    enter("mskStDt", QStringLiteral("01/01/2000"));
    choose("optModel");
    qeb::test::clickThroughWindow(button("cmdRptGen"));
    // With fewer than ten rows the height check below would say nothing about a long list, so the
    // test stops here.
    ASSERT_GE(m_list->topLevelItemCount(), 10);
    const int row = m_list->visualItemRect(m_list->topLevelItem(0)).height();
    ASSERT_GT(row, 0);
    // The viewport leaves out the list's header, so ten full rows have to fit into the space for
    // rows alone.
    EXPECT_GE(m_list->viewport()->height(), 10 * row);
    const QRect screen = m_window->screen()->availableGeometry();
    EXPECT_LE(m_window->frameGeometry().height(), screen.height());

    const int before = m_list->height();
    // Tested by shrinking: a window 100 pixels lower must take all 100 from the list and none from
    // the other widgets. The events are processed first so that the layout has been applied when
    // the height is read.
    m_window->resize(m_window->width(), m_window->height() - 100);
    QApplication::processEvents();
    EXPECT_EQ(m_list->height(), before - 100);
}

/// Direct counts of the demo period by each single-level grouping.
struct GroupingCase
{
    const char *option;
    const char *description; ///< over owner o, the code table c
    const char *join;
};

TEST_F(TotalVehicle, EveryGroupingCountsWhatTheRegisterHolds)
{
    // Finds the insurer of the policy with the latest end date. LEFT JOIN with ON true keeps
    // vehicles without a policy, which then count as Unknown, and two policies ending on the same
    // latest day would count the vehicle twice.
    const QString latestPolicy = QStringLiteral(
        " LEFT JOIN LATERAL (SELECT ic.cname FROM vehins v JOIN iccode ic ON ic.code = v.co_cd"
        " WHERE v.regn_no = o.regn_no AND v.ins_to = (SELECT max(w.ins_to) FROM vehins w"
        " WHERE w.regn_no = o.regn_no)) c ON true");
    const GroupingCase table[] = {
        {"optClass", "c.cl_desc", " LEFT JOIN vhclass_cd c ON c.class_cd = o.vh_class"},
        {"optModel", "o.maker_model", ""},
        {"OptFuel", "c.descp", " LEFT JOIN fuel c ON c.code = o.fuel"},
        {"OptOwner", "c.odesc", " LEFT JOIN owcode c ON c.code = o.owner_cd"},
        {"OptInsurence", "c.cname", nullptr},
        {"OptBodyType", "c.bdesc", " LEFT JOIN bd_type c ON c.code = o.body_tp"},
        {"optRegnType", "c.regdesc", " LEFT JOIN regn_type c ON c.code = o.regn_type"},
        {"optDealer", "c.dealer", " LEFT JOIN dealer c ON c.dealer_cd = o.dealer_cd"},
        {"optNorms", "c.description", " LEFT JOIN veh_norms c ON c.code = o.norms"},
        {"optTaxMode",
         "CASE o.tax_opt WHEN 'L' THEN 'Life Time' WHEN 'O' THEN 'One Time' WHEN 'Y' THEN 'Yearly'"
         " WHEN 'Q' THEN 'Quaterly' WHEN 'M' THEN 'Monthly' WHEN 'E' THEN 'Exampted' END",
         ""},
    };
    const QDate from = today().addDays(-20);
    const QDate to = today().addDays(-9);
    demoPeriod();
    for (const GroupingCase &g : table) {
        SCOPED_TRACE(g.option);
        choose(g.option);
        qeb::test::clickThroughWindow(button("cmdRptGen"));
        const QString join = g.join ? QString::fromLatin1(g.join) : latestPolicy;
        // The tax mode is grouped by its code and not by its text, so two different codes without
        // a text stay two rows called Unknown. The other groupings merge by the shown name.
        const QString group = QString::fromLatin1(g.option) == QLatin1String("optTaxMode")
                                  ? QStringLiteral("o.tax_opt")
                                  : QString::fromLatin1(g.description);
        // The end is exclusive at the following midnight, to + 1 day, so a vehicle registered at
        // any hour of the last day is counted.
        EXPECT_EQ(listed(),
                  direct(QStringLiteral("SELECT coalesce(%1, 'Unknown'), count(*) FROM owner o%2"
                                        " WHERE o.regn_dt >= ? AND o.regn_dt < ? GROUP BY %3")
                             .arg(QString::fromLatin1(g.description), join, group),
                         {from, to.addDays(1)}));
        // The report's total is the sum of its lines.
        qeb::test::clickThroughWindow(button("cmdRptGen"));
        ASSERT_FALSE(m_previews.empty());
        EXPECT_DOUBLE_EQ(printed("lblTotReg").toDouble(), columnSum("txtCnt"));
        EXPECT_EQ(column("txtCnt").size(), m_list->topLevelItemCount());
        // The vehicles behind the rows: the found count is the printed lines.
        int details = 0;
        // Two details for each grouping are enough here; the loop goes on over rows that give no
        // preview until it has them or the list ends.
        for (int r = 0; r < m_list->topLevelItemCount() && details < 2; ++r) {
            const size_t previews = m_previews.size();
            pickRow(r);
            ASSERT_TRUE(button("cmdPrintDetail")->isEnabled());
            qeb::test::clickThroughWindow(button("cmdPrintDetail"));
            // Printing a detail uses up the selection: the button is disabled until a row is
            // picked again.
            EXPECT_FALSE(button("cmdPrintDetail")->isEnabled());
            if (m_previews.size() == previews)
                continue;
            ++details;
            EXPECT_EQ(printed("lblTotal").toInt(), int(column("REGN_NO").size()));
            EXPECT_TRUE(printed("lblQueryCriteria").contains(m_list->text(r, 0).trimmed()));
        }
        // Rows without a preview are skipped above, so this line makes sure that at least one
        // detail was really checked.
        EXPECT_GT(details, 0);
        choose("optAll");
    }
}

// Adds up the rows and compares the sum at each subtotal. Rows of 2 and 3, for example, must be
// followed by a Total of 5, after which the sum starts again at 0.
TEST_F(TotalVehicle, ManufacturerRollUpHasSubtotalsAfterTheirRowsAndTheTotalLast)
{
    demoPeriod();
    choose("optManu");
    qeb::test::clickThroughWindow(button("cmdRptGen"));
    const int rows = m_list->topLevelItemCount();
    ASSERT_GT(rows, 2);
    qint64 running = 0;
    qint64 all = 0;
    // The last row is left out because it holds the grand total, which is compared with the
    // collected sum after the loop.
    for (int r = 0; r < rows - 1; ++r) {
        const qint64 count = m_list->text(r, 2).toLongLong();
        if (m_list->text(r, 1) == QLatin1String("Total")) {
            EXPECT_EQ(count, running) << r;
            EXPECT_EQ(m_list->topLevelItem(r)->foreground(0).color(), QColor(Qt::blue));
            running = 0;
        } else {
            running += count;
            all += count;
        }
    }
    // A remainder here would mean that the last manufacturer's rows had no subtotal after them.
    EXPECT_EQ(running, 0);
    EXPECT_EQ(m_list->text(rows - 1, 1), QStringLiteral("Total Registration"));
    EXPECT_EQ(m_list->text(rows - 1, 2).toLongLong(), all);
    // The upper bound is exclusive: the period ends 9 days ago, so the count takes everything
    // before the midnight that starts the day 8 days ago.
    EXPECT_EQ(all, count(QStringLiteral("SELECT count(*) FROM owner WHERE regn_dt >= ? AND regn_dt < ?"),
                         {today().addDays(-20), today().addDays(-8)}));
    // The report hides the footer box; a blank leftmost cell lists nothing.
    qeb::test::clickThroughWindow(button("cmdRptGen"));
    ASSERT_FALSE(m_previews.empty());
    EXPECT_FALSE(shown().find(QStringLiteral("Shape1")).has_value());
    EXPECT_EQ(printed("lblRepType"), QStringLiteral("Manufacturer Wise"));
    pickRow(rows - 1);
    qeb::test::clickThroughWindow(button("cmdPrintDetail"));
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Select a row for which the leftmost cell is not blank."));
    // With AC the subtotal reads " Total " and is still blue.
    choose("optSubClass(0)");
    qeb::test::clickThroughWindow(button("cmdRptGen"));
    // Without this flag the loop would pass on a list that has no such subtotal, and the colour
    // would go unchecked.
    bool found = false;
    for (int r = 0; r < m_list->topLevelItemCount(); ++r) {
        if (m_list->text(r, 1) == QLatin1String(" Total ")) {
            found = true;
            EXPECT_EQ(m_list->topLevelItem(r)->foreground(0).color(), QColor(Qt::blue));
        }
    }
    EXPECT_TRUE(found);
}

// Adds four vehicles of March 1991 to the open window, so that counts by status, price and tax
// mode can be written as exact numbers. The base set-up comes first because the dates are typed
// into the window it opens.
class TotalVehicleFixture : public TotalVehicle
{
protected:
    void SetUp() override
    {
        TotalVehicle::SetUp();
        // Vehicles of a period no demo row uses: XV 1 approved twice (19 and 999), XV 2
        // approved once, XV 3 transport without approval, XV 4 not approved.
        exec(QStringLiteral(
            "INSERT INTO owner (regn_no, regn_dt, o_name, vh_class, maker, pvt_com, sale_amt, tax_opt,"
            " dealer_cd) VALUES"
            " ('XV    0001', '1991-03-04 10:00', 'X ONE', '3', '101', 'PV', 500, 'L', '101'),"
            " ('XV    0002', '1991-03-05 18:00', 'X TWO', '3', '101', 'PV', 700, NULL, NULL),"
            " ('XV    0003', '1991-03-06', 'X THREE', '7', '105', 'TG', 700, 'Z', '109'),"
            " ('XV    0004', '1991-03-06', 'X FOUR', '1', '104', 'NV', 700, 'L', NULL)"));
        exec(QStringLiteral(
            "INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on, verified_flag) VALUES"
            " ('XV    0001', 'XV1', 19, '1991-03-05', 'Y'), ('XV    0001', 'XV1', 999, '1991-03-05', 'H'),"
            " ('XV    0002', 'XV2', 19, '1991-03-06', 'Y'), ('XV    0004', 'XV4', 19, '1991-03-07', 'N')"));
        // The three days from 4 to 6 March take in all four vehicles. A test that changes these
        // boxes has to enter its own period.
        enter("mskStDt", QStringLiteral("04/03/1991"));
        enter("mskEndDt", QStringLiteral("06/03/1991"));
    }
};

// A price bound keeps its paisa: 500.75 to 699.50 takes neither a sale of 500 nor one of 700.
TEST_F(TotalVehicleFixture, ExportPriceBoundsKeepTheirPaisa)
{
    VehicleCountGateway gateway(db::cnnMain());
    const QDate from(1991, 3, 4);
    const QDate to(1991, 3, 6);
    // Both bounds belong to the range, so 500 to 700 takes the sales at either end.
    const qint64 all = gateway.approvedExportCount(from, to, 500, 700);
    const qint64 dearer = gateway.approvedExportCount(from, to, 500.75, 700);
    EXPECT_GT(dearer, 0);
    EXPECT_LT(dearer, all) << "the sale of 500 is below 500.75";
    // This pair catches both ways of losing the fraction: cutting to 500 and 699 would let the
    // sale of 500 in, and rounding to 501 and 700 would let in those of 700.
    EXPECT_EQ(gateway.approvedExportCount(from, to, 500.75, 699.5), 0);
}

// One status with the class rows it must count, written as listed() joins them, and the two
// headings the printout must carry.
struct StatusCase
{
    const char *status;
    const char *category; ///< nullptr: all
    const char *counts;   ///< the sorted class rows
    const char *heading;
    const char *countHeading;
};

TEST_F(TotalVehicleFixture, StatusesCountTheirVerificationRows)
{
    // The four vehicles count once each under All Vehicles, 1 + 2 + 1. Approved Only counts
    // verification rows: XV 1 has two and XV 2 one, which makes MOTOR CAR 3. XV 4 is the one not
    // approved, and XV 3 the transport vehicle without an approval.
    const StatusCase table[] = {
        {"optAll", nullptr, "GOODS CARRIER|1,MOTOR CAR|2,MOTOR CYCLE|1",
         "Report for Total Vehicles Registered/Applied", "Registration/Application Count"},
        {"optApprovedOnly", nullptr, "MOTOR CAR|3", "Report for Total Vehicles Registered",
         "Registration Count"},
        {"optNonApproved", nullptr, "MOTOR CYCLE|1", "Report for Total Vehicles Applied",
         "Application Count"},
        {"optRegnOthers", "optTrOrNTR(1)", "GOODS CARRIER|1",
         "Report for Total Vehicles Registered (Transport Vehicles)", "Registration Count"},
    };
    for (const StatusCase &s : table) {
        SCOPED_TRACE(s.status);
        choose(s.status);
        // A case without a category chooses the first option explicitly, as the transport choice
        // would otherwise stay in force for whatever runs next.
        choose(s.category ? s.category : "optTrOrNTR(0)");
        choose("optClass");
        qeb::test::clickThroughWindow(button("cmdRptGen"));
        EXPECT_EQ(listed().join(QLatin1Char(',')), QString::fromLatin1(s.counts))
            << messageTexts().join(QLatin1Char('|')).toStdString();
        qeb::test::clickThroughWindow(button("cmdRptGen"));
        ASSERT_FALSE(m_previews.empty());
        EXPECT_EQ(printed("lblRptHdr"), QString::fromLatin1(s.heading));
        EXPECT_EQ(printed("lblRegCount"), QString::fromLatin1(s.countHeading));
    }
    // Tax mode: a missing and an unlisted code are two "Unknown" rows.
    choose("optAll");
    choose("optTrOrNTR(0)");
    choose("optTaxMode");
    qeb::test::clickThroughWindow(button("cmdRptGen"));
    // XV 1 and XV 4 share the code L. XV 2 has no code and XV 3 has the unlisted Z, and these two
    // are not merged although both read Unknown.
    EXPECT_EQ(listed().join(QLatin1Char(',')), QStringLiteral("Life Time|2,Unknown|1,Unknown|1"));
    // A price range of equal bounds counts that amount only.
    tickPrice(true);
    // The bounds are inclusive, so 500 to 500 is not empty: it takes XV 1 alone, the one sale of
    // exactly 500.
    price("500", "500");
    choose("optClass");
    qeb::test::clickThroughWindow(button("cmdRptGen"));
    EXPECT_EQ(listed().join(QLatin1Char(',')), QStringLiteral("MOTOR CAR|1"));
    qeb::test::clickThroughWindow(button("cmdRptGen"));
    EXPECT_EQ(printed("lblRepName"), QStringLiteral("Vehicle Class wise, Price Range From 500 to 500"));
}

TEST_F(TotalVehicleFixture, DetailOfARowListsTheRowsItsStatusCounted)
{
    // A row to pick under a grouping and a status, with the numbers its detail must print, in
    // print order. A number appears twice where the status counted two verification rows, as XV 1
    // does under Approved Only.
    struct DetailCase
    {
        const char *grouping;
        const char *status;
        const char *row;
        const char *vehicles;
    } table[] = {
        // "All Vehicles" counts each vehicle once, verified or not.
        {"optClass", "optAll", "MOTOR CAR", "XV    0001,XV    0002"},
        {"optClass", "optApprovedOnly", "MOTOR CAR", "XV    0001,XV    0001,XV    0002"},
        {"optTaxMode", "optAll", "Life Time", "XV    0001,XV    0004"},
        // Without a dealer, or with a code the dealer table lacks.
        {"optDealer", "optAll", "Unknown", "XV    0002,XV    0003,XV    0004"},
        {"optClass", "optRegnOthers", "GOODS CARRIER", "XV    0003"},
        {"optClass", "optNonApproved", "MOTOR CYCLE", "XV    0004"},
    };
    for (const DetailCase &d : table) {
        SCOPED_TRACE(d.row);
        choose(d.status);
        choose(d.grouping);
        qeb::test::clickThroughWindow(button("cmdRptGen"));
        // Stays at -1 when no row has the name, and the ASSERT below then shows the list and the
        // messages instead of picking a wrong row.
        int row = -1;
        for (int r = 0; r < m_list->topLevelItemCount(); ++r) {
            if (m_list->text(r, 0) == QLatin1String(d.row))
                row = r;
        }
        ASSERT_GE(row, 0) << listed().join(QLatin1Char(',')).toStdString()
                          << messageTexts().join(QLatin1Char('|')).toStdString();
        const size_t previews = m_previews.size();
        pickRow(row);
        qeb::test::clickThroughWindow(button("cmdPrintDetail"));
        ASSERT_EQ(m_previews.size(), previews + 1);
        EXPECT_EQ(column("REGN_NO").join(QLatin1Char(',')), QString::fromLatin1(d.vehicles));
        EXPECT_EQ(printed("lblTotal").toInt(), int(column("REGN_NO").size()));
        // The count in the list, the printed total and the number of printed lines must agree. For
        // the missing dealer that is 3: no code twice and an unknown code once, merged in one row.
        EXPECT_EQ(m_list->text(row, 1).toInt(), int(column("REGN_NO").size()));
    }
    // A page wider than high means that the detail is printed in landscape.
    EXPECT_EQ(m_previews.back().document.pageSize.width() > m_previews.back().document.pageSize.height(), true);
}

// The detail names the price range with the bounds as typed, leading zeros and all, as the
// summary names it.
TEST_F(TotalVehicleFixture, TheDetailNamesThePriceRangeAsTheSummaryDoes)
{
    choose("optAll");
    choose("optClass");
    tickPrice(true);
    // Typed key by key and not set through price(), because the test is about the text as the
    // operator leaves it: 0500 filters like 500 but is printed with its zero.
    enter("txtfrm", QStringLiteral("0500"));
    enter("txtto", QStringLiteral("00600"));
    click("cmdRptGen");
    ASSERT_EQ(listed().join(QLatin1Char(',')), QStringLiteral("MOTOR CAR|1"))
        << messageTexts().join(QLatin1Char('|')).toStdString();
    const QString range = QStringLiteral("Price Range From 0500 to 00600");
    QTreeWidgetItem *row = m_list->topLevelItem(0);
    // A real mouse click on the row, where the other tests emit the signal by hand.
    qeb::test::clickRowThroughWindow(m_list, m_list->indexFromItem(row));
    click("cmdPrintDetail");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_TRUE(printed("lblQueryCriteria").contains(range))
        << printed("lblQueryCriteria").toStdString();
    // The detail left the rows in the list, so this press prints the summary, and its price text
    // can be compared with that of the detail.
    click("cmdRptGen");
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(printed("lblRepName"), QStringLiteral("Vehicle Class wise, ") + range);
}

// Every row's detail lists the very rows the row counted, whatever the grouping, with or
// without a price range: over all rows of a grouping each counted vehicle row once.
TEST_F(TotalVehicle, EachRowsDetailListsTheRowsTheRowCounted)
{
    const char *groupings[] = {"optManu",      "optClass",    "optModel",    "OptFuel",
                               "OptOwner",     "OptInsurence", "OptBodyType", "optRegnType",
                               "optTaxMode",   "optDealer",   "optNorms"};
    const QDate from(2000, 1, 1);
    enter("mskStDt", slashed(from));
    enter("mskEndDt", slashed(today()));
    for (const bool priced : {false, true}) {
        tickPrice(priced);
        // The bounds are filled in on both passes. On the first the range is unticked, and the
        // direct query then takes any price as well, so the texts must have no effect.
        price("1", "9999999");
        for (const char *option : groupings) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(option),
                                                     priced ? QStringLiteral("priced")
                                                            : QStringLiteral("any price"))
                             .toStdString());
            const bool manufacturer = QLatin1String(option) == QLatin1String("optManu");
            const bool insurance = QLatin1String(option) == QLatin1String("OptInsurence");
            choose(option);
            qeb::test::clickThroughWindow(button("cmdRptGen"));
            ASSERT_GT(m_list->topLevelItemCount(), 0) << messageTexts().join(QLatin1Char('|')).toStdString();
            QStringList detailed;
            for (int r = 0; r < m_list->topLevelItemCount(); ++r) {
                // A blank first cell marks a subtotal or the grand total of the manufacturer list,
                // which has no vehicles of its own to print.
                if (m_list->text(r, 0).trimmed().isEmpty())
                    continue;
                // A manufacturer's row lists the manufacturer's vehicles of every class: what
                // its subtotal, the next row with a blank name, counted.
                int counted = r;
                if (manufacturer) {
                    // Several rows can carry the same manufacturer, one for each class. The detail
                    // covers them all, so it is printed for the first of them and the repeats are
                    // passed over.
                    if (r > 0 && m_list->text(r - 1, 0) == m_list->text(r, 0))
                        continue;
                    // Moves down to the subtotal. With rows A|Car|2, A|Truck|1 and a blank
                    // name|Total|3, the search starts at row 0 and stops at row 2, so 3 lines are
                    // expected. It relies on a subtotal following each manufacturer.
                    while (!m_list->text(counted, 0).trimmed().isEmpty())
                        ++counted;
                }
                // The manufacturer list has the class in its second column, which moves the count
                // to the third.
                const int expected = m_list->text(counted, manufacturer ? 2 : 1).toInt();
                const size_t previews = m_previews.size();
                pickRow(r);
                qeb::test::clickThroughWindow(button("cmdPrintDetail"));
                ASSERT_EQ(m_previews.size(), previews + 1) << m_list->text(r, 0).toStdString();
                const QStringList lines = column("REGN_NO");
                EXPECT_EQ(lines.size(), expected) << m_list->text(r, 0).toStdString();
                EXPECT_EQ(printed("lblTotal").toInt(), expected) << m_list->text(r, 0).toStdString();
                detailed += lines;
            }
            // Insurance counts a vehicle once per latest policy of a known company.
            const QString policies = insurance
                ? QStringLiteral(" LEFT JOIN (SELECT v.regn_no FROM vehins v JOIN (SELECT regn_no,"
                                 " max(ins_to) AS insto FROM vehins GROUP BY regn_no) l"
                                 " ON l.regn_no = v.regn_no AND l.insto = v.ins_to"
                                 " JOIN iccode ic ON ic.code = v.co_cd) p ON p.regn_no = o.regn_no")
                : QString();
            QStringList expected;
            // NOT ? switches the price condition off: without a range it is true for every
            // vehicle, even one without a sale amount. With a range the bounds 1 and 9999999
            // apply, both included.
            const db::Recordset all = query(
                QStringLiteral("SELECT o.regn_no FROM owner o%1 WHERE o.regn_dt >= ?"
                               " AND o.regn_dt < ? AND (NOT ? OR o.sale_amt BETWEEN 1 AND 9999999)")
                    .arg(policies),
                {from, today().addDays(1), priced});
            for (const auto &row : all.rows())
                expected << row.value(0).toString();
            expected.sort();
            detailed.sort();
            // Both lists are sorted and keep their repeats. A vehicle missing from one detail and
            // doubled in another would therefore show, though the sums would still agree.
            EXPECT_EQ(detailed, expected);
            choose("optAll");
        }
    }
}

TEST_F(TotalVehicle, AnApostropheInADescriptionListsItsVehicles)
{
    demoPeriod();
    choose("OptInsurence");
    qeb::test::clickThroughWindow(button("cmdRptGen"));
    int row = -1;
    for (int r = 0; r < m_list->topLevelItemCount(); ++r) {
        // The name holds an apostrophe, which would end a quoted SQL text early if it were pasted
        // in unescaped. The detail has to find its vehicles all the same.
        if (m_list->text(r, 0) == QLatin1String("O'NEIL AND SONS INSURANCE"))
            row = r;
    }
    ASSERT_GE(row, 0);
    pickRow(row);
    qeb::test::clickThroughWindow(button("cmdPrintDetail"));
    ASSERT_FALSE(m_previews.empty());
    // "All Vehicles" lists DV 2 once, though approved as new registration and backlog entry.
    EXPECT_EQ(column("REGN_NO"), QStringList({QStringLiteral("DV    0002"), QStringLiteral("DV    0004")}));
    EXPECT_TRUE(printed("lblQueryCriteria").contains(QStringLiteral("Insurance Company :O'NEIL AND SONS INSURANCE")));
}

// ---- The workbook ----

/// The cells of a saved workbook's first sheet by reference (inline and shared strings).
std::map<QString, QString> readCells(const QString &path)
{
    QProcess unzip;
    // A workbook is a zip archive, and -p writes the sheet's XML to standard output. This needs
    // the unzip program; without it the map stays empty, and at() then throws in the test.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
    unzip.waitForFinished();
    std::map<QString, QString> cells;
    QXmlStreamReader xml(unzip.readAllStandardOutput());
    QString ref;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The reference of a cell, such as D3, is remembered until a text inside that cell is met.
        // A cell without a t element, such as a plain number, gets no entry in the map.
        if (xml.name() == QLatin1String("c"))
            ref = xml.attributes().value(QLatin1String("r")).toString();
        else if (xml.name() == QLatin1String("t"))
            cells[ref] = xml.readElementText();
    }
    return cells;
}

// Exports the demo period and reads the saved file back. Headings and captions are checked by
// cell, and the data rows against a count of approvals taken directly from the tables.
TEST_F(TotalVehicle, ExportWritesHeadingCaptionsAndOneRowPerApprovedVehicleRow)
{
    const QString path = m_printDir.filePath(QStringLiteral("approved.xlsx"));
    ui::setSavePathStandIn([path] { return path; });
    QString opened;
    openWorkbooksInto(opened);
    demoPeriod();
    // The export wants both price bounds even though the price range is not ticked; 1 to 99999999
    // is wide enough to be no real limit.
    price("1", "99999999");
    qeb::test::clickThroughWindow(button("cmdExportToExcel"));
    ASSERT_EQ(opened, path) << messageTexts().join(QLatin1Char('\n')).toStdString();
    const auto cells = readCells(path);
    EXPECT_EQ(cells.at(QStringLiteral("D3")), QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));
    EXPECT_EQ(cells.at(QStringLiteral("D4")),
              QStringLiteral("From Date: %1 To Date: %2")
                  .arg(slashed(today().addDays(-20)), slashed(today().addDays(-9))));
    EXPECT_TRUE(cells.at(QStringLiteral("D6")).startsWith(QStringLiteral("Report Date: ")));
    EXPECT_EQ(cells.at(QStringLiteral("A8")), QStringLiteral("Status Of The Transacting Party"));
    EXPECT_EQ(cells.at(QStringLiteral("O8")), QStringLiteral("Transaction Remarks"));
    // The inner joins leave out vehicles whose class or maker is not in its table. The
    // verification join gives one row for each approval, so a vehicle can count more than once.
    const qint64 expected = count(
        QStringLiteral("SELECT count(*) FROM owner a JOIN vhclass_cd c ON a.vh_class = c.class_cd"
                       " JOIN maker m ON m.m_code = a.maker JOIN verify_dtls b ON b.regn_no = a.regn_no"
                       " AND b.verified_flag IN ('Y', 'H') AND b.pur_cd IN (19, 999)"
                       " AND b.verified_on IS NOT NULL"
                       " WHERE a.regn_dt >= ? AND a.regn_dt < ? AND a.sale_amt BETWEEN 1 AND 99999999"),
        {today().addDays(-20), today().addDays(-8)});
    int rows = 0;
    QStringList vehicles;
    // The data start in row 10 with the vehicle number in column K. The loop goes down K10, K11
    // and so on and stops at the first empty cell, so a gap would show as too few rows.
    while (cells.count(QStringLiteral("K%1").arg(10 + rows))) {
        vehicles << cells.at(QStringLiteral("K%1").arg(10 + rows));
        ++rows;
    }
    EXPECT_EQ(rows, expected);
    // DV 2 was approved both as a new registration and as a backlog entry, so it has two rows in
    // the workbook.
    EXPECT_EQ(vehicles.count(QStringLiteral("DV    0002")), 2);
    EXPECT_EQ(child<QLabel>("lblCno")->text(),
              QStringLiteral("No Of Records To Be Exported:  %1").arg(expected));
    // DV 3 has no city; the others' city ends in "-".
    const int dv3 = int(vehicles.indexOf(QStringLiteral("DV    0003")));
    ASSERT_GE(dv3, 0);
    // The position in the list is also the offset from row 10: the vehicle at index 2, for
    // example, stands in row 12.
    EXPECT_EQ(cells.at(QStringLiteral("G%1").arg(10 + dv3)), QStringLiteral(" "));
    for (const char *name : {"cmdRptGen", "cmdExportToExcel", "cmdRefresh", "cmdClearAll", "cmdExit"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;    // The export prints nothing: the page stays upright for the next printout.
    EXPECT_EQ(print::PageOrientation::current(), 1);
}

// The bar is full when the workbook opens, and the operator is told where it was saved,
// also when no program opens it; then the bar is empty again for the next export.
TEST_F(TotalVehicle, ExportFillsTheProgressAndTellsWhereTheWorkbookLies)
{
    const QString path = m_printDir.filePath(QStringLiteral("approved.xlsx"));
    ui::setSavePathStandIn([path] { return path; });
    auto *progress = child<QProgressBar>("PBarForDataExp");
    const QString app = QStringLiteral("Regional Dorum Pelorin");
    const struct
    {
        bool opens;
        ui::MessageKind kind;
        const char *ending;
        QString title;
    } cases[] = {
        {true, ui::MessageKind::Information, ".", app},
        // The workbook is saved all the same: a warning, not a failure.
        {false, ui::MessageKind::Exclamation, ", but no program could open it.", QStringLiteral("QEB")},
    };
    demoPeriod();
    price("1", "99999999");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ending);
        // The start value of -1 can never equal the maximum, so the check below also fails when
        // the opener was not called at all.
        int atOpening = -1;
        // The opener runs in the middle of the export, the one moment at which the full bar can be
        // read. Its references stay valid, since the next round replaces it and the tear-down
        // removes it.
        ApprovedWorkbookExport::setOpener([&](const QString &) {
            atOpening = progress->value();
            return c.opens;
        });
        m_messages.clear();
        qeb::test::clickThroughWindow(button("cmdExportToExcel"));
        ASSERT_EQ(m_messages.count(), 1) << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(m_messages.last().text, QStringLiteral("The workbook is saved as %1%2")
                                              .arg(QDir::toNativeSeparators(path),
                                                   QString::fromLatin1(c.ending)));
        EXPECT_EQ(m_messages.last().kind, c.kind);
        EXPECT_EQ(m_messages.last().title, c.title);
        EXPECT_GT(progress->maximum(), 0);
        EXPECT_EQ(atOpening, progress->maximum());
        // By the time the press returns, the bar has gone from full back to 0.
        EXPECT_EQ(progress->value(), 0);
        EXPECT_TRUE(QFile::exists(path));
        for (const char *name : {"cmdRptGen", "cmdExportToExcel", "cmdRefresh", "cmdClearAll", "cmdExit"})
            EXPECT_TRUE(button(name)->isEnabled()) << name;
    }
}

// An earlier workbook is replaced only when the operator agreed and the new one is whole.
TEST_F(TotalVehicle, ExportKeepsAnEarlierFileUnlessReplacedByAWholeWorkbook)
{
    const QString target = m_printDir.filePath(QStringLiteral("approved.xlsx"));
    // Reads the file as it is now. A file that cannot be opened gives the text "missing", so a
    // deleted workbook is not mistaken for an empty one.
    auto earlier = [&] {
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    };
    {
        // The inner block closes the file, and so writes it out, before the export looks at it.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier workbook");
    }
    QString opened;
    openWorkbooksInto(opened);
    demoPeriod();
    price("1", "99999999");
    const QString question =
        QStringLiteral("approved.xlsx already exists.\nDo you want to replace it?");

    // A name typed without the suffix names the earlier file: asked first, No keeps it.
    ui::setSavePathStandIn(
        [this] { return m_printDir.filePath(QStringLiteral("approved")); });
    m_messages.clear();
    // The answer is set before the press, because the question is asked and answered while the
    // press is being handled.
    m_messages.answer(false);
    qeb::test::clickThroughWindow(button("cmdExportToExcel"));
    ASSERT_EQ(m_messages.count(), 1) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_messages.last().text, question);
    EXPECT_EQ(earlier(), QByteArray("earlier workbook"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(button("cmdExportToExcel")->isEnabled());

    // Yes to the question: the whole new workbook takes the earlier one's place.
    m_messages.clear();
    m_messages.answer(true);
    qeb::test::clickThroughWindow(button("cmdExportToExcel"));
    ASSERT_EQ(opened, target) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(readCells(target).at(QStringLiteral("A8")),
              QStringLiteral("Status Of The Transacting Party"));
    // The finished workbook becomes the reference for the failure below, and the opened path is
    // cleared so that an opening after the failure would be noticed.
    const QByteArray whole = earlier();
    opened.clear();

    // A read that fails half-way leaves the earlier file, and no part file beside it.
    ui::setSavePathStandIn([this, target] {
        // The column disappears at the moment the export asks for its path. The check for matching
        // records comes before that question and still succeeds, so it is the reading of the rows
        // for the workbook that fails.
        exec(QStringLiteral("ALTER TABLE maker RENAME COLUMN m_name TO m_name_gone"));
        return target;
    });
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdExportToExcel"));
    ASSERT_GE(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("m_name")))
        << m_messages.last().text.toStdString();
    EXPECT_EQ(earlier(), whole);
    // The wide pattern and the hidden files are deliberate: a part file left behind would show up
    // whether its name has a leading dot or an added suffix.
    EXPECT_EQ(QDir(m_printDir.path()).entryList({QStringLiteral("*approved*")},
                                                QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("approved.xlsx")});
    EXPECT_TRUE(opened.isEmpty());
}

// Goes through the export's own refusals, whose words and titles partly differ from those of the
// summary. After each one the button must be enabled again for another try.
TEST_F(TotalVehicle, ExportRefusesWithItsTitles)
{
    const char *app = "Regional Dorum Pelorin";
    // The dates come before the prices, and a missing start is worded differently with and without
    // an end date. The bounds must be filled in even when unticked, but 0 is refused just for a
    // ticked range: "0" to "0" unticked gets through to the search, which finds nothing in 1960.
    const struct
    {
        const char *start;
        const char *end;
        const char *low;
        const char *high;
        bool ticked;
        const char *message;
        const char *title;
    } table[] = {
        {"", "01/01/2009", "1", "2", false, "Start Date also required.", "QEB"},
        {"01/01/2009", "", "1", "2", false, "Enter End Date Please", app},
        {"", "", "1", "2", false, "Enter Starting Date Please", app},
        {"01/02/2009", "01/01/2009", "1", "2", false, "Start date can not be greater than end date.", "QEB"},
        {"01/01/2009", "01/02/2009", "", "", false, "Enter  Price Range From Please", app},
        {"01/01/2009", "01/02/2009", "1", "", false, "Enter  Price Range To Please", app},
        {"01/01/2009", "01/02/2009", "0", "5", true, "Starting range of price also required.", app},
        {"01/01/2009", "01/02/2009", "500", "499", true, "Starting range can not be greater than end range.", app},
        {"01/01/1960", "01/02/1960", "0", "0", false,
         "No Data Found Within This Criteria.Please Change Criteria And Export Again", app},
    };
    // None of these cases may get as far as asking for a path, not even the one without data, so
    // the question itself fails the test.
    ui::setSavePathStandIn([] {
        ADD_FAILURE() << "no workbook expected";
        return QString();
    });
    for (const auto &t : table) {
        SCOPED_TRACE(t.message);
        enter("mskStDt", QString::fromLatin1(t.start));
        enter("mskEndDt", QString::fromLatin1(t.end));
        // The tick is set before the bounds are filled in, and on each round, as the choice of the
        // row before would otherwise remain.
        tickPrice(t.ticked);
        price(t.low, t.high);
        m_messages.clear();
        qeb::test::clickThroughWindow(button("cmdExportToExcel"));
        ASSERT_GE(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QString::fromLatin1(t.message));
        EXPECT_EQ(m_messages.last().title, QString::fromLatin1(t.title));
        EXPECT_TRUE(button("cmdExportToExcel")->isEnabled());
    }
}

// The summary's name: only the class and manufacturer groupings name a fitment.
TEST(VehicleCountTexts, TheReportNameCarriesTheFitmentOfTheGroupingsThatCountIt)
{
    // The fitment is added in brackets to the report's name for class and manufacturer. Fuel with
    // AC stays "Fuel type wise", the heading of the list never mentions it, and without a grouping
    // both texts are empty.
    const struct
    {
        Grouping grouping;
        Fitment fitment;
        const char *list, *name;
    } cases[] = {
        {Grouping::VehicleClass, Fitment::None, "Vehicle Class Name", "Vehicle Class wise"},
        {Grouping::VehicleClass, Fitment::Ac, "Vehicle Class Name",
         "Vehicle Class wise (AC Fitted)"},
        {Grouping::Manufacturer, Fitment::Audio, "Manufacturer Name",
         "Manufacturer Wise (Audio Fitted)"},
        {Grouping::Manufacturer, Fitment::Video, "Manufacturer Name",
         "Manufacturer Wise (Video Fitted)"},
        {Grouping::Fuel, Fitment::Ac, "Fuel Type", "Fuel type wise"},
        {Grouping::Norms, Fitment::None, "Veh. Norms", "Vehicle Norms wise"},
        {Grouping::None, Fitment::Ac, "", ""},
    };
    for (const auto &c : cases) {
        const GroupingTexts texts = VehicleCountReport::texts(c.grouping, c.fitment);
        // Each check prints the other text of the case when it fails, which tells apart cases that
        // share a list heading.
        EXPECT_EQ(texts.listHeading, QString::fromLatin1(c.list)) << c.name;
        EXPECT_EQ(texts.reportName, QString::fromLatin1(c.name)) << c.list;
    }
}

} // namespace
} // namespace qeb::vehicle::test
