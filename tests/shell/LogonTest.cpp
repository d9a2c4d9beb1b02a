// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/shell/ShellFixture.h"

#include "app/Globals.h"
#include "app/StartUp.h"
#include "app/StoredSettings.h"
#include "app/clsDBConnect.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "shell/LogonSteps.h"
#include "shell/SingleInstance.h"
#include "app/Scramble.h"
#include "shell/frmLogon.h"
#include "shell/frmLogonPelorin.h"
#include "shell/frmMainMenu.h"
#include "tests/support/AnotherOwner.h"
#include "tests/support/ModalMessages.h"
#include "tests/support/WidgetHelpers.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <functional>

using qeb::ui::MessageKind;
using qeb::ui::MessageRecorder;

namespace qeb::test {
namespace {

// The title the tests below expect on the logon's message boxes. Comparing whole messages, with
// kind, title and text together, makes a box under another title fail too.
const QString kAppTitle = QStringLiteral("Regional Dorum Pelorin");

// Tests without parameters run under this name. The parameterised ones need classes of their own,
// because TEST_P takes its values through WithParamInterface.
class Logon : public ShellFixture
{
};

/// Items every user sees, whatever he is granted.
const QStringList kAlwaysShown = {
    QStringLiteral("rassdtls(130)=Vehicle Track Details"),
    QStringLiteral("mnuUserWiseStock(86)=User Wise Stock"),
    QStringLiteral("rpdl(229)=Day Wise Application For Lerner License"),
    QStringLiteral("rpdl(230)=Day  Wise Approval for Lerner License"),
    QStringLiteral("exit=Exit"),
};

// One demo user with the menu he must get. The five items of kAlwaysShown are left out of his
// list, since the test takes them off before it compares.
struct UserMenu
{
    const char *user;
    const char *password;
    QStringList granted; ///< "key=caption" of the granted items, in menu order
};

// The fixture for the menu test that runs once per demo user.
class LogonMenu : public ShellFixture, public testing::WithParamInterface<UserMenu>
{
};

// Logs the user on, lists the menu items that can be reached, takes off those of kAlwaysShown and
// compares the rest with the grants as an ordered list. An item too many, one missing, a wrong
// caption or a wrong order therefore each fail. For CLERK1 the list is empty, so the five common
// items must be all he can reach.
TEST_P(LogonMenu, UserSeesExactlyHisGrantsUnderCatalogueCaptions)
{
    shell::frmMainMenu *mainMenu = logOn(QString::fromLatin1(GetParam().user),
                                         QString::fromLatin1(GetParam().password));
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_EQ(app::globals().strCurrentUser, QString::fromLatin1(GetParam().user));
    QStringList items = reachableItems(mainMenu);
    // removeAll gives back how many entries it removed, so 1 proves at once that the item is shown
    // and that it is not shown twice. What is left keeps its menu order for the comparison below.
    for (const QString &always : kAlwaysShown)
        EXPECT_EQ(items.removeAll(always), 1) << always.toStdString();
    EXPECT_EQ(items, GetParam().granted);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Names each run after its user. GoogleTest accepts letters, digits and underscores here and needs
// the names to differ, so a new row must have a user id of that form that is not in the list yet.
std::string userMenuName(const testing::TestParamInfo<UserMenu> &info)
{
    return info.param.user;
}

// The text before the equals sign is the control with its index in brackets, the text after it the
// caption. CASHIER2 holds three of the items of CASHIER1, and CLERK1 holds no grant, so the rows
// cover a long menu, a short one and the bare minimum.
INSTANTIATE_TEST_SUITE_P(
    DemoUsers, LogonMenu,
    testing::Values(
        UserMenu{"CASHIER1", "cash123",
                 {QStringLiteral("rccash(4)=RC Card Cash Receipt"),
                  QStringLiteral("rccrfr(17)=RC Card Cash Receipt ( Reprint )"),
                  QStringLiteral("rrrcc(15)=RC Card Receipt - Day Wise Report"),
                  QStringLiteral("tc(20)=Arrear Tax Collection"),
                  QStringLiteral("rpotc(21)=Re-Print of Arrear Tax Receipt"),
                  QStringLiteral("dwra(24)=Day Wise Report (Arrear Tax)"),
                  QStringLiteral("aotc(53)=Misc Collection"),
                  QStringLiteral("roaotc(55)=Report On MISC. Collection"),
                  QStringLiteral("enfcoll(64)=Enforcement - Collection"),
                  QStringLiteral("mnuFormSales(81)=Form Sales"),
                  QStringLiteral("mnuDailySalesReport(83)=Daily Sales Report"),
                  QStringLiteral("dlccr(90)=DL Card Cash Receipt"),
                  QStringLiteral("dlccrfrp(93)=DL Card Cash Receipt  For Re-print"),
                  QStringLiteral("rpdl(96)=(MIS) Day Wise Report")}},
        UserMenu{"CASHIER2", "cash456",
                 {QStringLiteral("rccash(4)=RC Card Cash Receipt"),
                  QStringLiteral("rccrfr(17)=RC Card Cash Receipt ( Reprint )"),
                  QStringLiteral("rrrcc(15)=RC Card Receipt - Day Wise Report")}},
        UserMenu{"CLERK1", "clerk123", {}}),
    userMenuName);

// The design shows a submenu heading unless it marks it hidden, whatever its items: "DL Admin"
// and "Backlog Details" stand for a cashier granted none of their items, and "Modify "
// stays hidden for a user granted its items.
TEST_F(Logon, SubmenuHeadingsStandAsTheDesignHasThemWhateverTheirItems)
{
    // Grants the item with serial 9 before the logon, so that the menu is built with it. This is
    // the case of a shown item under a heading that stays hidden, the row "mod" below.
    exec(QStringLiteral("INSERT INTO tpx_carduser_master (usr, slno) VALUES ('CASHIER1', 9)"));
    shell::frmMainMenu *mainMenu = logOn(QStringLiteral("CASHIER1"), QStringLiteral("cash123"));
    ASSERT_NE(mainMenu, nullptr);
    const struct
    {
        const char *control;
        int index;
        // The two flags are independent: the first is the heading's own visibility, the second
        // whether at least one item below it is visible. The rows pair a shown heading with no
        // shown item and a hidden heading with a shown one, so deriving either from the other
        // would fail.
        bool shown;
        bool anItemShown;
    } headings[] = {
        {"dla", -1, true, false},
        {"bkdtls", 125, true, false},
        {"rca", -1, true, false},
        {"mod", -1, false, true},
    };
    for (const auto &h : headings) {
        SCOPED_TRACE(h.control);
        QAction *heading = mainMenu->item(QString::fromLatin1(h.control), h.index);
        ASSERT_NE(heading, nullptr);
        ASSERT_NE(heading->menu(), nullptr);
        EXPECT_EQ(heading->isVisible(), h.shown);
        const QList<QAction *> items = heading->menu()->actions();
        // An action's isVisible is its own flag and does not depend on the heading above it, which
        // is why an item under the hidden "mod" still counts as shown. Separators are skipped
        // because a visible one would pass for an item.
        EXPECT_EQ(std::any_of(items.cbegin(), items.cend(),
                              [](QAction *a) { return !a->isSeparator() && a->isVisible(); }),
                  h.anItemShown);
    }
}

// Checks samples of the administrator's menu instead of the whole list: some entries must be there
// with their exact caption, others must be absent under whatever caption.
TEST_F(Logon, AdministratorSeesEveryGrantableItem)
{
    shell::frmMainMenu *mainMenu = logOn(QStringLiteral("ADMIN"), QStringLiteral("admin123"));
    ASSERT_NE(mainMenu, nullptr);
    const QStringList items = reachableItems(mainMenu);
    for (const char *shown : {"nusr(1)=New User", "tveh(136)=Total Vehicles",
                              "rcactst(19)=Registration No. tracker",
                              "mnuTempTaxCol(121)=Report On Goods Permit",
                              "mnuChRData(1)=Change in Registration Data (Old Data)",
                              "mnuUserAccess(131)=Menu Wise User  List (QEB)",
                              "twcv(186)=Trans Wise Collection (DORUM)",
                              "rncase=Backlog Details - Regn. No. Wise", "updl(400)=Upload "
                                                                         "Polution Data List"}) {
        // The whole text is compared, so an item that is reachable under another caption fails as
        // well. The doubled blanks and odd spellings in the list belong to the expected text.
        EXPECT_TRUE(items.contains(QString::fromLatin1(shown))) << shown;
    }
    // No catalogue row, a hidden heading, or no serial at all.
    for (const char *hidden : {"moi(9)", "mcnmvi(14)", "mnuApprovalPending(218)",
                               "rpdl(106)", "rpdl(108)", "mnudiff(31)",
                               "mnuAllUserSalesReport(84)", "txrefqry"}) {
        // The pattern is the control with its index, anchored in front and closed by the equals
        // sign, so "moi(9)" matches an entry that begins "moi(9)=" and nothing longer. The
        // escaping matters: unescaped brackets would form a group, the pattern would look for
        // "moi9=", and the check would pass whatever the menu held.
        EXPECT_FALSE(items.filter(QRegularExpression(
                                      QStringLiteral("^") + QRegularExpression::escape(
                                          QString::fromLatin1(hidden)) + QStringLiteral("=")))
                         .size())
            << hidden;
    }
}

// A log-in that must be turned away. The reason is not part of the row, because the user sees the
// same message for each of them.
struct Refusal
{
    const char *user;
    const char *password;
};

class LogonRefused : public ShellFixture, public testing::WithParamInterface<Refusal>
{
};

// The refusals share one message, so the operator cannot tell a wrong password from an unknown or
// unapproved user. After it the window is still usable: nobody is recorded as the current user, no
// main menu has been made and the program has not been asked to end.
TEST_P(LogonRefused, SaysLoginFailedAndStaysOpen)
{
    writeSettings();
    std::unique_ptr<shell::frmLogon> logon(loadedLogon());
    // Drops what loading may have said, so that the count below is of the answer to this log-in
    // alone.
    messages.clear();
    typeLogin(logon.get(), QString::fromLatin1(GetParam().user),
              QString::fromLatin1(GetParam().password));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), (MessageRecorder::Message{MessageKind::Exclamation, kAppTitle,
                                                         QStringLiteral("Sorry login failed. "
                                                                        "Try again")}));
    EXPECT_FALSE(logon->loggedIn());
    EXPECT_TRUE(app::globals().strCurrentUser.isEmpty());
    // The refusal has to come before the main menu is made at all, not merely before it is shown.
    // A failure while the menu is being filled is different: there the menu exists but stays
    // hidden.
    EXPECT_EQ(shell::frmMainMenu::existing(), nullptr);
    EXPECT_EQ(endCalls, 0);
}

// Picks the name by the position of the row, so this list must keep the order and the length of
// the values below. Index 2, for example, is NotApproved and belongs to OLDUSER. A row added there
// without a name here would read past the end of the array.
std::string refusalName(const testing::TestParamInfo<Refusal> &info)
{
    static const char *const names[] = {"WrongPassword", "UnknownUser", "NotApproved",
                                        "NoPermission", "SqlInUserId", "CommentInUserId"};
    return names[info.index];
}

// The last two rows hold quotes and a comment sign, which would change the meaning of an SQL
// statement they were pasted into. They have to be compared as plain text and so get the same
// answer as any wrong log-in.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogonRefused,
    testing::Values(Refusal{"ADMIN", "wrong"}, Refusal{"NOBODY", "admin123"},
                    Refusal{"OLDUSER", "old123"}, Refusal{"NOPERM", "noperm123"},
                    Refusal{"ADMIN' OR '1'='1", "x' OR '1'='1"},
                    Refusal{"ADMIN'--", "anything"}),
    refusalName);

// Submits a blank user and then a blank password on one window. The two messages must come in that
// order and nothing else with them: a "login failed" among them would mean that a blank value had
// got as far as the check against the database.
TEST_F(Logon, BlankBoxesAreRefusedBeforeAnyCheck)
{
    writeSettings();
    std::unique_ptr<shell::frmLogon> logon(loadedLogon());
    messages.clear();
    typeLogin(logon.get(), {}, QStringLiteral("x"));
    typeLogin(logon.get(), QStringLiteral("ADMIN"), {});
    EXPECT_EQ(messages.take(),
              (QList<MessageRecorder::Message>{
                  {MessageKind::Information, kAppTitle,
                   QStringLiteral("Cannot Leave User Name Blank.")},
                  {MessageKind::Information, kAppTitle,
                   QStringLiteral("Cannot Leave Password Blank.")}}));
}

// One way to be refused, typed into the boxes, and the box that must have the focus afterwards.
struct HighlightAfterRefusal
{
    const char *name;
    const char *user;
    const char *password;
    const char *focusTo;
};

class LogonHighlight : public ShellFixture,
                       public testing::WithParamInterface<HighlightAfterRefusal>
{
};

// Goes through the log-in by real keys, because focus and colour follow the focus events. Enter in
// the user box moves to the password box, Enter there submits, and after the refusal the focus,
// the green and the next key must all belong to the same box.
TEST_P(LogonHighlight, OnlyTheBoxThatHasTheFocusIsGreen)
{
    const HighlightAfterRefusal &c = GetParam();
    writeSettings();
    std::unique_ptr<shell::frmLogon> logon(loadedLogon());
    // The window has to be active first: without the activation the boxes get no focus, and
    // neither the keys nor the colours would say anything.
    ASSERT_TRUE(showActive(logon.get()));
    messages.clear();
    auto *user = logon->findChild<QLineEdit *>(QStringLiteral("txtUser"));
    auto *password = logon->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
    ASSERT_TRUE(user && password);
    {
        // The refusal's box takes the activation from the logon, as a real one does.
        ModalMessages modal;
        user->setFocus();
        QTest::keyClicks(user, QString::fromLatin1(c.user));
        QTest::keyClick(user, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), password);
        QTest::keyClicks(password, QString::fromLatin1(c.password));
        QTest::keyClick(password, Qt::Key_Return);
    }
    ASSERT_EQ(messages.count(), 1);
    // The logon is made active again once the modal messages are out of scope, as it is when the
    // operator has dismissed the box. The focus and the colours are read only after that, because
    // the return of the activation is the moment when they can fall apart.
    ASSERT_TRUE(showActive(logon.get()));

    auto *expected = logon->findChild<QLineEdit *>(QString::fromLatin1(c.focusTo));
    // The box that must not be green. With focusTo "txtUser" this is the password box, otherwise
    // the user box.
    QLineEdit *other = expected == user ? password : user;
    EXPECT_EQ(QApplication::focusWidget(), expected);
    EXPECT_EQ(expected->palette().color(QPalette::Base), logon->focusColour());
    EXPECT_EQ(other->palette().color(QPalette::Base), QColor(Qt::white));
    // What is typed next goes into the green box.
    const QString before = other->text();
    // endsWith holds whether the box had its text selected, so that Z replaces it, or kept the
    // cursor at the end, so that Z is added. The other box must not change in either case.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Z"));
    EXPECT_TRUE(expected->text().endsWith(QLatin1Char('Z')));
    EXPECT_EQ(other->text(), before);
    EXPECT_FALSE(logon->loggedIn());
}

// A wrong password sends the operator back to the user box, as a blank user does. A blank password
// alone leaves him in the password box.
INSTANTIATE_TEST_SUITE_P(
    Refusals, LogonHighlight,
    testing::Values(HighlightAfterRefusal{"wrong_password", "ADMIN", "wrong", "txtUser"},
                    HighlightAfterRefusal{"blank_user", "", "admin123", "txtUser"},
                    HighlightAfterRefusal{"blank_password", "ADMIN", "", "txtPassword"}),
    [](const auto &info) { return std::string(info.param.name); });

// The stored number holds the version in groups of four digits from the right: 100020004 is 1,
// 0002 and 0004, which the message writes as 1.2.4. It is above the program's own 100000000, so
// the load fails, says so once and ends the program.
TEST_F(Logon, OlderProgramIsRefusedWithTheNewerVersion)
{
    writeSettings();
    exec(QStringLiteral("UPDATE tpx_kord_version SET ver = 100020004"));
    std::unique_ptr<shell::frmLogon> logon(new shell::frmLogon);
    // load() is called directly, since its failure is what is tested.
    EXPECT_FALSE(logon->load());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(),
              (MessageRecorder::Message{MessageKind::Information, kAppTitle,
                                        QStringLiteral("Ask Your Administrator For Newer "
                                                       "Version 1.2.4 please.")}));
    // The program's end is counted here instead of carried out, so the test can go on and see that
    // it was asked for exactly once.
    EXPECT_EQ(endCalls, 1);
}

// The stored 99990009 is the smaller number although its last groups are larger: it is below
// 100000000, the program's own version. The logon goes on without a message and the highest
// version stored becomes the program's.
TEST_F(Logon, NewerProgramRecordsItself)
{
    writeSettings();
    exec(QStringLiteral("UPDATE tpx_kord_version SET ver = 99990009"));
    std::unique_ptr<shell::frmLogon> logon(loadedLogon());
    EXPECT_EQ(endCalls, 0);
    EXPECT_EQ(db::cnnMain().scalar(QStringLiteral("SELECT max(ver) FROM tpx_kord_version"))
                  .toLongLong(),
              100000000LL);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// With no row there is nothing to compare with, and the program must not take that for a newer
// version. It adds its own row instead.
TEST_F(Logon, EmptyVersionTableGetsThisVersion)
{
    writeSettings();
    exec(QStringLiteral("DELETE FROM tpx_kord_version"));
    std::unique_ptr<shell::frmLogon> logon(loadedLogon());
    // Count and maximum come back in one string, so a single look proves both that one row was
    // written and that it holds this version.
    EXPECT_EQ(db::cnnMain().scalar(QStringLiteral("SELECT count(*)||'/'||max(ver) "
                                                  "FROM tpx_kord_version")).toString(),
              QStringLiteral("1/100000000"));
}

// Here the server answers but has no such database, so the stored connection itself is wrong. It
// is forgotten and the next start asks for a new one. A server that does not answer is treated
// otherwise: see UnreachableServerKeepsTheSettings.
TEST_F(Logon, RefusedConnectionForgetsTheSettingsAndEnds)
{
    writeSettings(QStringLiteral("pelorin"), QStringLiteral("no_such_database"));
    // Other settings beside the connection's (the office's own, the licence-only log-in),
    // which a failed logon leaves alone.
    const QList<std::pair<QString, QString>> others = {
        {QString(app::kRcSettingsKey), QStringLiteral("OfficeNote")},
        {QString(app::kRcSettingsKey), QStringLiteral("RCCardComment")},
        {QString(app::kDlSettingsKey), shell::frmLogonPelorin::userSetting()},
        {QString(app::kDlSettingsKey), shell::frmLogonPelorin::passwordSetting()},
    };
    // Each setting gets its own name in lower case as its value, "OfficeNote" for example
    // "officenote". The check after the failure can then tell a lost value from one mixed up with
    // another.
    for (const auto &[group, name] : others)
        app::setRegString(group, name, name.toLower());
    std::unique_ptr<shell::frmLogon> logon(new shell::frmLogon);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(logon->load());
    const std::string stderrText = testing::internal::GetCapturedStderr();
    // The message names no reason; whoever sets the workstation up finds the client
    // library's on standard error.
    EXPECT_NE(stderrText.find("the connection at logon failed: "), std::string::npos)
        << stderrText;
    EXPECT_NE(stderrText.find("database \"no_such_database\" does not exist"),
              std::string::npos)
        << stderrText;
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().kind, MessageKind::Critical);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("Sorry connection failed.\nAgain start the programme and build the "
                             "connection,\nOR Called the Administrator to build the "
                             "connection."));
    EXPECT_FALSE(app::hasRcSettings());
    // Reading the settings must give no password either, beyond hasRcSettings saying that there
    // are none.
    EXPECT_TRUE(app::readRcSettings().password.isEmpty());
    for (const auto &[group, name] : others)
        EXPECT_EQ(app::getRegString(group, name), name.toLower()) << name.toStdString();
    EXPECT_EQ(endCalls, 1);

    // So the next start asks for the settings again, and only then.
    registerProbes({QStringLiteral("frmSettings"), QStringLiteral("frmLogon")});
    // The probes registered above note their name and whether they were shown modally. The list is
    // emptied so that it holds what Main() opens and nothing from earlier.
    ProbeWindow::shown().clear();
    app::Main();
    // frmLogon has a probe too, so a logon opened after the settings window would be noted and
    // make this 2.
    ASSERT_EQ(ProbeWindow::shown().size(), 1);
    EXPECT_EQ(ProbeWindow::shown().at(0).name, QStringLiteral("frmSettings"));
    EXPECT_TRUE(ProbeWindow::shown().at(0).modal);
}

// The upkeep at logon finds operators through the log-in's search path, where the program's
// own role may create: an operator it planted there would run with the rights of whoever logs
// on. A log-in stronger than the program's own is refused before the upkeep runs anything,
// by either logon.
TEST_F(Logon, AStrongerLogInIsRefusedBeforeTheUpkeepRunsAnything)
{
    // The everyday role plants an exact match for the comparison of two texts, which notes
    // each call and whose rights it ran with: in a sequence, which no rollback takes back, and
    // in a table.
    exec(QStringLiteral(
        "CREATE TABLE public.planted_calls (by_role name);"
        "CREATE SEQUENCE public.planted_count;"
        "GRANT INSERT ON public.planted_calls TO PUBLIC;"
        "GRANT USAGE ON SEQUENCE public.planted_count TO PUBLIC;"
        "CREATE FUNCTION public.planted_eq(varchar, varchar) RETURNS boolean LANGUAGE plpgsql"
        " AS $$BEGIN PERFORM pg_catalog.nextval('public.planted_count');"
        " INSERT INTO public.planted_calls VALUES (current_user);"
        " RETURN $1::text OPERATOR(pg_catalog.=) $2::text; END$$;"
        "CREATE OPERATOR public.= (LEFTARG = varchar, RIGHTARG = varchar,"
        " FUNCTION = public.planted_eq)"));
    // May read every table (the password verifiers of every role among them), and write
    // what the licence log-in may, so the upkeep's writes reach the plant.
    const QString reader =
        QStringLiteral("t_reader_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // Shared by the roles made below. The server's superuser is the one log-in in the table that
    // has none.
    const QString readerPassword = QStringLiteral("Pw-5r");
    db.adminExec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE pg_read_all_data;"
                                "GRANT SELECT, INSERT, UPDATE, DELETE ON tpx_misc_cd,"
                                " tpx_menu_master TO %1;"
                                "GRANT SELECT, UPDATE ON tpx_cardfeesmaster TO %1")
                     .arg(reader, readerPassword));
    // Roles belong to the whole server and would outlive the test's database. DROP OWNED comes
    // first because DROP ROLE fails while the role still holds grants. The guard runs when the
    // test is left early by an ASSERT as well.
    const auto dropReader = qScopeGuard([&] {
        db.adminExec(QStringLiteral("DROP OWNED BY %1; DROP ROLE %1").arg(reader));
    });
    // May read and write the server's files through those two functions, granted one by one,
    // and write what the licence log-in may; the second one is a member of the everyday role.
    QStringList fileRoles;
    // Set up before the loop and reading the list by reference, so it drops whatever roles were
    // made by the time the test is left.
    const auto dropFileRoles = qScopeGuard([&] {
        for (const QString &role : fileRoles)
            db.adminExec(QStringLiteral("DROP OWNED BY %1; DROP ROLE %1").arg(role));
    });
    // The first pass makes a role that stands alone, the second one that is also a member of the
    // everyday role. Belonging to the everyday role must not hide the further rights.
    for (const QString &memberOf : {QString(), TestDatabase::appUser()}) {
        const QString role =
            QStringLiteral("t_files_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        db.adminExec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2';"
                                    "GRANT EXECUTE ON FUNCTION pg_catalog.pg_read_file(text),"
                                    " pg_catalog.lo_export(oid, text) TO %1;"
                                    "GRANT SELECT, INSERT, UPDATE, DELETE ON tpx_misc_cd,"
                                    " tpx_menu_master TO %1;"
                                    "GRANT SELECT, UPDATE ON tpx_cardfeesmaster TO %1")
                         .arg(role, readerPassword));
        if (!memberOf.isEmpty())
            db.adminExec(QStringLiteral("GRANT %1 TO %2").arg(memberOf, role));
        // The order is used below: at(0) is the role without the membership, at(1) the one with
        // it.
        fileRoles << role;
    }
    // A superuser whose own setting starts its sessions as the everyday role.
    const QString disguised =
        QStringLiteral("t_super_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // The setting takes effect as the session starts, so current_user names the everyday role
    // while session_user is still the superuser. A check that looked at current_user alone would
    // let this log-in in.
    db.adminExec(QStringLiteral("CREATE ROLE %1 LOGIN SUPERUSER PASSWORD '%2';"
                                "ALTER ROLE %1 SET role = %3")
                     .arg(disguised, readerPassword, TestDatabase::appUser()));
    // This role was granted nothing and owns nothing, so it can be dropped without DROP OWNED.
    const auto dropDisguised =
        qScopeGuard([&] { db.adminExec(QStringLiteral("DROP ROLE %1").arg(disguised)); });
    // Keeps the windows made in the rounds below. As it is declared after the guards it is
    // destroyed before them, so the windows are gone when the roles are dropped.
    std::vector<std::unique_ptr<QWidget>> windows;
    // Takes either kind of logon window, hands it to the list first and loads it then, so that the
    // window has an owner whatever load() returns.
    const auto load = [&windows](auto *window) {
        windows.emplace_back(window);
        return window->load();
    };
    const struct
    {
        const char *what;
        QString user;
        QString password;
    } logIns[] = {
        {"the server's superuser", QStringLiteral("postgres"), {}}, // let in by peer
        {"a member of pg_read_all_data", reader, readerPassword},
        {"a superuser that starts as the everyday role", disguised, readerPassword},
        {"a log-in granted the functions that read and write the server's files",
         fileRoles.at(0), readerPassword},
        {"a member of the everyday role granted those functions", fileRoles.at(1),
         readerPassword},
    };
    // Five log-ins through two logons make ten rounds, each of which must end in the same refusal.
    // The logons' table is built anew for each log-in because its functions capture that log-in by
    // reference.
    for (const auto &logIn : logIns) {
        const struct
        {
            const char *what;
            // Stores the log-in where this logon reads it: the first writes it to the RC settings,
            // the second to the DL settings.
            std::function<void()> store;
            std::function<bool()> load;
        } logons[] = {
            {"the vehicle-side logon",
             [&] {
                 app::writeRcSettings({db.params().toString(), QStringLiteral("PostgreSQL"),
                                       logIn.user, logIn.password, QStringLiteral("pelorin")});
             },
             [&] { return load(new shell::frmLogon); }},
            {"the licence-only logon",
             [&] {
                 // The RC settings are written here as well, with the usual log-in. The round
                 // before has left none, and the check below that none remain would otherwise
                 // prove nothing for this logon.
                 writeSettings();
                 app::writeDlSettings({db.params().toString(), QStringLiteral("PostgreSQL"),
                                       logIn.user, logIn.password, {}});
             },
             [&] { return load(new shell::frmLogonPelorin); }},
        };
        for (const auto &logon : logons) {
            SCOPED_TRACE(std::string(logIn.what) + ", " + logon.what);
            endCalls = 0;
            logon.store();
            testing::internal::CaptureStderr();
            EXPECT_FALSE(logon.load());
            const std::string stderrText = testing::internal::GetCapturedStderr();
            // Standard error has to name the log-in as it was stored. For the disguised superuser
            // that is his own name, not the role his session starts as.
            EXPECT_NE(stderrText.find(QStringLiteral("The log-in \"%1\" may do more than the "
                                                     "program's own")
                                          .arg(logIn.user)
                                          .toStdString()),
                      std::string::npos)
                << stderrText;
            ASSERT_EQ(messages.count(), 1);
            // What decided, with what to change, in the box's details.
            const QString details = messages.lastDetails();
            EXPECT_TRUE(details.contains(QStringLiteral("\nTo change: "))) << details.toStdString();
            // take() also empties the list, so the count of 1 in the next round is again that
            // round's own.
            const QList<MessageRecorder::Message> shown = messages.take();
            EXPECT_EQ(shown.at(0).kind, MessageKind::Critical);
            EXPECT_EQ(shown.at(0).title, kAppTitle);
            EXPECT_EQ(shown.at(0).text, app::privilegedLogInMessage());
            // The refusal closes the connection and forgets the stored settings, so nothing later
            // can go on working with the stronger log-in.
            EXPECT_FALSE(db::cnnMain().isOpen());
            EXPECT_FALSE(app::hasRcSettings());
            EXPECT_EQ(endCalls, 1);
            // Gives up the single-instance hold, as the program's end would, so that the next
            // round begins like a fresh start.
            shell::releaseSingleInstance();
        }
    }
    // The refused logons have left the main connection closed, so the test opens it again with its
    // own log-in before it reads what the planted function noted.
    db.connect(db::cnnMain());
    EXPECT_EQ(db::cnnMain()
                  .scalar(QStringLiteral("SELECT count(*) FROM public.planted_calls"))
                  .toInt(),
              0);
    // is_called stays false until the first nextval. It would show a call whose row in the table
    // was rolled back with the upkeep's transaction.
    EXPECT_FALSE(db::cnnMain()
                     .scalar(QStringLiteral("SELECT is_called FROM public.planted_count"))
                     .toBool());

    // The plant does lie in the upkeep's way: the program's own log-in calls it, with no more
    // rights than the role that planted it.
    writeSettings();
    // The counter-check: without it, the empty table above could just as well mean that the upkeep
    // never uses the planted operator.
    std::unique_ptr<shell::frmLogon> own(loadedLogon());
    ASSERT_TRUE(db::cnnMain().isOpen());
    EXPECT_EQ(db::cnnMain()
                  .scalar(QStringLiteral("SELECT string_agg(DISTINCT by_role::text, ',')"
                                         " FROM public.planted_calls"))
                  .toString(),
              TestDatabase::appUser());
}

// The host is a path, which the PostgreSQL client takes for the directory of a local socket.
// Nothing is there, so the connection fails without any network. The settings may still be right
// and the server merely be off, so they are kept, while the program ends all the same.
TEST_F(Logon, UnreachableServerKeepsTheSettings)
{
    app::writeRcSettings({QStringLiteral("host=%1 port=5432 dbname=qeb")
                              .arg(dir.filePath(QStringLiteral("nowhere"))),
                          QStringLiteral("PostgreSQL"), QStringLiteral("qeb"),
                          QStringLiteral("qeb"), QStringLiteral("pelorin")});
    std::unique_ptr<shell::frmLogon> logon(new shell::frmLogon);
    EXPECT_FALSE(logon->load());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("Please Check Whether Database Server is on?"));
    EXPECT_TRUE(app::hasRcSettings());
    EXPECT_EQ(endCalls, 1);
}

// One part of the upkeep is made to fail by renaming the table it needs, and another is given work
// by dropping the table it makes. The logon must report the first in one box, still do the second
// and then let the user in.
TEST_F(Logon, AFailedUpkeepIsToldOnceAndTheLogonGoesOn)
{
    writeSettings();
    db.adminExec(QStringLiteral("ALTER TABLE tpx_misc_cd RENAME TO tpx_misc_cd_old;"
                                "DROP TABLE IF EXISTS tpx_rc_reprint"));
    std::unique_ptr<shell::frmLogon> logon(new shell::frmLogon);
    testing::internal::CaptureStderr();
    const bool loaded = logon->load();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(loaded);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().kind, MessageKind::Exclamation);
    EXPECT_EQ(messages.last().title, kAppTitle);
    // The box names the part that failed in the operator's words.
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("the fee heads (TPX_MISC_CD)")))
        << messages.last().text.toStdString();
    // The server's own words are for the administrator, on standard error.
    EXPECT_NE(stderrText.find("tpx_misc_cd\" does not exist"), std::string::npos) << stderrText;
    EXPECT_EQ(endCalls, 0);
    // The other part of the upkeep still ran.
    EXPECT_FALSE(db::cnnMain()
                     .scalar(QStringLiteral("SELECT to_regclass('tpx_rc_reprint')"))
                     .isNull());
}

// Where another role owns a table that keeps receipts, the program may not make its index: the
// first logon tells so in a box whose details hold the statements to run as the owner, and
// the next logon says nothing.
TEST_F(Logon, AnothersTableWithoutTheIndexIsToldOnce)
{
    writeSettings();
    AnotherOwner owner(db);
    db.adminExec(QStringLiteral("DROP INDEX IF EXISTS account_kept_receipt_idx"));
    owner.take(QStringLiteral("account"));
    // Two logons in a row, each after the hold of the one before is given up. The messages are not
    // cleared in between, so the single one counted below covers both: the first logon told it and
    // the second kept quiet.
    for (int logon = 0; logon < 2; ++logon) {
        shell::releaseSingleInstance();
        std::unique_ptr<shell::frmLogon> window(new shell::frmLogon);
        ASSERT_TRUE(window->load());
    }
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().kind, MessageKind::Information);
    EXPECT_EQ(messages.last().title, kAppTitle);
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("\nACCOUNT (of the role %1)\n").arg(owner.role())))
        << messages.last().text.toStdString();
    // CONCURRENTLY lets the desks go on writing to the table while its owner builds the index. The
    // check stops at the opening bracket and leaves the indexed columns open.
    EXPECT_TRUE(messages.lastDetails().contains(
        QLatin1String("CREATE INDEX CONCURRENTLY account_kept_receipt_idx ON public.account (")))
        << messages.lastDetails().toStdString();
    EXPECT_EQ(endCalls, 0);
}

/// What the logon's notice of a build (the window lblUpkeep) showed, and how.
class NoticeWatch : public QObject
{
public:
    QStringList told;             ///< the notice's text each time it showed
    bool askedForTheKeys = false; ///< it showed as a window that may take the activation or the keys

protected:
    // Installed on the application, the filter sees the events of all its objects, hence the
    // narrowing to a label of that name that is a window of its own and is just being shown. It
    // has to note the text at that moment, because the notice is gone when load() returns.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *notice = qobject_cast<QLabel *>(watched);
        if (notice && notice->objectName() == QLatin1String("lblUpkeep") && notice->isWindow()
            && event->type() == QEvent::Show) {
            told << notice->text();
            // Both are required: the attribute keeps showing the window from activating it, the
            // flag keeps it from taking the focus later. One of them missing is enough to set the
            // mark.
            if (!notice->testAttribute(Qt::WA_ShowWithoutActivating)
                || !notice->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
                askedForTheKeys = true;
        }
        // False lets each event go on to its object, so watching changes nothing in what the logon
        // does.
        return false;
    }
};

// The first logon after an upgrade builds an index and says so in a window of its own, which
// leaves the activation and the keys to whatever the operator works in meanwhile (the window
// system keeps to that; the offscreen one of the tests activates every window it shows); nothing
// of it is left when the logon window opens, which then works as ever.
TEST_F(Logon, TheNoticeOfABuildTakesNoKeysAndIsGoneBeforeTheLogonOpens)
{
    writeSettings();
    // Without the index the logon has something to build, which is what brings up the notice.
    db.adminExec(QStringLiteral("DROP INDEX IF EXISTS tpx_cardowner_kept_receipt_idx"));
    NoticeWatch watch;
    qApp->installEventFilter(&watch);
    std::unique_ptr<shell::frmLogon> logon(new shell::frmLogon);
    const bool loaded = logon->load();
    QApplication::processEvents();
    qApp->removeEventFilter(&watch);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(watch.told.contains(QStringLiteral("Preparing the look-up of the receipts of TPX_CARDOWNER"
                                                   " (once, after an upgrade; the desks go on working)...")))
        << watch.told.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(watch.askedForTheKeys);
    // topLevelWidgets lists hidden windows too, so a notice that was hidden but not destroyed
    // would also be found.
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_NE(window->objectName(), QStringLiteral("lblUpkeep"));
    EXPECT_TRUE(messages.messages().isEmpty());

    ASSERT_TRUE(showActive(logon.get()));
    auto *txtUser = logon->findChild<QLineEdit *>(QStringLiteral("txtUser"));
    // With the notice gone the logon opens as on any other day: the focus starts in the user box,
    // typing arrives there and Exit ends the program once.
    ASSERT_EQ(focused(), txtUser);
    QTest::keyClicks(txtUser, QStringLiteral("CASHIER1"));
    EXPECT_EQ(txtUser->text(), QStringLiteral("CASHIER1"));
    clickThroughWindow(logon->findChild<QPushButton *>(QStringLiteral("CmdExit")));
    EXPECT_EQ(endCalls, 1);
}

// The test plays the first copy by holding the lock file that the program uses to know whether it
// runs already. The second copy must end without a message.
TEST_F(Logon, SecondCopyEndsSilently)
{
    writeSettings();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The runtime folder may not exist yet, and the lock file cannot be made in a folder that is
    // missing.
    QDir().mkpath(folder);
    QLockFile other(folder + QStringLiteral("/qeb.lock"));
    // Zero means no waiting: the lock is either free now or the test stops here.
    ASSERT_TRUE(other.tryLock(0));
    std::unique_ptr<shell::frmLogon> logon(new shell::frmLogon);
    EXPECT_FALSE(logon->load());
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(endCalls, 1);
}

// The two ways out, the button and the window's own closing, each ask once for the end of the
// program. endCalls is not reset in between, so it goes from 1 to 2.
TEST_F(Logon, ExitButtonAndClosingEndTheProgram)
{
    writeSettings();
    std::unique_ptr<shell::frmLogon> logon(loadedLogon());
    ASSERT_TRUE(showActive(logon.get()));
    qeb::test::clickThroughWindow(logon->findChild<QPushButton *>(QStringLiteral("CmdExit")));
    EXPECT_EQ(endCalls, 1);
    shell::releaseSingleInstance();
    std::unique_ptr<shell::frmLogon> again(loadedLogon());
    again->show();
    again->close();
    EXPECT_EQ(endCalls, 2);
}

// Esc goes to each box and to the window itself, since a key may be dealt with at either place. It
// must neither close the window nor end the program.
TEST_F(Logon, EscapeLeavesTheWindowOpen)
{
    writeSettings();
    std::unique_ptr<shell::frmLogon> logon(loadedLogon());
    logon->show();
    for (const char *box : {"txtUser", "txtPassword"})
        QTest::keyClick(logon->findChild<QLineEdit *>(QString::fromLatin1(box)), Qt::Key_Escape);
    QTest::keyClick(logon.get(), Qt::Key_Escape);
    EXPECT_TRUE(logon->isVisible());
    EXPECT_EQ(endCalls, 0);
}

TEST_F(Logon, NullCatalogueCaptionIsAnErrorThatLeavesTheItemShown)
{
    writeSettings();
    std::unique_ptr<shell::frmLogon> logon(loadedLogon());
    messages.clear();
    // Done once the logon window is loaded and before the log-in, which is when the menu is
    // filled. Serial 17 is the item rccrfr, and CASHIER2 is granted it after rccash.
    exec(QStringLiteral("UPDATE tpx_menu_master SET module = NULL WHERE slno = 17"));
    typeLogin(logon.get(), QStringLiteral("CASHIER2"), QStringLiteral("cash456"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().kind, MessageKind::Critical);
    EXPECT_EQ(messages.last().title, kAppTitle);
    EXPECT_FALSE(logon->loggedIn());
    // The menu was already made when the row failed, so it exists but is not shown, and the user
    // does not count as logged in.
    shell::frmMainMenu *mainMenu = shell::frmMainMenu::existing();
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_FALSE(mainMenu->isVisible());
    // Granted before the failing row: shown with the catalogue caption.
    EXPECT_TRUE(mainMenu->item(QStringLiteral("rccash"), 4)->isVisible());
    // The failing row: shown, but its caption is the design's.
    QAction *reprint = mainMenu->item(QStringLiteral("rccrfr"), 17);
    EXPECT_TRUE(reprint->isVisible());
    // The catalogue's caption for this item has the same words in the demo. What this proves is
    // that the NULL did not blank the caption.
    EXPECT_EQ(reprint->text(), QStringLiteral("RC Card Cash Receipt ( Reprint )"));
}

// A schema of three blanks must count as none. Kept as it is, it would pass for a schema that had
// been named.
TEST_F(Logon, LicenceSchemaOfBlanksIsEmpty)
{
    writeSettings(QStringLiteral("   "));
    std::unique_ptr<shell::frmLogon> logon(loadedLogon());
    EXPECT_TRUE(app::globals().strDlSchema.isEmpty());
}

} // namespace
} // namespace qeb::test

namespace qeb::test {
namespace {

// Two log-ins meet in these tests. SetUp stores the one for the database connection, here the
// program's own. storeLogIn stores the pair the user has to type in the window, which is no
// database log-in.
class LicenceLogon : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        app::writeDlSettings({db.params().toString(), QStringLiteral("PostgreSQL"),
                              TestDatabase::appUser(), TestDatabase::appPassword(), {}});
    }

    // Writes both values scrambled, the form in which the window can read them. Called again, it
    // replaces the earlier pair.
    void storeLogIn(const QString &user, const QString &password)
    {
        app::setRegString(app::kDlSettingsKey, shell::frmLogonPelorin::userSetting(),
                          app::scrambleSetting(user));
        app::setRegString(app::kDlSettingsKey, shell::frmLogonPelorin::passwordSetting(),
                          app::scrambleSetting(password));
    }
};

// Blanks around either value are dropped before the comparison, upper and lower case are kept. "
// quvo " with "zex " therefore gets in and the current user is "quvo", while "QUVO" and a user of
// blanks alone get the same refusal.
TEST_F(LicenceLogon, ConfiguredLogInIsTrimmedButCaseCounts)
{
    storeLogIn(QStringLiteral("quvo"), QStringLiteral("zex"));
    std::unique_ptr<shell::frmLogonPelorin> logon(new shell::frmLogonPelorin);
    ASSERT_TRUE(logon->load());
    EXPECT_TRUE(db::cnnMain().isOpen());
    typeLogin(logon.get(), QStringLiteral("QUVO"), QStringLiteral("zex"));
    typeLogin(logon.get(), QStringLiteral("   "), QStringLiteral("zex"));
    EXPECT_EQ(messages.take(),
              (QList<MessageRecorder::Message>{
                  {MessageKind::Information, kAppTitle,
                   QStringLiteral("Please Check User-ID And Password")},
                  {MessageKind::Information, kAppTitle,
                   QStringLiteral("Please Check User-ID And Password")}}));
    typeLogin(logon.get(), QStringLiteral(" quvo "), QStringLiteral("zex "));
    EXPECT_TRUE(logon->loggedIn());
    EXPECT_EQ(app::globals().strCurrentUser, QStringLiteral("quvo"));
    EXPECT_TRUE(app::globals().strDlSchema.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Once a pair is stored, the window's built-in pair no longer works.
TEST_F(LicenceLogon, LogInComesFromTheLicenceSettings)
{
    storeLogIn(QStringLiteral("desk1"), QStringLiteral("Secret9"));
    std::unique_ptr<shell::frmLogonPelorin> logon(new shell::frmLogonPelorin);
    ASSERT_TRUE(logon->load());
    typeLogin(logon.get(), QStringLiteral("quvo"), QStringLiteral("zex"));
    EXPECT_FALSE(logon->loggedIn());
    typeLogin(logon.get(), QStringLiteral("desk1"), QStringLiteral("Secret9"));
    EXPECT_TRUE(logon->loggedIn());
}

// Each value the settings do not hold is the window's own; a stored one replaces it.
TEST_F(LicenceLogon, EachValueNotStoredIsTheWindowsOwn)
{
    const struct
    {
        const char *what;
        const char *user;     // nullptr: not stored
        const char *password; // nullptr: not stored
        const char *acceptedUser;
        const char *acceptedPassword;
    } cases[] = {
        {"neither", nullptr, nullptr, "quvo", "zex"},
        {"only the user id", "desk1", nullptr, "desk1", "zex"},
        {"only the password", nullptr, "Pw7", "quvo", "Pw7"},
        {"both", "desk1", "Pw7", "desk1", "Pw7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the case before has stored, so that a missing value really is missing and
        // the window falls back to its own.
        for (const QString &name : {shell::frmLogonPelorin::userSetting(),
                                    shell::frmLogonPelorin::passwordSetting()}) {
            store->remove(QString(app::kDlSettingsKey), name);
        }
        if (c.user) {
            app::setRegString(app::kDlSettingsKey, shell::frmLogonPelorin::userSetting(),
                              app::scrambleSetting(QString::fromLatin1(c.user)));
        }
        if (c.password) {
            app::setRegString(app::kDlSettingsKey, shell::frmLogonPelorin::passwordSetting(),
                              app::scrambleSetting(QString::fromLatin1(c.password)));
        }
        std::unique_ptr<shell::frmLogonPelorin> logon(new shell::frmLogonPelorin);
        ASSERT_TRUE(logon->load());
        // Where something is stored, the built-in pair must fail, since at least one half of it
        // has been replaced. With only the user id stored, "quvo" with "zex" is refused and
        // "desk1" with "zex" gets in. Where nothing is stored the built-in pair is the right one,
        // so the step is left out.
        if (c.user || c.password) {
            typeLogin(logon.get(), QStringLiteral("quvo"), QStringLiteral("zex"));
            EXPECT_FALSE(logon->loggedIn());
            EXPECT_EQ(messages.take(),
                      (QList<MessageRecorder::Message>{
                          {MessageKind::Information, kAppTitle,
                           QStringLiteral("Please Check User-ID And Password")}}));
        }
        typeLogin(logon.get(), QString::fromLatin1(c.acceptedUser),
                  QString::fromLatin1(c.acceptedPassword));
        EXPECT_TRUE(logon->loggedIn());
        EXPECT_TRUE(messages.take().isEmpty());
        EXPECT_EQ(app::globals().strCurrentUser, QString::fromLatin1(c.acceptedUser));
        // Cleared so that the next case cannot pass on the user this one has left behind.
        app::globals().strCurrentUser.clear();
        // Closes the frmSplash windows standing after the log-in, so that none piles up from case
        // to case. No event loop runs here, so the deferred deletion has to be carried out by hand
        // just below.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmSplash"))
                w->deleteLater();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A value stored in plain text (digits too, which would unscramble to another text), or
// scrambled but empty, refuses everyone, the built-in pair included, with a message naming
// the settings.
TEST_F(LicenceLogon, AnUnreadableStoredValueRefusesEveryone)
{
    const QString expected = QStringLiteral(
        "The licence-only log-in stored in the settings DLLogonUser and DLLogonPassword of the "
        "TPXDLPrint group cannot be read. Store each value scrambled, as the connection "
        "settings are, or remove both to use the built-in log-in.");
    EXPECT_EQ(shell::frmLogonPelorin::unreadableMessage(), expected);
    // The three kinds of unreadable value: plain text, plain digits, and an empty text properly
    // scrambled. Each is tried for the user id and for the password, which makes six rounds with
    // two log-ins each.
    const QString unreadable[] = {QStringLiteral("desk1"), QStringLiteral("1234"),
                                  app::scrambleSetting(QString())};
    for (const QString &name : {shell::frmLogonPelorin::userSetting(),
                                shell::frmLogonPelorin::passwordSetting()}) {
        for (const QString &value : unreadable) {
            SCOPED_TRACE((name + QLatin1Char(' ') + value).toStdString());
            // Starts each round from a readable pair and then spoils one value, so exactly one of
            // the two is at fault. One bad value is enough to refuse even the pair that was
            // stored.
            storeLogIn(QStringLiteral("desk1"), QStringLiteral("Pw7"));
            app::setRegString(app::kDlSettingsKey, name, value);
            std::unique_ptr<shell::frmLogonPelorin> logon(new shell::frmLogonPelorin);
            ASSERT_TRUE(logon->load());
            for (const auto &[user, password] :
                 {std::pair{QStringLiteral("quvo"), QStringLiteral("zex")},
                  std::pair{QStringLiteral("desk1"), QStringLiteral("Pw7")}}) {
                typeLogin(logon.get(), user, password);
                EXPECT_FALSE(logon->loggedIn());
                // An exclamation with the settings' names, unlike the plain information shown for
                // a wrong pair: whoever set the log-in up has to act here, not the person typing
                // it.
                EXPECT_EQ(messages.take(),
                          (QList<MessageRecorder::Message>{
                              {MessageKind::Exclamation, kAppTitle, expected}}));
            }
            EXPECT_TRUE(app::globals().strCurrentUser.isEmpty());
        }
    }
}

// The lines docs/LOGINS.md shows, written into the settings file by hand, are what the window reads.
TEST_F(LicenceLogon, ThePairWrittenAsTheReadmeShowsLogsIn)
{
    // Appending keeps what the file already holds, the connection settings of SetUp among them.
    QFile file(store->filePath());
    ASSERT_TRUE(file.open(QIODevice::Append | QIODevice::Text));
    file.write("\n[TPXDLPrint]\n"
               "DLLogonUser=000|490|1070|1150|1010|1000|000|\n"
               "DLLogonPassword=000|550|1190|800|000|\n");
    // Closing writes the lines out before the window reads the settings.
    file.close();
    std::unique_ptr<shell::frmLogonPelorin> logon(new shell::frmLogonPelorin);
    ASSERT_TRUE(logon->load());
    typeLogin(logon.get(), QStringLiteral("desk1"), QStringLiteral("Pw7"));
    EXPECT_TRUE(logon->loggedIn());
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The demo's licence log-in may do only what the licence-only logon needs (db/central
// grants), and that is enough once the program's own log-in has brought the database up to
// date: its upkeep finds nothing it may not do, and the main window reads the office heading.
TEST_F(LicenceLogon, TheDemosLicenceLogInIsEnough)
{
    writeSettings();
    // One load with the program's own log-in brings the database up to date. Its window is not
    // needed after that.
    delete loadedLogon();
    shell::releaseSingleInstance();
    messages.clear();
    app::writeDlSettings({db.params().toString(), QStringLiteral("PostgreSQL"),
                          QStringLiteral("pelorin"), QStringLiteral("pelorin"), {}});
    storeLogIn(QStringLiteral("quvo"), QStringLiteral("zex"));
    std::unique_ptr<shell::frmLogonPelorin> logon(new shell::frmLogonPelorin);
    testing::internal::CaptureStderr();
    const bool loaded = logon->load();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(loaded);
    // A part of the upkeep that may not do its work would say so on standard error, even where the
    // logon itself goes on.
    EXPECT_EQ(stderrText.find("failed"), std::string::npos) << stderrText;
    // Proves that the main connection really is the licence log-in's and not one left over from
    // the load before.
    EXPECT_EQ(db::cnnMain().scalar(QStringLiteral("SELECT current_user")).toString(),
              QStringLiteral("pelorin"));
    typeLogin(logon.get(), QStringLiteral("quvo"), QStringLiteral("zex"));
    EXPECT_TRUE(logon->loggedIn());
    shell::frmMainMenu *mainMenu = shell::frmMainMenu::instance();
    EXPECT_TRUE(messages.messages().isEmpty())
        << messages.last().text.toStdString();
    EXPECT_EQ(mainMenu->windowTitle(),
              shell::frmMainMenu::designCaption() + QStringLiteral(" - ")
                  + app::globals().strOfficeHead);
    // Without this the check of the title would also hold for a heading that could not be read and
    // stayed empty on both sides.
    EXPECT_FALSE(app::globals().strOfficeHead.isEmpty());
}

// Where another role owns a table that keeps receipts and it has no index, the demo's licence
// log-in, which may neither make the program's notice table nor write it, tells nothing and
// says nothing at any of its logons, before the program's own logon has told it and after;
// the program's own logon tells, once.
TEST_F(LicenceLogon, ALogInThatMayNotKeepTheIndexNoticeSaysNothingOfIt)
{
    writeSettings();
    // Lets the program's own log-in do its upkeep while it still may. The index is dropped and the
    // table given to another role only afterwards, which leaves exactly one thing undone.
    delete loadedLogon();
    AnotherOwner owner(db);
    db.adminExec(QStringLiteral("DROP INDEX IF EXISTS account_kept_receipt_idx"));
    owner.take(QStringLiteral("account"));
    app::writeDlSettings({db.params().toString(), QStringLiteral("PostgreSQL"),
                          QStringLiteral("pelorin"), QStringLiteral("pelorin"), {}});
    // One start of the licence-only logon that must succeed without a word, either in a box or on
    // standard error. It is run before the program's own logon has told of the index and twice
    // after it.
    const auto licenceLogon = [this](const char *when) {
        SCOPED_TRACE(when);
        shell::releaseSingleInstance();
        std::unique_ptr<shell::frmLogonPelorin> logon(new shell::frmLogonPelorin);
        testing::internal::CaptureStderr();
        const bool loaded = logon->load();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(loaded);
        EXPECT_EQ(said, std::string());
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.last().text.toStdString();
    };
    messages.clear();
    licenceLogon("before the program's own logon");
    // to_regclass gives NULL for a table that does not exist, so this log-in has not left a notice
    // table behind. If it had, the program's own logon might take the notice for told.
    EXPECT_TRUE(db::cnnMain().scalar(QStringLiteral("SELECT to_regclass('tpx_kept_index_notice')")).isNull());

    shell::releaseSingleInstance();
    delete loadedLogon();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("\nACCOUNT (of the role %1)\n").arg(owner.role())))
        << messages.last().text.toStdString();
    messages.clear();

    licenceLogon("after it");
    licenceLogon("again");
}

// The licence-only logon answers a server that cannot be reached with the same words as the
// vehicle-side one, and ends the program too.
TEST_F(LicenceLogon, RefusedConnectionEnds)
{
    app::writeDlSettings({QStringLiteral("host=%1 port=5432 dbname=qeb")
                              .arg(dir.filePath(QStringLiteral("nowhere"))),
                          QStringLiteral("PostgreSQL"), QStringLiteral("qeb"),
                          QStringLiteral("qeb"), {}});
    std::unique_ptr<shell::frmLogonPelorin> logon(new shell::frmLogonPelorin);
    EXPECT_FALSE(logon->load());
    EXPECT_EQ(messages.last().text, QStringLiteral("Please Check Whether Database Server is on?"));
    EXPECT_EQ(endCalls, 1);
}

} // namespace
} // namespace qeb::test

namespace qeb::test {
namespace {

/// What the two logon windows show and how their boxes take the keyboard.
struct LogonDesign
{
    const char *window;
    // Makes the window when the test runs. The values themselves are built before that, possibly
    // before there is a QApplication, without which no widget can be made.
    std::function<shell::LogonForm *()> make;
    QString caption;
    QStringList labels;     ///< "name=text" of the labels
    QStringList decoration; ///< further controls of the design
};

// GoogleTest finds this by its name and the type's namespace and prints the window's name for a
// failing row. Otherwise it would print the bytes of the struct.
void PrintTo(const LogonDesign &design, std::ostream *os)
{
    *os << design.window;
}

class LogonWindow : public ShellFixture, public testing::WithParamInterface<LogonDesign>
{
protected:
    // Gives the widget that Tab would reach next by design. The focus chain holds labels and
    // frames too, so those that do not take the focus by Tab are passed over. The chain is a ring:
    // where there is no other stop, the walk ends back at the widget it started from.
    static QWidget *nextTabStop(QWidget *from)
    {
        QWidget *w = from->nextInFocusChain();
        while (w != from && !(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        return w;
    }
};

// Builds the window without loading it, so no connection is needed. It checks the design first and
// the keyboard after that, and both logons have to behave alike.
TEST_P(LogonWindow, ControlsTabOrderAndKeys)
{
    std::unique_ptr<shell::LogonForm> w(GetParam().make());
    EXPECT_EQ(w->objectName(), QString::fromLatin1(GetParam().window));
    EXPECT_EQ(w->windowTitle(), GetParam().caption);
    for (const QString &label : GetParam().labels) {
        const QString name = label.section(QLatin1Char('='), 0, 0);
        // Splits at the first equals sign and takes everything behind it as the text. "Label4="
        // therefore asks for a label that exists and is empty.
        auto *control = w->findChild<QLabel *>(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        EXPECT_EQ(control->text(), label.section(QLatin1Char('='), 1)) << name.toStdString();
    }
    for (const QString &name : GetParam().decoration)
        EXPECT_NE(w->findChild<QWidget *>(name), nullptr) << name.toStdString();

    auto *frame = w->findChild<QGroupBox *>(QStringLiteral("Frame1"));
    auto *user = w->findChild<QLineEdit *>(QStringLiteral("txtUser"));
    auto *password = w->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
    auto *exit = w->findChild<QPushButton *>(QStringLiteral("CmdExit"));
    ASSERT_TRUE(frame && user && password && exit);
    EXPECT_TRUE(frame->isAncestorOf(user) && frame->isAncestorOf(password));
    EXPECT_EQ(exit->text(), QStringLiteral("E&xit"));
    // Neither default nor auto-default, so that Enter in a box cannot press Exit and end the
    // program in the middle of a log-in.
    EXPECT_FALSE(exit->isDefault());
    EXPECT_FALSE(exit->autoDefault());
    EXPECT_EQ(nextTabStop(user), password);
    EXPECT_EQ(nextTabStop(password), exit);

    // Three letters must show as three asterisks. The box is emptied again because the steps below
    // count on a blank password.
    password->setText(QStringLiteral("abc"));
    EXPECT_EQ(password->displayText(), QStringLiteral("***"));
    password->clear();

    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(QApplication::focusWidget(), user);
    // Enter in the empty user box moves on, and the focused box turns light green.
    QTest::keyClick(user, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), password);
    EXPECT_EQ(password->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_EQ(user->palette().color(QPalette::Base), QColor(Qt::white));
    // Enter in the password box logs in, which refuses the blank user box first.
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_EQ(messages.take(), (QList<MessageRecorder::Message>{
                                   {MessageKind::Information, kAppTitle,
                                    QStringLiteral("Cannot Leave User Name Blank.")}}));
    EXPECT_EQ(QApplication::focusWidget(), user);
    // Fills the user box directly, so that the next refusal is about the password. The key is sent
    // to the password box although the focus is still in the user box, and the focus must then
    // follow the refusal to the password box.
    user->setText(QStringLiteral("x"));
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_EQ(messages.take(), (QList<MessageRecorder::Message>{
                                   {MessageKind::Information, kAppTitle,
                                    QStringLiteral("Cannot Leave Password Blank.")}}));
    EXPECT_EQ(QApplication::focusWidget(), password);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(endCalls, 0);
}

std::string logonDesignName(const testing::TestParamInfo<LogonDesign> &info)
{
    return info.param.window;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LogonWindow,
    testing::Values(
        LogonDesign{"frmLogon", [] { return new shell::frmLogon; }, QStringLiteral("KORD"),
                    {QStringLiteral("Label1=USER-ID     :"),
                     QStringLiteral("Label2=PASSWORD :")},
                    {QStringLiteral("Image1")}},
        LogonDesign{"frmLogonPelorin", [] { return new shell::frmLogonPelorin; },
                    QStringLiteral("M-D E S K : "),
                    {QStringLiteral("Label3=Enter The User-ID &  Password "),
                     QStringLiteral("Label1=USER-ID     :"),
                     QStringLiteral("Label2=PASSWORD :"), QStringLiteral("Label4="),
                     QStringLiteral("Label5=")},
                    {QStringLiteral("Frame2"), QStringLiteral("Frame3"),
                     QStringLiteral("Image1")}}),
    logonDesignName);

} // namespace
} // namespace qeb::test
