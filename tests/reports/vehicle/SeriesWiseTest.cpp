// SPDX-License-Identifier: LicenseRef-QEB
// The series-wise approvals: the list and its two states, the totals printout, Clear All and
// one series' vehicles.
#include "platform/print/PageOrientation.h"
#include "tests/reports/vehicle/VehicleQueryFixture.h"

#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "tests/support/WidgetHelpers.h"

namespace qeb::vehicle::test {
namespace {

// Drives the series-wise approval window through its widgets and checks the list, the message
// boxes and the recorded previews. A test sets a period, chooses a field and presses
// cmdViewReport, which counts approvals by series into the list; a further press prints the
// totals, while picking a series and pressing cmdPrintDetail prints its vehicles. The window
// remembers the field and the button's state between presses, so the steps of a test build on one
// another and their order matters. Rows a test inserts must be in the tables before the press that
// is to count them.
class SeriesWise : public VehicleQueryFixture
{
protected:
    void SetUp() override
    {
        VehicleQueryFixture::SetUp();
        // The base set-up runs first. The window comes up with empty dates and no field chosen,
        // which the refusal test relies on for its first message.
        openWindow("frmSeriesWiseRep");
    }
    void setDates(const char *from, const char *to)
    {
        // fromString gives an invalid QDate when the text does not fit dd/MM/yyyy, so days and
        // months are written with two digits: "01/08/1994" is 1 August.
        child<ui::MaskedDateBox>("mskStDt")->setDate(QDate::fromString(QLatin1String(from), QStringLiteral("dd/MM/yyyy")));
        child<ui::MaskedDateBox>("mskEndDt")->setDate(QDate::fromString(QLatin1String(to), QStringLiteral("dd/MM/yyyy")));
    }
    void chooseField(int index)
    {
        auto *field = child<QComboBox>("cboRepField");
        field->setCurrentIndex(index);
        // Qt raises activated for a user's choice and not for setCurrentIndex, so the signal is
        // emitted by hand. It goes out even when the index does not change, where
        // currentIndexChanged would stay silent.
        emit field->activated(index);
    }
    ui::ReportListView *list() { return child<ui::ReportListView>("lvwReport"); }
    // Gives one text per line, such as "DV15=4", in the order of the list. Nothing is sorted here,
    // so a comparison with a literal list checks the order as well.
    QStringList rows()
    {
        QStringList texts;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            texts << list()->text(i, 0) + QLatin1Char('=') + list()->text(i, 1);
        return texts;
    }
    // Picks a series by its exact name, so "DV15" does not take "DV15B". When no row has the name,
    // nothing is selected and no signal goes out.
    void selectSeries(const QString &series)
    {
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = list()->topLevelItem(i);
            if (item->text(0) == series) {
                list()->setCurrentItem(item);
                // setCurrentItem does not raise itemClicked, so the click is reported by hand
                // after the row has become the current one.
                emit list()->itemClicked(item, 0);
            }
        }
    }
};

// Each step mends just what the last message complained of, so the next message shows which check
// comes after it. Swapping steps would hide the later checks behind the earlier ones.
TEST_F(SeriesWise, RefusalsInOrder)
{
    expectRefusal("cmdViewReport", QStringLiteral("Enter from Date."), "mskStDt");
    QTest::keyClicks(child("mskStDt"), QStringLiteral("01081994"));
    expectRefusal("cmdViewReport", QStringLiteral("Enter to Date."), "mskEndDt");
    // Four digits give a day and a month without a year: the box is no longer empty, so the
    // refusal changes from "Enter" to "Invalid".
    QTest::keyClicks(child("mskEndDt"), QStringLiteral("3108"));
    expectRefusal("cmdViewReport", QStringLiteral("Invalid to Date."), "mskEndDt");
    // Tomorrow to five days ahead is a range in the right order, so the future-date check is the
    // one that refuses it.
    child<ui::MaskedDateBox>("mskStDt")->setDate(today().addDays(1));
    child<ui::MaskedDateBox>("mskEndDt")->setDate(today().addDays(5));
    expectRefusal("cmdViewReport", QStringLiteral("From date can not be future date."), "mskStDt");
    setDates("03/08/1994", "01/08/1994");
    expectRefusal("cmdViewReport", QStringLiteral("From date can not be greater than to date."), nullptr);
    // Equal dates are a valid period of one day. The refusal therefore moves on to the report
    // field, which has not been chosen yet.
    setDates("01/08/1994", "01/08/1994");
    expectRefusal("cmdViewReport", QStringLiteral("Select a report field."), "cboRepField");
}

// Follows the button through its states. The caption does not simply mirror the list: after
// printing, the list is empty and the caption still says Print, while a changed date empties the
// list and brings View back.
TEST_F(SeriesWise, ViewAndPrintStatesAndClearAll)
{
    setDates("01/08/1994", "03/08/1994");
    chooseField(0);
    qeb::test::clickThroughWindow(button("cmdViewReport"));
    // The approval at 15:30 on the last day counts; the refused one and other purposes do not.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("DV15=4"), QStringLiteral("DV15B=1")}));
    EXPECT_EQ(list()->headerItem()->text(1), QStringLiteral("No. of TO"));
    EXPECT_EQ(button("cmdViewReport")->text(), QStringLiteral("&Print Report"));

    // The second press finds the list filled and prints the totals instead of counting into the
    // list again.
    qeb::test::clickThroughWindow(button("cmdViewReport"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(printed("lblHeader"), QStringLiteral("Series Wise Total Approval of No. of TO"));
    EXPECT_EQ(printed("lblDateRange"), QStringLiteral("From 01-Aug-1994 To 03-Aug-1994"));
    // The total is the sum of the listed series: 4 for DV15 and 1 for DV15B make 5, and the
    // printed column must add up to the same.
    EXPECT_EQ(printed("lblTotApproved"), QStringLiteral("5"));
    EXPECT_EQ(columnSum("tot"), 5);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(button("cmdViewReport")->text(), QStringLiteral("&Print Report"));

    // Refresh fills the list again for the same dates and field, without a new choice in the combo
    // box.
    qeb::test::clickThroughWindow(button("cmdRefresh"));
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(button("cmdViewReport")->text(), QStringLiteral("&Print Report"));
    // A date typed while the list holds rows empties it.
    child<ui::MaskedDateBox>("mskEndDt")->setDate(QDate(1994, 8, 2));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(button("cmdViewReport")->text(), QStringLiteral("&View Report"));

    qeb::test::clickThroughWindow(button("cmdClearAll"));
    EXPECT_TRUE(child<ui::MaskedDateBox>("mskStDt")->isEmpty());
    EXPECT_EQ(focused(), child<QWidget>("mskStDt"));
    setDates("01/08/1994", "03/08/1994");
    // Clear All leaves the text of the field standing in the box, but View refuses until a field
    // is chosen again. The visible text is therefore no proof that the window has a field.
    EXPECT_EQ(child<QComboBox>("cboRepField")->currentText(), QStringLiteral("No. of TO"));
    expectRefusal("cmdViewReport", QStringLiteral("Invalid report parameter."), nullptr);
    setDates("01/08/1994", "31/08/1994");
    chooseField(8);
    qeb::test::clickThroughWindow(button("cmdViewReport"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("DV15=2")}));
}

// Three failures, three boxes: the totals' own (no icon, the application's title) lets View
// go on with its field; a failing query of View (critical, "QEB") forgets the field.
TEST_F(SeriesWise, FailuresOfTheTotalsAndOfView)
{
    setDates("01/08/1994", "03/08/1994");
    chooseField(0);
    qeb::test::clickThroughWindow(button("cmdViewReport"));
    ASSERT_EQ(button("cmdViewReport")->text(), QStringLiteral("&Print Report"));
    // From here on a preview throws instead of being recorded. The exception's text comes back in
    // the message as "ERROR : no preview.".
    report::Report::setPreviewRecorder(
        [](const report::PreviewRequest &) { throw std::runtime_error("no preview"); });
    // The second round starts with the list already emptied by the first. It must fail in the same
    // way, with one box and an unchanged caption, which shows that the field survived the first
    // failure.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        m_messages.clear();
        qeb::test::clickThroughWindow(button("cmdViewReport"));
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QStringLiteral("ERROR : no preview."));
        EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Plain);
        EXPECT_EQ(m_messages.last().title, QString(ui::kApplicationTitle));
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_EQ(button("cmdViewReport")->text(), QStringLiteral("&Print Report"));
    }

    // With the table renamed, the query behind the list fails, while the dates and the field are
    // still good. This message has two blanks after the colon, that of the totals one.
    exec(QStringLiteral("ALTER TABLE verify_dtls RENAME TO verify_dtls_gone"));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdViewReport"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_TRUE(m_messages.last().text.startsWith(QStringLiteral("ERROR :  ")))
        << m_messages.last().text.toStdString();
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("verify_dtls")));
    EXPECT_TRUE(m_messages.last().text.endsWith(QLatin1Char('.')));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    // The table gets its name back before the next press, so the refusal that follows comes from
    // the forgotten field and not from a failing query.
    exec(QStringLiteral("ALTER TABLE verify_dtls_gone RENAME TO verify_dtls"));
    expectRefusal("cmdViewReport", QStringLiteral("Select a report field."), "cboRepField");

    // The server's date, asked for by the future-date check, fails as View's query does.
    chooseField(0);
    // Of two functions with the same name and argument types PostgreSQL takes the one whose schema
    // stands first in the search path, so this date_trunc can hide the built-in one. USAGE is
    // granted so that a session under another role can find it.
    m_db.adminExec(QStringLiteral(
        "CREATE SCHEMA clockless; GRANT USAGE ON SCHEMA clockless TO PUBLIC;"
        " CREATE FUNCTION clockless.date_trunc(text, timestamp) RETURNS timestamp"
        " LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION 'no clock'; END$$"));
    const QString path = scalarText(QStringLiteral("SHOW search_path"));
    // pg_catalog is searched before the listed schemas unless the path names it. Naming it last
    // puts clockless ahead of it; without that the built-in date_trunc would still be called and
    // nothing would fail.
    exec(QStringLiteral("SET search_path = clockless, %1, pg_catalog").arg(path));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdViewReport"));
    // The path is put back before the checks, because a failing ASSERT leaves the test at once and
    // because later queries need the real date_trunc.
    exec(QStringLiteral("SET search_path = %1").arg(path));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_TRUE(m_messages.last().text.startsWith(QStringLiteral("ERROR :  no clock")))
        << m_messages.last().text.toStdString();
    EXPECT_TRUE(m_messages.last().text.endsWith(QLatin1Char('.')));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    expectRefusal("cmdViewReport", QStringLiteral("Select a report field."), "cboRepField");
}

TEST_F(SeriesWise, SeriesDetailInLandscape)
{
    // An approval of a vehicle on neither register prints its own number, its particulars empty.
    exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on,"
                        " verified_flag, verified_by) VALUES ('DV15  0077', 'DV150077', 39,"
                        " timestamp '1994-08-02 09:00', 'Y', 'CLERK1')"));
    setDates("01/08/1994", "03/08/1994");
    chooseField(0);
    qeb::test::clickThroughWindow(button("cmdViewReport"));
    // Filling the list is not enough for a detail: the button stays disabled until a series is
    // picked.
    EXPECT_FALSE(button("cmdPrintDetail")->isEnabled());
    selectSeries(QStringLiteral("DV15"));
    ASSERT_TRUE(button("cmdPrintDetail")->isEnabled());
    qeb::test::clickThroughWindow(button("cmdPrintDetail"));
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown().landscape);
    // The detail itself is landscape, yet the orientation reads 1 once it is done, so the setting
    // does not carry over to the next printout.
    EXPECT_EQ(print::PageOrientation::current(), 1);
    // Every approval the series counted prints: the one by a user unknown to users under
    // that user's id.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("DV15=5"), QStringLiteral("DV15B=1")}));
    EXPECT_EQ(column("regn_no"),
              (QStringList{QStringLiteral("DV15  0001"), QStringLiteral("DV15  0002"),
                           QStringLiteral("DV15  0005  (NOC Issued on  05/07/1994   )"),
                           QStringLiteral("DV15  0007"), QStringLiteral("DV15  0077")}));
    // value() returns an empty text for a missing index too; that a fifth line exists is settled
    // by the comparison of the numbers above.
    EXPECT_TRUE(column("o_name").value(4).isEmpty());
    EXPECT_EQ(column("comments").value(3), QStringLiteral("GHOST15"));
    EXPECT_EQ(printed("lblTotalVehicle"), QStringLiteral("5"));
    EXPECT_EQ(printed("lblOldRegNo"), QString());
    EXPECT_EQ(column("comments").value(0), QStringLiteral("MOHAN SAIKIA"));
    EXPECT_EQ(printed("lblRepHdr"), QStringLiteral("Series wise approval of No. of TO"));

    // Re-assignments print the number each one replaced.
    setDates("01/08/1994", "31/08/1994");
    chooseField(9);
    qeb::test::clickThroughWindow(button("cmdViewReport"));
    selectSeries(QStringLiteral("DV15"));
    qeb::test::clickThroughWindow(button("cmdPrintDetail"));
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(printed("lblOldRegNo"), QStringLiteral("Old Regn No."));
    QStringList old = column("Old_regn_no");
    // Sorted before comparing, since these lines come in whatever order the database returns them.
    old.sort();
    EXPECT_EQ(old, (QStringList{QStringLiteral("DV13  0001"), QStringLiteral("DV13  0009")}));
}

// The certificates issued, their cancellations and the re-assignments print every transaction
// their series counted: a vehicle gone on its certificate from owner_noc, one on neither
// register under its own number, and a user unknown to users under his id.
TEST_F(SeriesWise, EveryDetailPrintsWhatItsSeriesCounted)
{
    // Each insert adds one transaction to DV15: the certificates go from 1 to 2, the cancellations
    // and the re-assignments from 2 to 3. The table of cases below expects these counts.
    exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on,"
                        " verified_flag, verified_by) VALUES ('DV15  0005', 'DV150015', 1,"
                        " timestamp '1994-08-08 10:00', 'Y', 'GHOST15')"));
    exec(QStringLiteral("INSERT INTO noc_cancel (regn_no, deal_cd, cancel_dt)"
                        " VALUES ('DV15  0099', 'CLERK1', timestamp '1994-08-12 10:00')"));
    exec(QStringLiteral("INSERT INTO re_assign (rcpt_no, new_regn_no, old_regn_no, deal_cd, op_dt)"
                        " VALUES ('DV15RA77', 'DV15  0077', 'DV13  0077', 'GHOST15',"
                        " timestamp '1994-08-13 10:00')"));
    const struct
    {
        int field;
        const char *count;
        const char *vehicle;
        const char *by;
    } cases[] = {
        {3, "DV15=2", "DV15  0005  (NOC Issued on  05/07/1994   )", "GHOST15"},
        {8, "DV15=3", "DV15  0099", "MOHAN SAIKIA"},
        {9, "DV15=3", "DV15  0077", "GHOST15"},
    };
    setDates("01/08/1994", "31/08/1994");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // Choosing the next field is enough to start over: the press after it lists again,
        // although the list still held the rows of the round before.
        chooseField(c.field);
        click("cmdViewReport");
        ASSERT_TRUE(rows().contains(QLatin1String(c.count))) << rows().join(QLatin1Char(',')).toStdString();
        selectSeries(QStringLiteral("DV15"));
        const size_t previews = m_previews.size();
        click("cmdPrintDetail");
        ASSERT_EQ(m_previews.size(), previews + 1) << messageTexts().join(QLatin1Char('|')).toStdString();
        // Ties the two outputs together: the total on paper, put behind "DV15=", must read exactly
        // like the row of the list, for instance "DV15=3".
        EXPECT_EQ(QStringLiteral("DV15=") + printed("lblTotalVehicle"), QLatin1String(c.count));
        const qsizetype line = column("regn_no").indexOf(QLatin1String(c.vehicle));
        EXPECT_GE(line, 0) << column("regn_no").join(QLatin1Char(',')).toStdString();
        // indexOf gives -1 for a missing vehicle and EXPECT_GE does not stop the test, so the
        // guard keeps one missing line from being reported twice.
        if (line >= 0)
            EXPECT_EQ(column("comments").value(line), QLatin1String(c.by));
    }
}

// The certificates issued, their cancellations and the re-assignments print their vehicles as
// the database returns them, not sorted by number: a vehicle entered last, whose number sorts
// first, leaves them out of number order whichever way the database reads them.
TEST_F(SeriesWise, CertificateCancelAndReassignmentDetailsKeepTheDatabasesOrder)
{
    exec(QStringLiteral("INSERT INTO owner (regn_no, regn_dt, o_name, vh_class)"
                        " VALUES ('DV15  0000', timestamp '1994-03-01', 'OWNER DV15 0', 'Q51')"));
    // DV15  0002 is entered before DV15  0000, so reading the rows in the order they were stored
    // does not give the order of the numbers.
    exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd, verified_on,"
                        " verified_flag, verified_by) VALUES ('DV15  0002', 'DV150012', 1,"
                        " timestamp '1994-08-06 10:00', 'Y', 'CLERK1'), ('DV15  0000', 'DV150010',"
                        " 1, timestamp '1994-08-07 10:00', 'Y', 'CLERK1')"));
    exec(QStringLiteral("INSERT INTO noc_cancel (regn_no, deal_cd, cancel_dt)"
                        " VALUES ('DV15  0000', 'CLERK1', timestamp '1994-08-12 10:00')"));
    exec(QStringLiteral("INSERT INTO re_assign (rcpt_no, new_regn_no, old_regn_no, deal_cd, op_dt)"
                        " VALUES ('DV15RA00', 'DV15  0000', 'DV13  0000', 'CLERK1',"
                        " timestamp '1994-08-13 10:00')"));
    const struct
    {
        int field;
        QStringList vehicles; // sorted
    } cases[] = {
        {3, {QStringLiteral("DV15  0000"), QStringLiteral("DV15  0001"), QStringLiteral("DV15  0002")}},
        {8, {QStringLiteral("DV15  0000"), QStringLiteral("DV15  0001"), QStringLiteral("DV15  0002")}},
        {9, {QStringLiteral("DV15  0000"), QStringLiteral("DV15  0003"), QStringLiteral("DV15  0009")}},
    };
    setDates("01/08/1994", "31/08/1994");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        chooseField(c.field);
        qeb::test::clickThroughWindow(button("cmdViewReport"));
        selectSeries(QStringLiteral("DV15"));
        const size_t previews = m_previews.size();
        qeb::test::clickThroughWindow(button("cmdPrintDetail"));
        ASSERT_EQ(m_previews.size(), previews + 1) << messageTexts().join(QLatin1Char('|')).toStdString();
        const QStringList printedVehicles = column("regn_no");
        QStringList sorted = printedVehicles;
        sorted.sort();
        // Two separate questions: the sorted copy must hold the right vehicles, and the printed
        // order must differ from it. No exact order is demanded, as SQL promises none without
        // ORDER BY.
        EXPECT_EQ(sorted, c.vehicles);
        EXPECT_NE(printedVehicles, sorted);
    }
}

} // namespace
} // namespace qeb::vehicle::test
