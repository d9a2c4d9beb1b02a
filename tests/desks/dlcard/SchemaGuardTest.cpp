// SPDX-License-Identifier: LicenseRef-QEB
// No licence window builds a statement without a usable licence schema, and
// every window is registered under its own name.
#include "tests/desks/dlcard/DlCardFixture.h"

#include "app/Globals.h"
#include "desks/dlcard/DlApplicationNumber.h"
#include "desks/dlcard/DlCardWindows.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/DbError.h"
#include "platform/ui/WindowRegistry.h"
#include "tests/support/WidgetHelpers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

namespace qeb::dlcard::test {
namespace {

// Checks how application numbers are reduced to digits, and that the licence windows send no
// statement when the schema name is unusable. digitsValue keeps the digits and drops leading
// zeros, so A-0012/7 becomes 00127 and then 127, while a null string gives 0. The window test sets
// the schema in the shared globals, opens the listed window through the registry, presses its
// button if it has one, and then compares the connection's statement count and the collected
// messages.
TEST(DlApplicationNumber, IsComparedByItsDigits)
{
    EXPECT_EQ(digitsValue(QStringLiteral("0012")), QStringLiteral("12"));
    EXPECT_EQ(digitsValue(QStringLiteral("A-0012/7")), QStringLiteral("127"));
    EXPECT_EQ(digitsValue(QString()), QStringLiteral("0"));
}

struct WindowCase
{
    const char *window;
    const char *button; ///< a button that reads the licence tables, or nothing
    bool reads;         ///< opening or the button reads the licence tables
};

class WindowWithoutSchema : public DlCardFixture, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(WindowWithoutSchema, ShowsAnErrorInsteadOfAStatement)
{
    for (const char *schema : {"", "bad schema"}) {
        app::globals().strDlSchema = QString::fromLatin1(schema);
        // Without this the second round would count the messages of the first.
        m_messages.clear();
        // The count is taken after the fixture's set-up, so statements sent there do not blur the
        // comparison.
        const qint64 before = db::cnnMain().statementCount();
        registerDlCardWindows();
        ASSERT_TRUE(ui::WindowRegistry::instance().isRegistered(
            QString::fromLatin1(GetParam().window)));
        QWidget *shown = ui::WindowRegistry::instance().showModeless(
            QString::fromLatin1(GetParam().window));
        ASSERT_NE(shown, nullptr);
        if (GetParam().button)
            qeb::test::clickThroughWindow(child<QPushButton>(shown, GetParam().button));
        EXPECT_EQ(db::cnnMain().statementCount(), before) << schema;
        // Both sides are booleans: a window that reads the tables must report an error, and one
        // that does not must stay silent.
        EXPECT_EQ(m_messages.count() > 0, GetParam().reads) << schema;
        for (const auto &message : m_messages.messages())
            EXPECT_EQ(message.kind, ui::MessageKind::Critical) << message.text.toStdString();
        QPointer<QWidget> guard(shown);
        shown->close();
        // The test runs no event loop here, so the deletion posted on closing is delivered by
        // hand; the guard turns null only once the window is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
    }
}

// The window name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowWithoutSchema,
    ::testing::Values(WindowCase{"frmPelorinFeesTemp", nullptr, true},
                      WindowCase{"frmDLReceiptMaster", nullptr, true},
                      WindowCase{"frmReceiptMasterPelorin", nullptr, true},
                      WindowCase{"frmReceiptSkipPelorin", nullptr, false},
                      WindowCase{"frmDLCancel", nullptr, false},
                      WindowCase{"frmCheckPrintPelorin", nullptr, false},
                      WindowCase{"frmFeesMasterPelorin", nullptr, false},
                      WindowCase{"frmDLquery", "Command1", true},
                      WindowCase{"frmCardcashPelorin", nullptr, true},
                      WindowCase{"frmCardcashPelorinReprint", nullptr, true},
                      WindowCase{"frmDLReprint", "Reprint", true},
                      WindowCase{"frmDL40feesReport", nullptr, false},
                      WindowCase{"frmReportDL", nullptr, false}),
    [](const auto &info) { return std::string(info.param.window); });

} // namespace
} // namespace qeb::dlcard::test
