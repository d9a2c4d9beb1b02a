// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/Form.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace qeb::ui {
namespace {

// Checks how a registry makes windows from named factories, shows them modeless or modal, destroys
// them once closed and keeps them within the screen's available area. The fixture registers two
// plain forms and counts how often each is made, so a test can tell a window brought forward from
// one made afresh. Tests with other windows register and close those themselves, since the
// teardown looks only for the fixture's two names. Closed modeless windows wait for deferred
// deletion, so a test flushes it before checking that one is gone. The placing arithmetic is also
// checked on plain numbers.
class WindowRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString &name : {QStringLiteral("frmFirst"), QStringLiteral("frmSecond")}) {
            // The name is captured by value because the factory is called long after this loop has
            // ended.
            registry.add(name, [this, name] {
                ++made[name];
                auto *form = new Form;
                form->setWindowTitle(QStringLiteral("Design caption"));
                form->resize(200, 100);
                return form;
            });
        }
    }

    void TearDown() override
    {
        for (const QString &name : {QStringLiteral("frmFirst"), QStringLiteral("frmSecond")}) {
            if (QWidget *w = registry.openWindow(name))
                w->close();
        }
        // No event loop runs between tests, so the deletions that close() posted are carried out
        // here, while the registry still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    WindowRegistry registry;
    QHash<QString, int> made;
};

TEST_F(WindowRegistryTest, KnowsItsNames)
{
    EXPECT_TRUE(registry.isRegistered(QStringLiteral("frmFirst")));
    EXPECT_FALSE(registry.isRegistered(QStringLiteral("frmNone")));
    EXPECT_EQ(registry.showModeless(QStringLiteral("frmNone")), nullptr);
    // -1 stands for "nothing was shown"; it differs from QDialog's own Rejected (0) and Accepted
    // (1).
    EXPECT_EQ(registry.showModal(QStringLiteral("frmNone")), -1);
}

TEST_F(WindowRegistryTest, ModelessWindowIsMadeOnceAndBroughtToFront)
{
    QWidget *first = registry.showModeless(QStringLiteral("frmFirst"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("frmFirst"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    QWidget *second = registry.showModeless(QStringLiteral("frmSecond"));
    // The second window has to be active before the first is asked for again; otherwise the first
    // might still be in front and the later wait would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(second));

    EXPECT_EQ(registry.showModeless(QStringLiteral("frmFirst")), first);
    EXPECT_TRUE(QTest::qWaitForWindowActive(first));
    EXPECT_EQ(made[QStringLiteral("frmFirst")], 1);
    EXPECT_EQ(registry.openWindow(QStringLiteral("frmFirst")), first);
}

TEST_F(WindowRegistryTest, ClosedModelessWindowIsDestroyedAndMadeAfresh)
{
    // A QPointer turns null when its object is destroyed, so the test can ask about the window
    // without touching freed memory.
    const QPointer<QWidget> first = registry.showModeless(QStringLiteral("frmFirst"));
    first->close();
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(registry.openWindow(QStringLiteral("frmFirst")), nullptr);

    // accept() and reject() close a dialog too.
    const QPointer<QWidget> again = registry.showModeless(QStringLiteral("frmFirst"));
    // The count of 2 shows that the factory ran again; comparing addresses would not do, as a new
    // window may be given the old one's memory.
    EXPECT_EQ(made[QStringLiteral("frmFirst")], 2);
    static_cast<QDialog *>(again.data())->accept();
    flushDeletes();
    EXPECT_TRUE(again.isNull());
}

TEST_F(WindowRegistryTest, ModalWindowGetsItsCaptionAndIsDestroyedAfter)
{
    QPointer<QWidget> seen;
    QString titleSeen;
    // Queued before showModal(), which does not return until the dialog is done: the timer fires
    // inside the dialog's own event loop, looks at the window there and ends it.
    QTimer::singleShot(0, [&] {
        seen = registry.openWindow(QStringLiteral("frmFirst"));
        titleSeen = seen->windowTitle();
        EXPECT_TRUE(static_cast<Form *>(seen.data())->isModal());
        // 7 is neither Accepted nor Rejected, so it shows that showModal() hands on the dialog's
        // result unchanged.
        static_cast<QDialog *>(seen.data())->done(7);
    });
    const int result = registry.showModal(QStringLiteral("frmFirst"),
                                          {QStringLiteral("RC Card Cash Receipt"), {}, {}});
    EXPECT_EQ(result, 7);
    EXPECT_EQ(titleSeen, QStringLiteral("RC Card Cash Receipt"));
    // No flush is needed here, unlike for a modeless window: the modal one is already destroyed
    // when showModal() returns.
    EXPECT_TRUE(seen.isNull());
    EXPECT_EQ(registry.openWindow(QStringLiteral("frmFirst")), nullptr);

    // Closing the window instead of calling done() counts as Rejected. The name was free again
    // after the first round, so this is the second window made.
    QTimer::singleShot(0, [&] { registry.openWindow(QStringLiteral("frmFirst"))->close(); });
    EXPECT_EQ(registry.showModal(QStringLiteral("frmFirst")), QDialog::Rejected);
    EXPECT_EQ(made[QStringLiteral("frmFirst")], 2);
}

TEST_F(WindowRegistryTest, FactoryThatGivesNothingShowsNothing)
{
    // The name is registered but its factory declines, and callers get the same answers as for an
    // unknown name: -1 or nullptr, with no window left on record.
    registry.add(QStringLiteral("frmRefuses"), [] { return nullptr; });
    EXPECT_EQ(registry.showModal(QStringLiteral("frmRefuses")), -1);
    EXPECT_EQ(registry.showModeless(QStringLiteral("frmRefuses")), nullptr);
    EXPECT_EQ(registry.openWindow(QStringLiteral("frmRefuses")), nullptr);
}

TEST_F(WindowRegistryTest, ModalShowOfAnOpenWindowOnlyBringsItForward)
{
    QWidget *first = registry.showModeless(QStringLiteral("frmFirst"));
    // No timer is set to end a dialog, so this call would hang if it started a modal loop. The -1
    // means only that no dialog ran, not that the window is missing.
    EXPECT_EQ(registry.showModal(QStringLiteral("frmFirst")), -1);
    EXPECT_EQ(made[QStringLiteral("frmFirst")], 1);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(WindowRegistryTest, PositionInTwipsBecomesScreenPixels)
{
    QWidget *first = registry.showModeless(QStringLiteral("frmFirst"),
                                           {{}, QPoint(3000, 2000), {}});
    const QScreen *screen = first->screen();
    // At 96 dpi, for instance, 3000 twips across become 200 pixels and 2000 down become 133. Each
    // axis uses its own dpi, and pos() is the corner of the frame, not of the window's own area.
    EXPECT_EQ(first->pos(),
              QPoint(WindowRegistry::twipsToPixels(3000, screen->logicalDotsPerInchX()),
                     WindowRegistry::twipsToPixels(2000, screen->logicalDotsPerInchY())));
    // An empty caption leaves the title the factory gave.
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Design caption"));
}

// One placing, told by how far it would overshoot: negative stays inside, 0 just touches the edge,
// and positive has to be pulled back. Each axis is judged apart, so a case can overshoot on one
// alone.
struct PlacementCase
{
    const char *name;
    QPoint past; ///< how far the frame's right and bottom edges would stand past the area's
    QSize size;
};

// Takes the parameter through WithParamInterface because the base fixture is already a gtest Test;
// TestWithParam would bring in a second one.
class PlacementTest : public WindowRegistryTest,
                      public ::testing::WithParamInterface<PlacementCase>
{
};

// Works back from the wanted overshoot to a position in twips, opens the window there and compares
// its frame. With an area 1366 wide from 0, a frame 300 wide and an overshoot of 14, the wanted x
// is 1366 + 14 - 300 = 1080, and the window has to end at 1066.
TEST_P(PlacementTest, WindowStaysInsideTheScreenAreaAndKeepsItsTwipsOtherwise)
{
    const PlacementCase &c = GetParam();
    const auto make = [&c] {
        auto *form = new Form;
        form->setFixedSize(c.size);
        return form;
    };
    registry.add(QStringLiteral("frmPlaced"), make);
    // The frame's size, which the window manager adds to the window's own.
    QSize frameSize;
    {
        // The frame is known only once a window has been shown, so a throwaway form of the same
        // size is measured first and destroyed at the end of this block.
        std::unique_ptr<Form> probe(make());
        probe->show();
        frameSize = probe->frameGeometry().size();
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const qreal dpiX = screen->logicalDotsPerInchX();
    const qreal dpiY = screen->logicalDotsPerInchY();
    // QRect::right() and bottom() name the last pixel inside, so the edge itself is one further
    // on.
    const QPoint wanted(area.right() + 1 + c.past.x() - frameSize.width(),
                        area.bottom() + 1 + c.past.y() - frameSize.height());
    const QPoint twips(int(std::lround(wanted.x() * 1440 / dpiX)),
                       int(std::lround(wanted.y() * 1440 / dpiY)));
    // Checks that rounding to twips and back gives the same pixel; if it did not, the comparisons
    // below could be off by one for a reason unrelated to the placing.
    ASSERT_EQ(WindowRegistry::twipsToPixels(twips.x(), dpiX), wanted.x());
    ASSERT_EQ(WindowRegistry::twipsToPixels(twips.y(), dpiY), wanted.y());

    QWidget *window = registry.showModeless(QStringLiteral("frmPlaced"), {{}, twips, {}});
    ASSERT_NE(window, nullptr);
    const QRect frame = window->frameGeometry();
    EXPECT_EQ(frame.size(), frameSize);
    // An axis that overshoots ends flush with the far edge, but never before the near one: a frame
    // 5000 wide starts at the area's left and runs out on the right. An axis that does not
    // overshoot keeps its exact position.
    EXPECT_EQ(frame.x(), c.past.x() > 0 ? std::max(area.right() + 1 - frame.width(), area.left())
                                        : wanted.x());
    EXPECT_EQ(frame.y(), c.past.y() > 0 ? std::max(area.bottom() + 1 - frame.height(), area.top())
                                        : wanted.y());
    // The form's size is fixed, so one wider than the area cannot be contained and is checked by
    // its corner alone.
    if (frame.width() <= area.width()) {
        EXPECT_TRUE(area.contains(frame));
    }

    // Placed again while it is open: kept inside at once.
    registry.showModeless(QStringLiteral("frmPlaced"), {{}, twips, {}});
    EXPECT_EQ(window->frameGeometry().topLeft(), frame.topLeft());
    window->close();
    flushDeletes();
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PlacementTest,
    ::testing::Values(PlacementCase{"inside", QPoint(-100, -100), QSize(300, 200)},
                      PlacementCase{"touching_both_edges", QPoint(0, 0), QSize(300, 200)},
                      PlacementCase{"past_the_right", QPoint(14, -100), QSize(300, 200)},
                      PlacementCase{"past_the_bottom", QPoint(-100, 1), QSize(300, 200)},
                      PlacementCase{"past_both", QPoint(250, 250), QSize(300, 200)},
                      PlacementCase{"wider_than_the_area", QPoint(1000, -100), QSize(5000, 100)}),
    [](const auto &info) { return std::string(info.param.name); });

/// A window with a layout that asks for @p wanted as it shows, as a window sized to its rows
/// does.
class GrowingWindow : public Form
{
public:
    explicit GrowingWindow(const QSize &wanted)
        : m_wanted(wanted)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QPushButton(QStringLiteral("Exit"), this));
    }

protected:
    // Resizes only while being shown, after the position and the prepare step have been dealt
    // with, so a check made just before showing would miss the growth.
    void showEvent(QShowEvent *event) override
    {
        Form::showEvent(event);
        resize(m_wanted);
    }

private:
    QSize m_wanted;
};

// Wherever it opens and however large it makes itself, a window with a layout stays within
// the screen's available area; placed again while it is open, it still does.
TEST_F(WindowRegistryTest, EveryWindowIsKeptWithinTheAreaInSizeAndPlace)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        const char *name;
        QSize wanted;
    } cases[] = {{"taller", QSize(200, area.height() + 300)},
                 {"wider_and_taller", QSize(area.width() + 50, area.height() + 50)},
                 {"small", QSize(200, 100)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The same name is registered afresh for each case, and the newest factory has to count,
        // or the sizes checked below would be those of the first case. The window is closed before
        // c goes out of scope.
        registry.add(QStringLiteral("frmGrowing"), [&c] { return new GrowingWindow(c.wanted); });
        // Where a window manager may put a window: below its top bar.
        const auto below = [area](QWidget *w) { w->move(area.topLeft() + QPoint(10, 63)); };
        QWidget *window = registry.showModeless(QStringLiteral("frmGrowing"), {{}, {}, below});
        ASSERT_NE(window, nullptr);
        // Lets the resize made during the show, and any correction that follows it, take effect
        // before measuring.
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height();
        // Picks out the small case, on a screen area more than 200 high: a window that fits must
        // be neither resized nor moved.
        if (c.wanted.height() < area.height() / 2) {
            EXPECT_EQ(window->size(), c.wanted);
            EXPECT_EQ(window->frameGeometry().topLeft(), area.topLeft() + QPoint(10, 63));
        }
        // Placed far past the corner by its menu item.
        registry.showModeless(QStringLiteral("frmGrowing"), {{}, QPoint(144000, 144000), {}});
        EXPECT_TRUE(area.contains(window->frameGeometry()));
        window->close();
        flushDeletes();
    }
}

// A window the operator moves partly past an edge stays where it is put, also when it is
// activated again or made smaller; only growing brings it back inside.
TEST_F(WindowRegistryTest, AWindowTheOperatorMovesStaysWhereItIsPut)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    registry.add(QStringLiteral("frmGrowing"), [] { return new GrowingWindow(QSize(200, 100)); });
    QWidget *window = registry.showModeless(QStringLiteral("frmGrowing"));
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    // Sent by hand, so the test does not depend on when the window manager activates the window.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);

    // Leaves 51 pixels of the window on the screen and the rest of its 200 past the right edge.
    const QPoint moved(area.right() - 50, area.top() + 20);
    window->move(moved);
    QApplication::sendEvent(window, &activate);
    // Smaller than the 200x100 it had, so it must stay put although it still stands past the edge.
    window->resize(180, 90);
    QApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().topLeft(), moved);

    // Larger than before on both axes, which is what brings it back inside.
    window->resize(260, 120);
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    window->close();
    flushDeletes();
}

// A window hidden while another stands in front of it, and shown again when that one goes,
// comes back where the operator had put it, not where a dialog places itself when it shows
// (the window manager's moves are none of the window's own).
TEST_F(WindowRegistryTest, AWindowShownAgainStandsWhereTheOperatorPutIt)
{
    QWidget *window = registry.showModeless(QStringLiteral("frmFirst"));
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    // As a dialog that placed itself (centred) leaves it: not moved by the program.
    window->setAttribute(Qt::WA_Moved, false);
    // Moves the native window beneath the widget, as a window manager would; QWidget::move() would
    // set WA_Moved again and spoil the setup.
    window->windowHandle()->setPosition(window->pos() + QPoint(137, 123));
    QApplication::processEvents();
    // Read back, not computed, because QWindow::setPosition() places the window's own area while
    // pos() gives the frame's corner.
    const QPoint placed = window->pos();

    window->hide();
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(window->pos(), placed);
    window->close();
    flushDeletes();
}

TEST_F(WindowRegistryTest, PrepareRunsBeforeShowingAndAgainWhenBroughtForward)
{
    QStringList seen;
    const auto prepare = [&seen](QWidget *w) {
        seen << QStringLiteral("%1:%2").arg(w->windowTitle()).arg(w->isVisible());
    };
    QWidget *first = registry.showModeless(QStringLiteral("frmFirst"),
                                           {QStringLiteral("One"), {}, prepare});
    EXPECT_EQ(registry.showModeless(QStringLiteral("frmFirst"),
                                    {QStringLiteral("Two"), {}, prepare}),
              first);
    // The number is isVisible(). On the first show, prepare finds the caption set and the window
    // still hidden (0); on the second the window is already on screen (1) and has the new caption.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("One:0"), QStringLiteral("Two:1")}));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Two"));
}

// Input and expected result for the placing rule on its own. The rectangles are plain numbers, so
// screens and frames of any size can be tried without opening a window.
struct KeptInsideCase
{
    const char *name;
    QRect frame;      ///< where the window manager's frame would stand
    QMargins margins; ///< that frame around the window's own area
    QSize minimum;    ///< the least size of the window's own area
    QRect area;
    QRect kept;
};

class KeptInsideTest : public ::testing::TestWithParam<KeptInsideCase>
{
};

// The minimum is the window's own, without the frame, so the margins are added to it: a least
// height of 750 with 20 above and 5 below makes a frame of at least 775, which on a 768 high
// screen starts at 0 and runs 7 past the bottom.
TEST_P(KeptInsideTest, CountsTheFrame)
{
    const KeptInsideCase &c = GetParam();
    EXPECT_EQ(WindowRegistry::keptInside(c.frame, c.margins, c.minimum, c.area), c.kept);
}

// A window manager's frame of 20 px above and 5 below on a 1366x768 screen, as on the laptops.
const QMargins kTitleBar(0, 20, 0, 5);
// QMargins takes left, top, right, bottom: here the frame adds 8 to the width and 28 to the
// height.
const QMargins kBorders(4, 24, 4, 4);
const QRect kLaptop(0, 0, 1366, 768);
// The same screen with its top 27 pixels taken: 27 + 741 = 768. The area does not start at 0, so a
// frame at y 0 has to move down to 27.
const QRect kBelowAPanel(0, 27, 1366, 741);

// Moving comes before shrinking: a frame that fits keeps its size, as the one from x 1000 with
// width 408 moves to 1366 - 408 = 958. Only one larger than the area is made smaller, and if its
// minimum forbids that, its top stays in view.
INSTANTIATE_TEST_SUITE_P(
    Frames, KeptInsideTest,
    ::testing::Values(
        KeptInsideCase{"inside_is_left_alone", QRect(100, 100, 400, 325), kTitleBar,
                       QSize(100, 100), kLaptop, QRect(100, 100, 400, 325)},
        // 998x729 of its own at y 54: its frame's 754 would reach 788.
        KeptInsideCase{"own_area_inside_frame_past_the_bottom", QRect(0, 34, 998, 754), kTitleBar,
                       QSize(998, 729), kLaptop, QRect(0, 14, 998, 754)},
        KeptInsideCase{"touching_the_bottom", QRect(0, 14, 998, 754), kTitleBar, QSize(998, 729),
                       kLaptop, QRect(0, 14, 998, 754)},
        KeptInsideCase{"taller_than_the_area_shrinks_to_it", QRect(200, 40, 781, 780), kTitleBar,
                       QSize(781, 500), kLaptop, QRect(200, 0, 781, 768)},
        KeptInsideCase{"shrinks_no_further_than_its_least", QRect(200, 40, 638, 781), kTitleBar,
                       QSize(638, 750), kLaptop, QRect(200, 0, 638, 775)},
        KeptInsideCase{"may_not_shrink_keeps_its_top_in_the_area", QRect(200, 40, 638, 781),
                       kTitleBar, QSize(638, 756), kLaptop, QRect(200, 0, 638, 781)},
        KeptInsideCase{"below_a_panel", QRect(10, 0, 400, 325), kTitleBar, QSize(100, 100),
                       kBelowAPanel, QRect(10, 27, 400, 325)},
        KeptInsideCase{"side_borders_past_the_right", QRect(1000, 100, 408, 328), kBorders,
                       QSize(100, 100), kLaptop, QRect(958, 100, 408, 328)},
        KeptInsideCase{"wider_and_taller_on_both_counts", QRect(50, 50, 1408, 828), kBorders,
                       QSize(200, 200), kLaptop, QRect(0, 0, 1366, 768)},
        KeptInsideCase{"no_frame", QRect(0, 10, 800, 768), QMargins(), QSize(800, 768), kLaptop,
                       QRect(0, 0, 800, 768)}),
    [](const auto &info) { return std::string(info.param.name); });

// The keeper counts the frame the platform reports around a window: one whose own area is as
// tall as the screen's area is made shorter by its frame.
TEST_F(WindowRegistryTest, TheFrameThePlatformReportsIsCounted)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Asks for a height that fits without a frame and is too tall with one, so the window is
    // shortened only if the frame is counted.
    registry.add(QStringLiteral("frmGrowing"),
                 [area] { return new GrowingWindow(QSize(300, area.height())); });
    QWidget *window = registry.showModeless(QStringLiteral("frmGrowing"));
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    const QMargins margins = window->windowHandle()->frameMargins();
    // Without a frame the expected height below would equal the height asked for, and the test
    // would show nothing.
    ASSERT_GT(margins.top() + margins.bottom(), 0) << "the platform reports no frame";
    EXPECT_EQ(window->height(), area.height() - margins.top() - margins.bottom());
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    window->close();
    flushDeletes();
}

// A twip is 1/1440 of an inch, so pixels are twips * dpi / 1440.
struct TwipsCase
{
    int twips;
    qreal dpi;
    int pixels;
};

class TwipsTest : public ::testing::TestWithParam<TwipsCase>
{
};

TEST_P(TwipsTest, Converts)
{
    EXPECT_EQ(WindowRegistry::twipsToPixels(GetParam().twips, GetParam().dpi),
              GetParam().pixels);
}

// 2000 at 96 dpi is 133.33 and gives 133; the other values come out whole, such as 15 * 96 / 1440
// = 1. The 120 dpi case shows that the dpi passed in is used, not a fixed 96.
INSTANTIATE_TEST_SUITE_P(Values, TwipsTest,
                         ::testing::Values(TwipsCase{1440, 96, 96}, TwipsCase{3000, 96, 200},
                                           TwipsCase{2000, 96, 133}, TwipsCase{1440, 120, 120},
                                           TwipsCase{15, 96, 1}, TwipsCase{0, 96, 0}));

} // namespace
} // namespace qeb::ui
