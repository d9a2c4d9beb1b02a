// SPDX-License-Identifier: LicenseRef-QEB
// The licence look-ups, the status log, the backlog search and the printed notices and
// letters, driven as their operator does over the demo licences.
#include "app/Today.h"
#include "platform/print/PageOrientation.h"
#include "platform/report/Report.h"
#include "tests/reports/licence/LicenceFixture.h"
#include "tests/support/WidgetHelpers.h"

#include "app/Globals.h"
#include "app/ValueText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

namespace qeb::licence::test {
namespace {

class LicenceLookups : public LicenceFixture
{
protected:
    QString mon(const QDate &day) const
    {
        return QLocale::c().toString(day, QStringLiteral("dd-MMM-yyyy")).toUpper();
    }
};

TEST_F(LicenceLookups, CardReceiptsOfANumberOrItsBeginning)
{
    exec(QStringLiteral(
             "INSERT INTO pelorin.tpx_40 (acc_no, user_dt, app_no, dl_name, dl_number) VALUES"
             " ('CB020001', current_date - 3, '16001', 'ANIL*KUMAR*DAS', ?),"
             " ('CB020002', current_date - 2, '16001', 'ANIL*KUMAR*DAS', ?),"
             " ('CB020003', current_date - 1, '16003', 'CHANDAN*BORA', ?),"
             " ('CB020004', current_date - 1, '99', 'PERCENT', 'DV16%ODD'),"
             // Entered last, though its date and number are the earliest.
             " ('CB010009', current_date - 9, '16001', 'ANIL*KUMAR*DAS', ?)"),
         {dl(1), dl(1), dl(3), dl(1)});
    openWindow("frmCardReceiptStatus");
    type("txtDlno", QStringLiteral("   "), Qt::Key_Tab);
    expectRefusal("cmdShow", QStringLiteral("Select a DLNumber."), "txtDlno");
    // Typed in small letters, searched in capitals: every number beginning with it.
    type("txtDlno", QStringLiteral("dv16 2016"), Qt::Key_Tab);
    EXPECT_EQ(child<QLineEdit>("txtDlno")->text(), QStringLiteral("DV16 2016"));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdShow"));
    EXPECT_EQ(m_messages.count(), 0);
    ASSERT_EQ(list("lvwShowReport")->topLevelItemCount(), 4);
    // In the order the table gives them, not sorted by date or number.
    EXPECT_EQ(row("lvwShowReport", 0),
              QStringLiteral("CB020001|%1|16001|ANIL KUMAR DAS")
                  .arg(app::valueText(today().addDays(-3))));
    // A typed "_" matches any one character, a "%" any run.
    const struct
    {
        const char *text;
        int rows;
    } wildcards[] = {{"DV16_2016", 4}, {"%ODD", 1}, {"DV16_ODD", 1}, {"DV16__ODD", 0}};
    for (const auto &w : wildcards) {
        SCOPED_TRACE(w.text);
        type("txtDlno", QString::fromLatin1(w.text), Qt::Key_Tab);
        m_messages.clear();
        qeb::test::clickThroughWindow(button("cmdShow"));
        EXPECT_EQ(list("lvwShowReport")->topLevelItemCount(), w.rows);
    }
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Record found."));
    type("txtDlno", QStringLiteral("O'BRIEN"), Qt::Key_Tab);
    expectRefusal("cmdShow", QStringLiteral("No Record found."), nullptr);
    qeb::test::clickThroughWindow(button("Command1"));
    EXPECT_TRUE(child<QLineEdit>("txtDlno")->text().isEmpty());
    EXPECT_EQ(focused(), child<QWidget>("txtDlno"));
}

TEST_F(LicenceLookups, StatusLogChecksSearchesAndPrintsInLandscape)
{
    openWindow("frmDLActivationLog");
    auto *byNumber = child<QRadioButton>("optCriteria(0)");
    auto *byDates = child<QRadioButton>("optCriteria(1)");
    EXPECT_TRUE(byNumber->isChecked());
    EXPECT_FALSE(child<QWidget>("frameDate")->isEnabled());
    expectRefusal("cmdSearch", QStringLiteral("Enter DL Number."), "txtDLNo");
    type("txtDLNo", dl(4).toLower(), Qt::Key_Tab);
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdSearch"));
    EXPECT_EQ(m_messages.count(), 0);
    ASSERT_EQ(list("lvwResult")->topLevelItemCount(), 2);
    // The letter and activation dates the log gives as a single blank show that blank.
    EXPECT_EQ(row("lvwResult", 0),
              QStringLiteral("1|%1| | |%2|%3|%4|16004|Service Not completed yet 204 Day/s")
                  .arg(dl(4), mon(anchor().addDays(-3)), mon(anchor().addDays(-4)),
                       mon(anchor().addDays(-4))));
    EXPECT_TRUE(row("lvwResult", 1).endsWith(QStringLiteral("|16014|Activated after 5 Day/s")));
    // The date range: its checks, then every approved application of the days.
    qeb::test::clickThroughWindow(byDates);
    EXPECT_EQ(list("lvwResult")->topLevelItemCount(), 0);
    EXPECT_FALSE(child<QWidget>("frameDL")->isEnabled());
    const QString a = digits(anchor());
    expectDateRefusals("mskEdFromDt", "mskEdToDt", {
        {"", "", "Enter Date (from).", "mskEdFromDt"},
        {a, "", "Enter Date (to).", "mskEdToDt"},
        {"3102" + a.right(4), a, "Invalid Date (from).", "mskEdFromDt"},
        {a, "31", "Invalid Date (to).", "mskEdToDt"},
        {a, digits(anchor().addDays(-1)), "Invalid Date range.", "mskEdToDt"},
    }, {"cmdSearch", "cmdPrint"});
    typeDate("mskEdFromDt", digits(anchor().addDays(-3)));
    typeDate("mskEdToDt", digits(anchor().addDays(-3)));
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdSearch"));
    ASSERT_EQ(list("lvwResult")->topLevelItemCount(), 1);
    EXPECT_EQ(list("lvwResult")->text(0, 1), QStringLiteral("Not Generated"));
    typeDate("mskEdFromDt", digits(anchor().addDays(-10)));
    typeDate("mskEdToDt", a);
    print::PageOrientation::set(print::PageOrientation::Portrait);
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(list("lvwResult")->topLevelItemCount(), 1);
    // Landscape while it is shown; the next window prints upright again.
    EXPECT_TRUE(shown().landscape);
    EXPECT_EQ(print::PageOrientation::current(), print::PageOrientation::Portrait);
    EXPECT_EQ(column("rownumber"), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(printed("lblReportCriteria"),
              QStringLiteral("For Applition Date Range : %1 TO %2")
                  .arg(anchor().addDays(-10).toString(QStringLiteral("dd/MM/yyyy")),
                       anchor().toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_TRUE(printed("lblOfficeName").endsWith(QStringLiteral("Report Name : DL Activation Log")));
    typeDate("mskEdFromDt", digits(anchor().addDays(-150)));
    typeDate("mskEdToDt", digits(anchor().addDays(-150)));
    expectRefusal("cmdPrint", QStringLiteral("No record found."), nullptr);
    // A print leaves the list; a search clears it before its checks, also when one refuses.
    EXPECT_EQ(list("lvwResult")->topLevelItemCount(), 1);
    typeDate("mskEdToDt", digits(anchor().addDays(-151)));
    expectRefusal("cmdSearch", QStringLiteral("Invalid Date range."), "mskEdToDt");
    EXPECT_EQ(list("lvwResult")->topLevelItemCount(), 0);
    // Choosing the chosen criterion again clears the list too.
    typeDate("mskEdToDt", digits(anchor().addDays(-3)));
    qeb::test::clickThroughWindow(button("cmdSearch"));
    ASSERT_GT(list("lvwResult")->topLevelItemCount(), 0);
    qeb::test::clickThroughWindow(byDates);
    EXPECT_EQ(list("lvwResult")->topLevelItemCount(), 0);
    EXPECT_TRUE(child<QWidget>("frameDate")->isEnabled());
}

TEST_F(LicenceLookups, StatusLookUpFillsThreeListsOnLeavingTheBox)
{
    openWindow("frmDLStatus");
    type("txtDLNo", dl(3), Qt::Key_Tab);
    EXPECT_EQ(m_messages.count(), 0);
    ASSERT_EQ(list("lsActivationDtls")->topLevelItemCount(), 2);
    EXPECT_TRUE(list("lsActivationDtls")->text(0, 1).startsWith(app::valueText(anchor().addDays(-1))));
    // 16003's two identical steps, and 16015's open step with empty cells: newest first puts
    // a row without a date before the dated ones.
    ASSERT_EQ(list("lstApprovalDetails")->topLevelItemCount(), 3);
    EXPECT_EQ(row("lstApprovalDetails", 0), dl(3) + QStringLiteral("||"));
    EXPECT_FALSE(list("lstApprovalDetails")->text(2, 2).isEmpty());
    // 16018 has no workflow step but is an application.
    EXPECT_EQ(list("lstFeesDetails")->topLevelItemCount(), 3);
    EXPECT_EQ(list("lstFeesDetails")->text(0, 1), QStringLiteral("16018"));
    // Each list under its caption, the three in one frame.
    auto *frame = qobject_cast<QGroupBox *>(list("lstFeesDetails")->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("Status of Driving License "));
    QStringList captions;
    for (const QLabel *caption : frame->findChildren<QLabel *>())
        captions << caption->text();
    EXPECT_EQ(captions, (QStringList{"Activation Details:", "Approval Details:", "Fees Details:"}));
    // A card record without its activation date comes first too.
    exec(QStringLiteral("INSERT INTO %1.dl_ia_to_be (dlnumber, dlvaldate) VALUES (?, NULL)")
             .arg(schema()),
         {dl(3)});
    type("txtDLNo", dl(3), Qt::Key_Tab);
    ASSERT_EQ(list("lsActivationDtls")->topLevelItemCount(), 3);
    EXPECT_EQ(row("lsActivationDtls", 0), dl(3) + QStringLiteral("|"));
    EXPECT_FALSE(list("lsActivationDtls")->text(2, 1).isEmpty());
    // Used exactly as typed: small letters find nothing.
    type("txtDLNo", dl(3).toLower(), Qt::Key_Tab);
    EXPECT_EQ(list("lsActivationDtls")->topLevelItemCount(), 0);
    EXPECT_EQ(list("lstFeesDetails")->topLevelItemCount(), 0);
    EXPECT_EQ(m_messages.count(), 0);
}

// Texts the licence system keeps with blanks around them are listed as stored.
TEST_F(LicenceLookups, StatusLookUpListsTextsAsStored)
{
    m_db.adminExec(QStringLiteral("UPDATE %1.trans SET trname = '  ' || trname || ' '").arg(schema()));
    m_db.adminExec(QStringLiteral("UPDATE %1.wflow SET wfusid = ' ' || wfusid"
                                  " WHERE length(wfusid) < 10").arg(schema()));
    openWindow("frmDLStatus");
    type("txtDLNo", dl(3), Qt::Key_Tab);
    ASSERT_EQ(m_messages.count(), 0);
    ASSERT_EQ(list("lstApprovalDetails")->topLevelItemCount(), 3);
    ASSERT_EQ(list("lstFeesDetails")->topLevelItemCount(), 3);
    const QString user = scalarText(QStringLiteral(
        "SELECT wfusid FROM %1.wflow w JOIN %1.inward i ON w.wfinwardno = i.inwardno"
        " WHERE i.inchassisno = ? AND w.wfaccd = 103 ORDER BY w.wfdt DESC NULLS LAST LIMIT 1")
                                        .arg(schema()),
                                    {dl(3)});
    ASSERT_TRUE(user.startsWith(QLatin1Char(' '))) << user.toStdString();
    // The latest dated step, after the open one.
    EXPECT_EQ(list("lstApprovalDetails")->text(1, 1), user);
    for (int r = 0; r < list("lstFeesDetails")->topLevelItemCount(); ++r) {
        const QString name = list("lstFeesDetails")->text(r, 2);
        EXPECT_TRUE(name.startsWith(QStringLiteral("  ")) && name.endsWith(QLatin1Char(' ')))
            << name.toStdString();
    }
}

TEST_F(LicenceLookups, StatusLookUpKeepsTheListsFilledBeforeAnError)
{
    openWindow("frmDLStatus");
    type("txtDLNo", dl(3), Qt::Key_Tab);
    ASSERT_EQ(list("lstApprovalDetails")->topLevelItemCount(), 3);
    // The approvals' query fails: the activations stay listed, the lists after it stay empty.
    m_db.adminExec(QStringLiteral("ALTER TABLE %1.wflow RENAME TO wflow_gone").arg(schema()));
    m_messages.clear();
    type("txtDLNo", dl(3), Qt::Key_Tab);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Plain);
    EXPECT_EQ(m_messages.last().title, QStringLiteral("Regional Dorum Pelorin"));
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("wflow")))
        << m_messages.last().text.toStdString();
    EXPECT_EQ(list("lsActivationDtls")->topLevelItemCount(), 2);
    EXPECT_EQ(list("lstApprovalDetails")->topLevelItemCount(), 0);
    EXPECT_EQ(list("lstFeesDetails")->topLevelItemCount(), 0);
}

TEST_F(LicenceLookups, BacklogSearchListsCountsAndPrints)
{
    openWindow("frmOldDLSearch");
    EXPECT_EQ(child<QComboBox>("cmbDLNoType")->currentText(), QStringLiteral("OLD DL NUMBER"));
    EXPECT_EQ(child<QComboBox>("cmbOperator")->currentText(), QStringLiteral("="));
    EXPECT_FALSE(button("cmdPrint")->isVisible());
    expectRefusal("cmdSearch", QStringLiteral("Enter DL Number."), nullptr);
    type("txtDLNo", QStringLiteral("km/16/0002"), Qt::Key_Tab);
    m_messages.clear();
    qeb::test::clickThroughWindow(button("cmdSearch"));
    EXPECT_EQ(m_messages.count(), 0);
    ASSERT_EQ(list("lvwResult")->topLevelItemCount(), 1);
    // No approver, but an approval date.
    EXPECT_EQ(row("lvwResult", 0),
              QStringLiteral("1|KM/16/0002|%1|BINA DEVI|PLCSH1|%2||%3")
                  .arg(dl(2), app::valueText(anchor().addDays(-50)),
                       app::valueText(anchor().addDays(-49))));
    EXPECT_EQ(child<QLabel>("lblCount")->text(), QStringLiteral("TOTAL Record : 1"));
    EXPECT_TRUE(button("cmdPrint")->isVisible());
    child<QComboBox>("cmbDLNoType")->setCurrentIndex(1);
    child<QComboBox>("cmbOperator")->setCurrentIndex(1);
    type("txtDLNo", QStringLiteral("DV16 2016"), Qt::Key_Tab);
    qeb::test::clickThroughWindow(button("cmdSearch"));
    ASSERT_EQ(list("lvwResult")->topLevelItemCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list("lvwResult")->text(i, 2), dl(i + 1));
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(printed("lblRecord"), QString::number(column("slno").size()));
    EXPECT_EQ(column("slno"), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(printed("lblCriteria"),
              QStringLiteral("Report Criteria : NEW DL NUMBER STARTS WITH DV16 2016"));
    // A refused search has put away what the last one showed.
    type("txtDLNo", QString(), Qt::Key_Tab);
    expectRefusal("cmdSearch", QStringLiteral("Enter DL Number."), nullptr);
    EXPECT_EQ(list("lvwResult")->topLevelItemCount(), 0);
    EXPECT_EQ(child<QLabel>("lblCount")->text(), QStringLiteral("TOTAL Record :"));
    EXPECT_FALSE(button("cmdPrint")->isVisible());
    // A typed "_" matches any one character.
    child<QComboBox>("cmbDLNoType")->setCurrentIndex(0);
    type("txtDLNo", QStringLiteral("KM_16/"), Qt::Key_Tab);
    qeb::test::clickThroughWindow(button("cmdSearch"));
    EXPECT_EQ(list("lvwResult")->topLevelItemCount(), 2);
    // A print that finds nothing any more hides its button and leaves the list.
    ASSERT_TRUE(button("cmdPrint")->isVisible());
    type("txtDLNo", QStringLiteral("KM_17"), Qt::Key_Tab);
    expectRefusal("cmdPrint", QStringLiteral("No Record Found."), nullptr);
    EXPECT_FALSE(button("cmdPrint")->isVisible());
    EXPECT_EQ(list("lvwResult")->topLevelItemCount(), 2);
    child<QComboBox>("cmbOperator")->setCurrentIndex(0);
    type("txtDLNo", QStringLiteral("   "), Qt::Key_Tab);
    expectRefusal("cmdSearch", QStringLiteral("No Record Found."), nullptr);
    EXPECT_EQ(child<QLabel>("lblCount")->text(), QStringLiteral("TOTAL Record : 0"));
    EXPECT_FALSE(button("cmdPrint")->isVisible());
}

// A failure while the backlog printout is shown ends the report without a message; a
// failure of the query before it is reported as ever.
TEST_F(LicenceLookups, BacklogPrintFailingToShowEndsWithoutAMessage)
{
    openWindow("frmOldDLSearch");
    child<QComboBox>("cmbDLNoType")->setCurrentIndex(1);
    child<QComboBox>("cmbOperator")->setCurrentIndex(1);
    type("txtDLNo", QStringLiteral("DV16 2016"), Qt::Key_Tab);
    click("cmdSearch");
    ASSERT_TRUE(button("cmdPrint")->isVisible());
    report::Report::setPreviewRecorder(
        [](const report::PreviewRequest &) { throw std::runtime_error("the preview failed"); });
    m_messages.clear();
    click("cmdPrint");
    EXPECT_EQ(m_messages.count(), 0) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(button("cmdPrint")->isVisible());

    exec(QStringLiteral("ALTER TABLE %1.security RENAME TO security_gone").arg(schema()));
    click("cmdPrint");
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("security")))
        << m_messages.last().text.toStdString();
}

TEST_F(LicenceLookups, NoticesAndLettersPrintToAFileWithTheirLabels)
{
    struct Case
    {
        const char *window;
        int licence;
        const char *layout;
        const char *nameLabel;
        const char *name;
        const char *classLabel;
        const char *classLine;
        int details;
    };
    const Case cases[] = {
        {"frmDLNoticeTNT", 1, "rptDLNoticeTR", "Text1", "ANIL KUMAR DAS", "vclass", " LMV, TRANS", 1},
        {"frmDLNoticeTNT", 3, "rptDLNoticeNT", "Text1", "CHANDAN BORA", "vclass", " MCWG, LMV, MCWOG", 1},
        {"frmDLNoWiseVerLetter", 6, "drDLNoWiseVerLetter", "txtDLName", "FAKRUL ISLAM", "txtFName", "C/O-", 1},
        // The order's class line comes from the hand-issued register, which knows one class.
        {"frmLetter1", 3, "drLetter3", "dlname", "CHANDAN BORA", "vclass", " LIGHT MOTOR VEHICLE", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layout);
        openWindow(c.window);
        m_messages.clear();
        m_printed.clear();
        type("txtDLNo", QStringLiteral("  ") + dl(c.licence).toLower() + QStringLiteral(" "), Qt::Key_Tab);
        qeb::test::clickThroughWindow(button("cmdPrint"));
        ASSERT_EQ(m_printed.size(), 1u);
        EXPECT_TRUE(m_previews.empty());
        const report::RenderedDocument &doc = m_printed.back();
        EXPECT_EQ(column(doc, c.nameLabel).size(), c.details);
        EXPECT_EQ(printed(doc, c.nameLabel), QString::fromLatin1(c.name));
        EXPECT_EQ(classesOf(printed(doc, c.classLabel)), classesOf(QString::fromLatin1(c.classLine)));
        EXPECT_EQ(doc.pageCount, c.details);
        // No printer here: the file's path is told.
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral(".pdf"))) << m_messages.last().text.toStdString();
    }
    EXPECT_EQ(printedFiles().size(), 4);
    // Transport wording and the letter head.
    openWindow("frmDLNoticeTNT");
    m_printed.clear();
    type("txtDLNo", dl(1), Qt::Key_Tab);
    qeb::test::clickThroughWindow(button("cmdPrint"));
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(printed(m_printed.back(), "Label18"), QStringLiteral("Learner Licence "));
    EXPECT_EQ(printed(m_printed.back(), "Text2"), dl(1));
    EXPECT_EQ(printed(m_printed.back(), "lblHead1"),
              QStringLiteral("OFFICE OF THE LICENSING AUTHORITY, KELMORE"));
    EXPECT_EQ(printed(m_printed.back(), "lblDate"),
              QStringLiteral("Dated : ") + app::getServerDateText());
    // An unknown number, a transport licence for the compact order: "Criteria Mismatch".
    for (const auto &[window, number] : {std::pair{"frmDLNoticeTNT", QStringLiteral("NO SUCH")},
                                         std::pair{"frmDLNoWiseVerLetter", QStringLiteral("NO SUCH")},
                                         std::pair{"frmLetter1", dl(1)}}) {
        SCOPED_TRACE(window);
        openWindow(window);
        m_printed.clear();
        type("txtDLNo", number, Qt::Key_Tab);
        expectRefusal("cmdPrint", QStringLiteral("Criteria Mismatch"), nullptr);
        EXPECT_TRUE(m_printed.empty());
    }
    // Without letter head row 6: nothing printed, nothing shown.
    exec(QStringLiteral("DELETE FROM print_head WHERE sno = 6"));
    for (const char *window : {"frmDLNoticeTNT", "frmDLNoWiseVerLetter", "frmLetter1"}) {
        SCOPED_TRACE(window);
        openWindow(window);
        m_printed.clear();
        m_messages.clear();
        type("txtDLNo", dl(3), Qt::Key_Tab);
        qeb::test::clickThroughWindow(button("cmdPrint"));
        EXPECT_TRUE(m_printed.empty());
        EXPECT_EQ(m_messages.count(), 0);
    }
}

// The order's class names are read under the fixed "pelorinkms": a database without that
// register's tables says why (critical, "QEB"), prints nothing and keeps the window open.
TEST_F(LicenceLookups, NonTransportOrderWithoutTheRegistersClassesSaysWhy)
{
    exec(QStringLiteral("DROP TABLE pelorinkms.ddvehicle"));
    openWindow("frmLetter1");
    m_printed.clear();
    m_messages.clear();
    type("txtDLNo", dl(3), Qt::Key_Tab);
    // Pressed as the mouse does, through the window.
    qeb::test::clickThroughWindow(button("cmdPrint"));
    EXPECT_TRUE(m_printed.empty());
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(m_messages.last().title, QStringLiteral("QEB"));
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral("ddvehicle")))
        << m_messages.last().text.toStdString();
    EXPECT_TRUE(m_window->isVisible());
}

// The verification notice and letter read their licences under the fixed "pelorin", whatever
// schema the settings name: none, one that is no name, or another schema of licences.
TEST_F(LicenceLookups, VerificationNoticeAndLetterReadTheFixedSchemaWhateverTheSettingsName)
{
    copyLicenceSchema(QStringLiteral("dlcopy"), {"ddlicense", "ddvehicle", "veclass"});
    exec(QStringLiteral("UPDATE dlcopy.ddlicense SET dlname = 'COPY*HOLDER'"));
    struct Case
    {
        const char *window;
        int licence;
        const char *nameLabel;
        const char *name;
    };
    const Case cases[] = {
        {"frmDLNoticeTNT", 3, "Text1", "CHANDAN BORA"},
        {"frmDLNoWiseVerLetter", 6, "txtDLName", "FAKRUL ISLAM"},
    };
    for (const Case &c : cases) {
        for (const QString &setting :
             {QStringLiteral("  "), QStringLiteral("other-dl"), QStringLiteral("dlcopy")}) {
            SCOPED_TRACE(c.window + (" " + setting.toStdString()));
            app::globals().strDlSchema = setting;
            openWindow(c.window);
            m_printed.clear();
            m_messages.clear();
            type("txtDLNo", dl(c.licence), Qt::Key_Tab);
            click("cmdPrint");
            ASSERT_EQ(m_printed.size(), 1u);
            EXPECT_EQ(printed(m_printed.back(), c.nameLabel), QString::fromLatin1(c.name));
            ASSERT_EQ(m_messages.count(), 1);
            EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral(".pdf")));
        }
    }
}

} // namespace
} // namespace qeb::licence::test
