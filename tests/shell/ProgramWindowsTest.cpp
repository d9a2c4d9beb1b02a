// SPDX-License-Identifier: LicenseRef-QEB
// Every window the menu names opens through the window registry once every area has
// registered its windows, as the program does at start-up.
#include "main/ProgramWindows.h"
#include "platform/db/Connections.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Refusals.h"
#include "platform/ui/TitleBar.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCatalogue.h"
#include "shell/MenuEntry.h"
#include "tests/support/NamedKeys.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QValidator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace qeb::shell::test {
namespace {

class ProgramWindows : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        runConnectUpkeep();
        registerProgramWindows();
    }

    /// Opens each registered window of @p names in turn, as its menu item does, and hands it to
    /// @p visit once it has shown; a window that does not open is the first test's to report.
    void forEachOpenWindow(const QStringList &names,
                           const std::function<void(const QString &, QWidget &)> &visit)
    {
        ui::WindowRegistry &registry = ui::WindowRegistry::instance();
        for (const QString &name : names) {
            if (!registry.isRegistered(name) || name.startsWith(QLatin1String("frmLogon")))
                continue;
            m_messages.clear();
            std::unique_ptr<QWidget> window;
            try {
                window.reset(registry.showModeless(name));
            } catch (const std::exception &) {
                continue;
            }
            if (!window)
                continue;
            QApplication::processEvents();
            visit(name, *window);
            window.reset();
            QApplication::processEvents();
        }
    }
};

TEST_F(ProgramWindows, EveryWindowTheMenuNamesOpensThroughTheRegistry)
{
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    const QStringList names = MenuCatalogue::instance().windowNames();
    ASSERT_FALSE(names.isEmpty());
    QStringList failures;
    for (const QString &name : names) {
        if (!registry.isRegistered(name)) {
            failures << name + QStringLiteral(": not registered");
            continue;
        }
        m_messages.clear();
        try {
            QWidget *window = registry.showModeless(name);
            if (!window) {
                failures << name + QStringLiteral(": opened nothing ")
                                + messageTexts().join(QLatin1Char('|'));
                continue;
            }
            if (window->objectName() != name)
                failures << name + QStringLiteral(": opened ") + window->objectName();
            delete window;
        } catch (const std::exception &error) {
            failures << name + QStringLiteral(": ") + QString::fromUtf8(error.what());
        }
        QApplication::processEvents();
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " of " << names.size()
                                    << " windows:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

/// The height a window manager's frame adds to a window: 20 px above, 5 below.
constexpr int kTitleBarFrame = 25;

/// Set in the program run again on the screen of the offices' laptops.
constexpr const char *kOnLaptopScreen = "QEB_ON_LAPTOP_SCREEN";

/// Runs @p test of this program again on the screen of the offices' laptops, 1366x768 at 96
/// dots per inch, and expects it to pass.
void runOnALaptop(const char *test)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366,)"
                   R"( "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QString::fromLatin1(kOnLaptopScreen), QStringLiteral("1"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ProgramWindows.") + QString::fromLatin1(test)});
    ASSERT_TRUE(run.waitForFinished(600000)) << "the windows did not all open";
    const QString out = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

// On the laptops' 1366x768 screen every window opens within the screen's available area, also
// where the window manager puts it below its top bar, and every button of it is on the screen;
// under a window manager's frame of 20 px above and 5 below the window can still be made small
// enough to fit. This program runs again on such a screen and opens them there.
TEST(ProgramWindowsOnALaptop, EveryRegisteredWindowFitsTheScreen)
{
    runOnALaptop("EveryRegisteredWindowFitsTheScreen");
}

// On that screen every window opens at least as large as its description gives its own area,
// both ways, and wide enough for a window manager to show its caption (the menu item's) whole.
TEST(ProgramWindowsOnALaptop, EveryWindowOpensAsLargeAsItsDescriptionAndAsWideAsItsCaption)
{
    runOnALaptop("EveryWindowOpensAsLargeAsItsDescriptionAndAsWideAsItsCaption");
}

TEST_F(ProgramWindows, EveryRegisteredWindowFitsTheScreen)
{
    if (!qEnvironmentVariableIsSet(kOnLaptopScreen))
        GTEST_SKIP() << "opened on the laptop screen by ProgramWindowsOnALaptop";
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->geometry().size(), QSize(1366, 768));
    const QRect area = screen->availableGeometry();
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    const QStringList names = registry.names();
    ASSERT_FALSE(names.isEmpty());
    // Where the window manager put the total-vehicle window: below a top bar.
    const auto belowTheTopBar = [area](QWidget *window) {
        window->move(area.topLeft() + QPoint(0, 63));
    };
    QStringList failures;
    for (const QString &name : names) {
        // The logon windows log on as they are made, before any window of the menu.
        if (name.startsWith(QLatin1String("frmLogon")))
            continue;
        m_messages.clear();
        std::unique_ptr<QWidget> window;
        try {
            window.reset(registry.showModeless(name, {{}, {}, belowTheTopBar}));
        } catch (const std::exception &) {
            continue; // opening every window is the test above
        }
        if (!window)
            continue;
        QApplication::processEvents();
        const QRect frame = window->frameGeometry();
        // The least the screen keeper can make it: a window without a layout keeps its size.
        const QSize least = window->layout() ? window->minimumSize() : window->size();
        if (least.height() + kTitleBarFrame > area.height() || least.width() > area.width()) {
            failures << QStringLiteral("%1: least %2x%3 with a %4 px frame")
                            .arg(name)
                            .arg(least.width())
                            .arg(least.height())
                            .arg(kTitleBarFrame);
        }
        if (!area.contains(frame)) {
            failures << QStringLiteral("%1: frame %2,%3 %4x%5, least %6x%7")
                            .arg(name)
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(window->minimumSizeHint().width())
                            .arg(window->minimumSizeHint().height());
        }
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            // A button of no size is one the operator is not meant to reach.
            if (!button->isVisible() || button->size().isEmpty())
                continue;
            const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
            if (!area.contains(shown)) {
                failures << QStringLiteral("%1.%2: off the screen").arg(name, button->objectName());
            }
        }
        window.reset();
        QApplication::processEvents();
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " of " << names.size()
                                    << " windows:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProgramWindows, EveryWindowOpensAsLargeAsItsDescriptionAndAsWideAsItsCaption)
{
    if (!qEnvironmentVariableIsSet(kOnLaptopScreen))
        GTEST_SKIP() << "opened on the laptop screen by ProgramWindowsOnALaptop";
    // The sizes of the windows' own areas that their descriptions give, in twips.
    const QHash<QString, QSize> described = {
        {QStringLiteral("frmRCedit"), {8415, 6375}},
        {QStringLiteral("frmOwnerOld"), {11745, 8280}},
        {QStringLiteral("frmOwner"), {11805, 8700}},
        {QStringLiteral("frmRCprint"), {6870, 2400}},
        {QStringLiteral("frmPostalOfferLetter"), {6720, 2385}},
        {QStringLiteral("frmPostalOfferLetterReprint"), {6855, 2340}},
        {QStringLiteral("frmRcPrintStatus"), {6870, 3105}},
        {QStringLiteral("frmDLFLetterPrintStatus"), {6870, 3180}},
        {QStringLiteral("frmPermitFLetterStatus"), {6870, 3465}},
        {QStringLiteral("frmDlApprovalRpt"), {6660, 2340}},
        {QStringLiteral("frmRcApprovalRpt"), {6660, 2340}},
        {QStringLiteral("frmDlActivationRpt"), {6660, 2340}},
        {QStringLiteral("frmRcActivationRpt"), {6660, 2340}},
        {QStringLiteral("frmPermitPrint"), {6630, 2445}},
    };
    // The caption each window opens with: its menu item's, where the item gives it.
    QHash<QString, QString> captions;
    for (const MenuEntry &entry : MenuCatalogue::instance().entries()) {
        if (!entry.window.isEmpty() && entry.copyCaption && !captions.contains(entry.window))
            captions.insert(entry.window, entry.caption);
    }
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    QStringList failures;
    for (const QString &name : registry.names()) {
        if (name.startsWith(QLatin1String("frmLogon")))
            continue;
        m_messages.clear();
        std::unique_ptr<QWidget> window;
        try {
            window.reset(registry.showModeless(name, {captions.value(name), {}, {}}));
        } catch (const std::exception &) {
            continue; // opening every window is the test above
        }
        if (!window || window->isMaximized())
            continue;
        QApplication::processEvents();
        const int width = window->width();
        if (described.contains(name)) {
            const QSize twips = described.value(name);
            const QSize least(ui::WindowRegistry::twipsToPixels(twips.width(), 96),
                              ui::WindowRegistry::twipsToPixels(twips.height(), 96));
            if (width < least.width() || window->height() < least.height())
                failures << QStringLiteral("%1: %2x%3 px, %4x%5 described")
                                .arg(name)
                                .arg(width)
                                .arg(window->height())
                                .arg(least.width())
                                .arg(least.height());
        }
        // The caption's text in the title bar's font, with the icon and the buttons beside it.
        const int caption = ui::titleBarWidth(window->windowTitle());
        if (width < caption) {
            failures << QStringLiteral("%1: %2 px wide for \"%3\" (%4 px)")
                            .arg(name)
                            .arg(width)
                            .arg(window->windowTitle())
                            .arg(caption);
        }
        window.reset();
        QApplication::processEvents();
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " windows:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
    for (const QString &name : described.keys())
        EXPECT_TRUE(registry.isRegistered(name)) << name.toStdString();
}

// Every box that takes a receipt number keeps to what a receipt number holds: a blank of another
// kind typed or pasted into it (a tab, a no-break space from a spreadsheet) becomes a plain
// blank, a letter beyond A to Z is not taken and the box says which, and small letters show as
// its window's description shows them.
TEST_F(ProgramWindows, EveryReceiptBoxTakesPrintableAsciiAlone)
{
    const struct
    {
        const char *window;
        const char *box;
        bool capitals;
    } boxes[] = {
        {"frmTaxModify", "txtrecno", false},
        {"frmTAXARREARCancel", "txtRcptNo", true},
        {"frmMISCRcptChk", "txtRecptNo", true},
        {"frmCancelDiffOneTime2Lifetime", "txtno", true},
        {"frmArTaxRcptChk", "txtRcptNo", true},
        {"frmRcptChkDifOTLTT", "txtRcptNo", true},
        {"frmRcptChkArATAX", "txtRcptNo", true},
        {"frmQryOnLTT", "txtRcptNo", true},
        {"frmQEBReceiptStatus", "txtRcptNo", true},
        {"frmCardcash", "txtRecptNo", true},
        {"frmCardcashReprint", "txtrecptNo", true},
        {"frmRCCancel", "txtRcptNo", true},
        {"frmRevokeData", "txtAppno", true},
        {"frmDataRepush", "txtreceiptno", true},
        {"frmDLCancel", "txtRcptNo", true},
        {"frmEnfRcptCancel", "txtRcptNo", true},
        {"frmEnfDTLS", "txtRcptNo", true},
        {"frmEnfTyStructure", "txtRcptNo", true},
        {"frmDiffRTO", "txtRecptNo", true},
        {"frmMviCheckform", "txtRecptno", true},
        {"frmAudioVideoClearance", "txtReceiptNo", true},
        {"frmRecpStatus", "txtRcptno", true},
        {"frmDuplicateTax", "txtReceiptNo", true},
        {"frmHSRPStatus", "txtRecptNo", true},
        {"frmDorumService", "txtReceiptNo", false},
        {"frmFitnessInformation", "txtReceiptNo", true},
        {"frmFitChkByWhom", "txtRcptNo", true},
        {"frmRcForwardingLtr", "txtRcptNo", true},
        {"frmRcForwardingLtrReprint", "txtRcptNo", true},
        {"frmDLForwardingLtrRe", "txtRcptNo", true},
        {"frmPostalOfferLetter", "txtReceiptNo", true},
        {"frmPostalOfferLetterReprint", "txtReceiptNo", true},
        {"frmFltrReprint", "txtRcptNo", true},
        {"frmRcptChk", "txtRecptNo", true},
    };
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    for (const auto &b : boxes) {
        const QString name = QString::fromLatin1(b.window);
        SCOPED_TRACE(std::string(b.window) + "." + b.box);
        m_messages.clear();
        std::unique_ptr<QWidget> window;
        ASSERT_NO_THROW(window.reset(registry.showModeless(name)));
        ASSERT_TRUE(window);
        QApplication::processEvents();
        ASSERT_TRUE(qeb::test::showActive(window.get()));
        auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(b.box));
        ASSERT_NE(box, nullptr);
        const QValidator *validator = box->validator();
        ASSERT_NE(validator, nullptr);
        const QString taken = b.capitals ? QStringLiteral("OB/77-CB99 0001   ") : QStringLiteral("ob/77-cb99 0001   ");
        QString pasted = QString::fromUtf8("ob/77-cb99\u00A00001\t\u2007\u202F");
        int at = 0;
        EXPECT_EQ(validator->validate(pasted, at), QValidator::Acceptable);
        EXPECT_EQ(pasted, taken);
        QString sharp = QString::fromUtf8("CB\u00DF1");
        EXPECT_EQ(validator->validate(sharp, at), QValidator::Invalid);
        // Where the box shows as the window opens, as the clerk pastes and types.
        if (!box->isVisible() || !box->isEnabled())
            continue;
        box->setFocus();
        box->clear();
        ASSERT_EQ(QApplication::focusWidget(), box);
        QGuiApplication::clipboard()->setText(QString::fromUtf8("ob/77-cb99\u00A00001\t\u2007\u202F"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), taken.left(box->maxLength()));
        EXPECT_EQ(ui::refusalSaid(box), QString());
        box->clear();
        QTest::keyClicks(box, QStringLiteral("C") + QString::fromUtf8("\u00DF"));
        EXPECT_EQ(box->text(), QStringLiteral("C"));
        EXPECT_TRUE(ui::refusalSaid(box).contains(QStringLiteral("U+00DF"))) << ui::refusalSaid(box).toStdString();
        window.reset();
        QApplication::processEvents();
    }
}

// Every box of every window that refuses characters does it the one way: a validator that
// says what it refused (a masked box only as the date box), and a character typed that it
// does not take leaves the box as it was, is said at the box and opens no window; a character
// it takes then takes the telling back.
TEST_F(ProgramWindows, EveryFilteringBoxSaysWhatItRefused)
{
    const QStringList candidates = {QStringLiteral("x"), QString::fromUtf8("\u00DF"), QStringLiteral(" ")};
    const QStringList acceptable = {QStringLiteral("1"), QStringLiteral("A")};
    QStringList failures;
    int told = 0;
    forEachOpenWindow(ui::WindowRegistry::instance().names(), [&](const QString &name, QWidget &window) {
        if (!qeb::test::showActive(&window)) {
            failures << name + QStringLiteral(": not active");
            return;
        }
        for (QLineEdit *box : window.findChildren<QLineEdit *>()) {
            const QString where = name + QLatin1Char('.') + box->objectName();
            // A date picker's own box: the picker sorts its keys and says what it refused.
            const bool picker = qobject_cast<ui::DatePicker *>(box->parentWidget()) != nullptr;
            const auto *date = picker ? static_cast<QLineEdit *>(box) : qobject_cast<ui::MaskedDateBox *>(box);
            const auto *refusing = dynamic_cast<const ui::RefusingValidator *>(box->validator());
            if (box->validator() && !refusing && !picker)
                failures << where + QStringLiteral(": a validator that says nothing");
            if (!box->inputMask().isEmpty() && !date)
                failures << where + QStringLiteral(": a mask that drops keys unsaid");
            if ((!refusing && !date) || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
                continue;
            QWidget *focus = picker ? box->parentWidget() : box;
            if (!focus->isEnabled())
                continue;
            focus->setFocus();
            QApplication::processEvents();
            if (QApplication::focusWidget() != focus || QApplication::activeModalWidget())
                continue;
            if (date)
                box->setCursorPosition(0);
            else
                box->end(false);
            QString refused = QStringLiteral("x");
            if (refusing) {
                const auto it = std::find_if(candidates.cbegin(), candidates.cend(), [&](const QString &c) {
                    return refusing->refusedCharacter(box->text() + c).has_value()
                           && !refusing->refusedCharacter(box->text()).has_value();
                });
                if (it == candidates.cend() || box->text().size() >= box->maxLength())
                    continue;
                refused = *it;
            }
            const QString before = box->text();
            m_messages.clear();
            QTest::keyClicks(focus, refused);
            if (box->text() != before)
                failures << where + QStringLiteral(": took \"%1\"").arg(refused);
            if (ui::refusalSaid(box).isEmpty())
                failures << where + QStringLiteral(": said nothing of \"%1\"").arg(refused);
            if (m_messages.count() > 0 || QApplication::activeModalWidget() || QApplication::focusWidget() != focus)
                failures << where + QStringLiteral(": a message or the focus moved");
            ++told;
            for (const QString &c : acceptable) {
                if (date || !refusing->refusedCharacter(box->text() + c)) {
                    QTest::keyClicks(focus, c);
                    if (!ui::refusalSaid(box).isEmpty())
                        failures << where + QStringLiteral(": kept saying it after \"%1\"").arg(c);
                    break;
                }
            }
        }
    });
    EXPECT_GT(told, 100);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " boxes:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

// Every list and grid of every window shows each of its headings whole as the window opens:
// no heading section is narrower than its text needs.
TEST_F(ProgramWindows, EveryListShowsItsHeadingsWholeAtOpening)
{
    QStringList failures;
    int headings = 0;
    forEachOpenWindow(ui::WindowRegistry::instance().names(), [&](const QString &name,
                                                                    QWidget &window) {
        for (const QHeaderView *header : window.findChildren<QHeaderView *>()) {
            if (header->orientation() != Qt::Horizontal || !header->isVisible()
                || !header->model())
                continue;
            headings += header->count();
            const QString list =
                header->parentWidget() ? header->parentWidget()->objectName() : QString();
            for (const QString &cut : qeb::test::cutHeadings(header))
                failures << QStringLiteral("%1.%2: %3").arg(name, list, cut);
        }
    });
    EXPECT_GT(headings, 100);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " headings cut:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

// No label of any window draws markup, whether it stands in a stored value (the owners'
// names) or is typed into every box: each label the window shows is plain text.
TEST_F(ProgramWindows, NoLabelOfAnyWindowDrawsMarkup)
{
    const QString markup = QStringLiteral("<h1><font color=red>NO DUES</font></h1>");
    exec(QStringLiteral("UPDATE owner SET o_name = ?"), {markup});
    exec(QStringLiteral("UPDATE owner_noc SET o_name = ?"), {markup});
    QStringList failures;
    forEachOpenWindow(MenuCatalogue::instance().windowNames(), [&](const QString &name,
                                                                     QWidget &window) {
        for (QLineEdit *box : window.findChildren<QLineEdit *>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly())
                continue;
            box->setFocus();
            QTest::keyClicks(box, markup);
        }
        QApplication::processEvents();
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            // A label is polished, and so made plain, before it first shows.
            if (!label->isVisible())
                continue;
            const bool guessed = label->textFormat() == Qt::AutoText;
            const bool drawn = label->textFormat() != Qt::PlainText
                               && label->text().contains(QStringLiteral("NO DUES"));
            if (guessed || drawn) {
                failures << QStringLiteral("%1.%2: \"%3\"")
                                .arg(name, label->objectName(), label->text().left(60));
            }
        }
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " labels:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

// A window that sees every key first, sends a Tab for Enter and drops the key moves on from a
// focused button and presses nothing; where the key goes on to the control (the window only
// sends a Tab), or the window does not see keys first, Enter presses the focused button.
TEST_F(ProgramWindows, EnterOnAFocusedButtonPressesItOnlyWhereTheWindowLetsTheKeyThrough)
{
    const struct
    {
        const char *window;
        const char *button;
        bool presses;
    } cases[] = {
        {"frmReportRC", "cmdExit", false},          {"frmDL40feesReport", "cmdExit", false},
        {"frmReportDL", "cmdExit", false},          {"frmTaxReport", "cmdExit", false},
        {"frmConTaxRpt", "cmdExit", false},         {"frmDiffLifetimeReport", "cmdExit", false},
        {"frmAddArrTaxRpt", "cmdExit", false},      {"frmArrearTaxCollection", "cmdExit", false},
        {"frmUpdBody", "cmdExit", false},           {"frmNewVehRpt", "cmdExit", false},
        {"frmFitnessInfo", "cmdExit", false},       {"frmArTaxRcptChk", "cmdexit", false},
        {"frmEnfCancel", "cmdExit", false},         {"frmEnfApproval", "cmdExit", false},
        {"frmTempRegCertificate", "cmdExit", false}, {"frmUserWiseReport", "cmdExit", false},
        {"frmDLPeriodicalApprove", "cmdExit", false}, {"frmFormCd", "cmdExit", false},
        {"frmFormIssue", "cmdExit", false},         {"frmReportDate", "cmdCancel", false},
        {"frmRCprint", "cmdExit", false},           {"frmRcActivationRpt", "cmdExit", false},
        {"frmRcApprovalRpt", "cmdExit", false},     {"frmDlActivationRpt", "cmdExit", false},
        {"frmDlApprovalRpt", "cmdExit", false},
        // The key goes on to the control, or the window does not see it first.
        {"frmAuthentication", "Command1", true},    {"frmRCCancel", "cmdExit", true},
        {"frmConDiffLifetimeReport", "cmdExit", true}, {"frmPermitPrint", "cmdExit", true},
        {"frmSmartCardReport", "cmdExit", true},    {"frmActivationStatus", "cmdExit", true},
        {"frmReportBot", "cmdExit", true},          {"frmRcPrintStatus", "cmdExit", true},
        {"frmDLFLetterPrintStatus", "cmdExit", true}, {"frmPermitFLetterStatus", "cmdExit", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        QPointer<ui::Form> window(showByName(QString::fromLatin1(c.window)));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(activate(window));
        if (c.presses) {
            auto *exit = window->findChild<QPushButton *>(QString::fromLatin1(c.button));
            ASSERT_NE(exit, nullptr);
            exit->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(exit, Qt::Key_Return);
            EXPECT_FALSE(window && window->isVisible());
        } else {
            qeb::test::expectEnterMovesOnFromButton(window, c.button);
            EXPECT_TRUE(window && window->isVisible());
        }
        delete window.data();
    }
}

/// The box a clerk types into first: the one with the focus, else the first open text box.
QLineEdit *firstTypingBox(QWidget *window)
{
    auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (box && !box->isReadOnly())
        return box;
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()
            && !edit->objectName().isEmpty())
            return edit;
    }
    return nullptr;
}

/// The captions of the buttons that close a window, the likelier first: where a window has
/// an Exit, its Close or Cancel may act on what it shows.
constexpr const char *kLeavingCaptions[] = {"Exit", "Close", "Cancel"};

/// The window's own way out: a shown, enabled button with a leaving caption.
QPushButton *exitButton(QWidget *window)
{
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (const char *leaving : kLeavingCaptions) {
        for (QPushButton *button : buttons) {
            const QString caption = button->text().remove(QLatin1Char('&')).trimmed();
            if (button->isVisible() && button->isEnabled()
                && caption.compare(QLatin1String(leaving), Qt::CaseInsensitive) == 0)
                return button;
        }
    }
    return nullptr;
}

// Every window with a button to leave by (its Exit, Close or Cancel) can be left from the state
// it opens in, with a character typed into its first box, and after leaving that box was tried
// (Tab): by that button, clicked through the window (a second click where the first was taken
// by what a box's check said), or by Esc in the windows whose keys make Esc close them and
// whose box refuses the button. Where a window's box holds the button with what it refuses and
// Esc does not close, emptying the box lets the button leave.
TEST_F(ProgramWindows, EveryWindowCanBeLeftFromItsOpeningAndAHalfTypedState)
{
    // These have no button to leave by in the state they open in: their title bar's close box
    // closes them. The batch letter windows show their Exit only with a listing; the
    // other-office tax entry's Cancel empties it.
    const QStringList closedByTheirCloseBox{
        QStringLiteral("Form1"),
        QStringLiteral("frmAccountHead"),
        QStringLiteral("frmAddressInfo"),
        QStringLiteral("frmBlock15YrsVeh"),
        QStringLiteral("frmDLActivationBatchprt"),
        QStringLiteral("frmDLApprovalBatchprt"),
        QStringLiteral("frmDLPrintDtWiseBatchprt"),
        QStringLiteral("frmDLReprint"),
        QStringLiteral("frmDLStatus"),
        QStringLiteral("frmDLquery"),
        QStringLiteral("frmDiffRTO"),
        QStringLiteral("frmDorumService"),
        QStringLiteral("frmDrivingSchoolReport"),
        QStringLiteral("frmEnfDTLS"),
        QStringLiteral("frmEnfOfficerInit"),
        QStringLiteral("frmEngineInfo"),
        QStringLiteral("frmNOCinf"),
        QStringLiteral("frmNameInfo"),
        QStringLiteral("frmOldDLSearch"),
        QStringLiteral("frmPendingApp"),
        QStringLiteral("frmPermitApprovalBatchprt"),
        QStringLiteral("frmQEBReceiptStatus"),
        QStringLiteral("frmQuery"),
        QStringLiteral("frmRcActivationBatchprt"),
        QStringLiteral("frmRcApprovalBatchprt"),
        QStringLiteral("frmRcCancelInfo"),
        QStringLiteral("frmRcPrintDtWiseBatchprt"),
        QStringLiteral("frmRpt"),
        QStringLiteral("frmServiceStatus"),
        QStringLiteral("frmTaxPending"),
        QStringLiteral("frmUploadCsvFilePl"),
        QStringLiteral("frmVehNoWiseFeeCollection"),
        QStringLiteral("frmindate"),
    };
    // Esc closes these, and their box holds Exit with what it refuses.
    const QStringList leftByEscape{
        QStringLiteral("frmActivationStatus"),    QStringLiteral("frmArrearTax"),
        QStringLiteral("frmCardcashReprint"),     QStringLiteral("frmCheckPrint"),
        QStringLiteral("frmCheckPrintPelorin"),   QStringLiteral("frmDLFLetterPrintStatus"),
        QStringLiteral("frmPermitFLetterStatus"), QStringLiteral("frmRcPrintStatus"),
        QStringLiteral("frmReportBot"),           QStringLiteral("frmSaleIntimationEntr"),
        QStringLiteral("frmTaxCancel"),           QStringLiteral("frmTaxModify"),
        QStringLiteral("frmTaxRePrint"),
    };
    // Here a date or number the box refuses keeps the focus from every control, Exit's click
    // included, until it is corrected or emptied; Esc is bound to nothing or goes to Exit
    // through the same check.
    const QStringList heldUntilEmptied{
        QStringLiteral("frmAddArrTaxRpt"),        QStringLiteral("frmCardReturn"),
        QStringLiteral("frmDL40feesReport"),      QStringLiteral("frmDiffLifetimeReport"),
        QStringLiteral("frmDlActivationRpt"),     QStringLiteral("frmDlApprovalRpt"),
        QStringLiteral("frmEnfDispose"),          QStringLiteral("frmEnfEditAfterDisp"),
        QStringLiteral("frmEnfFeeCollection"),    QStringLiteral("frmEnfRcptCancel"),
        QStringLiteral("frmNewVehRpt"),           QStringLiteral("frmRcActivationRpt"),
        QStringLiteral("frmRcApprovalRpt"),       QStringLiteral("frmReportDL"),
        QStringLiteral("frmReportRC"),
    };
    enum class State { Opening, Typed, TypedAndTabbed };
    ui::WindowRegistry &registry = ui::WindowRegistry::instance();
    QStringList failures;
    // The windows of the two lists that did need their other way out.
    QSet<QString> needed;
    for (const QString &name : registry.names()) {
        // The logon windows log on as they are made; the splash has no exit of its own.
        if (name.startsWith(QLatin1String("frmLogon")) || name == QLatin1String("frmSplash")
            || closedByTheirCloseBox.contains(name))
            continue;
        for (const State state : {State::Opening, State::Typed, State::TypedAndTabbed}) {
            m_messages.clear();
            QPointer<QWidget> window;
            try {
                window = registry.showModeless(name);
            } catch (const std::exception &) {
                break; // opening every window is the test above
            }
            if (!window)
                break;
            activate(window);
            QString where = QStringLiteral(" opening");
            QPointer<QLineEdit> box;
            if (state != State::Opening) {
                box = firstTypingBox(window);
                if (!box) {
                    delete window.data();
                    break;
                }
                box->setFocus(Qt::OtherFocusReason);
                QTest::keyClicks(box, QStringLiteral("1"));
                where = QStringLiteral(" with 1 in ") + box->objectName();
                if (state == State::TypedAndTabbed) {
                    QTest::keyClick(box, Qt::Key_Tab);
                    where += QStringLiteral(" and Tab");
                }
            }
            QPushButton *exit = exitButton(window);
            if (!exit) {
                failures << name + where + QStringLiteral(": no button to leave by");
                delete window.data();
                break;
            }
            for (int click = 0; click < 2 && window && window->isVisible(); ++click)
                qeb::test::clickThroughWindow(exit);
            if (window && window->isVisible() && leftByEscape.contains(name)) {
                needed.insert(name);
                QTest::keyClick(focused() ? focused() : window.data(), Qt::Key_Escape);
            }
            if (window && window->isVisible() && box && heldUntilEmptied.contains(name)) {
                needed.insert(name);
                box->selectAll();
                QTest::keyClick(box, Qt::Key_Delete);
                for (int click = 0; click < 2 && window && window->isVisible(); ++click)
                    qeb::test::clickThroughWindow(exit);
                where += QStringLiteral(", then emptied");
            }
            if (window && window->isVisible())
                failures << name + where + QStringLiteral(": ")
                                + messageTexts().join(QLatin1Char('|'));
            delete window.data();
            QApplication::processEvents();
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    // A window named above whose Exit leaves it from every state tried is no longer held.
    for (const QString &name : leftByEscape + heldUntilEmptied)
        EXPECT_TRUE(needed.contains(name)) << name.toStdString() << " is left by Exit alone";
}


} // namespace
} // namespace qeb::shell::test
