// SPDX-License-Identifier: LicenseRef-QEB
// What a desk's handler shows when the server refuses its statement or is lost for good:
// one clean line, the desk's own label once, whatever label the desk puts first.
#include "app/Guarded.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/support/TcpRelay.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace qeb::app {
namespace {

// Runs failing statements through guarded() and checks the text that reaches the message recorder.
// One connection, opened through a relay, serves both halves in order: first a statement the live
// server refuses, then a query made after the relay has cut the server off. Each half runs once
// per prefix, the empty one included.
const char *const kDeskPrefixes[] = {"", "ERROR : ", "ERROR: ", "Error : "};

// Other_Control covers line feeds, carriage returns and tabs, so a message spread over several
// lines is caught.
bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

TEST(LostConnectionMessage, EachDeskShowsOneCleanLineWithItsOwnLabelOnce)
{
    test::TestDatabase database(false);
    test::TcpRelay relay;
    db::Connection cnn(QStringLiteral("desk_connection"));
    ASSERT_EQ(cnn.open(relay.params(database), test::TestDatabase::appUser(),
                       test::TestDatabase::appPassword()),
              db::OpenStatus::Opened);
    ui::MessageRecorder messages;
    // The count check keeps last() off an empty recorder; the empty string then fails the caller's
    // comparison.
    const auto shown = [&](const std::function<void()> &handler, const QString &prefix) {
        EXPECT_FALSE(guarded(handler, ui::MessageKind::Critical, QStringLiteral("QEB"), prefix));
        return messages.count() > 0 ? messages.last().text : QString();
    };

    for (const char *label : kDeskPrefixes) {
        const QString prefix = QString::fromLatin1(label);
        SCOPED_TRACE(label);
        // The whole text is compared, so with "ERROR: " a second severity word before "relation"
        // would fail.
        EXPECT_EQ(shown([&] { cnn.exec(QStringLiteral("SELECT * FROM nosuch")); }, prefix),
                  prefix + QStringLiteral("relation \"nosuch\" does not exist (42P01)"));
    }

    // The server ends the session and stays out of reach, as while it restarts.
    relay.loseServer(database, cnn);
    for (const char *label : kDeskPrefixes) {
        const QString prefix = QString::fromLatin1(label);
        SCOPED_TRACE(label);
        const QString text =
            shown([&] { cnn.scalar(QStringLiteral("SELECT count(*) FROM pg_class")); }, prefix);
        // Only the start is fixed, because the reason after the colon can vary.
        EXPECT_TRUE(text.startsWith(prefix + QStringLiteral("The connection to the database "
                                                            "server was lost and could not be "
                                                            "opened again: ")))
            << text.toStdString();
        EXPECT_FALSE(hasControlCharacter(text)) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("  "))) << text.toStdString();
        // Each non-empty prefix holds "error" once in some letter case, so a count of 2 means the
        // message brought its own.
        EXPECT_EQ(text.count(QStringLiteral("error"), Qt::CaseInsensitive),
                  prefix.isEmpty() ? 0 : 1)
            << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("FATAL"))) << text.toStdString();
    }
}

} // namespace
} // namespace qeb::app
