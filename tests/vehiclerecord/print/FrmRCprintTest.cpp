// SPDX-License-Identifier: LicenseRef-QEB
// The vehicle-particulars window driven from the keyboard.
#include "tests/support/MainWindowStandIn.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/WindowFixture.h"

#include "vehiclerecord/print/RegistryWindows.h"
#include "vehiclerecord/print/frmRCprint.h"
#include "shell/MenuCatalogue.h"
#include "platform/ui/WindowRegistry.h"

#include <QPushButton>
#include <QTest>

namespace qeb::test {
namespace {

using vehiclerecord::frmRCprint;

class FrmRCprintTest : public WindowFixture
{
protected:
    /// Opens the window as its menu item does, with the item's caption.
    frmRCprint *openFromMenu()
    {
        m_window.reset(); // the registry keeps one window open; a fresh one each time
        vehiclerecord::registerRegistryWindows();
        EXPECT_TRUE(shell::MenuCatalogue::instance().windowNames().contains("frmRCprint"));
        QWidget *window = ui::WindowRegistry::instance().showModeless(
            QStringLiteral("frmRCprint"), {QStringLiteral("Vehicle Particulars (Regional Dorum)"), {}, {}});
        auto *form = qobject_cast<frmRCprint *>(window);
        EXPECT_NE(form, nullptr);
        return open(form);
    }
    QLineEdit *series() { return child("txtregs"); }
    QLineEdit *number() { return child("txtno"); }
    QPushButton *generate() { return child<QPushButton>("cmdGenr"); }
    QPushButton *exitButton() { return child<QPushButton>("cmdExit"); }
    /// Presses Alt+G where the focus is and waits for the button's click.
    void altG()
    {
        QTest::keyClick(focused(), Qt::Key_G, Qt::AltModifier);
        QTest::qWait(300); // a mnemonic clicks after its short animation
    }
    /// The registration number the last preview printed.
    QString printedRegnNo() const
    {
        return m_previews.empty() ? QString() : printed(QStringLiteral("lblRegnNo"));
    }
    /// Types @p keys where the focus is, one key a character; "\r" is Enter, "\b" Backspace,
    /// "\x1b" Esc, "\t" Tab, "^" Shift+Tab, "\x7f" Delete, "<" Home.
    void keys(const QString &sequence)
    {
        for (const QChar c : sequence) {
            QWidget *target = focused();
            switch (c.unicode()) {
            case '\r': QTest::keyClick(target, Qt::Key_Return); break;
            case '\b': QTest::keyClick(target, Qt::Key_Backspace); break;
            case 0x1b: QTest::keyClick(target, Qt::Key_Escape); break;
            case '\t': QTest::keyClick(target, Qt::Key_Tab); break;
            case 0x7f: QTest::keyClick(target, Qt::Key_Delete); break;
            case '<': QTest::keyClick(target, Qt::Key_Home); break;
            case '^': QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier); break;
            default: QTest::keyClick(target, c.toLatin1()); break;
            }
        }
    }
};

TEST_F(FrmRCprintTest, GenerateShowsTheParticularsOfTheTypedNumber)
{
    MainWindowStandIn mainWindow;
    frmRCprint *window = openFromMenu();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vehicle Particulars (Regional Dorum)"));
    EXPECT_FALSE(window->focusHighlight());
    // Its colours and font: the back colour, the frame's caption, grey button faces, bold 8.25.
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0x6A, 0xA6, 0x9A));
    EXPECT_EQ(child<QWidget>("Frame1")->palette().color(QPalette::WindowText), QColor(0xC0, 0xFF, 0xC0));
    for (QWidget *control : std::initializer_list<QWidget *>{series(), number(), generate(), exitButton()}) {
        EXPECT_TRUE(control->font().bold()) << control->objectName().toStdString();
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 8.25) << control->objectName().toStdString();
    }
    EXPECT_EQ(generate()->palette().color(QPalette::Button), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(exitButton()->palette().color(QPalette::Button), QColor(0x80, 0x80, 0x80));
    EXPECT_FALSE(generate()->isEnabled());
    EXPECT_EQ(focused(), series());

    // Series "dp20", Enter, number "1", Enter: normalised, and Enter lands on Generate.
    keys("dp20\r1\r");
    EXPECT_EQ(series()->text(), QStringLiteral("DP20  "));
    EXPECT_EQ(number()->text(), QStringLiteral("0001"));
    EXPECT_EQ(focused(), generate());
    // The window swallows Enter and sends a Tab: Generate is left for Exit, not pressed.
    keys("\r");
    EXPECT_EQ(focused(), exitButton());
    EXPECT_TRUE(m_previews.empty());
    qeb::test::clickThroughWindow(generate());
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews[0].mode, report::PreviewMode::ModalMaximized);
    const report::RenderedDocument &doc = m_previews[0].document;
    EXPECT_EQ(doc.title, QStringLiteral("Vehicle Particular"));
    auto text = [&doc](const char *label) { return doc.find(QString::fromLatin1(label))->text; };
    EXPECT_EQ(text("lblRegnNo"), QStringLiteral("DP20  0001"));
    EXPECT_EQ(text("lblOwnerName"), QStringLiteral("P20 ANIMA RAJKHOWA"));
    EXPECT_EQ(text("lblVhClass"), QStringLiteral("P20 LIGHT MOTOR VEHICLE"));
    EXPECT_EQ(text("lblMaker"), QStringLiteral("P20 ZEPHYRA MOTORS"));
    EXPECT_EQ(text("lblMonthYear"), QStringLiteral("03/2004"));
    EXPECT_EQ(text("lblUnldWt"), QStringLiteral("1200 kgs"));
    EXPECT_EQ(text("lblTaxPaidUpto"), QStringLiteral("30-Jun-2018"));
    EXPECT_EQ(text("lblToken"), QStringLiteral("DPT00002"));
    EXPECT_EQ(text("lblHead1"), QStringLiteral("REGIONAL TRANSPORT OFFICE"));
    EXPECT_EQ(text("lblHead2"), QStringLiteral("KELMORE , DROVANIA TRANSPORT DEPARTMENT"));
    EXPECT_TRUE(text("lblInsurance").contains(QLatin1String("Issued by UNITED.")));
    EXPECT_TRUE(text("lblHypth").endsWith(
        QLatin1String("HYPOTHECATION WITH P20 KELMORE CO-OP BANK, MAIN ROAD, PANBAZAR, KELMORE.")));
    EXPECT_EQ(text("lblFee"), QString());
    EXPECT_EQ(m_messages.count(), 0);
    // The window stays as it was, ready for the next number.
    EXPECT_EQ(series()->text(), QStringLiteral("DP20  "));
    EXPECT_TRUE(generate()->isEnabled());

    // An unknown number: the message, and the focus back in the series box.
    number()->setFocus();
    number()->selectAll();
    keys("99\r");
    EXPECT_EQ(focused(), generate());
    qeb::test::clickThroughWindow(generate());
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There Is No Such Registration Number"));
    EXPECT_EQ(focused(), series());
    EXPECT_EQ(m_previews.size(), 1u);

    // Closing puts the main menu's status text back.
    keys("\x1b");
    EXPECT_EQ(focused(), exitButton());
    EXPECT_TRUE(window->isVisible());
    qeb::test::clickThroughWindow(exitButton());
    EXPECT_EQ(mainWindow.statusText(), QStringLiteral("Main Menu Of Regional Dorum"));
}

// The look-up forms the key from both boxes as they stand, whichever box was left last.
TEST_F(FrmRCprintTest, LookUpFindsTheVehicleWhicheverBoxWasLeftLast)
{
    // Series, Tab, number and Alt+G: the number box is never left.
    openFromMenu();
    keys("DK000\t0001");
    altG();
    EXPECT_EQ(messageTexts(), QStringList());
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(printedRegnNo(), QStringLiteral("DK000 0001"));
    EXPECT_EQ(series()->text(), QStringLiteral("DK000 "));
    EXPECT_EQ(number()->text(), QStringLiteral("0001"));

    // Back to the series, whose padded text is selected: a key moves on, Delete empties it
    // for the next series.
    keys("^");
    EXPECT_EQ(focused(), series());
    keys("\x7f" "DP20\t1");
    EXPECT_EQ(series()->text(), QStringLiteral("DP20"));
    altG();
    EXPECT_EQ(messageTexts(), QStringList());
    ASSERT_EQ(m_previews.size(), 2u);
    EXPECT_EQ(printedRegnNo(), QStringLiteral("DP20  0001"));

    // The number first, then the series, then Generate with the mouse.
    keys("^\t2^\x7f" "DK000");
    EXPECT_EQ(number()->text(), QStringLiteral("0002"));
    EXPECT_EQ(series()->text(), QStringLiteral("DK000"));
    click("cmdGenr");
    EXPECT_EQ(messageTexts(), QStringList());
    ASSERT_EQ(m_previews.size(), 3u);
    EXPECT_EQ(printedRegnNo(), QStringLiteral("DK000 0002"));
}

// A number typed straight on after a full series is the whole number: its first digit both
// moves on and is typed, or the printout would be of another vehicle.
TEST_F(FrmRCprintTest, ANumberTypedStraightOnAfterAFullSeriesIsWhole)
{
    // DP20  1001 beside DP20  0001, which a lost first digit would name.
    exec(QStringLiteral("INSERT INTO owner SELECT (jsonb_populate_record(NULL::owner, to_jsonb(o)"
                        " || jsonb_build_object('regn_no', 'DP20  1001', 'o_name', 'P20 OTHER OWNER'))).*"
                        " FROM owner o WHERE regn_no = 'DP20  0001'"));
    openFromMenu();
    keys("dp20  1001\r");
    EXPECT_EQ(series()->text(), QStringLiteral("DP20  "));
    EXPECT_EQ(number()->text(), QStringLiteral("1001"));
    EXPECT_EQ(focused(), generate());
    qeb::test::clickThroughWindow(generate());
    ASSERT_EQ(m_previews.size(), 1u) << messageTexts().join('|').toStdString();
    EXPECT_EQ(printedRegnNo(), QStringLiteral("DP20  1001"));
    EXPECT_EQ(printed(QStringLiteral("lblOwnerName")), QStringLiteral("P20 OTHER OWNER"));
}

TEST_F(FrmRCprintTest, KeySequences)
{
    // Each case: keys typed from the series box of a fresh window, then the two boxes, whether
    // Generate is enabled and the focused control.
    const struct
    {
        const char *what, *keys, *series, *number;
        bool generate;
        const char *focus;
    } cases[] = {
        {"short series and number normalised", "a\r7\t", "A     ", "0007", true, "cmdGenr"},
        {"six characters pass unchanged", "XY12ZW\r1234\t", "XY12ZW", "1234", true, "cmdGenr"},
        {"a full series sends the key on, swallowed", "ABCDEFG", "ABCDEF", "", false, "txtno"},
        {"Backspace in a series padded full moves on", "AB\r1\t^^<\b", "AB    ", "0001", true, "txtno"},
        {"a full series selected moves on, unchanged, a digit typed into the number",
         "AB\r1\t^^5", "AB    ", "5", true, "txtno"},
        {"a full series moves on, the digits go on to the number", "ABCDEF12", "ABCDEF", "12",
         true, "txtno"},
        {"a full series moves on with Backspace, which the number does not take", "ABCDEF\b",
         "ABCDEF", "", false, "txtno"},
        {"Backspace over a full series selected moves on", "AB\r1\t^^\b", "AB    ", "0001",
         true, "txtno"},
        {"Delete empties a full series selected", "AB\r1\t^^\x7f", "", "0001", true, "txtregs"},
        {"letters, blanks and signs are discarded", "A\rx 5-\b", "A", "", false, "txtno"},
        {"a digit enables at once, Backspace disables", "A\r5", "A", "5", true, "txtno"},
        {"Enter skips a disabled Generate", "\r\r", "", "", false, "cmdExit"},
        {"Esc moves to Exit", "A\x1b", "A", "", false, "cmdExit"},
        {"number first, series after: used as typed", "\t12\t\tAB", "AB", "0012", false, "txtregs"},
    };
    for (const auto &c : cases) {
        openFromMenu();
        keys(QString::fromLatin1(c.keys));
        EXPECT_EQ(series()->text(), QString::fromLatin1(c.series)) << c.what;
        EXPECT_EQ(number()->text(), QString::fromLatin1(c.number)) << c.what;
        EXPECT_EQ(generate()->isEnabled(), c.generate) << c.what;
        ASSERT_NE(focused(), nullptr) << c.what;
        EXPECT_EQ(focused()->objectName(), QString::fromLatin1(c.focus)) << c.what;
    }
    // The full series that moved on with Delete instead: Delete still edits.
    openFromMenu();
    keys("ABCDEF<\x7f");
    EXPECT_EQ(series()->text(), QStringLiteral("BCDEF"));
    EXPECT_EQ(focused(), series());

    // A box that takes the focus has its whole text selected and keeps its colour.
    openFromMenu();
    const QColor plain = number()->palette().color(QPalette::Base);
    keys("AB\r12\t^");
    ASSERT_EQ(focused(), number());
    EXPECT_EQ(number()->selectedText(), QStringLiteral("0012"));
    EXPECT_EQ(number()->palette().color(QPalette::Base), plain);
    keys("^");
    EXPECT_EQ(series()->selectedText(), QStringLiteral("AB    "));

    // Emptying the series after Generate was enabled leaves it enabled; Generate then looks up
    // the number alone and finds nothing.
    openFromMenu();
    keys("DP20\r1");
    series()->clear();
    EXPECT_TRUE(generate()->isEnabled());
    qeb::test::clickThroughWindow(generate());
    EXPECT_EQ(m_messages.last().text, QStringLiteral("There Is No Such Registration Number"));
    EXPECT_EQ(focused(), series());
}

} // namespace
} // namespace qeb::test
