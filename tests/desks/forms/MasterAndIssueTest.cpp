// SPDX-License-Identifier: LicenseRef-QEB
// The forms master and the issue of forms to sellers.
#include "app/DayText.h"
#include "tests/desks/forms/FormsFixture.h"

#include "desks/forms/FormsIssueGateway.h"
#include "desks/forms/FormsMasterGateway.h"
#include "desks/forms/frmFormCd.h"
#include "desks/forms/frmFormIssue.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "tests/support/WidgetHelpers.h"

#include <QLineEdit>
#include <QTest>

namespace qeb::forms::test {
namespace {

using ui::MessageKind;
using ui::MessageRecorder;

using FormMaster = FormsFixture;

// Drives the master through its boxes as a clerk would, then reads the saved row back with SQL.
// Each step starts from what the one before left, so the second Save meets the values of the
// first.
TEST_F(FormMaster, SavesATypedFormAndRefusesItTwice)
{
    open(new frmFormCd);
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Forms Description & Rate"));
    type("txtFORM_NO", QStringLiteral("f47"));
    EXPECT_EQ(child("txtFORM_NO")->text(), QStringLiteral("F47"));
    EXPECT_EQ(focused(), child("txtFORM_DESC"));
    type("txtFORM_DESC", QStringLiteral("new form"));
    EXPECT_EQ(focused(), child("txtRATE"));
    // Letters and a decimal point never reach the rate.
    type("txtRATE", QStringLiteral("0a0.15"), Qt::Key_Tab);
    // Of "0a0.15" the box keeps 0, 0, 1 and 5. The leading zeros stay on show and go only when the
    // rate is stored as a number, hence the 15 read back below.
    EXPECT_EQ(child("txtRATE")->text(), QStringLiteral("0015"));
    qeb::test::clickThroughWindow(button("cmdSave"));
    // Comparing the whole list, not just the last message, also proves that Save said nothing
    // else.
    EXPECT_EQ(m_messages.take(), (QList<MessageRecorder::Message>{
                                     {MessageKind::Information, QStringLiteral("Regional Dorum Pelorin"),
                                      QStringLiteral("Form detail successfully saved.")}}));
    // The row is looked up as F47, so it is found only if the capitals shown in the box are also
    // what was stored.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT form_desc || '/' || rate::int FROM tpx_form_cd"
                                        " WHERE form_no = 'F47'")),
              QStringLiteral("NEW FORM/15"));
    // The boxes keep their values: a second Save is refused and writes nothing.
    EXPECT_EQ(child("txtFORM_NO")->text(), QStringLiteral("F47"));
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Already Exits."));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_form_cd WHERE form_no = 'F47'")), 1);
    // Esc does nothing; Cancel empties the entry.
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_TRUE(m_window->isVisible());
    qeb::test::clickThroughWindow(button("cmdCancel"));
    EXPECT_TRUE(child("txtFORM_NO")->text().isEmpty());
    EXPECT_TRUE(child("txtRATE")->text().isEmpty());
    EXPECT_EQ(focused(), child("txtFORM_NO"));
}

// Calls the gateway without a window. The rows run in order against one database: the F50 rows
// before the last must leave nothing behind, or the last would be refused as a duplicate. The
// first row has all three values blank and is refused for the form number, which shows that this
// is checked first.
TEST_F(FormMaster, RefusesEachBlankValueInTurnAndTakesARateOfZero)
{
    using Refusal = FormsMasterGateway::Refusal;
    const struct
    {
        const char *formNo, *description, *rate;
        // None means the form was saved, and its message is empty.
        Refusal refusal;
        const char *message;
    } cases[] = {
        {" ", "", "", Refusal::NoFormNo, "Form No. can't be empty."},
        {"F50", " ", "", Refusal::NoDescription, "Form Desc. can't be empty."},
        {"F50", "FIFTY", " ", Refusal::NoRate, "Form Rate can't be empty."},
        {"F20", "AGAIN", "5", Refusal::Duplicate, "Already Exits."},
        {" F50 ", " FIFTY ", "0", Refusal::None, ""},
    };
    FormsMasterGateway master(db::cnnMain());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.formNo);
        EXPECT_EQ(master.save(QString::fromLatin1(c.formNo), QString::fromLatin1(c.description),
                              QString::fromLatin1(c.rate)),
                  c.refusal);
        EXPECT_EQ(FormsMasterGateway::message(c.refusal), QString::fromLatin1(c.message));
    }
    // " F50 " and " FIFTY " are found here without their blanks, so both were trimmed before they
    // were stored. The rate "0" counts as a value, unlike the blank one.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT form_desc || '/' || rate::int FROM tpx_form_cd"
                                        " WHERE form_no = 'F50'")),
              QStringLiteral("FIFTY/0"));
    // The refused duplicate carried the description AGAIN; the stored one must not have been
    // overwritten.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT form_desc FROM tpx_form_cd WHERE form_no = 'F20'")),
              QStringLiteral("FORM 20 APPLICATION FOR REGISTRATION"));
}

// Needs no fixture, because check() is handed the day and both lists. Each refused row has a
// single fault except the one with NOFORM and cashier1, whose two faults show which is told first.
TEST(IssueChecks, RefuseInTheDesksOrderWithTheirMessages)
{
    using Refusal = FormsIssueGateway::Refusal;
    // A fixed today makes the limits exact: 05-Mar-2024 passes as today itself and 06-Mar-2024 is
    // the first day refused. It also shows that slashed days are read day first, since 05/03/2024
    // taken as 3 May would be refused as a future date.
    const QDate today(2024, 3, 5);
    const QStringList sellers{QStringLiteral("CASHIER1"), QStringLiteral("CASHIER2")};
    const QStringList forms{QStringLiteral("F20"), QStringLiteral("F30")};
    const struct
    {
        // The braces below fill the entry in the order form number, day, seller, count, all as
        // typed text.
        IssueEntry entry;
        Refusal refusal;
        const char *message;
    } cases[] = {
        {{"", "05-Mar-2024", "CASHIER1", "10"}, Refusal::NoForm, "Form No. can't be empty."},
        {{"F20", " ", "CASHIER1", "10"}, Refusal::NoDate, "Issue Date can't be empty."},
        {{"F20", "31-Feb-2024", "CASHIER1", "10"}, Refusal::InvalidDate, "Invalid Issue Date."},
        {{"F20", "32/01/2024", "CASHIER1", "10"}, Refusal::InvalidDate, "Invalid Issue Date."},
        {{"F20", "yesterday", "CASHIER1", "10"}, Refusal::InvalidDate, "Invalid Issue Date."},
        {{"F20", "06-Mar-2024", "CASHIER1", "10"}, Refusal::FutureDate,
         "Issue date can not be future date."},
        {{"F20", "05/03/2024", " ", "10"}, Refusal::NoSeller, "Select User."},
        {{"F20", "05/03/2024", "CASHIER1", ""}, Refusal::ZeroCount, "Issue no. can't be zero."},
        {{"F20", "05/03/2024", "CASHIER1", "000"}, Refusal::ZeroCount, "Issue no. can't be zero."},
        // The seller is checked before the form, and letter case counts.
        {{"NOFORM", "05/03/2024", "cashier1", "10"}, Refusal::UnknownSeller,
         "User does not exist."},
        {{"NOFORM", "05/03/2024", "CASHIER1", "10"}, Refusal::UnknownForm,
         "Form no. does not exist."},
        {{" F20 ", "05-MAR-2024", " CASHIER2 ", "10"}, Refusal::None, ""},
        {{"F30", "01/01/2000", "CASHIER1", "1"}, Refusal::None, ""},
        // The month's name in any letter case, and the slashed day without its zeros.
        {{"F20", "05-mar-2024", "CASHIER1", "10"}, Refusal::None, ""},
        {{"F20", "5/3/2024", "CASHIER1", "10"}, Refusal::None, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry.issueDate.toStdString() + " " + c.entry.formNo.toStdString());
        const Refusal refusal = FormsIssueGateway::check(c.entry, today, sellers, forms);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(FormsIssueGateway::message(refusal), QString::fromLatin1(c.message));
    }
}

using FormIssue = FormsFixture;

// Issues one form to one seller twice, checking after each Save both the count in hand and the
// state of the window. ADMIN must start with no stock of F46, so that the first issue has to
// create it.
TEST_F(FormIssue, AFirstIssueMakesTheSellersStockAndALaterOneAddsToIt)
{
    open(new frmFormIssue);
    // The expected day comes from the database server, not from the workstation's clock, which may
    // stand on another day.
    const QDate today = db::cnnMain().serverToday();
    EXPECT_EQ(child("txtISSUED_ON")->text(), app::toDayText(today));
    EXPECT_EQ(child("txtISSUED_BY")->text(), QStringLiteral("CASHIER1"));
    // Here -1 stands for no stock at all, as distinct from a count of 0. The test stops if that
    // does not hold, since the totals below would mean nothing.
    ASSERT_EQ(inHand("ADMIN", "F46"), -1);

    pick("cmbFORM_NO", QStringLiteral("F46"));
    pick("cmbISSUED_TO", QStringLiteral("ADMIN"));
    type("txtISSUE_NO", QStringLiteral("30"), Qt::Key_Tab);
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.take(), (QList<MessageRecorder::Message>{
                                     {MessageKind::Information, QStringLiteral("Regional Dorum Pelorin"),
                                      QStringLiteral("Successfully Issued.")}}));
    EXPECT_EQ(inHand("ADMIN", "F46"), 30);
    // The entry is ready for the next issue, its lists emptied.
    EXPECT_TRUE(child<QComboBox>("cmbFORM_NO")->currentText().isEmpty());
    // The seller list is empty after a Save, yet the next pick finds ADMIN in it, so it has to be
    // filled again by then.
    EXPECT_EQ(child<QComboBox>("cmbISSUED_TO")->count(), 0);
    EXPECT_TRUE(child("txtISSUE_NO")->text().isEmpty());
    EXPECT_EQ(focused(), child<QComboBox>("cmbFORM_NO"));

    // A later issue, dated earlier and typed with slashes.
    const QDate earlier = today.addDays(-3);
    pick("cmbFORM_NO", QStringLiteral("F46"));
    type("txtISSUED_ON", earlier.toString(QStringLiteral("dd/MM/yyyy")), Qt::Key_Tab);
    pick("cmbISSUED_TO", QStringLiteral("ADMIN"));
    type("txtISSUE_NO", QStringLiteral("12"), Qt::Key_Tab);
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Successfully Issued."));
    // 30 from the first issue and 12 from this one. The query below finds one stock row for the
    // seller, so the count was added to it and no second row was made.
    EXPECT_EQ(inHand("ADMIN", "F46"), 42);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_user_form_stock"
                                   " WHERE deal_cd = 'ADMIN'")),
              1);
    // Each issue keeps its own row, unlike the stock. Newest first, with today as 2024-03-05 this
    // reads "30 2024-03-05 CASHIER1 A,12 2024-03-02 CASHIER1 A".
    EXPECT_EQ(scalarText(QStringLiteral(
                  "SELECT string_agg(issue_no || ' ' || to_char(issued_on, 'YYYY-MM-DD') || ' '"
                  " || issued_by || ' ' || status, ',' ORDER BY issued_on DESC) FROM tpx_form_stock"
                  " WHERE issued_to = 'ADMIN'")),
              QStringLiteral("30 %1 CASHIER1 A,12 %2 CASHIER1 A")
                  .arg(today.toString(Qt::ISODate), earlier.toString(Qt::ISODate)));

    // A refusal writes nothing and puts the focus in its box.
    pick("cmbFORM_NO", QStringLiteral("F46"));
    // Seller and count are left as the last Save emptied them. That the date is what gets refused
    // shows it is checked before either of those.
    type("txtISSUED_ON", app::toDayText(today.addDays(1)), Qt::Key_Tab);
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Issue date can not be future date."));
    EXPECT_EQ(focused(), child("txtISSUED_ON"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM tpx_form_stock WHERE issued_to = 'ADMIN'")),
              2);
}

// The count box takes any number of digits and the count is read whole: one the tables hold
// is issued, a longer one is refused by the database and reported, nothing written.
TEST_F(FormIssue, ACountIsReadWholeAndOneTooLargeForTheTablesIsReported)
{
    open(new frmFormIssue);
    // The refused counts come first: once the last row is issued, ADMIN has stock and -1 could no
    // longer be expected.
    const struct
    {
        // Kept as text because the first value, with 20 digits, is beyond what a qint64 holds. The
        // second would fit a qint64 but not the tables.
        const char *count;
        qint64 inHand; ///< -1: nothing issued
    } cases[] = {
        {"12345678901234567890", -1},
        {"1234567890123", -1},
        {"100000000000", 100000000000},
    };
    const auto issued = [this] {
        return count(QStringLiteral("SELECT count(*) FROM tpx_form_stock WHERE issued_to = 'ADMIN'"));
    };
    const qint64 before = issued();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        pick("cmbFORM_NO", QStringLiteral("F46"));
        pick("cmbISSUED_TO", QStringLiteral("ADMIN"));
        type("txtISSUE_NO", QString::fromLatin1(c.count), Qt::Key_Tab);
        EXPECT_EQ(child("txtISSUE_NO")->text(), QString::fromLatin1(c.count));
        // Drops anything said while the boxes were filled, so the one message counted below is the
        // answer to Save.
        m_messages.clear();
        click("cmdSave");
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(inHand("ADMIN", "F46"), c.inHand);
        if (c.inHand < 0) {
            EXPECT_EQ(m_messages.last().kind, MessageKind::Critical);
            // 22003 is the SQLSTATE for a numeric value out of range, so the refusal came from the
            // database and not from a check in the window.
            EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("22003")))
                << m_messages.last().text.toStdString();
            EXPECT_EQ(issued(), before);
            // After a failure the count stays in its box for the clerk to correct; a successful
            // issue empties it.
            EXPECT_EQ(child("txtISSUE_NO")->text(), QString::fromLatin1(c.count));
        } else {
            EXPECT_EQ(m_messages.last().text, QStringLiteral("Successfully Issued."));
            EXPECT_EQ(issued(), before + 1);
        }
    }
}

// No window sends these, but the issue's transaction is the last line: it checks the day
// against the server's today and the seller and form against the tables, not against lists
// a window filled earlier, and writes nothing when it refuses.
TEST_F(FormIssue, TheIssueRefusesInsideItsTransactionWhatTheWindowRefuses)
{
    using Refusal = FormsIssueGateway::Refusal;
    const QDate today = db::cnnMain().serverToday();
    const QString day = app::toDayText(today);
    const struct
    {
        // Each entry is good but for one value, so the refusal expected can have only one cause.
        // The count box takes digits only, so "-30" can reach the gateway only by a direct call
        // like this one.
        IssueEntry entry;
        Refusal refusal;
    } cases[] = {
        {{"F46", app::toDayText(today.addDays(1)), "ADMIN", "30"}, Refusal::FutureDate},
        {{"F46", "31-Feb-2024", "ADMIN", "30"}, Refusal::InvalidDate},
        {{"F46", day, "NOBODY", "30"}, Refusal::UnknownSeller},
        {{"F46", day, "", "30"}, Refusal::NoSeller},
        {{"NOFORM", day, "ADMIN", "30"}, Refusal::UnknownForm},
        {{"F46", day, "ADMIN", "0"}, Refusal::ZeroCount},
        {{"F46", day, "ADMIN", "-30"}, Refusal::ZeroCount},
    };
    // Counts the issues to all sellers, not just ADMIN's, because the refused entries also name
    // other sellers.
    const auto issued = [this] {
        return count(QStringLiteral("SELECT count(*) FROM tpx_form_stock"));
    };
    const qint64 before = issued();
    FormsIssueGateway issues(db::cnnMain());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry.issueDate.toStdString() + " " + c.entry.seller.toStdString() + " "
                     + c.entry.formNo.toStdString());
        EXPECT_EQ(issues.issue(c.entry, QStringLiteral("CASHIER1")), c.refusal);
    }
    EXPECT_EQ(issued(), before);
    EXPECT_EQ(inHand("ADMIN", "F46"), -1);

    // A seller removed after the window listed it is refused too.
    exec(QStringLiteral("INSERT INTO users (user_id) VALUES ('GONE')"));
    // The window must open after GONE is added and before it is deleted, so that the seller can be
    // picked from the list.
    open(new frmFormIssue);
    pick("cmbFORM_NO", QStringLiteral("F46"));
    pick("cmbISSUED_TO", QStringLiteral("GONE"));
    type("txtISSUE_NO", QStringLiteral("30"), Qt::Key_Tab);
    // Deleted only after the entry is complete: the window still shows GONE, and only a look at
    // the table during Save can tell that the seller no longer exists.
    exec(QStringLiteral("DELETE FROM users WHERE user_id = 'GONE'"));
    qeb::test::clickThroughWindow(button("cmdSave"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("User does not exist."));
    EXPECT_EQ(focused(), child<QComboBox>("cmbISSUED_TO"));
    EXPECT_EQ(inHand("GONE", "F46"), -1);
    EXPECT_EQ(issued(), before);

    // The same gateway accepts a good entry, so the refusals above were due to the entries and not
    // to the set-up. The blanks around F46 and ADMIN are trimmed, as the stock is found under the
    // plain names.
    EXPECT_EQ(issues.issue({" F46 ", day, " ADMIN ", "30"}, QStringLiteral("CASHIER1")),
              Refusal::None);
    EXPECT_EQ(inHand("ADMIN", "F46"), 30);
}

// The limit includes 500 itself: 499 in hand passes in silence and 500 warns. The warning comes as
// the seller is chosen, before any count is typed or Save is pressed.
TEST_F(FormIssue, ChoosingASellerWarnsAtFiveHundredInHand)
{
    open(new frmFormIssue);
    const struct
    {
        int held;
        bool warns;
    } cases[] = {{499, false}, {500, true}, {1200, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.held);
        // The stock changes while the window stays open, so the warning can follow it only if the
        // count is read after the window opened. The statement is an update and relies on CASHIER2
        // already having a row for F30.
        exec(QStringLiteral("UPDATE tpx_user_form_stock SET cnt = ?"
                            " WHERE deal_cd = 'CASHIER2' AND form_no = 'F30'"),
             {c.held});
        m_messages.clear();
        // The form is picked before the seller because the warning concerns the stock of that form
        // held by that seller.
        pick("cmbFORM_NO", QStringLiteral("F30"));
        pick("cmbISSUED_TO", QStringLiteral("CASHIER2"));
        if (c.warns) {
            EXPECT_EQ(m_messages.take(),
                      (QList<MessageRecorder::Message>{
                          {MessageKind::Critical, QStringLiteral("Validation"),
                           QStringLiteral("Already more than 500 forms available.\r\n"
                                          "So, Can't Issue forms")}}));
            // The focus is on the seller box after the warning, so another seller can be chosen at
            // once.
            EXPECT_EQ(focused(), child<QComboBox>("cmbISSUED_TO"));
        } else {
            EXPECT_EQ(m_messages.count(), 0);
        }
    }
}

} // namespace
} // namespace qeb::forms::test
