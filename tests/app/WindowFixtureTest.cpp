// SPDX-License-Identifier: LicenseRef-QEB
// The one window-test fixture, walked with a small window; and what it carries for desks:
// desks at once on their own connections, serialised by a key lock.
#include "app/Globals.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"
#include "tests/support/PreviewInspection.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest-spi.h>
#include <QVBoxLayout>

namespace qeb::test {
namespace {

/// A window that asks for a receipt number and opens a modal window of two pickers.
class AskWindow : public ui::Form
{
public:
    AskWindow()
    {
        auto *layout = new QVBoxLayout(this);
        auto *box = ui::named(new QLineEdit(this), QStringLiteral("txtRecptNo"));
        auto *open = ui::addButton(this, QStringLiteral("cmdOpen"), QStringLiteral("&Open"));
        layout->addWidget(box);
        layout->addWidget(open);
        connect(this, &ui::Form::enterPressed, this, [box](QWidget *control) {
            if (control == box)
                ui::Messages::information(box->text());
        });
        connect(open, &QPushButton::clicked, this, [this] {
            ui::Form dates(this);
            auto *from = ui::named(new ui::DatePicker(&dates), QStringLiteral("DTPicker1"));
            auto *to = ui::named(new ui::DatePicker(&dates), QStringLiteral("DTPicker2"));
            from->setDate(QDate(2000, 1, 1));
            app::startAtServerToday({from, to});
            dates.exec();
        });
    }
};

class WindowFixtureTest : public WindowFixture
{
};

TEST_F(WindowFixtureTest, WalksAWindowFromTheKeyboard)
{
    EXPECT_EQ(app::globals().strCurrentUser, "CASHIER1");
    open(new AskWindow);
    type("txtRecptNo", QStringLiteral("cb02 0042"));
    EXPECT_EQ(messageTexts(), QStringList{"cb02 0042"});
    // The handler spoke, so the focus stays in the box.
    EXPECT_EQ(focused(), child<QLineEdit>("txtRecptNo"));

    QDate shown;
    onNextModal([&shown](QWidget *modal) {
        shown = child<ui::DatePicker>(modal, "DTPicker1")->date();
        modal->close();
    });
    qeb::test::clickThroughWindow(child<QPushButton>("cmdOpen"));
    EXPECT_EQ(shown, db::cnnMain().serverToday());
}

TEST_F(WindowFixtureTest, RecordsPrintsInsteadOfPrinting)
{
    report::Report receipt = report::Report::fromResource(QStringLiteral("app"),
                                                          QStringLiteral("rptConsolidated"));
    receipt.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    EXPECT_TRUE(receipt.print().ok);
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_FALSE(lastPrinted().items.empty());
}

TEST_F(WindowFixtureTest, DesksAtOnceAreSerialisedByTheirKeyLock)
{
    exec(QStringLiteral("CREATE TABLE counter (n integer)"));
    exec(QStringLiteral("INSERT INTO counter VALUES (0)"));
    constexpr int kDesks = 4;
    constexpr int kRounds = 10;
    atOnce(kDesks, [](db::Connection &cnn, int) {
        for (int round = 0; round < kRounds; ++round) {
            db::Transaction tx(cnn);
            db::lockKey(cnn, QStringLiteral("counter"));
            // Read, then write: without the lock two desks would write the same number.
            const int n = cnn.scalar(QStringLiteral("SELECT n FROM counter")).toInt();
            cnn.exec(QStringLiteral("UPDATE counter SET n = ?"), {n + 1});
            tx.commit();
        }
    });
    EXPECT_EQ(count(QStringLiteral("SELECT n FROM counter")), kDesks * kRounds);
}

report::PlacedItem placed(const char *name, const char *text)
{
    report::PlacedItem item;
    item.name = QString::fromLatin1(name);
    item.text = QString::fromLatin1(text);
    return item;
}

// What the toolkit and the program keep for the user (the file dialogs' history, the
// settings, the documents folder) lands in the run's own home, never the real one.
TEST(TestRun, KeepsToAHomeOfItsOwn)
{
    const QString scratch = QDir::tempPath() + QLatin1Char('/');
    EXPECT_TRUE(QDir::homePath().startsWith(scratch)) << QDir::homePath().toStdString();
    const QSettings dialogs(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_TRUE(dialogs.fileName().startsWith(QDir::homePath()))
        << dialogs.fileName().toStdString();
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                    .startsWith(QDir::homePath()));
}

TEST(PreviewInspection, TotalsAreCheckedAgainstTheirPrintedLines)
{
    report::RenderedDocument doc;
    doc.items = {placed("lblTotal", "1250.5"), placed("Text2", "1000"), placed("Text2", ""),
                 placed("Text2", "250.50"), placed("lblWrong", "1250"), placed("lblWords", "Rs")};
    EXPECT_EQ(printed(doc, QStringLiteral("lbltotal")), QStringLiteral("1250.5"));
    EXPECT_EQ(column(doc, QStringLiteral("Text2")), (QStringList{"1000", "", "250.50"}));
    EXPECT_DOUBLE_EQ(columnSum(doc, QStringLiteral("Text2")), 1250.5);
    EXPECT_TRUE(totalIsColumnSum(doc, QStringLiteral("lblTotal"), QStringLiteral("Text2")));
    EXPECT_FALSE(totalIsColumnSum(doc, QStringLiteral("lblWrong"), QStringLiteral("Text2")));
    EXPECT_FALSE(totalIsColumnSum(doc, QStringLiteral("lblWords"), QStringLiteral("Text2")));
    // An element the printout lacks is a failure, not an empty text.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(printed(doc, QStringLiteral("lblGone")), QStringLiteral("<missing>")),
        "the printout has no lblGone");
    EXPECT_TRUE(column(doc, QStringLiteral("lblGone")).isEmpty());
}

} // namespace
} // namespace qeb::test
