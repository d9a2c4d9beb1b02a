// SPDX-License-Identifier: LicenseRef-QEB
// The licence counts, approval, school, fee and learner report windows, driven as their
// operator does over the demo licences (anchor day A = 200 days back).
#include "app/DayText.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/Form.h"
#include "tests/reports/licence/LicenceFixture.h"
#include "tests/support/WidgetHelpers.h"

#include "app/Globals.h"
#include "shell/MenuCatalogue.h"
#include "shell/MenuGates.h"

#include <QComboBox>
#include <QGroupBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace qeb::licence::test {
namespace {

// Drives the licence report windows through their widgets: a test opens a window, types dates,
// makes choices and clicks, then reads the messages, the list rows or the captured preview.
// Expected days are worked from anchor() and today(), so no calendar date is fixed here. Messages
// and previews pile up within a test, which is why messages are cleared before they are counted
// and the preview count goes on rising when a second window is opened. The schema setting and the
// page orientation are shared with the windows and have to be set before the click that reads
// them.
class LicenceReportWindows : public LicenceFixture
{
protected:
    void choose(const char *name) { qeb::test::clickThroughWindow(child<QRadioButton>(name)); }
    // An editable box takes text that matches no item, as the search for an unknown school needs.
    // In a fixed list findText() gives -1 for unknown text, which clears the choice without
    // failing here, so a misspelt item shows up only in a later check.
    void pick(const char *combo, const QString &text)
    {
        auto *box = child<QComboBox>(combo);
        if (box->isEditable())
            box->setEditText(text);
        else
            box->setCurrentIndex(box->findText(text));
    }
};

// Two halves that need opposite settings: with a blank schema the menu gate has to refuse the
// listed windows, then with the schema set the windows are opened directly by name, past the gate.
TEST_F(LicenceReportWindows, EveryLicenceMenuItemRefusesWithoutALicenceSchema)
{
    // These are the windows looked for in the menu catalogue. The longer list further down adds
    // four that are opened by name only: frmDLFeesConsReport, frmDLStatus, frmDLNoWiseVerLetter
    // and frmLetter1.
    const QStringList mine{"frmPL_NPL", "frmRepPendingDLRDL", "frmDLPeriodicalApprove",
                           "frmDLApprovalReport", "frmDrivingSchoolReport", "frmCardReceiptStatus",
                           "frmOldDLSearch", "frmDLNoticeTNT", "frmDLActivationLog",
                           "frmLernerLcApp", "frmAppvfLL"};
    // Blanks have to count as no schema. A gate that compared the setting with an empty string
    // alone would let this value through.
    app::globals().strDlSchema = QStringLiteral("  ");
    shell::MenuGates gates(db::cnnMain());
    QStringList gated;
    for (const shell::MenuEntry &entry : shell::MenuCatalogue::instance().entries()) {
        if (!mine.contains(entry.window))
            continue;
        SCOPED_TRACE(entry.window.toStdString());
        gated << entry.window;
        // Asserted before first() is called below, which must not be used on an empty list.
        ASSERT_FALSE(entry.gates.isEmpty());
        // Cleared for each entry, so that the count of one below belongs to this entry alone.
        m_messages.clear();
        // Only the first gate is asked, so the missing schema has to be the first thing an entry
        // checks.
        EXPECT_FALSE(gates.pass(entry.gates.first()));
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text,
                  QStringLiteral("There is no oracle user for DL. Contact system administrator."));
        EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    }
    // A window may stand in the catalogue more than once. The list holds nothing but names from
    // mine, so equal sizes after this step mean that each of them was found; without the
    // comparison, a name absent from the menu would simply be skipped by the loop.
    gated.removeDuplicates();
    EXPECT_EQ(gated.size(), mine.size());
    // Every window opens by its name, the unreached ones too.
    app::globals().strDlSchema = schema();
    for (const char *name : {"frmPL_NPL", "frmRepPendingDLRDL", "frmDLPeriodicalApprove",
                             "frmDLApprovalReport", "frmDrivingSchoolReport", "frmCardReceiptStatus",
                             "frmDLFeesConsReport", "frmDLActivationLog", "frmDLStatus",
                             "frmOldDLSearch", "frmDLNoticeTNT", "frmDLNoWiseVerLetter",
                             "frmLetter1", "frmLernerLcApp", "frmAppvfLL"}) {
        SCOPED_TRACE(name);
        // The test owns the returned window, and it is destroyed at the end of each pass, before
        // the next name is opened.
        std::unique_ptr<QWidget> window(ui::WindowRegistry::instance().showModeless(
            QString::fromLatin1(name), {QStringLiteral("From The Menu"), {}, {}}));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("From The Menu"));
    }
    // The one message is the refusal of the last gated entry, still there since the loop's last
    // clear. Opening the windows must not have added another.
    EXPECT_EQ(m_messages.count(), 1);
}

// Each row of the table is valid up to the check it is meant for, so together the rows fix the
// order: service type, From day, To day, the order of the two, and last the New or Renew choice.
TEST_F(LicenceReportWindows, ProfessionalLicenceChecksInOrder)
{
    openWindow("frmPL_NPL");
    // A null kind or option leaves that control untouched. A null printText means that Print
    // refuses with the same words as Show, and a null focus names no box.
    struct Case
    {
        const char *kind;
        QString from;
        QString to;
        const char *option;
        const char *showText;
        const char *printText;
        const char *focus;
    };
    // The day as typed, two digits each for day and month and four for the year. Its last four
    // digits are the year, so "3102" in front of them makes 31 February.
    const QString a = digits(anchor());
    const QString future = digits(today().addDays(1));
    // The future row has both days ahead of today and in the right order, so only the rule on
    // future days can refuse it. The "12" row holds a day without month and year, which is
    // reported as invalid and not as blank.
    const Case cases[] = {
        {nullptr, a, a, "optNew", "Select a DL service type.", nullptr, "cboDltype"},
        {"PL", "", a, "optNew", "From date can not be left blank.", nullptr, "mskFromDate"},
        {"PL", "3102" + a.right(4), a, "optNew", "Invalid date.", nullptr, "mskFromDate"},
        {"PL", future, digits(today().addDays(5)), "optNew", "Future date not acceptable.", nullptr, "mskFromDate"},
        {"PL", a, "", "optNew", "To date can not be left blank.", nullptr, "mskTodate"},
        {"PL", a, "12", "optNew", "Invalid date.", nullptr, "mskTodate"},
        {"PL", a, digits(anchor().addDays(-1)), "optNew", "To date can not be less than from date.", nullptr, "mskTodate"},
        {"PL", a, a, nullptr, "Select A Type: New or Renew or All", "Select A Type: New or Renew", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.showText);
        // A new window for each row, as a choice made in one row would otherwise carry over: the
        // last row leaves the option alone and would find New still chosen.
        openWindow("frmPL_NPL");
        if (c.kind)
            pick("cboDltype", QString::fromLatin1(c.kind));
        typeDate("mskFromDate", c.from);
        typeDate("mskTodate", c.to);
        if (c.option)
            choose(c.option);
        // Show and Print have to run the same checks. Their wording differs in the last row only,
        // where Show offers All as well.
        expectRefusal("cmdShow", QString::fromLatin1(c.showText), c.focus);
        EXPECT_EQ(list("lvwShowReport")->topLevelItemCount(), 0);
        expectRefusal("cmdPrintReport",
                      QString::fromLatin1(c.printText ? c.printText : c.showText), c.focus);
    }
}

// Covers a period with figures and one without, each first in the list and then on paper.
TEST_F(LicenceReportWindows, ProfessionalLicenceListsAndPrintsOneRow)
{
    openWindow("frmPL_NPL");
    pick("cboDltype", QStringLiteral("PL Others"));
    typeDate("mskFromDate", digits(anchor().addDays(-5)));
    // A To day in the future is accepted.
    typeDate("mskTodate", digits(today().addDays(3)));
    choose("optNew");
    qeb::test::clickThroughWindow(button("cmdShow"));
    // The second click has to replace the row of the first. A list that was only added to would
    // hold two rows below.
    qeb::test::clickThroughWindow(button("cmdShow"));
    EXPECT_EQ(m_messages.count(), 0);
    ASSERT_EQ(list("lvwShowReport")->topLevelItemCount(), 1);
    // The row reads as its columns joined by bars: the kind, the two days as typed, then the
    // figures 2, -1 and 1. The negative figure is shown as it is and printed the same way.
    EXPECT_EQ(row("lvwShowReport", 0),
              QStringLiteral("PL Others|%1|%2|2|-1|1")
                  .arg(anchor().addDays(-5).toString(QStringLiteral("dd/MM/yyyy")),
                       today().addDays(3).toString(QStringLiteral("dd/MM/yyyy"))));
    qeb::test::clickThroughWindow(button("cmdPrintReport"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(printed("lblDlType"), QStringLiteral("PL Others"));
    EXPECT_EQ(printed("lblDlsts"), QStringLiteral("New"));
    EXPECT_EQ(printed("lblRTO"),
              QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE, DROVANIA TRANSPORT DEPARTMENT"));
    EXPECT_EQ(printed("lblFromDate"), anchor().addDays(-5).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(column("Text4"), QStringList({QStringLiteral("-1")}));
    // An empty period lists zeros, not "No record found.".
    pick("cboDltype", QStringLiteral("PL & NPL"));
    typeDate("mskFromDate", digits(anchor().addDays(-150)));
    // Both boxes hold the same day, a period of one day, which the order check has to accept.
    typeDate("mskTodate", digits(anchor().addDays(-150)));
    choose("optAll");
    qeb::test::clickThroughWindow(button("cmdShow"));
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_TRUE(row("lvwShowReport", 0).endsWith(QStringLiteral("|0|0|0")));
    qeb::test::clickThroughWindow(button("cmdPrintReport"));
    // The paper spells out what the window abbreviates: "PL & NPL" becomes the full names, and the
    // All option becomes "New & Renew". The values come from the newest preview, so the first
    // print does not hide a failure here.
    EXPECT_EQ(printed("lblDlType"), QStringLiteral("Non-Professional & Professional License"));
    EXPECT_EQ(printed("lblDlsts"), QStringLiteral("New & Renew"));
}

// The two modes take their period from different boxes: pending counts days back from today,
// received uses the From and To days. Switching mode has to empty and disable the box that no
// longer applies.
TEST_F(LicenceReportWindows, PendingApplicationsInBothModes)
{
    openWindow("frmRepPendingDLRDL");
    EXPECT_TRUE(child<QRadioButton>("optDL_RDL_Pending")->isChecked());
    EXPECT_TRUE(child<QLineEdit>("txtNoOfDays")->isEnabled());
    EXPECT_FALSE(child<QWidget>("mskFromDate")->isEnabled());
    expectRefusal("cmdShow", QStringLiteral("Select a DL service type."), "cboDltype");
    pick("cboDltype", QStringLiteral("DL"));
    // No days: from today to yesterday, nothing.
    expectRefusal("cmdShow", QStringLiteral("No record found."), nullptr);
    type("txtNoOfDays", QStringLiteral("2x03"), Qt::Key_Tab);
    // The letter is dropped and the digits close up, so "2x03" is 203. Counted back from today
    // that reaches three days before the anchor day, which is 200 days back.
    EXPECT_EQ(child<QLineEdit>("txtNoOfDays")->text(), QStringLiteral("203"));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdShow"));
    // Clicked twice, as a second run must not add its row to that of the first.
    qeb::test::clickThroughWindow(button("cmdShow"));
    EXPECT_EQ(m_messages.count(), 0);
    ASSERT_EQ(list("lvwShowReport")->topLevelItemCount(), 1);
    EXPECT_EQ(row("lvwShowReport", 0), QStringLiteral("DL|1"));
    // Received: the period's checks, then the count of code 14 for "RDL".
    choose("optAppReceive");
    EXPECT_TRUE(child<QLineEdit>("txtNoOfDays")->text().isEmpty());
    EXPECT_FALSE(child<QLineEdit>("txtNoOfDays")->isEnabled());
    // The cursor goes to the first box that the new mode needs.
    EXPECT_EQ(focused(), child<QWidget>("mskFromDate"));
    pick("cboDltype", QStringLiteral("RDL"));
    expectRefusal("cmdShow", QStringLiteral("From date can not be left blank."), "mskFromDate");
    typeDate("mskFromDate", digits(today().addDays(1)));
    expectRefusal("cmdShow", QStringLiteral("Future date not acceptable."), "mskFromDate");
    typeDate("mskFromDate", digits(anchor().addDays(-10)));
    expectRefusal("cmdShow", QStringLiteral("To date can not be left blank."), "mskTodate");
    typeDate("mskTodate", digits(anchor().addDays(-11)));
    expectRefusal("cmdShow", QStringLiteral("To date can not be less than from date."), "mskTodate");
    // A To day in the future is accepted here; only the From day is held against today.
    typeDate("mskTodate", digits(today().addDays(30)));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdShow"));
    EXPECT_EQ(m_messages.count(), 0);
    // The expected figure is counted from the table itself. The end is given as "before the day
    // after To", so To at today + 30 becomes < today + 31 and a time within the last day still
    // counts. DISTINCT takes an application once however many rows it has.
    EXPECT_EQ(row("lvwShowReport", 0),
              QStringLiteral("RDL|%1").arg(count(QStringLiteral(
                  "SELECT count(DISTINCT inwardno) FROM pelorin.inward WHERE intrcd = 14"
                  " AND infedt >= ? AND infedt < ?"), {anchor().addDays(-10), today().addDays(31)})));
    // A refused Show has emptied the list all the same.
    typeDate("mskTodate", digits(anchor().addDays(-11)));
    expectRefusal("cmdShow", QStringLiteral("To date can not be less than from date."), "mskTodate");
    EXPECT_EQ(list("lvwShowReport")->topLevelItemCount(), 0);
    // A failing statement shows "Err." and nothing more.
    typeDate("mskTodate", digits(today()));
    // With the days valid again, the renamed table makes the statement itself fail after the
    // checks have passed. This stands last because any later read of the table would fail too.
    exec(QStringLiteral("ALTER TABLE pelorin.inward RENAME TO inward_gone"));
    expectRefusal("cmdShow", QStringLiteral("Err."), nullptr);
}

// The days box takes any number of digits and is read whole: a long period counts back as far
// as it says, and a number no calendar reaches back to fails the count with "Err.".
TEST_F(LicenceReportWindows, PendingDaysAreReadWholeAndTooManyFailTheCount)
{
    openWindow("frmRepPendingDLRDL");
    pick("cboDltype", QStringLiteral("DL"));
    // 100000 days is about 273 years, further back than the applications go. The query below can
    // therefore leave out a lower limit and still expect the same count.
    type("txtNoOfDays", QStringLiteral("100000"), Qt::Key_Tab);
    EXPECT_EQ(child<QLineEdit>("txtNoOfDays")->text(), QStringLiteral("100000"));
    m_messages.clear();
    click("cmdShow");
    // The text after << is built only when the check fails, so last() is not called on an empty
    // list when there is no message.
    EXPECT_EQ(m_messages.count(), 0) << m_messages.last().text.toStdString();
    ASSERT_EQ(list("lvwShowReport")->topLevelItemCount(), 1);
    // Pending means a step with code 103 that has no date yet, here for applications of code 11
    // received before today. Today's own are left out, as the period ends yesterday.
    EXPECT_EQ(row("lvwShowReport", 0),
              QStringLiteral("DL|%1").arg(count(QStringLiteral(
                  "SELECT count(DISTINCT w.wfinwardno) FROM pelorin.wflow w"
                  " JOIN pelorin.inward i ON i.inwardno = w.wfinwardno WHERE w.wfaccd = 103"
                  " AND w.wfdt IS NULL AND i.intrcd = 11 AND i.infedt < ?"),
                  {today()})));
    // The first number fits a 32-bit integer but goes back some 273,000 years; the second is too
    // large even for 64 bits. Both have to stay in the box unshortened and end in the same error,
    // not in a count for a clipped period.
    for (const char *days : {"99999999", "99999999999999999999"}) {
        SCOPED_TRACE(days);
        type("txtNoOfDays", QString::fromLatin1(days), Qt::Key_Tab);
        EXPECT_EQ(child<QLineEdit>("txtNoOfDays")->text(), QString::fromLatin1(days));
        m_messages.clear();
        click("cmdShow");
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().text, QStringLiteral("Err."));
        EXPECT_EQ(list("lvwShowReport")->topLevelItemCount(), 0);
    }
}

// Goes from the refusals through the summary to the details, since the detail buttons work on the
// user selected in the list the summary fills.
TEST_F(LicenceReportWindows, PeriodicalApprovalsListPrintAndShowOneUser)
{
    openWindow("frmDLPeriodicalApprove");
    EXPECT_GE(child<QComboBox>("cmbAc")->findText(QStringLiteral("APPROVAL OF DL")), 0);
    EXPECT_EQ(child<QComboBox>("cmbAc")->currentIndex(), -1);
    // Details before any summary: no user selected.
    pick("cmbAc", QStringLiteral("APPROVAL OF DL"));
    typeDate("mskFromDate", digits(anchor().addDays(-8)));
    typeDate("mskToDate", digits(anchor().addDays(-1)));
    m_messages.clear();
    // Enter on a button moves on; it never presses it.
    button("cmdReport")->setFocus();
    QTest::keyClick(button("cmdReport"), Qt::Key_Return);
    EXPECT_EQ(focused(), button("cmdPrint"));
    EXPECT_EQ(m_messages.count(), 0);
    qeb::test::clickThroughWindow(button("cmdViewDtls"));
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_TRUE(m_previews.empty());
    // Opened anew because the steps above have already chosen an action and typed both days, which
    // would hide the first refusals.
    openWindow("frmDLPeriodicalApprove");
    expectRefusal("cmdReport", QStringLiteral("Select a Action."), "cmbAc");
    pick("cmbAc", QStringLiteral("APPROVAL OF DL"));
    expectRefusal("cmdReport", QStringLiteral("Select a FromDate"), "mskFromDate");
    typeDate("mskFromDate", digits(anchor().addDays(-1)));
    // The refusals are tried on both buttons in turn, as Print has to make the same checks as the
    // report button.
    expectRefusal("cmdPrint", QStringLiteral("Select a ToDate"), "mskToDate");
    typeDate("mskToDate", digits(anchor().addDays(-8)));
    expectRefusal("cmdReport", QStringLiteral("From date cannot greater then To date"), nullptr);
    typeDate("mskFromDate", digits(anchor().addDays(-8)));
    typeDate("mskToDate", digits(anchor().addDays(-1)));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdReport"));
    EXPECT_EQ(m_messages.count(), 0);
    ui::ReportListView *users = list("lvwShowReport");
    // The heading takes the name of the chosen action, as does the caption of the transaction
    // button below.
    EXPECT_EQ(users->headerItem()->text(2), QStringLiteral("Count of APPROVAL OF DL"));
    ASSERT_EQ(users->topLevelItemCount(), 2);
    EXPECT_EQ(row("lvwShowReport", 0), QStringLiteral("DIPEN DUTTA|PLOFF1|6"));
    EXPECT_EQ(button("cmdViewTransactionWiseApproval")->text(),
              QStringLiteral("View/PrintTransactionWiseAPPROVAL OF DLCount"));
    // The printed summary counts every step row; its total is the sum of its lines.
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(printed("Lblcnt"), QStringLiteral("Count of APPROVAL OF DL"));
    // The paper lists the users in another order than the window: the user with 6 comes first in
    // the list and last here. The total is 4 + 6 = 10.
    EXPECT_EQ(column("total"), QStringList({QStringLiteral("4"), QStringLiteral("6")}));
    EXPECT_EQ(printed("Function1").toDouble(), columnSum("total"));
    EXPECT_EQ(printed("lblFromDate"),
              QLocale::c().toString(anchor().addDays(-8), QStringLiteral("dd/MMM/yyyy")));
    // The selected user's applications and counts per transaction; totals from the list.
    users->setCurrentItem(users->topLevelItem(0));
    qeb::test::clickThroughWindow(button("cmdViewDtls"));
    ASSERT_EQ(m_previews.size(), 2u);
    // Seven lines against a total of 6: the total is carried over from the selected list row and
    // is not the number of lines printed.
    EXPECT_EQ(column("inwardno").size(), 7);
    EXPECT_EQ(printed("lbltot"), QStringLiteral("6"));
    EXPECT_EQ(printed("lblusrname"), QStringLiteral("DIPEN DUTTA"));
    qeb::test::clickThroughWindow(button("cmdViewTransactionWiseApproval"));
    ASSERT_EQ(m_previews.size(), 3u);
    // 4 + 1 + 2 = 7, in step with the seven application lines, while the total below again shows
    // the 6 of the list row.
    EXPECT_EQ(column("trtotal"), QStringList({QStringLiteral("4"), QStringLiteral("1"),
                                               QStringLiteral("2")}));
    EXPECT_EQ(printed("lbltot"), QStringLiteral("6"));
    // No step in the period: the view buttons go off.
    typeDate("mskFromDate", digits(anchor().addDays(-150)));
    typeDate("mskToDate", digits(anchor().addDays(-150)));
    expectRefusal("cmdReport", QStringLiteral("No records found."), nullptr);
    EXPECT_EQ(users->topLevelItemCount(), 0);
    // The list is empty now, so there is no user left for the two view buttons to work on.
    EXPECT_FALSE(button("cmdViewDtls")->isEnabled());
    EXPECT_FALSE(button("cmdViewTransactionWiseApproval")->isEnabled());
}

// One window serves both new and renewed licences. The option chosen decides the heading and the
// counts, while the typed days stay as they are between the two prints.
TEST_F(LicenceReportWindows, UserWiseApprovalsLeaveOutTheApproversOwnPayments)
{
    openWindow("frmDLApprovalReport");
    EXPECT_TRUE(child<QRadioButton>("OptAppNewDL")->isChecked());
    const QString a = digits(anchor());
    // The rows fix an order that is easy to upset: blanks are looked for in From first, but
    // validity in To first. With "01" and "12" both boxes are incomplete and the To day is
    // reported; an impossible From day is reported only once To is valid.
    const DateCase cases[] = {
        {"", "", "Please give a valid from date", "mskFromdt"},
        {a, "", "Please give a valid to date", "mskTodt"},
        {"01", "12", "Invalid to date", "mskTodt"},
        {"3002" + a.right(4), a, "Invalid from date", "mskFromdt"},
        {a, digits(anchor().addDays(-1)), "From Date is greater than to date.", nullptr},
        {digits(anchor().addDays(-150)), digits(anchor().addDays(-150)), "No Data found.", nullptr},
    };
    for (const DateCase &c : cases) {
        SCOPED_TRACE(c.text);
        typeDate("mskFromdt", c.from);
        typeDate("mskTodt", c.to);
        button("cmdPrint")->setFocus(); // as a click on it would
        expectRefusal("cmdPrint", QString::fromLatin1(c.text), c.focus);
        // The last two rows name no box, since a reversed period or an empty result is not the
        // fault of a single one.
        if (c.focus) {
            // The refused box has its whole text selected.
            auto *box = child<QLineEdit>(c.focus);
            EXPECT_EQ(box->selectionStart(), 0);
            // Measured against displayText(), because text() of a line edit with an input mask
            // leaves out the blank places and could come out shorter than the selection.
            EXPECT_EQ(box->selectionLength(), box->displayText().size());
        }
    }
    typeDate("mskFromdt", digits(anchor().addDays(-8)));
    typeDate("mskTodt", digits(anchor().addDays(-1)));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 1u);
    // The two blanks before the kind of licence are part of the expected heading, as they are in
    // the one for renewals.
    EXPECT_EQ(printed("lblRptHdr"), QStringLiteral("Approvals(User Wise) for Issue of  New DL"));
    EXPECT_EQ(column("usname"), QStringList({QStringLiteral("DIPEN DUTTA"), QStringLiteral("RUPA DEKA")}));
    EXPECT_EQ(column("totCnt"), QStringList({QStringLiteral("4"), QStringLiteral("1")}));
    // The total has to be the sum of the printed lines, 4 + 1 = 5.
    EXPECT_EQ(printed("Function1").toDouble(), columnSum("totCnt"));
    EXPECT_EQ(printed("lblFrmDt"), app::toDayText(anchor().addDays(-8)));
    choose("OptAppRenewalDL");
    qeb::test::clickThroughWindow(button("cmdPrint"));
    EXPECT_EQ(printed("lblRptHdr"), QStringLiteral("Approvals(User Wise) for Renewal of  DL"));
    EXPECT_EQ(column("totCnt"), QStringList({QStringLiteral("1"), QStringLiteral("1")}));
}

// The printed service-wise summary reads every table, and the user-wise approvals their users'
// names, under the fixed "pelorin", whatever schema the settings name; the list, the details
// and the approvals' counts read the schema of the settings.
TEST_F(LicenceReportWindows, PrintedSummaryAndApproverNamesReadTheFixedSchema)
{
    // The copy is made before it is changed, so at first both schemas hold the same data and the
    // differences below are the only ones.
    copyLicenceSchema(QStringLiteral("dlcopy"),
                      {"wflow", "usr", "action", "inward", "paychw", "trans"});
    // The suffix shows where a name was read: with COPY it came from the schema of the settings,
    // without it from the fixed one.
    exec(QStringLiteral("UPDATE dlcopy.usr SET usname = usname || ' COPY'"));
    // The copy knows no step of RUPA DEKA's.
    exec(QStringLiteral("DELETE FROM dlcopy.wflow WHERE wfusid IN"
                        " (SELECT usid FROM dlcopy.usr WHERE usname = 'RUPA DEKA COPY')"));
    app::globals().strDlSchema = QStringLiteral("dlcopy");
    openWindow("frmDLPeriodicalApprove");
    pick("cmbAc", QStringLiteral("APPROVAL OF DL"));
    typeDate("mskFromDate", digits(anchor().addDays(-8)));
    typeDate("mskToDate", digits(anchor().addDays(-1)));
    click("cmdReport");
    // One row where the fixed schema would give two, because the steps of the second user were
    // deleted from the copy.
    ASSERT_EQ(list("lvwShowReport")->topLevelItemCount(), 1);
    EXPECT_EQ(row("lvwShowReport", 0), QStringLiteral("DIPEN DUTTA COPY|PLOFF1|6"));
    click("cmdPrint");
    ASSERT_EQ(m_previews.size(), 1u);
    // Both users appear and without the suffix, so names and steps alike came from the fixed
    // schema.
    EXPECT_EQ(column("user_name"), QStringList({QStringLiteral("RUPA DEKA"), QStringLiteral("DIPEN DUTTA")}));
    EXPECT_EQ(column("total"), QStringList({QStringLiteral("4"), QStringLiteral("6")}));
    // Without the fixed schema's tables the printed summary ends with the database's error;
    // the list still reads the settings' schema.
    exec(QStringLiteral("ALTER TABLE pelorin.wflow RENAME TO wflow_gone"));
    m_messages.clear();
    click("cmdPrint");
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    // The error has to name the table with its fixed schema, which shows that the statement did
    // not turn to the copy.
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("pelorin.wflow")))
        << m_messages.last().text.toStdString();
    EXPECT_EQ(m_previews.size(), 1u);
    m_messages.clear();
    click("cmdReport");
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(row("lvwShowReport", 0), QStringLiteral("DIPEN DUTTA COPY|PLOFF1|6"));
    // The table gets its name back before the next window is tried, so that the approvals report
    // finds the fixed schema whole.
    exec(QStringLiteral("ALTER TABLE pelorin.wflow_gone RENAME TO wflow"));

    // The approvals are counted in the copy, their users named as the fixed schema names them.
    openWindow("frmDLApprovalReport");
    typeDate("mskFromdt", digits(anchor().addDays(-8)));
    typeDate("mskTodt", digits(anchor().addDays(-1)));
    click("cmdPrint");
    ASSERT_EQ(m_previews.size(), 2u);
    // A mixed result: one user only, as the copy knows no steps of the other, but the name without
    // COPY.
    EXPECT_EQ(column("usname"), QStringList({QStringLiteral("DIPEN DUTTA")}));
    EXPECT_EQ(column("totCnt"), QStringList({QStringLiteral("4")}));
}

// The layout stores no title of its own: the preview is titled with the caption the menu item
// gave the window, never with the layout's name.
TEST_F(LicenceReportWindows, UserWiseApprovalsPreviewIsTitledWithTheWindowsCaption)
{
    const QString caption = QStringLiteral("Approval of DL(User Wise)");
    // Opened by name with a caption, as a menu item would do it. The fixture's pointer takes the
    // window over, so that button() and typeDate() work on it.
    m_window.reset(showByName(QStringLiteral("frmDLApprovalReport"), caption));
    ASSERT_NE(m_window, nullptr);
    // Typed keys and the focus depend on an active window, so the test stops here if it cannot be
    // activated.
    ASSERT_TRUE(activate(m_window.get()));
    typeDate("mskFromdt", digits(anchor().addDays(-8)));
    typeDate("mskTodt", digits(anchor().addDays(-1)));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(shown().title, caption);
}

// Follows one window through refusals, a listing, its print, a narrower choice, an empty result
// and the clearing of the form.
TEST_F(LicenceReportWindows, DrivingSchoolsByActivationAndPush)
{
    openWindow("frmDrivingSchoolReport");
    EXPECT_EQ(child<QComboBox>("cboDrivingSchool")->currentText(), QStringLiteral("ALL SCHOOL"));
    EXPECT_EQ(child<QComboBox>("cboDrivingSchool")->count(), 4);
    EXPECT_EQ(child<QComboBox>("cboActionType")->currentText(), QStringLiteral("ACTIVATION DATE WISE"));
    const QString a = digits(anchor());
    // In the fifth row both days lie ahead and are reversed, and the order is what gets reported,
    // so that check comes before the one on future days. The sixth uses tomorrow twice, which
    // passes the order check and leaves only the future day to refuse.
    expectDateRefusals("mskFromDate", "mskToDate", {
        {"", "", "From Date can not be blank.", "mskFromDate"},
        {a, "", "To Date can not be blank.", "mskToDate"},
        {"3102" + a.right(4), a, "Invalid from Date.", "mskFromDate"},
        {a, "3102" + a.right(4), "Invalid to Date.", "mskToDate"},
        {digits(today().addDays(2)), digits(today().addDays(1)), "To date can not be less than from date.", "mskToDate"},
        {digits(today().addDays(1)), digits(today().addDays(1)), "To date can not be greater than current date.", "mskToDate"},
    }, {"cmdShow"});
    typeDate("mskFromDate", digits(anchor().addDays(-5)));
    typeDate("mskToDate", a);
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdShow"));
    EXPECT_EQ(m_messages.count(), 0);
    ui::ReportListView *rows = list("lstDchoolReport");
    ASSERT_EQ(rows->topLevelItemCount(), 3);
    // The months are written through the C locale, which gives English names whatever the language
    // of the machine.
    EXPECT_EQ(row("lstDchoolReport", 0),
              QStringLiteral("%1|KELMORE DRIVING SCHOOL|ANIL KUMAR DAS|%2")
                  .arg(QLocale::c().toString(anchor().addDays(-2), QStringLiteral("dd-MMM-yyyy")), dl(1)));
    // Print lists the kept rows with the dates they were listed for.
    typeDate("mskFromDate", digits(anchor().addDays(-100)));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(printed("lblTotalDL"), QString::number(column("dlno").size()));
    EXPECT_EQ(column("dlno").size(), 3);
    // The box now shows a day 100 before the anchor, yet the paper shows 5 before it: Print uses
    // the period kept from the last Show, not what has been typed since.
    EXPECT_EQ(printed("lblFromDate"), anchor().addDays(-5).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(printed("dlname"), QStringLiteral("ANIL KUMAR DAS"));
    // One school, then a school text that names none: nothing, said in the label.
    typeDate("mskFromDate", digits(anchor().addDays(-5)));
    pick("cboDrivingSchool", QStringLiteral("SAFE WHEELS DRIVING SCHOOL"));
    pick("cboActionType", QStringLiteral("push date wise"));
    qeb::test::clickThroughWindow(button("cmdShow"));
    ASSERT_EQ(rows->topLevelItemCount(), 1);
    // Only the first column is compared. With the push date chosen it holds the push day, 4 days
    // before the anchor, instead of the activation day.
    EXPECT_EQ(row("lstDchoolReport", 0).section(QLatin1Char('|'), 0, 0),
              QLocale::c().toString(anchor().addDays(-4), QStringLiteral("dd-MMM-yyyy")));
    pick("cboDrivingSchool", QStringLiteral("NO SUCH SCHOOL"));
    qeb::test::clickThroughWindow(button("cmdShow"));
    EXPECT_EQ(rows->topLevelItemCount(), 0);
    EXPECT_EQ(child<QLabel>("lblMessge")->text(),
              QStringLiteral("No Records Found.Select Other School And Check Again"));
    // Kept so that the check below can tell that Print with an empty list opened no further
    // preview.
    const size_t before = m_previews.size();
    qeb::test::clickThroughWindow(button("cmdPrint"));
    qeb::test::clickThroughWindow(button("Command3"));
    EXPECT_EQ(m_previews.size(), before);
    EXPECT_EQ(child<QComboBox>("cboDrivingSchool")->currentText(), QStringLiteral("ALL SCHOOL"));
    // Command3 has emptied the form: the masked box shows only its blanks and the school is back
    // at the entry for all schools.
    EXPECT_EQ(child<ui::MaskedDateBox>("mskFromDate")->maskedText(), QStringLiteral("__/__/____"));
    EXPECT_EQ(m_messages.count(), 0);
}

// Checks the arithmetic of the printed lines and that the page orientation is put back, both after
// a refusal and after a print.
TEST_F(LicenceReportWindows, ConsolidatedFeesTotalTheirLinesAndEndInPortrait)
{
    openWindow("frmDLFeesConsReport");
    // A focused box keeps its colour, as in the other licence windows.
    child("mskFromdt")->setFocus();
    EXPECT_NE(child("mskFromdt")->palette().color(QPalette::Base), ui::Form::defaultFocusColour());
    // Set to Landscape first, so that the value read after the refusal shows a change. Starting
    // upright, the check would pass even if the window did nothing.
    print::PageOrientation::set(print::PageOrientation::Landscape);
    typeDate("mskFromdt", digits(anchor().addDays(-1)));
    typeDate("mskTodt", digits(anchor().addDays(-3)));
    expectRefusal("cmdPrint", QStringLiteral("From Date is greater than to date."), nullptr);
    EXPECT_EQ(print::PageOrientation::current(), 1);
    typeDate("mskFromdt", digits(anchor().addDays(-150)));
    typeDate("mskTodt", digits(anchor().addDays(-150)));
    expectRefusal("cmdPrint", QStringLiteral("No Data found."), nullptr);
    typeDate("mskFromdt", digits(anchor().addDays(-3)));
    typeDate("mskTodt", digits(anchor().addDays(-1)));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 1u);
    // The preview keeps its own landscape mark, while the shared setting has already been put back
    // when the click returns.
    EXPECT_TRUE(shown().landscape);
    EXPECT_EQ(print::PageOrientation::current(), 1);
    EXPECT_EQ(printed("lblRptHdr"), QStringLiteral("Fees Report"));
    const QStringList accounts = column("trabbrv");
    const QStringList totals = column("Totamt");
    // Asserted because last() and the loop bound below rely on there being lines.
    ASSERT_EQ(accounts.size(), 7);
    EXPECT_EQ(accounts.last(), QStringLiteral("GRAND TOTAL"));
    double running = 0;
    double grand = 0;
    // Stops before the GRAND TOTAL line. Fee lines add up in running; a SUB TOTAL line has to
    // equal that sum, passes it on to grand and starts again from zero. For example, lines of 100
    // and 50, a sub total of 150, a line of 30 and a sub total of 30 leave grand at 180.
    for (int i = 0; i < accounts.size() - 1; ++i) {
        if (accounts.at(i) == QLatin1String("SUB TOTAL")) {
            EXPECT_DOUBLE_EQ(totals.at(i).toDouble(), running);
            grand += running;
            running = 0;
        } else {
            running += totals.at(i).toDouble();
        }
    }
    // A fee line after the last sub total would stay in running and be missing from grand, so this
    // check also requires that the last group is closed by a sub total.
    EXPECT_DOUBLE_EQ(totals.last().toDouble(), grand);
    // The fixed amount is needed as well, since totals that agree with each other could still be
    // made from the wrong lines.
    EXPECT_EQ(totals.last(), QStringLiteral("925.00"));
}

// Two windows with the same date boxes: the first lists application steps with their status, the
// second the applications of one day. The previews of both are counted together.
TEST_F(LicenceReportWindows, LearnerReportsListStepsAndShowApplicationsInLandscape)
{
    openWindow("frmLernerLcApp");
    EXPECT_EQ(child<QDateEdit>("MaskEdBox1")->date(), today());
    // Each date in its frame, side by side, under one caption.
    auto *first = child<QGroupBox>("Frame1");
    auto *second = child<QGroupBox>("Frame2");
    EXPECT_EQ(second->title(), QStringLiteral("Enter Date of Registration :"));
    EXPECT_EQ(first->title(), second->title());
    EXPECT_TRUE(second->isAncestorOf(child<QDateEdit>("MaskEdBox2")));
    EXPECT_GT(second->x(), first->x());
    child<QDateEdit>("MaskEdBox1")->setDate(anchor().addDays(-40));
    child<QDateEdit>("MaskEdBox2")->setDate(anchor().addDays(-39));
    // The starting point for the orientation check below: the print has to turn the page for its
    // preview and leave this setting as it was.
    print::PageOrientation::set(print::PageOrientation::Portrait);
    qeb::test::clickThroughWindow(button("cmdPrintNRcpt"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(column("sl_no"), QStringList({"1", "2", "3", "4"}));
    // The two blanks inside the name belong to the expected text and must not be reduced to one.
    EXPECT_EQ(column("appl_name").at(2), QStringLiteral("MONI  GOGOI"));
    EXPECT_EQ(column("status"), QStringList({"Complete", "Pending", "Complete", "Pending"}));
    EXPECT_EQ(printed("lblRTOName"), QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE"));
    // Landscape while it is shown; the next window prints upright again.
    EXPECT_TRUE(shown().landscape);
    EXPECT_EQ(print::PageOrientation::current(), print::PageOrientation::Portrait);
    // A first day after the last: nothing, no message.
    child<QDateEdit>("MaskEdBox1")->setDate(anchor().addDays(-38));
    qeb::test::clickThroughWindow(button("cmdPrintNRcpt"));
    // From is now 38 days before the anchor and To still 39, so the period is reversed and the
    // preview count stays at that of the first print.
    EXPECT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_messages.count(), 0);
    openWindow("frmAppvfLL");
    print::PageOrientation::set(print::PageOrientation::Portrait);
    child<QDateEdit>("MaskEdBox1")->setDate(anchor().addDays(-38));
    child<QDateEdit>("MaskEdBox2")->setDate(anchor().addDays(-38));
    qeb::test::clickThroughWindow(button("cmdPrintNRcptLr"));
    // The second preview of the test, as the one from the first window is still counted.
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(column("appl_no"), QStringList({"16021", "16023"}));
    EXPECT_EQ(printed("lblFromDate"), anchor().addDays(-38).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(print::PageOrientation::current(), 1);
}

} // namespace
} // namespace qeb::licence::test
