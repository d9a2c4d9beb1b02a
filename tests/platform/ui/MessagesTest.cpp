// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/MessageRecorder.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TitleBar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace qeb::ui {
namespace {

using Message = MessageRecorder::Message;

TEST(MessagesTest, RecordsKindTitleAndText)
{
    MessageRecorder recorder;
    Messages::information(QStringLiteral("Saved"));
    Messages::critical(QStringLiteral("Failed"), kMainWindowTitle);
    Messages::exclamation(QStringLiteral("Careful"), QStringLiteral("Own title"));
    Messages::plain(QStringLiteral("Plain"));

    const QList<Message> expected{
        {MessageKind::Information, QStringLiteral("Regional Dorum Pelorin"),
         QStringLiteral("Saved")},
        {MessageKind::Critical, QStringLiteral("QEB"), QStringLiteral("Failed")},
        {MessageKind::Exclamation, QStringLiteral("Own title"), QStringLiteral("Careful")},
        {MessageKind::Plain, QStringLiteral("Regional Dorum Pelorin"), QStringLiteral("Plain")},
    };
    EXPECT_EQ(recorder.messages(), expected);
    EXPECT_EQ(recorder.take().size(), 4);
    EXPECT_EQ(recorder.count(), 0);
}

TEST(MessagesTest, QuestionsAreAnsweredFromTheQueueInOrder)
{
    MessageRecorder recorder;
    recorder.answer(true);
    recorder.answer(false);
    recorder.answer(true);
    EXPECT_TRUE(Messages::question(QStringLiteral("Delete?")));
    EXPECT_FALSE(Messages::question(QStringLiteral("Really?"), kMainWindowTitle));
    EXPECT_EQ(recorder.last(),
              (Message{MessageKind::Question, QStringLiteral("QEB"), QStringLiteral("Really?")}));
    // A question without an icon takes its answer the same way.
    EXPECT_TRUE(Messages::show(MessageKind::YesNo, QStringLiteral("Save it?")));
    EXPECT_EQ(recorder.pendingAnswers(), 0);
    ASSERT_EQ(recorder.count(), 3);
}

TEST(MessagesTest, InnerRecorderGivesTheSinkBack)
{
    MessageRecorder outer;
    {
        MessageRecorder inner;
        Messages::information(QStringLiteral("inner"));
        EXPECT_EQ(inner.count(), 1);
    }
    Messages::information(QStringLiteral("outer"));
    EXPECT_EQ(outer.count(), 1);
    EXPECT_EQ(Messages::sink(), &outer);
}

TEST(MessagesTest, CountsEveryBox)
{
    MessageRecorder recorder;
    const int before = Messages::shownCount();
    Messages::information(QStringLiteral("one"));
    Messages::critical(QStringLiteral("two"));
    EXPECT_EQ(Messages::shownCount(), before + 2);
}

// Outside text with a tag in it (a plate from an uploaded list, a schema name) is shown
// as it stands, never drawn as markup, in every kind of box.
TEST(MessagesTest, BoxesShowTheirTextAsPlainText)
{
    const QString outside = QStringLiteral("<b>DL01 0001</b> <a href=\"x\">schema</a> & co");
    ASSERT_TRUE(Qt::mightBeRichText(outside));
    const struct
    {
        MessageKind kind;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
    } kinds[] = {
        {MessageKind::Plain, QMessageBox::Ok, QMessageBox::NoIcon},
        {MessageKind::Information, QMessageBox::Ok, QMessageBox::Information},
        {MessageKind::Exclamation, QMessageBox::Ok, QMessageBox::Warning},
        {MessageKind::Critical, QMessageBox::Ok, QMessageBox::Critical},
        {MessageKind::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
        {MessageKind::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon},
        {MessageKind::ExclamationYesNo, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Warning},
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(int(k.kind));
        const std::unique_ptr<QMessageBox> box =
            Messages::makeBox(k.kind, outside, QStringLiteral("<i>title</i>"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), outside);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("<i>title</i>"));
        EXPECT_EQ(box->standardButtons(), k.buttons);
        EXPECT_EQ(box->icon(), k.icon);
    }
}

// A box sizes itself to its text; a title longer than that (the enforcement approval's caption
// over "Wrong Input") shows whole: the box is as wide as a window manager needs for the title,
// its text in the title bar's font, bold as window managers draw it, and the buttons beside it.
TEST(MessagesTest, ABoxIsAsWideAsItsTitle)
{
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    for (const QString &title : {QStringLiteral("Wrong Input"),
                                 QStringLiteral("Enforcement - Approval of Entry"),
                                 QStringLiteral("Report On MISC. Colllection User wise")}) {
        SCOPED_TRACE(title.toStdString());
        const std::unique_ptr<QMessageBox> box =
            Messages::makeBox(MessageKind::Information, QStringLiteral("OK"), title);
        // Measured while the box waits for its answer, as the operator sees it, and again
        // after it has laid itself out once more.
        int waiting = 0;
        int laidOutAgain = 0;
        QTimer::singleShot(0, box.get(), [&box, &waiting, &laidOutAgain] {
            waiting = box->width();
            QCoreApplication::postEvent(box.get(), new QEvent(QEvent::LayoutRequest));
            QTimer::singleShot(0, box.get(), [&box, &laidOutAgain] {
                laidOutAgain = box->width();
                box->accept();
            });
        });
        box->exec();
        EXPECT_GE(waiting, titleBarWidth(title));
        EXPECT_GE(waiting, metrics.horizontalAdvance(title) + metrics.height());
        EXPECT_GE(laidOutAgain, titleBarWidth(title));
    }
}

// A box with details (statements for an administrator) shows its text alone, keeps the details
// under their button, and is left with Enter or Esc as any box is, its details opened or not.
TEST(MessagesTest, ABoxWithDetailsKeepsThemApartAndClosesWithEnterOrEsc)
{
    const QString details = QStringLiteral("CREATE INDEX CONCURRENTLY x ON t (c);\nCOMMENT ON INDEX x IS '<b>';");
    const struct
    {
        const char *name;
        bool opened; ///< the details opened from the keyboard first
        Qt::Key key;
    } cases[] = {
        {"Enter", false, Qt::Key_Return},
        {"Esc", false, Qt::Key_Escape},
        {"Esc after the details were opened", true, Qt::Key_Escape},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QMessageBox> box =
            Messages::makeBox(MessageKind::Information, QStringLiteral("Told once."), kApplicationTitle, nullptr, details);
        EXPECT_EQ(box->text(), QStringLiteral("Told once."));
        EXPECT_EQ(box->detailedText(), details);
        bool shownWithDetails = false;
        // Left open, the test would wait for ever.
        QTimer::singleShot(2000, box.get(), [&] {
            if (box->isVisible())
                box->done(-1);
        });
        QTimer::singleShot(0, box.get(), [&] {
            box->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
            if (c.opened) {
                // From OK, the one button beside it.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                auto *shown = box->findChild<QTextEdit *>();
                shownWithDetails = shown && shown->isVisible() && shown->toPlainText() == details;
            }
            QTest::keyClick(QApplication::focusWidget(), c.key);
        });
        EXPECT_EQ(box->exec(), QMessageBox::Ok);
        EXPECT_EQ(shownWithDetails, c.opened);
    }
}

using MessagesDeathTest = ::testing::Test;

TEST_F(MessagesDeathTest, BoxWithoutRecorderStopsTheTestRun)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EQ(Messages::sink(), nullptr);
    EXPECT_DEATH(Messages::critical(QStringLiteral("Tax Not Cleared")),
                 "no recorder.*Tax Not Cleared");
}

TEST_F(MessagesDeathTest, QuestionWithoutAnswerStopsTheTestRun)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            MessageRecorder recorder;
            Messages::question(QStringLiteral("Cancel this receipt?"));
        },
        "no answer queued.*Cancel this receipt");
}

} // namespace
} // namespace qeb::ui
