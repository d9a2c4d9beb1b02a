// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/shell/ShellFixture.h"

#include "app/Globals.h"
#include "app/MainStatus.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/LockKeys.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MainMenuProcedures.h"
#include "shell/MenuCatalogue.h"
#include "shell/MenuDispatcher.h"
#include "shell/MenuGates.h"
#include "shell/frmMainMenu.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>

using qeb::ui::MessageKind;
using qeb::ui::MessageRecorder;

namespace qeb::test {
namespace {

// The items do not agree on the title of their boxes: some use this one and others kQeb. The tests
// compare the title exactly, so the two must not be merged.
const QString kApp = QStringLiteral("Regional Dorum Pelorin");
const QString kQeb = QStringLiteral("QEB");

// Starts each test with the main window open for ADMIN and an empty message recorder. Tests that
// rebuild the window use frmMainMenu::instance() afterwards.
class MainMenu : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        mainMenu = logOn(QStringLiteral("ADMIN"), QStringLiteral("admin123"));
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use mainMenu without checking it.
        ASSERT_NE(mainMenu, nullptr);
        // Drops what the logon may have shown, so a test's message counts start from zero.
        messages.clear();
    }

    // Replaces a parameter row. An invalid QVariant leaves the row deleted, which is how the tests
    // tell a missing row from a row marked "N".
    void setParam(int code, const QVariant &mark)
    {
        // Deleting first means that a code set twice in one test, as 6666 is below, still has a
        // single row.
        exec(QStringLiteral("DELETE FROM tax_parameter WHERE param_cd = ?"), {code});
        if (mark.isValid())
            exec(QStringLiteral("INSERT INTO tax_parameter (param_cd, amt_type) VALUES (?, ?)"),
                 {code, mark});
    }

    // Not owned here. After frmMainMenu::destroyInstance() it must not be used any more.
    shell::frmMainMenu *mainMenu = nullptr;
};

TEST_F(MainMenu, LoadShowsOfficeVersionAndUser)
{
    EXPECT_EQ(mainMenu->windowTitle(),
              QStringLiteral("Regional  DORUM & PELORIN With Version Controll - REGIONAL "
                             "TRANSPORT OFFICE, KELMORE, DROVANIA TRANSPORT DEPARTMENT"));
    EXPECT_EQ(mainMenu->versionText(), QStringLiteral("Version - 1.0.0"));
    EXPECT_EQ(mainMenu->userPanelText(), QStringLiteral("User: ADMIN"));
    EXPECT_EQ(mainMenu->statusText(), QStringLiteral("Main Menu"));
    // The load fills these globals along with the caption; the test with an empty print_head finds
    // the code at 0 after a reset.
    EXPECT_EQ(app::globals().strStateCode, QStringLiteral("DV"));
    EXPECT_EQ(app::globals().intRtoCode, 7);
}

// Finds the parts by object name, so renaming a widget in the window breaks this test even when
// nothing looks different on the screen.
TEST_F(MainMenu, DesignPictureStatusPanelsAndMenuBar)
{
    QWidget *picture = mainMenu->findChild<QWidget *>(QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);
    auto *title = picture->findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Qeb With Version Controll"));
    EXPECT_NE(picture->findChild<QLabel *>(QStringLiteral("lblVersion")), nullptr);

    auto *bar = mainMenu->findChild<QStatusBar *>(QStringLiteral("MainStatusBar"));
    ASSERT_NE(bar, nullptr);
    QStringList panels;
    // Panel names count from 1 while the list counts from 0, so panels[4] below is
    // MainStatusBarPanel5.
    for (int i = 1; i <= 7; ++i) {
        auto *panel = bar->findChild<QLabel *>(QStringLiteral("MainStatusBarPanel%1").arg(i));
        ASSERT_NE(panel, nullptr) << i;
        panels << panel->text();
    }
    EXPECT_EQ(panels[0], QStringLiteral("Main Menu"));
    EXPECT_EQ(panels[1], QStringLiteral("User: ADMIN"));
    // The C locale fixes the digits and the dots, whatever regional settings the workstation has.
    EXPECT_EQ(panels[4],
              QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(panels[5].isEmpty());
    EXPECT_TRUE(panels[6].isEmpty());

    // Other windows reach panel 1 through the setter the main window registered.
    app::setMainStatusText(QStringLiteral("RC Card Receipt - Day Wise Report"));
    EXPECT_EQ(mainMenu->statusText(), QStringLiteral("RC Card Receipt - Day Wise Report"));
    // The constant is not the text shown after loading: the window starts with "Main Menu", while
    // this sets "Main Menu Of Regional Dorum".
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    EXPECT_EQ(bar->findChild<QLabel *>(QStringLiteral("MainStatusBarPanel1"))->text(),
              QStringLiteral("Main Menu Of Regional Dorum"));

    QStringList menus;
    for (QAction *top : mainMenu->menuBar()->actions())
        menus << top->text();
    // Comparing the whole list fixes the order of the menus as well as their texts. The ampersand
    // in "&Query" is the shortcut mark, which QAction::text() returns as written.
    EXPECT_EQ(menus, (QStringList{QStringLiteral("Registration Certificate"),
                                  QStringLiteral("Regional Dorum"), QStringLiteral("&Query"),
                                  QStringLiteral("ReportMisc"), QStringLiteral("Enforcement"),
                                  QStringLiteral("Tax Refund"), QStringLiteral("Forms"),
                                  QStringLiteral("DL Card"), QStringLiteral("Exit")}));
}

// The lock keys of the real keyboard cannot be relied on in a test, so the watch is given a reader
// of its own and is then prompted to read again.
TEST_F(MainMenu, NumAndCapsPanelsFollowTheLockKeys)
{
    auto *watch = mainMenu->findChild<ui::LockKeyWatch *>(QStringLiteral("MainStatusBarLockKeys"));
    ASSERT_NE(watch, nullptr);
    ui::LockKeyState keys;
    // The lambda holds a reference to the local, so a later assignment to keys is what the next
    // reading returns.
    watch->setReader([&keys] { return keys; });
    auto *num = mainMenu->findChild<QLabel *>(QStringLiteral("MainStatusBarPanel3"));
    auto *caps = mainMenu->findChild<QLabel *>(QStringLiteral("MainStatusBarPanel4"));
    ASSERT_TRUE(num && caps);
    EXPECT_EQ(num->text(), QStringLiteral("NUM"));
    EXPECT_EQ(caps->text(), QStringLiteral("CAPS"));
    // Off: greyed.
    EXPECT_FALSE(num->isEnabled());
    EXPECT_FALSE(caps->isEnabled());

    keys.capsLock = true;
    // The key event serves as a prompt to read again; the state comes from the reader. That is why
    // keys is changed before the click.
    QTest::keyClick(mainMenu, Qt::Key_CapsLock);
    EXPECT_TRUE(caps->isEnabled());
    EXPECT_FALSE(num->isEnabled());

    // The first member is Num Lock and the second Caps Lock, so both panels must change over in
    // one reading.
    keys = {true, false};
    QTest::keyClick(mainMenu, Qt::Key_NumLock);
    EXPECT_TRUE(num->isEnabled());
    EXPECT_FALSE(caps->isEnabled());

    // Switched in another program: read again when the program is active again.
    keys = {false, true};
    QEvent activate(QEvent::ApplicationActivate);
    // sendEvent delivers at once, so the panels can be checked on the next line and the event may
    // live on the stack.
    QCoreApplication::sendEvent(qApp, &activate);
    EXPECT_FALSE(num->isEnabled());
    EXPECT_TRUE(caps->isEnabled());
    EXPECT_EQ(num->text(), QStringLiteral("NUM"));
    EXPECT_EQ(caps->text(), QStringLiteral("CAPS"));
    // The reader refers to a local of this test, while the watch lives on with the main window.
    // Left in place, it could read a variable that no longer exists.
    watch->setReader({});
}

// The heading is read while the window loads, so each change to print_head needs the old window
// destroyed and a new one made.
TEST_F(MainMenu, HeadingWithoutRowOrWithNullParts)
{
    shell::frmMainMenu::destroyInstance();
    exec(QStringLiteral("UPDATE print_head SET head2 = NULL"));
    // With head2 null the part "KELMORE" goes together with its comma: the caption runs from
    // "REGIONAL TRANSPORT OFFICE, " straight to the department.
    EXPECT_TRUE(shell::frmMainMenu::instance()->windowTitle().endsWith(
        QStringLiteral(" - REGIONAL TRANSPORT OFFICE, DROVANIA TRANSPORT DEPARTMENT")));
    shell::frmMainMenu::destroyInstance();
    exec(QStringLiteral("DELETE FROM print_head"));
    // The first load left 7 in intRtoCode. Without the reset, the 0 expected below could not tell
    // an empty table from a value left behind.
    app::resetGlobals();
    // Without a row the separator stays, so the caption ends in " - " with nothing after it. A
    // failed read, tested next, leaves the bare design caption.
    EXPECT_EQ(shell::frmMainMenu::instance()->windowTitle(),
              shell::frmMainMenu::designCaption() + QStringLiteral(" - "));
    EXPECT_EQ(app::globals().intRtoCode, 0);
}

// Renaming the table makes the heading query itself fail, which is a different path from a table
// without rows: this one shows a critical box.
TEST_F(MainMenu, UnreadableHeadingIsReportedAndTheWindowStillLoads)
{
    shell::frmMainMenu::destroyInstance();
    exec(QStringLiteral("ALTER TABLE print_head RENAME TO print_head_gone"));
    shell::frmMainMenu *window = shell::frmMainMenu::instance();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().kind, MessageKind::Critical);
    EXPECT_EQ(messages.last().title, kQeb);
    EXPECT_EQ(window->windowTitle(), shell::frmMainMenu::designCaption());
    EXPECT_EQ(window->versionText(), QStringLiteral("Version - 1.0.0"));
    // The design text without a name: after the failed heading the user is not filled in, although
    // the version is.
    EXPECT_EQ(window->userPanelText(), QStringLiteral("User"));
}

// No probe is registered for this item's window, so the dispatcher finds nothing to open and shows
// its information box instead.
TEST_F(MainMenu, UnbuiltWindowIsNotAvailableYet)
{
    EXPECT_TRUE(click(QStringLiteral("nvr"), 10).isEmpty());
    EXPECT_EQ(messages.take(),
              (QList<MessageRecorder::Message>{{MessageKind::Information, kQeb,
                                                shell::MenuDispatcher::notAvailableText()}}));
}

// One click on a menu item under one state of TAX_PARAMETER. The expected text has two meanings:
// the refusal when a title is given, the opened window's caption when the title is "".
struct GateCase
{
    const char *name;
    const char *control;
    int index;
    const char *window;
    int param;         ///< the TAX_PARAMETER row changed first (0: none)
    const char *mark;  ///< its AMT_TYPE; nullptr deletes the row
    const char *title; ///< "" when the item opens, else the refusal's title
    const char *text;  ///< the refusal, or the caption the window gets
};

void PrintTo(const GateCase &c, std::ostream *out)
{
    *out << c.name;
}

// Builds on MainMenu, so each case starts logged on and with the fixture's own parameter rows.
class Gates : public MainMenu, public testing::WithParamInterface<GateCase>
{
};

TEST_P(Gates, RefuseWithTheirMessageOrOpenTheItem)
{
    const GateCase &c = GetParam();
    // Registered for the refused cases too. An empty result then shows that the gate held the item
    // back, not that there was no window to open.
    registerProbes({QString::fromLatin1(c.window)});
    if (c.param) {
        // A null mark becomes an invalid QVariant, for which setParam deletes the row and inserts
        // nothing.
        setParam(c.param, c.mark ? QVariant(QString::fromLatin1(c.mark)) : QVariant());
    }
    const auto shown = click(QString::fromLatin1(c.control), c.index);
    if (*c.title) {
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(messages.take(),
                  (QList<MessageRecorder::Message>{{MessageKind::Information,
                                                    QString::fromLatin1(c.title),
                                                    QString::fromLatin1(c.text)}}));
    } else {
        // The text after << is evaluated only when the check fails, so last() is not called on an
        // empty recorder.
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.last().text.toStdString();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].name, QString::fromLatin1(c.window));
        EXPECT_EQ(shown[0].title, QString::fromLatin1(c.text));
    }
}

// Worked out once when the program starts. If midnight passes during the run it is still not the
// current day, so the refusal it serves for holds.
const QString kYesterday = shell::MenuGates::dayText(QDate::currentDate().addDays(-1));

// The cases fix how a mark is read: " N " closes the tax counter, so blanks around it do not
// count, while a lower-case "n" lets the item open. A deleted 7777 row still opens frmTaxRePrint
// but refuses frmLifetimeTax2Wheelers. Titles differ too: the same closed text comes under "QEB"
// for the misc cancel item.
INSTANTIATE_TEST_SUITE_P(
    Counters, Gates,
    testing::Values(
        GateCase{"TaxClosed", "tc", 20, "frmArrearTax", 7777, " N ", "Regional Dorum Pelorin",
                 "Tax Counter Is Closed,Contact Taxing Authority !!!"},
        GateCase{"TaxOpen", "tc", 20, "frmArrearTax", 7777, "Y", "", "Arrear Tax Collection"},
        GateCase{"TaxRowMissingOpensClosedForm", "rpotc", 21, "frmTaxRePrint", 7777, nullptr, "",
                 "Re-Print of Arrear Tax Receipt"},
        GateCase{"TaxLowerCaseNOpens", "cotr", 22, "frmTaxCancel", 7777, "n", "",
                 "Cancelletion Of  Arrear Tax Receipt"},
        GateCase{"MiscCancelTitleQeb", "rcaot", 54, "frmTAXARREARCancel", 7777, "N", "QEB",
                 "Tax Counter Is Closed,Contact Taxing Authority !!!"},
        GateCase{"MiscFeeClosed", "aotc", 53, "frmArrearTaxCollection", 8888, "N",
                 "Regional Dorum Pelorin", "Fee Counter Is Closed,Contact Taxing Authority !!!"},
        GateCase{"FlagFormRefusesMissingRow", "mnudiff", 30, "frmLifetimeTax2Wheelers", 7777,
                 nullptr, "Regional Dorum Pelorin", "Tax Counter is Not Opened."},
        GateCase{"FlagFormOpens", "mnudiff", 30, "frmLifetimeTax2Wheelers", 7777, "Y", "",
                 "Diff. of One Time-Life Time Tax"},
        GateCase{"DayNotBegun", "enfcoll", 64, "frmEnfFeeCollection", 6666, "01-Jan-2000", "QEB",
                 "Day begin process not stated..."},
        GateCase{"FeeCounterNotOpen", "enfcoll", 64, "frmEnfFeeCollection", 8888, "N", "QEB",
                 "Fee Counter is not opened..."},
        GateCase{"EnforcementOpens", "enfcoll", 64, "frmEnfFeeCollection", 0, nullptr, "",
                 "Enforcement - Collection"},
        GateCase{"ReceiptCancelAppTitle", "rccan", 65, "frmEnfRcptCancel", 8888, nullptr,
                 "Regional Dorum Pelorin", "Fee Counter is not opened..."}));

// The same item is refused with yesterday's mark and opens with today's, so an older mark is not
// enough: the day has to match.
TEST_F(MainMenu, DayBegunComparesTheWorkstationDate)
{
    registerProbes({QStringLiteral("frmEnfRcptCancel")});
    setParam(6666, kYesterday);
    EXPECT_TRUE(click(QStringLiteral("rccan"), 65).isEmpty());
    EXPECT_EQ(messages.take().value(0).text, QStringLiteral("Day begin process not stated..."));
    // Written with dayText, the gate's own spelling of a date, so the comparison does not hang on
    // a format repeated in the test.
    setParam(6666, shell::MenuGates::dayText(QDate::currentDate()));
    EXPECT_EQ(click(QStringLiteral("rccan"), 65).size(), 1);
}

// Two items need the licence schema and a third does not. The unusable names include blanks, a
// dot, a semicolon and a leading digit.
TEST_F(MainMenu, LicenceSchemaGate)
{
    registerProbes({QStringLiteral("frmLernerLcApp"), QStringLiteral("frmPelorinMenu"),
                    QStringLiteral("frmMenuWiseAccess")});
    const MessageRecorder::Message refusal{
        MessageKind::Information, kQeb,
        QStringLiteral("There is no oracle user for DL. Contact system administrator.")};
    // A name that is set but could not name a schema in a statement is refused alike.
    for (const char *unusable : {"  ", "pelorin; DROP TABLE users", "pelorin.x", " 1pelorin "}) {
        SCOPED_TRACE(unusable);
        app::globals().strDlSchema = QString::fromLatin1(unusable);
        EXPECT_TRUE(click(QStringLiteral("rpdl"), 229).isEmpty());
        EXPECT_TRUE(click(QStringLiteral("mnuUserAccess"), 129).isEmpty());
        // One refusal for each of the two clicks. Taking them also empties the recorder for the
        // next name.
        EXPECT_EQ(messages.take(), (QList<MessageRecorder::Message>{refusal, refusal}));
    }
    // Shares its control name with the refused item 129 and opens while the last unusable name is
    // still set, so the gate goes by the index and not by the control alone.
    EXPECT_EQ(click(QStringLiteral("mnuUserAccess"), 128).value(0).title,
              QStringLiteral("Menu Wise User  List (DORUM)"));
    app::globals().strDlSchema = QStringLiteral("pelorin");
    EXPECT_EQ(click(QStringLiteral("rpdl"), 229).value(0).title,
              QStringLiteral("Day Wise Application For Lerner License"));
}

// The item opens while the user has a usable receipt book, and the number of the next receipt is
// left in the globals for the window to use.
TEST_F(MainMenu, ReceiptBookGate)
{
    registerProbes({QStringLiteral("frmCardcash"), QStringLiteral("frmPelorinFeesTemp")});
    const auto shown = click(QStringLiteral("rccash"), 4);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(app::globals().strCurrentRcptNo, QStringLiteral("AB010001"));
    // Changes the status of ADMIN's books, after which the same click must be refused.
    exec(QStringLiteral("UPDATE tpx_carduserreceipt SET status = 'C' WHERE usr = 'ADMIN'"));
    EXPECT_TRUE(click(QStringLiteral("rccash"), 4).isEmpty());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("Please Contact The Authority,For New Receipt Number !!!"));
    // The refusal is also recorded in the globals, beside the message.
    EXPECT_EQ(app::globals().intNoReceipt, 1);
}

// Licence receipts have a book table of their own in the pelorin schema, so the book that
// satisfied the previous test does not help here.
TEST_F(MainMenu, LicenceReceiptBookGate)
{
    registerProbes({QStringLiteral("frmPelorinFeesTemp"), QStringLiteral("frmDLCancel")});
    app::globals().strDlSchema = QStringLiteral("pelorin");
    EXPECT_TRUE(click(QStringLiteral("dlccr"), 90).isEmpty());
    EXPECT_EQ(messages.take().value(0).text,
              QStringLiteral("Please Contact The Authority,For New Receipt Number !!!"));
    // Cancelling needs no book: this opens at a point where the cash receipt has just been
    // refused.
    EXPECT_EQ(click(QStringLiteral("dlpc"), 91).size(), 1);
    // The numbers are stored as text without leading zeros. With current_no 7 and a two-digit
    // end_no, the receipt number must come out padded as 07.
    exec(QStringLiteral("INSERT INTO pelorin.tpx_carduserreceipt_pelorin (slno, usr, book_no, "
                        "status, current_no, start_no, end_no) "
                        "VALUES (1, 'ADMIN', 'D01', 'R', '7', '1', '50')"));
    EXPECT_EQ(click(QStringLiteral("dlccr"), 90).value(0).title,
              QStringLiteral("DL Card Cash Receipt"));
    // The next receipt's number, in the book's width (that of END_NO 50).
    EXPECT_EQ(app::globals().strCurrentRcptNo, QStringLiteral("D01 07"));
}

// A second click while the window is open must reuse it and not create another, and must also put
// the item's caption back.
TEST_F(MainMenu, ModelessWindowIsOneAndGetsItsCaptionAgain)
{
    registerProbes({QStringLiteral("frmRegRptSearch")});
    const auto first = click(QStringLiteral("tveh"), 136);
    ASSERT_EQ(first.size(), 1);
    EXPECT_FALSE(first[0].modal);
    EXPECT_EQ(first[0].title, QStringLiteral("Total Vehicles"));
    QWidget *open = ui::WindowRegistry::instance().openWindow(QStringLiteral("frmRegRptSearch"));
    ASSERT_NE(open, nullptr);
    // Overwrites the caption so that the second click has something to restore; otherwise the last
    // check would pass without it.
    open->setWindowTitle(QStringLiteral("changed"));
    click(QStringLiteral("tveh"), 136);
    // Compares the pointers, since a newly made window with the same name and caption would look
    // alike.
    EXPECT_EQ(ui::WindowRegistry::instance().openWindow(QStringLiteral("frmRegRptSearch")), open);
    EXPECT_EQ(open->windowTitle(), QStringLiteral("Total Vehicles"));
}

TEST_F(MainMenu, PositionsCaptionsAndModality)
{
    registerProbes({QStringLiteral("frmUserAccess"), QStringLiteral("frmEnfApproval"),
                    QStringLiteral("frmEnfCancel"),
                    QStringLiteral("frmRptDate:EnfGrWise"),
                    QStringLiteral("frmRptDate:CategoryWiseCumalative")});
    // The probe is given a caption of its own here because this item leaves the caption alone:
    // what the window brings is what must be shown.
    ui::WindowRegistry::instance().add(QStringLiteral("frmFormCd"), [] {
        return new ProbeWindow(QStringLiteral("frmFormCd"),
                               QStringLiteral("Forms Description & Rate"));
    });
    // A twip is 1/1440 inch, so the pixels depend on the screen: 3000 twips are 200 pixels at 96
    // dots per inch. The expectation is worked out for the actual screen.
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    const int px4000 = ui::WindowRegistry::twipsToPixels(4000, dpi);
    const int px3000 = ui::WindowRegistry::twipsToPixels(3000, dpi);

    const auto access = click(QStringLiteral("mnuUserAccess"), 127);
    ASSERT_EQ(access.size(), 1);
    EXPECT_TRUE(access[0].modal);
    // Only the horizontal position is compared, here and for the two enforcement windows below.
    EXPECT_EQ(access[0].position.x(), px4000);
    // This item sets its caption only after the window closes: shown, it keeps its own.
    EXPECT_NE(access[0].title, QStringLiteral("User wise menu access (DORUM)"));

    const auto approval = click(QStringLiteral("mnuApprovedEnfEntry"), 131);
    ASSERT_EQ(approval.size(), 1);
    EXPECT_FALSE(approval[0].modal);
    EXPECT_EQ(approval[0].position.x(), px3000);
    EXPECT_TRUE(approval[0].title.startsWith(QStringLiteral("Enforcement - Approval")));
    const auto cancel = click(QStringLiteral("mnuEnfCancel"), 132);
    ASSERT_EQ(cancel.size(), 1);
    EXPECT_FALSE(cancel[0].modal);
    EXPECT_EQ(cancel[0].position.x(), px3000);
    EXPECT_EQ(cancel[0].title, QStringLiteral("Enforcement - Entry Cancelation"));

    EXPECT_EQ(click(QStringLiteral("mnuFormMst"), 78).value(0).title,
              QStringLiteral("Forms Description & Rate"));
    // Again a window that brings its caption, as the item sets none.
    ui::WindowRegistry::instance().add(QStringLiteral("frmQEBReceiptStatus"), [] {
        return new ProbeWindow(QStringLiteral("frmQEBReceiptStatus"),
                               QStringLiteral("QEB Receipt Status"));
    });
    EXPECT_EQ(click(QStringLiteral("mnuTempRegbf"), 122).value(0).title,
              QStringLiteral("QEB Receipt Status"));

    // Report windows the main window shows without waiting for them.
    struct Modeless
    {
        const char *control;
        int index;
        const char *window;
    } const modeless[] = {
        {"mnuDailyRptAddTax", 41, "frmAddArrTaxRpt"},
        {"mnuCashReport", 67, "frmCashReport"},
        {"mnuHwar", 228, "frmAccountHead"},
    };
    // Three separate items go through the same steps; the trace names the one that failed.
    for (const Modeless &m : modeless) {
        SCOPED_TRACE(m.control);
        registerProbes({QString::fromLatin1(m.window)});
        const auto shown = click(QString::fromLatin1(m.control), m.index);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_FALSE(shown[0].modal);
        // A modeless window stays open after the click returns, so it is removed here instead of
        // staying until the end of the test.
        delete ui::WindowRegistry::instance().openWindow(QString::fromLatin1(m.window));
    }

    // Each enforcement report item opens the date window under the name that gives it its
    // report; the main window carries no indicator for it to read.
    const auto groupWise = click(QStringLiteral("mnuGroupWise"), 130);
    ASSERT_EQ(groupWise.size(), 1);
    EXPECT_EQ(groupWise[0].name, QStringLiteral("frmRptDate:EnfGrWise"));
    delete ui::WindowRegistry::instance().openWindow(QStringLiteral("frmRptDate:EnfGrWise"));
    // Both report items use frmRptDate, but under different registered names and with different
    // modality: the group-wise one was modeless, this one is modal.
    const auto cumulative = click(QStringLiteral("mnuCatWiseCumalative"), 133);
    ASSERT_EQ(cumulative.size(), 1);
    EXPECT_EQ(cumulative[0].name, QStringLiteral("frmRptDate:CategoryWiseCumalative"));
    EXPECT_TRUE(cumulative[0].modal);
    // property() returns an invalid QVariant for a name that was never set, so this shows that the
    // window carries no such value.
    EXPECT_FALSE(mainMenu->property("RptInd").isValid());
}

// Three items share one window and differ in the frame and the search button they leave visible.
// The probe writes the visible names into its recorded title, where the test can read them.
TEST_F(MainMenu, BacklogItemsShowOneFrameAndOneSearch)
{
    ui::WindowRegistry::instance().add(QStringLiteral("frmBacklogDtls"), [] {
        auto *w = new ProbeWindow(QStringLiteral("frmBacklogDtls"));
        // Buttons play the frames as well, so one findChildren call collects all five children.
        // Their names are what the opening code has to find.
        for (const char *name : {"Frame1", "Frame4", "cmdSrc1", "cmdSrc2", "cmdSrc3"}) {
            auto *child = new QPushButton(w);
            child->setObjectName(QString::fromLatin1(name));
        }
        // Remember what was visible when the window showed.
        QObject::connect(w, &QDialog::finished, w, [w] {
            QStringList visible;
            for (auto *child : w->findChildren<QPushButton *>()) {
                // isVisibleTo asks whether the child would show if the dialog did. A plain
                // isVisible() would be false for each child once the dialog is hidden.
                if (child->isVisibleTo(w))
                    visible << child->objectName();
            }
            w->setProperty("visibleChildren", visible);
            ProbeWindow::shown().last().title = visible.join(QLatin1Char(','));
        });
        return w;
    });
    // The names come in the order the children were created, so the frame is listed before the
    // search button.
    EXPECT_EQ(click(QStringLiteral("rncase")).value(0).title, QStringLiteral("Frame4,cmdSrc1"));
    EXPECT_EQ(click(QStringLiteral("aCase")).value(0).title, QStringLiteral("Frame1,cmdSrc2"));
    EXPECT_EQ(click(QStringLiteral("naCase")).value(0).title, QStringLiteral("Frame1,cmdSrc3"));
}

// Each item has its own way of reporting a failed opening. The same error is raised for four
// items, so the boxes may differ in kind and title alone.
TEST_F(MainMenu, FailureWhileOpeningUsesTheItemsErrorBox)
{
    for (const char *name : {"frmTaxRePrint", "frmNOCinf", "frmHSRPExempt", "frmTaxReport"}) {
        // The return type is written out because the body only throws; the compiler would
        // otherwise deduce void, which does not fit a factory returning a widget.
        ui::WindowRegistry::instance().add(QString::fromLatin1(name), []() -> QWidget * {
            throw db::DbError(QStringLiteral("relation \"x\" does not exist"));
        });
    }
    click(QStringLiteral("rpotc"), 21);
    click(QStringLiteral("nocinf"), 119);
    click(QStringLiteral("mnuHSRPExempt"), 226);
    click(QStringLiteral("dwra"), 24);
    const QString text = QStringLiteral("relation \"x\" does not exist");
    // The list follows the order of the clicks: the reprint reports under "QEB", the other three
    // under the application's name, and the HSRP item uses a plain box instead of a critical one.
    EXPECT_EQ(messages.take(),
              (QList<MessageRecorder::Message>{{MessageKind::Critical, kQeb, text},
                                               {MessageKind::Critical, kApp, text},
                                               {MessageKind::Plain, kApp, text},
                                               {MessageKind::Critical, kApp, text}}));
}

// The day-wise approval item shows its error, then tries once more and shows the window.
TEST_F(MainMenu, ApprovalDayReportOpensOnceMoreAfterAnError)
{
    int attempts = 0;
    ui::WindowRegistry::instance().add(QStringLiteral("frmDtRpt"), [&attempts]() -> QWidget * {
        // The first attempt fails and the second returns a window, so the item must get past the
        // error without another click.
        if (++attempts == 1)
            throw db::DbError(QStringLiteral("connection lost"));
        return new ProbeWindow(QStringLiteral("frmDtRpt"));
    });
    const auto shown = click(QStringLiteral("daydtls"), 73);
    EXPECT_EQ(messages.take(),
              (QList<MessageRecorder::Message>{
                  {MessageKind::Critical, kQeb, QStringLiteral("connection lost")}}));
    ASSERT_EQ(shown.size(), 1);
    // Exactly two: the failed one and the repeat. An item that kept on trying, or opened the
    // window twice, would be caught here.
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(shown[0].title, QStringLiteral("Day Wise New Regn Aproval"));
    EXPECT_FALSE(shown[0].modal);
    // The window is modeless and would otherwise stay open after the test's last check.
    delete ui::WindowRegistry::instance().openWindow(QStringLiteral("frmDtRpt"));
}

// The stored settings are changed only where they are missing, at the start: no item of the
// main window, whatever its caption, opens the settings window.
TEST_F(MainMenu, NoItemOpensTheSettingsWindow)
{
    EXPECT_EQ(mainMenu->item(QStringLiteral("mnuMiscSettings")), nullptr);
    // Held in a std::function so that the lambda can call itself by name. It captures by
    // reference, which is sound because it is called only while walk is in scope.
    std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &actions) {
        for (QAction *action : actions) {
            EXPECT_FALSE(action->text().contains(QStringLiteral("Settings"), Qt::CaseInsensitive))
                << action->text().toStdString();
            // menu() is null for an ordinary item, which ends the descent on that branch.
            if (QMenu *sub = action->menu())
                walk(sub->actions());
        }
    };
    walk(mainMenu->menuBar()->actions());
    // The captions cannot tell which window an item opens, so the catalogue's window names are
    // checked as well.
    for (const shell::MenuEntry &e : shell::MenuCatalogue::instance().entries())
        EXPECT_NE(e.window, QStringLiteral("frmSettings")) << e.key().toStdString();
}

// The fixture counts the end calls, so the test goes on after the item and can look at the
// connection.
TEST_F(MainMenu, ExitClosesTheConnectionAndEndsTheProgram)
{
    mainMenu->item(QStringLiteral("exit"))->trigger();
    EXPECT_EQ(endCalls, 1);
    EXPECT_FALSE(db::cnnMain().isOpen());
}

TEST_F(MainMenu, StatusTextIsReachableByName)
{
    // Called by name, so the method must stay invokable through the meta-object. The returned flag
    // is not looked at; the status text below shows whether the call arrived.
    QMetaObject::invokeMethod(mainMenu, "setStatusText",
                              Q_ARG(QString, QStringLiteral("Main Menu Of Regional Dorum")));
    EXPECT_EQ(mainMenu->statusText(), QStringLiteral("Main Menu Of Regional Dorum"));
}

// A status text read from the database is shown as it stands, a tag included.
TEST_F(MainMenu, StatusPanelsNeverDrawMarkup)
{
    const QString tagged = QStringLiteral("Vehicle <b>DV01 0001</b> & owner");
    mainMenu->setStatusText(tagged);
    // The stored text alone would pass with markup drawn as well, which is why the text format of
    // the panels is checked too.
    EXPECT_EQ(mainMenu->statusText(), tagged);
    auto *bar = mainMenu->findChild<QStatusBar *>(QStringLiteral("MainStatusBar"));
    ASSERT_NE(bar, nullptr);
    for (int i = 1; i <= 7; ++i) {
        auto *panel = bar->findChild<QLabel *>(QStringLiteral("MainStatusBarPanel%1").arg(i));
        ASSERT_NE(panel, nullptr) << i;
        // A QLabel starts with automatic detection, which would draw the <b> tag as bold. Each
        // panel has to be set to plain text explicitly.
        EXPECT_EQ(panel->textFormat(), Qt::PlainText) << i;
    }
}

} // namespace
} // namespace qeb::test

namespace qeb::test {
namespace {

// Reaches the main window's procedures directly, for the openers and summaries that the tests
// above do not get to by a click.
class UnlistedProcedures : public MainMenu
{
protected:
    // A reference into the main window, valid as long as that window lives.
    shell::MainMenuProcedures &procedures() { return mainMenu->procedures(); }
};

TEST_F(UnlistedProcedures, LicenceOpenersNeedTheSchemaOthersOpen)
{
    registerProbes({QStringLiteral("frmReportDL"), QStringLiteral("frmFeesMasterPelorin"),
                    QStringLiteral("frmAllReport"), QStringLiteral("frmSaleIntimationEntr")});
    // With an empty schema, the licence openers below must refuse although their windows are
    // registered.
    app::globals().strDlSchema.clear();
    procedures().openReportDL();
    procedures().openFeesMasterPelorin();
    procedures().checkLicenceSchema();
    // One message for each of the three calls: the two openers and the bare schema check.
    EXPECT_EQ(messages.take().size(), 3);
    EXPECT_TRUE(ProbeWindow::shown().isEmpty());

    procedures().openAllReport(QStringLiteral("Fee Receipt and Forms Count"));
    procedures().openSaleIntimation();
    // The recorder was empty before, so the two entries are these two openers in the order of the
    // calls. The size is asserted because the entries are indexed next.
    ASSERT_EQ(ProbeWindow::shown().size(), 2);
    EXPECT_EQ(ProbeWindow::shown()[0].title, QStringLiteral("Fee Receipt and Forms Count"));
    EXPECT_TRUE(ProbeWindow::shown()[0].modal);
    EXPECT_FALSE(ProbeWindow::shown()[1].modal);
}

// The openers no menu item calls: each opens its window as the menu would, the modeless one
// beside the main window, with the invoking item's caption where it takes one; only the
// licence side's receipt books wait for the licence schema.
TEST_F(UnlistedProcedures, EachOpenerOpensItsWindow)
{
    using Procedures = shell::MainMenuProcedures;
    // A caption that no window has of its own, so finding it on a window proves that the opener
    // passed it on.
    const QString caption = QStringLiteral("Invoking Item");
    // One opener and what is expected of it. The last three flags are compared with what the probe
    // and the recorder show.
    struct Opener
    {
        const char *window;
        std::function<void(Procedures &)> open;
        bool modal;
        bool takesCaption;
        bool needsLicenceSchema;
    };
    // The openers that take a caption capture the local by reference; the others capture nothing.
    // The table must therefore not outlive the caption.
    const Opener openers[] = {
        {"frmBulkTempRegn", [&](Procedures &p) { p.openBulkTempRegn(caption); }, true, true, false},
        {"frmAudioVideoClearance", [&](Procedures &p) { p.openAudioVideoClearance(caption); },
         false, true, false},
        {"frmDorumService", [](Procedures &p) { p.openDorumService(); }, true, false, false},
        {"frmUsrTransWise", [&](Procedures &p) { p.openUserTransWise(caption); }, true, true, false},
        {"frmReceiptMasterPelorin", [](Procedures &p) { p.openReceiptMasterPelorin(); }, true,
         false, true},
        {"frmCanlRcpt", [](Procedures &p) { p.openCancelledTaxReceipts(); }, true, false, false},
        {"frmReceiptSkipPelorin", [](Procedures &p) { p.openReceiptSkipPelorin(); }, true, false,
         false},
    };
    QStringList names;
    for (const Opener &o : openers)
        names << QString::fromLatin1(o.window);
    registerProbes(names);
    for (const Opener &o : openers) {
        SCOPED_TRACE(o.window);
        // The list of shown windows is shared by all probes, so it is cleared before each opening
        // to leave a single entry to look at.
        ProbeWindow::shown().clear();
        o.open(procedures());
        ASSERT_EQ(ProbeWindow::shown().size(), 1);
        EXPECT_EQ(ProbeWindow::shown()[0].name, QLatin1String(o.window));
        EXPECT_EQ(ProbeWindow::shown()[0].modal, o.modal);
        // Checks both directions at once: the caption must be there when the opener takes one, and
        // must be absent when it does not.
        EXPECT_EQ(ProbeWindow::shown()[0].title == caption, o.takesCaption);
        // A modeless window stays open after its opener: closed here, so the next open is afresh.
        delete ui::WindowRegistry::instance().openWindow(QString::fromLatin1(o.window));

        // The same opener runs a second time without the schema. One that needs it must show a
        // message and no window; the others must open as before and stay silent.
        app::globals().strDlSchema.clear();
        ProbeWindow::shown().clear();
        o.open(procedures());
        EXPECT_EQ(ProbeWindow::shown().isEmpty(), o.needsLicenceSchema);
        EXPECT_EQ(messages.take().size(), o.needsLicenceSchema ? 1 : 0);
        // Set again for the next row, whose first opening expects the schema to be there.
        app::globals().strDlSchema = QStringLiteral("pelorin");
    }
}

// Three states of the daily_rep table in turn: filled, empty and unreadable. The summaries return
// a value only for the first, and only the last one shows a message.
TEST_F(UnlistedProcedures, StatementSummaries)
{
    registerProbes({QStringLiteral("frmRpt")});
    auto sections = procedures().showSectionTotals();
    ASSERT_TRUE(sections.has_value());
    EXPECT_EQ(sections->totals.recordCount(), 5);
    // The totals by section are returned without opening a window, though frmRpt is registered;
    // those by user open one.
    EXPECT_TRUE(ProbeWindow::shown().isEmpty());
    auto users = procedures().showUserTotals();
    ASSERT_TRUE(users.has_value());
    // Reads the row the returned record set stands on, which must be CASHIER1's.
    EXPECT_EQ(users->totals.text(QStringLiteral("deal_cd")), QStringLiteral("CASHIER1"));
    EXPECT_EQ(ProbeWindow::shown().size(), 1);

    exec(QStringLiteral("DELETE FROM daily_rep"));
    ProbeWindow::shown().clear();
    // An empty table gives an empty result without a message, so a caller cannot tell it from a
    // failed read by the return value alone.
    EXPECT_FALSE(procedures().showSectionTotals());
    EXPECT_FALSE(procedures().showUserTotals());
    EXPECT_TRUE(ProbeWindow::shown().isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());

    // A statement that cannot be read is shown: by section in the main window's critical
    // box, by user in a plain box under the application's title, and no window opens.
    exec(QStringLiteral("ALTER TABLE daily_rep RENAME TO daily_rep_away"));
    // The order of the two calls matters to the checks below: the section failure is expected
    // first and the user failure second.
    EXPECT_FALSE(procedures().showSectionTotals());
    EXPECT_FALSE(procedures().showUserTotals());
    EXPECT_TRUE(ProbeWindow::shown().isEmpty());
    const auto failures = messages.take();
    // Asserted because the entries are indexed next; with fewer messages the test stops here.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].kind, ui::MessageKind::Critical);
    EXPECT_EQ(failures[0].title, QString(ui::kMainWindowTitle));
    // The error has to name the table that could not be read, so the box carries the database's
    // own text and not a general phrase.
    EXPECT_TRUE(failures[0].text.contains(QStringLiteral("daily_rep"))) << failures[0].text.toStdString();
    EXPECT_EQ(failures[1].kind, ui::MessageKind::Plain);
    EXPECT_EQ(failures[1].title, QString(ui::kApplicationTitle));
}

} // namespace
} // namespace qeb::test
