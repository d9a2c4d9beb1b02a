// SPDX-License-Identifier: LicenseRef-QEB
// The one date check: on leaving a masked date box, at the button, and from before to.
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/support/WidgetHelpers.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qeb::ui {
namespace {

/// A window with a from and a to date and a button that checks both.
class DateWindow : public Form
{
public:
    // The first box takes addDateCheck's own wording, which the tests compare with
    // kInvalidDateText; the second passes a text of its own.
    DateWindow()
    {
        auto *layout = new QVBoxLayout(this);
        from = named(new MaskedDateBox(this), QStringLiteral("mskFrom"));
        to = named(new MaskedDateBox(this), QStringLiteral("mskTo"));
        go = addButton(this, QStringLiteral("cmdGo"), QStringLiteral("&Go"));
        layout->addWidget(from);
        layout->addWidget(to);
        layout->addWidget(go);
        addDateCheck(this, from);
        addDateCheck(this, to, QStringLiteral("Please Insert The To Date !!!"));
        connect(go, &QPushButton::clicked, this, [this] {
            // The && chain stops at the first refusal, so one click shows at most one message, and
            // the order is compared after both dates have passed.
            passed = requireDate(from) && requireDate(to)
                     && requireDateOrder(from->date(), to->date(), from);
        });
    }

    MaskedDateBox *from;
    MaskedDateBox *to;
    QPushButton *go;
    bool passed = false;
};

// One row: the digits as typed, without the slashes the mask supplies, and whether Tab then gets
// out of the box.
struct Leaving
{
    const char *typed;
    bool leaves;
};

class LeavingADateBox : public ::testing::TestWithParam<Leaving>
{
};

TEST_P(LeavingADateBox, OnlyABlankMaskOrADateLeaves)
{
    MessageRecorder messages;
    DateWindow window;
    ASSERT_TRUE(test::showActive(&window));
    window.from->setFocus();
    // Typing goes in at the cursor, so it has to stand at the first place of the mask for the
    // digits to fall into day, month and year.
    window.from->setCursorPosition(0);
    QTest::keyClicks(window.from, QString::fromLatin1(GetParam().typed));
    QTest::keyClick(window.from, Qt::Key_Tab);
    if (GetParam().leaves) {
        EXPECT_EQ(test::focused(), window.to);
        EXPECT_EQ(messages.count(), 0);
    } else {
        EXPECT_EQ(test::focused(), window.from);
        // A fatal check, because last() below needs a recorded message.
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().kind, MessageKind::Information);
        EXPECT_EQ(messages.last().text, QString(kInvalidDateText));
    }
}

// Blank and 05/01/2024 leave. 0501 fills the day and month but no year, 31042024 asks for a 31st
// of April, and 99992026 fills the mask with a day and month that do not exist; these three stay.
INSTANTIATE_TEST_SUITE_P(Typed, LeavingADateBox,
                         ::testing::Values(Leaving{"", true}, Leaving{"05012024", true},
                                           Leaving{"0501", false}, Leaving{"31042024", false},
                                           Leaving{"99992026", false}));

TEST(DateChecks, TheBoxMayGiveItsOwnRefusal)
{
    MessageRecorder messages;
    DateWindow window;
    ASSERT_TRUE(test::showActive(&window));
    window.to->setFocus();
    window.to->setCursorPosition(0);
    // One digit makes the box neither blank nor a date, so the check refuses it and the text given
    // for this box appears.
    QTest::keyClicks(window.to, QStringLiteral("3"));
    QTest::keyClick(window.to, Qt::Key_Tab);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Please Insert The To Date !!!");
}

TEST(DateChecks, TheButtonRefusesABlankDateWithABoxAndTheFocus)
{
    MessageRecorder messages;
    DateWindow window;
    ASSERT_TRUE(test::showActive(&window));
    // With the second date valid, the refusal can come from the blank first box alone.
    window.to->setDate(QDate(2024, 1, 5));
    window.go->setFocus();
    // Not a throw and not a critical error: a refusal the operator mends.
    EXPECT_NO_THROW(qeb::test::clickThroughWindow(window.go));
    EXPECT_FALSE(window.passed);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().kind, MessageKind::Information);
    EXPECT_EQ(messages.last().text, QString(kInvalidDateText));
    EXPECT_EQ(messages.last().title, QString(kApplicationTitle));
    EXPECT_EQ(test::focused(), window.from);
}

TEST(DateChecks, FromAfterToIsRefusedAndTheSameDayPasses)
{
    MessageRecorder messages;
    DateWindow window;
    ASSERT_TRUE(test::showActive(&window));
    window.from->setDate(QDate(2024, 1, 6));
    window.to->setDate(QDate(2024, 1, 5));
    window.go->setFocus();
    qeb::test::clickThroughWindow(window.go);
    EXPECT_FALSE(window.passed);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QString(kDateOrderText));
    EXPECT_EQ(test::focused(), window.from);

    // The recorder still holds the first refusal, so a count of 1 after the second click means
    // that equal dates, 5 January in both, added no message.
    window.from->setDate(QDate(2024, 1, 5));
    qeb::test::clickThroughWindow(window.go);
    EXPECT_TRUE(window.passed);
    EXPECT_EQ(messages.count(), 1);
}

TEST(DateChecks, PickersAreCheckedByTheirDates)
{
    MessageRecorder messages;
    DatePicker from;
    DatePicker to;
    // 2024 is a leap year, so 29 February and 1 March are neighbouring days: refused in this
    // order, passed when swapped at the end.
    from.setDate(QDate(2024, 3, 1));
    to.setDate(QDate(2024, 2, 29));
    EXPECT_FALSE(requireDateOrder(from.date(), to.date(), &from,
                                  QStringLiteral("To date first, please"), QStringLiteral("QEB")));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "To date first, please");
    EXPECT_EQ(messages.last().title, "QEB");
    EXPECT_TRUE(requireDateOrder(to.date(), from.date(), &from));
}

} // namespace
} // namespace qeb::ui
