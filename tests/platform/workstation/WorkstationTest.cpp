// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/workstation/ClockRecorder.h"
#include "platform/workstation/Display.h"
#include "platform/workstation/DisplayRecorder.h"
#include "platform/workstation/WorkstationClock.h"
#include "tests/support/TimeOfDayCheck.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace qeb::workstation {
namespace {

TEST(WorkstationClockTest, SetsTheDateKeepingTheTimeOfDayInWholeSeconds)
{
    ClockRecorder recorder;
    const QDate day(2024, 3, 5);
    const QTime before = QTime::currentTime();
    EXPECT_TRUE(setClockDate(day));
    const QTime after = QTime::currentTime();
    // The recorder's answer becomes the return value. The refused call is still recorded, which
    // makes two sets.
    recorder.answer = false;
    EXPECT_FALSE(setClockDate(day.addDays(1)));

    ASSERT_EQ(recorder.sets.size(), 2);
    EXPECT_EQ(recorder.sets.first().date(), day);
    EXPECT_TRUE(test::keepsTimeOfDay(recorder.sets.first(), before, after));
    EXPECT_EQ(recorder.sets.last().date(), QDate(2024, 3, 6));

    recorder.answer = true;
    // An invalid date gives false even though the recorder would agree, and it never reaches the
    // recorder: the count stays at 2.
    EXPECT_FALSE(setClockDate(QDate()));
    EXPECT_EQ(recorder.sets.size(), 2);
}

TEST(WorkstationClockTest, InnerRecorderGivesTheStandInBack)
{
    ClockRecorder outer;
    {
        ClockRecorder inner;
        setClockDate(QDate(2024, 1, 1));
        EXPECT_EQ(inner.sets.size(), 1);
    }
    setClockDate(QDate(2024, 1, 2));
    EXPECT_EQ(outer.sets.size(), 1);
    EXPECT_EQ(setClockStandIn(&outer), &outer);
}

using WorkstationClockDeathTest = ::testing::Test;

// Today's date at the present time, should the guard ever fail: the clock would not move.
TEST_F(WorkstationClockDeathTest, SettingWithoutStandInStopsTheTestRun)
{
    // In this style gtest runs the test binary again for the dying statement instead of only
    // forking, which suits a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EQ(setClockStandIn(nullptr), nullptr);
    EXPECT_DEATH(setClockDate(QDate::currentDate()), "no stand-in installed");
}

TEST(DisplayTest, TheProgramsOwnReadsTheScreenAndChangesNothing)
{
    ASSERT_EQ(setDisplayStandIn(nullptr), nullptr);
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // QScreen gives its size in device-independent pixels: 1280x720 at a ratio of 1.5 must read as
    // 1920x1080.
    EXPECT_EQ(display().size(), screen->size() * screen->devicePixelRatio());
    EXPECT_EQ(display().depth(), screen->depth());
    for (const auto &[width, height, bits] : {std::tuple{800, 600, 16}, std::tuple{1024, 768, 32},
                                              std::tuple{0, 0, 0}}) {
        EXPECT_EQ(display().change(width, height, bits), DisplayModeChange::Refused);
    }
    display().restart();
}

TEST(DisplayTest, RecorderStartsAtTheScreenAnswersAndRecords)
{
    // Read before the recorder exists, so these are the real screen's values.
    const QSize screen = display().size();
    const int depth = display().depth();
    {
        DisplayRecorder recorder;
        EXPECT_EQ(&display(), &recorder);
        EXPECT_EQ(recorder.size(), screen);
        EXPECT_EQ(recorder.depth(), depth);
        recorder.screenSize = QSize(1024, 768);
        recorder.answer = DisplayModeChange::RestartNeeded;
        EXPECT_EQ(display().size(), QSize(1024, 768));
        EXPECT_EQ(display().change(800, 600, 16), DisplayModeChange::RestartNeeded);
        display().restart();
        EXPECT_EQ(recorder.changes, (QList<DisplayRecorder::Mode>{{800, 600, 16}}));
        EXPECT_EQ(recorder.restarts, 1);
    }
    EXPECT_EQ(display().change(800, 600, 16), DisplayModeChange::Refused);
}

} // namespace
} // namespace qeb::workstation
