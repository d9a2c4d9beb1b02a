// SPDX-License-Identifier: LicenseRef-QEB
// The head-wise account report: the statements' head mapping and the window's runs.
#include "platform/print/PageOrientation.h"
#include "tests/reports/cash/CashFixture.h"

#include "platform/ui/WindowRegistry.h"
#include "reports/cash/HeadWiseStatements.h"
#include "reports/cash/frmAccountHead.h"
#include "tests/support/WidgetHelpers.h"

#include <QPushButton>
#include <QTest>

namespace qeb::cash::test {
namespace {

using Source = HeadWiseStatements::Source;

// Seeds one day of collections across the sources, then reads the head statement and the totals
// statement straight from the database, without the window. SetUp supplies the basic rows; a test
// that needs odd cases adds its own on top, so the expected amounts are sums over both batches.
class HeadMapping : public CashFixture
{
protected:
    void SetUp() override
    {
        CashFixture::SetUp();
        // The stamp has to fall on kDay, the day heads() and totals() ask for. Being in the
        // afternoon, it also shows that a range whose two ends are the same date takes in the
        // whole of that day and not just its midnight.
        const QString day = QStringLiteral("timestamp '2020-03-10 16:45'");
        // H3 is the cancelled receipt: its 999 must stay out, so head 5 comes to 200 and 10 from
        // H1 alone. H5 is one receipt with two fee lines, whose purposes 20 and 424 go to separate
        // heads. The single arg() call fills all the %1 places with the same stamp.
        execScript(QStringLiteral(
                 "INSERT INTO action_head (pur_cd, a_head) VALUES ('101', 'LICENCE REPRINT FEES');"
                 "INSERT INTO pelorin.trans (trcd, trarcd) VALUES (101, 1);"
                 "INSERT INTO pelorin.paymast (scrutinyno, padate, pauserid)"
                 " VALUES (9101, %1, 'PLCSH1');"
                 "INSERT INTO pelorin.paych (scrutinyno, scrutinyslno) VALUES (9101, 1);"
                 "INSERT INTO pelorin.payfees (scrutinyno, scrutinyslno, fetrcd, fearcd, fefeeamt,"
                 " fecfamt) VALUES (9101, 1, 20, 1, 150, 0), (9101, 1, 110, 1, 35, 0),"
                 " (9101, 1, 101, 1, 50, 5);"
                 "INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_dt, headno,"
                 " feeamount, fineamount, sfeeamount, cancel) VALUES"
                 " ('H1', %1, 5, 200, 10, 0, NULL), ('H2', %1, 1, 100, 0, 0, NULL),"
                 " ('H3', %1, 5, 999, 0, 0, 'C');"
                 "INSERT INTO tpx_tax_arrear (receipt_no, receipt_dt, amount, penelty, service_fee)"
                 " VALUES ('H4', %1, 300, 30, 40);"
                 "INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)"
                 " VALUES ('H5', 'X1', 20, %1, 'CASHIER1', 300, 10),"
                 " ('H5', 'X1', 424, %1, 'CASHIER1', 77, 0)")
                 .arg(day));
    }
    /// The head rows of a source's statement by head text: fees, fine, total.
    QMap<QString, QStringList> heads(Source source, const QDate &day = kDay)
    {
        // The same date serves as both ends of the range.
        const BoundStatement s =
            HeadWiseStatements(source, day, day, QStringLiteral("pelorin")).heads();
        QMap<QString, QStringList> rows;
        const db::Recordset found = db::cnnMain().query(s.sql, s.params);
        for (const db::Recordset::Row &row : found.rows()) {
            // Columns are taken by position: head text, fees, fine, total. QString::number drops
            // trailing zeros, so 200.00 becomes "200" and can be compared with the tables; it
            // keeps six significant digits, so seeded amounts should stay below a million. Were a
            // head text to come back twice, the later row would replace the earlier one, and the
            // comparison of row sums with totals() would show the gap.
            rows.insert(row.at(0).toString(), {QString::number(row.at(1).toDouble()),
                                               QString::number(row.at(2).toDouble()),
                                               QString::number(row.at(3).toDouble())});
        }
        return rows;
    }
    // The grand totals as fees, fine, total, the same order as a row of heads(). They are read by
    // column name and compared as text, so "410" matches but "410.00" would not.
    QStringList totals(Source source)
    {
        const BoundStatement s =
            HeadWiseStatements(source, kDay, kDay, QStringLiteral("pelorin")).totals();
        const db::Recordset r = db::cnnMain().query(s.sql, s.params);
        return {r.text(QStringLiteral("tfees")), r.text(QStringLiteral("tfine")),
                r.text(QStringLiteral("ttotal"))};
    }
};

// One expected line of a source's statement. The head is the text to look up, and the last field
// goes into the trace, so a failure tells which mapping rule broke.
struct Head
{
    Source source;
    const char *head;
    QStringList amounts; ///< fees, fine, total
    const char *why;
};

// Adds the awkward rows to those of SetUp, looks up each expected line by its head text, then
// checks that the lines add up to the separate totals statement. The second check catches money
// that is dropped or counted twice under a head the table does not name.
TEST_F(HeadMapping, EachCollectionLandsUnderItsHead)
{
    // Collections under purposes that have no account-head row.
    execScript(QStringLiteral(
                   "INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_dt, headno,"
                   " feeamount, fineamount, sfeeamount, cancel) VALUES"
                   " ('H6', %1, 7, 500, 0, 0, NULL), ('H7', %1, NULL, 60, 5, 0, NULL);"
                   "INSERT INTO pelorin.trans (trcd, trarcd) VALUES (22, 1);"
                   "INSERT INTO pelorin.payfees (scrutinyno, scrutinyslno, fetrcd, fearcd,"
                   " fefeeamt, fecfamt) VALUES (9101, 1, 22, 1, 80, 0);"
                   "INSERT INTO tempreg.account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd,"
                   " fees, fine) VALUES ('H8', 'X8', 424, %1, 'CASHIER1', 90, 9);"
                   // A fee line of no purpose.
                   "INSERT INTO account (recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine)"
                   " VALUES ('H9', 'X9', NULL, %1, 'CASHIER1', 33, 0);"
                   // Codes the head table holds twice, with the same or another text.
                   "INSERT INTO action_head (pur_cd, a_head) VALUES ('20', 'RENEWAL OF RC.'),"
                   " ('505', 'ZZ. HEAD FIVE, A SECOND ROW')")
                   .arg(QStringLiteral("timestamp '2020-03-10 16:45'")));
    // "50" alone is purpose 50's code, whose head the demo has: a collection of no head
    // number is not that head's money.
    const QString purpose50 =
        scalar(QStringLiteral("SELECT a_head FROM action_head WHERE pur_cd = '50'")).toString();
    // Keeps the later check meaningful: with no head for purpose 50, the text searched for would
    // be empty and its absence would prove nothing.
    ASSERT_FALSE(purpose50.isEmpty());
    const Head table[] = {
        {Source::Qeb, "MISC. HEAD FIVE (TOKEN)", {"200", "10", "210"}, "'50' + head 5"},
        {Source::Qeb, "ARREAR OF ROAD TAX", {"400", "30", "430"},
         "misc head 1 and the tax arrear both under 501"},
        {Source::Qeb, "SERVICE FEES ACCOUNT", {"40", "0", "40"}, "the tax arrear's service fee"},
        {Source::Pelorin, "LICENCE FEES (LEARNER)", {"150", "0", "150"}, "'60' + code 20"},
        {Source::Pelorin, "LICENCE POSTAL FEES", {"35", "0", "35"}, "code 110 as it is"},
        {Source::Pelorin, "LICENCE REPRINT FEES", {"50", "5", "55"}, "code 101 as it is"},
        {Source::Dorum, "RENEWAL OF RC.", {"300", "10", "310"}, "purpose 20"},
        {Source::Dorum, "CHANGE OF ADDRESS", {"0", "0", "0"},
         "the fitness head is there without fitness fees"},
        // A purpose without an account-head row has a line under its code.
        {Source::Dorum, "424", {"77", "0", "77"}, "purpose 424 has no head"},
        {Source::Qeb, "507", {"500", "0", "500"}, "'50' + head 7 has no head"},
        {Source::Qeb, "MISC. COLLECTION (NO HEAD)", {"60", "5", "65"},
         "a collection of no head number"},
        {Source::Dorum, "NO PURPOSE CODE", {"33", "0", "33"}, "a fee line of no purpose"},
        {Source::Pelorin, "6022", {"80", "0", "80"}, "'60' + code 22 has no head"},
        {Source::TempReg, "424", {"90", "9", "99"}, "no temporary head for purpose 424"},
    };
    for (const Head &h : table) {
        SCOPED_TRACE(h.why);
        // A head that is missing gives an empty list, which differs from three zeros. That is how
        // the CHANGE OF ADDRESS entry proves the line is present even though nothing was collected
        // under it.
        EXPECT_EQ(heads(h.source).value(QString::fromLatin1(h.head)), h.amounts);
    }
    EXPECT_FALSE(heads(Source::Qeb).contains(purpose50));
    EXPECT_FALSE(heads(Source::Qeb).contains(QStringLiteral("ZZ. HEAD FIVE, A SECOND ROW")))
        << "a head held twice prints once, under its first text";
    // Every total is the sum of its rows, a purpose without a head included.
    for (const Source source : {Source::Dorum, Source::Pelorin, Source::Qeb, Source::TempReg}) {
        double fees = 0, fine = 0, total = 0;
        // Looping over the map yields its values, the three amounts of each head; the head texts
        // are not needed for the sums.
        for (const QStringList &row : heads(source)) {
            fees += row.at(0).toDouble();
            fine += row.at(1).toDouble();
            total += row.at(2).toDouble();
        }
        EXPECT_EQ(totals(source), (QStringList{QString::number(fees), QString::number(fine),
                                               QString::number(total)}));
    }
    // Purpose 20 and head 5 count once though their codes have two head rows.
    EXPECT_EQ(totals(Source::Dorum).at(0), QStringLiteral("410"));
    // Fees are 200 + 100 + 300 + 40 + 500 + 60 = 1200 and fines 10 + 30 + 5 = 45. Counting head 5
    // once per row of code 505 would give 1400 in fees.
    EXPECT_EQ(totals(Source::Qeb), (QStringList{QStringLiteral("1200"), QStringLiteral("45"),
                                                QStringLiteral("1245")}));
    // H8 is the single temporary registration line on this day, so its 90 and 9 are the whole
    // total.
    EXPECT_EQ(totals(Source::TempReg), (QStringList{QStringLiteral("90"), QStringLiteral("9"),
                                                    QStringLiteral("99")}));
}

// A collection whose head has no account-head row prints under its code: every
// miscellaneous head the demo collects has its row, so its lines carry the head texts.
TEST_F(HeadMapping, EveryMiscellaneousHeadOfTheDemoHasItsAccountHead)
{
    // The code looked for is '50' followed by the head number, so head 80 needs a row 5080. Heads
    // 5 and 1 from SetUp are checked along with the demo's own.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT count(DISTINCT headno) FROM tpx_arrear_tax_collection b"
                  " WHERE headno IS NOT NULL AND NOT EXISTS (SELECT 1 FROM action_head a"
                  " WHERE a.pur_cd = '50' || b.headno)")),
              0);
    // Head 80, head 15, and head 84 of both cashiers (its cancelled receipt left out).
    const QMap<QString, QStringList> expected = {
        {QStringLiteral("MISC. LAMINATION FEES"), {"100", "0", "100"}},
        {QStringLiteral("MISC. INTERNATIONAL DRIVING PERMIT"), {"200", "10", "210"}},
        {QStringLiteral("MISC. OTHER FEES"), {"90", "0", "90"}},
    };
    // The new variable already hides the fixture's method of the same name inside its own
    // initializer, hence the explicit this.
    const QMap<QString, QStringList> today = heads(Source::Qeb, this->today());
    // Lookups go from the expected heads to the report, so further heads collected on the same day
    // do not disturb the test.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(today.value(it.key()), it.value()) << it.key().toStdString();
}

// Drives the window through its controls, as a user would. Tests read the outcome from the
// recorded previews and messages, both of which accumulate over the runs of one test, so counts
// have to be compared with what earlier runs left.
class AccountHeadWindow : public CashFixture
{
protected:
    // Gives null when the window refuses to load, and then opens nothing. Callers that go on to
    // use controls must assert the result first.
    frmAccountHead *load()
    {
        frmAccountHead *window = frmAccountHead::load();
        if (window)
            open(window);
        return window;
    }
    // Fills in both dates and the source before the click, so a run does not depend on the values
    // left by an earlier one. The result may be a preview, a message or neither; the caller checks
    // which.
    void run(const char *source, const QDate &from, const QDate &to)
    {
        setDate("dtpFromDate", from);
        setDate("dtpToDate", to);
        choose("cmbReportType", QString::fromLatin1(source));
        qeb::test::clickThroughWindow(button("cmdReport"));
    }
};

TEST_F(AccountHeadWindow, EverySourcePrintsItsHeadsInLandscape)
{
    ASSERT_NE(load(), nullptr);
    // Opening the window must leave no row 5509 in the head table; the refused load further down
    // is held to the same.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM action_head WHERE pur_cd = '5509'")), 0);
    EXPECT_EQ(child<QComboBox>("cmbReportType")->count(), 4);
    EXPECT_EQ(child<QDateEdit>("dtpFromDate")->date(), today());
    for (const char *source : {"DORUM", "PELORIN", "QEB", "TEMPREG"}) {
        SCOPED_TRACE(source);
        const size_t before = m_previews.size();
        // The range stops at yesterday because one holding today can be refused for an open
        // counter, as RefusalsOfARun shows.
        run(source, today().addDays(-10), today().addDays(-1));
        ASSERT_EQ(m_previews.size(), before + 1) << m_messages.last().text.toStdString();
        EXPECT_GT(shown().pageSize.width(), shown().pageSize.height()) << "landscape";
        EXPECT_EQ(printed("lblApplnName"), QLatin1Char('(') + QLatin1String(source) + ')');
        EXPECT_DOUBLE_EQ(printed("lblFees").toDouble(), columnSum("Text2"));
        EXPECT_DOUBLE_EQ(printed("lblFine").toDouble(), columnSum("Text3"));
        EXPECT_DOUBLE_EQ(printed("lblTotal").toDouble(), columnSum("txtHeadTotal"));
        // Without this, an empty report would pass the three sum checks above as zero equal to
        // zero.
        EXPECT_GT(printed("lblTotal").toDouble(), 0);
        EXPECT_EQ(print::PageOrientation::current(), 1) << "portrait again after the preview";
        // The caption comes back without the ampersand it had before the first run, so the button
        // no longer has its mnemonic.
        EXPECT_EQ(button("cmdReport")->text(), QStringLiteral("Generate Report"));
    }
}

/// One head line of the head-wise printout.
struct HeadShare
{
    const char *head;
    double fees, fine;
    const char *why;
};

// Follows a known day's takings into the printout: first the grand total against the amount taken,
// then the split by head.
TEST_F(AccountHeadWindow, TheOwnCollectionsTotalWhatTheDesksTook)
{
    writeMoneyDay();
    ASSERT_NE(load(), nullptr);
    run("QEB", kMoneyDay, kMoneyDay);
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_DOUBLE_EQ(printed("lblTotal").toDouble(), kMoneyDayTaken);
    EXPECT_TRUE(totalIsColumnSum(shown(), QStringLiteral("lblTotal"),
                                 QStringLiteral("txtHeadTotal")));

    // Amounts made up of several receipts are written as sums so that each part can be traced:
    // MISC. ACCOUNT TAX is 1500 + 700 = 2200 with fines 75 + 35 = 110. The table adds up to 5745
    // in fees and 380 in fines, 6125 together.
    const HeadShare shares[] = {
        {"ARREAR OF ROAD TAX", 1000, 50, "arrear tax and its penalty"},
        {"MISC. ACCOUNT TAX", 1500 + 700, 75 + 35, "lifetime difference and additional arrear"},
        {"MISC. HEAD FIVE (TOKEN)", 200, 10, "the miscellaneous head 5"},
        {"ENFORCEMENT FEES", 500 + 300, 100 + 50, "the fees and fines of both cases"},
        {"ENFORCEMENT TAX.", 1200, 60, "the case with tax"},
        {"SERVICE FEES ACCOUNT", 6 * 40, 0,
         "arrear tax, both misc-account receipts, the miscellaneous head, both cases"},
        {"TRANSACTION FEES ACCOUNT", 20 + 20, 0, "both cases"},
        {"POSTAL FEES ACCOUNT", 50, 0, "the miscellaneous postal fee"},
        {"SALE OF PRINTED FORMS", 15, 0, "the form sale"},
    };
    const QStringList heads = column(QStringLiteral("Text1"));
    // Equal counts make the table complete: a head printed in addition fails here, while a missing
    // one is named in the loop below.
    EXPECT_EQ(heads.size(), qsizetype(std::size(shares))) << heads.join(QLatin1Char(','))
                                                                 .toStdString();
    for (const HeadShare &share : shares) {
        SCOPED_TRACE(share.why);
        // The position in the head column picks the matching cells of the two amount columns. A
        // head that is not printed gives -1, which must stop the test before it is used as an
        // index.
        const qsizetype line = heads.indexOf(QLatin1String(share.head));
        ASSERT_GE(line, 0) << share.head;
        // A blank cell also converts to 0, so a zero expectation accepts either form.
        EXPECT_DOUBLE_EQ(column(QStringLiteral("Text2")).value(line).toDouble(), share.fees);
        EXPECT_DOUBLE_EQ(column(QStringLiteral("Text3")).value(line).toDouble(), share.fine);
    }
}

// Tries Esc with the focus set to each control in turn, since a date field, a combo box and a
// button may each handle the key in their own way.
TEST_F(AccountHeadWindow, EscLeavesTheWindowOpenAndItHasNoExit)
{
    ASSERT_NE(load(), nullptr);
    EXPECT_EQ(m_window->findChild<QPushButton *>(QStringLiteral("cmdExit")), nullptr);
    for (const char *name : {"dtpFromDate", "dtpToDate", "cmbReportType", "cmdReport"}) {
        SCOPED_TRACE(name);
        child<QWidget>(name)->setFocus();
        QTest::keyClick(focused(), Qt::Key_Escape);
        EXPECT_TRUE(m_window->isVisible());
    }
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_TRUE(m_previews.empty());
}

// The runs build on one another: the TEMPREG run gives the one preview of this test, and the count
// must still be one at the end, after the reversed and unknown runs.
TEST_F(AccountHeadWindow, RefusalsOfARun)
{
    ASSERT_NE(load(), nullptr);
    // The demo's counters are open: a range holding today is refused, the tax counter first.
    run("DORUM", today().addDays(-1), today());
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Tax counter is open..."));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    // The ampersand is still there: this refusal comes before the run touches the caption, unlike
    // a completed run, which leaves the plain text.
    EXPECT_EQ(button("cmdReport")->text(), QStringLiteral("&Generate Report"));
    // The temporary registrations have their own, closed counters.
    run("TEMPREG", today().addDays(-1), today());
    EXPECT_EQ(m_previews.size(), 1u);
    // Reversed dates.
    run("QEB", today(), today().addDays(-1));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("DATE_TO is less than DATE_FROM........ "));
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Wrong Entry"));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    // After the message the cursor is back in the first date, ready for correction.
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>("dtpFromDate"));
    // The licence source checks neither: reversed dates simply find nothing.
    const int messages = m_messages.count();
    run("PELORIN", today(), today().addDays(-1));
    EXPECT_EQ(m_messages.count(), messages + 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral(" No record found for such date"));
    // A text that is no source does nothing.
    run("qeb", today().addDays(-5), today().addDays(-1));
    // Source names count in exact case: QEB is one, while qeb leads to neither a message nor a
    // preview.
    EXPECT_EQ(m_messages.count(), messages + 1);
    EXPECT_EQ(m_previews.size(), 1u);
}

TEST_F(AccountHeadWindow, WithoutTheTemporarySchemaTheErrorIsShownAndTheButtonRestored)
{
    // The schema goes before the window is loaded, which shows that loading does not depend on it;
    // the failure appears at the run.
    m_db.adminExec(QStringLiteral("DROP SCHEMA tempreg CASCADE"));
    ASSERT_NE(load(), nullptr);
    // A range ending yesterday does not bring in the counters, so here it is the report's own
    // query that fails.
    run("TEMPREG", today().addDays(-5), today().addDays(-1));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("tempreg")))
        << m_messages.last().text.toStdString();
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Plain);
    EXPECT_EQ(button("cmdReport")->text(), QStringLiteral("Generate Report"));
    EXPECT_TRUE(button("cmdReport")->isEnabled());
    // A failed run must not leave the orientation at landscape for whatever prints next.
    EXPECT_EQ(print::PageOrientation::current(), 1);

    // A range holding today reads the schema's counters first: that failure leaves the
    // button restored as well.
    ASSERT_NE(load(), nullptr);
    // Drops the first failure's message, so that the count of one below belongs to the second run.
    m_messages.clear();
    run("TEMPREG", today().addDays(-1), today());
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(button("cmdReport")->text(), QStringLiteral("Generate Report"));
    EXPECT_TRUE(button("cmdReport")->isEnabled());
}

// Loading checks the head table and refuses the window when a text has a wrong length or the table
// is empty. Both ways of opening are tried, the form's own load and the registry by name, and both
// must give null.
TEST_F(AccountHeadWindow, HeadsOfTheWrongLengthRefuseTheWindow)
{
    // The text has 13 characters, counting the space.
    exec(QStringLiteral("INSERT INTO action_head (pur_cd, a_head) VALUES ('777', 'THIRTEEN CHAR')"));
    EXPECT_EQ(load(), nullptr);
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Account Head Is Not Modified.Please Ask Administrator"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM action_head WHERE pur_cd = '5509'")), 0);

    // With no heads left, two messages follow each other: the blank head, then the same refusal as
    // before.
    exec(QStringLiteral("DELETE FROM action_head"));
    EXPECT_EQ(ui::WindowRegistry::instance().showModeless(QStringLiteral("frmAccountHead")),
              nullptr);
    // One message from the first refusal and two from the second make at least three. The
    // assertion also keeps the index below, second from the end, within the list.
    ASSERT_GE(m_messages.count(), 3);
    EXPECT_EQ(m_messages.messages().at(m_messages.count() - 2).text, QStringLiteral("Blank Head"));
    EXPECT_EQ(m_messages.last().text,
              QStringLiteral("Account Head Is Not Modified.Please Ask Administrator"));
}

} // namespace
} // namespace qeb::cash::test
