// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/access/AccessFixture.h"

#include "app/Globals.h"
#include "app/MasterDataUpkeep.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "shell/LogonService.h"

#include <QFontMetricsF>

namespace qeb::access::test {

// Prepares the catalogue, the session globals and a preview recorder for the access tests, and
// checks what the recorded reports print. The recorder passes each preview request to m_previews
// and its document to the PreviewCatcher, whose text and layout checks both start from only().
void AccessFixture::SetUp()
{
    WindowFixture::SetUp();
    // The catalogue as the program's connect leaves it.
    const app::UpkeepResult upkeep = app::updateMasterData(db::cnnMain());
    // A fatal failure here ends SetUp() early, and GoogleTest then does not run the test body.
    ASSERT_TRUE(upkeep.ok) << upkeep.error.toStdString();
    app::globals().strCurrentUser = QStringLiteral("ADMIN");
    app::globals().strDlSchema = qeb::test::TestDatabase::dlSchema().toUpper();
    // The recorder holds this fixture's address, so it must not be called after the fixture is
    // gone.
    report::Report::setPreviewRecorder([this](const report::PreviewRequest &request) {
        EXPECT_EQ(request.mode, report::PreviewMode::Modal);
        m_previews.push_back(request);
        m_reports.add(request.document);
    });
}

QList<int> AccessFixture::loginGrants(const QString &user)
{
    QList<int> serials;
    for (const shell::Grant &grant : shell::LogonService(db::cnnMain()).grantsOf(user))
        serials.append(grant.serial);
    return serials;
}

report::RenderedDocument PreviewCatcher::only() const
{
    // Not fatal, because a function that returns a value cannot use ASSERT; the caller goes on
    // with the first document or an empty one.
    EXPECT_EQ(m_documents.size(), 1u);
    return m_documents.empty() ? report::RenderedDocument() : m_documents.front();
}

QString PreviewCatcher::text(const QString &name) const
{
    const auto item = only().find(name, 1);
    EXPECT_TRUE(item.has_value()) << name.toStdString();
    return item ? item->text : QString();
}

void PreviewCatcher::expectWholeText(const QString &name) const
{
    const report::RenderedDocument doc = only();
    const auto item = doc.find(name, 1);
    ASSERT_TRUE(item.has_value()) << name.toStdString();
    ASSERT_GE(item->font, 0);
    // Fonts are sized in twips, so the metrics are too.
    const QFontMetricsF metrics(doc.fonts.at(item->font));
    // The huge height leaves only the width as a limit, so the result is the height the wrapped
    // text needs.
    const QRectF needed =
        metrics.boundingRect(QRectF(0, 0, item->width(), 1e6), Qt::TextWordWrap | item->alignment,
                             item->text);
    EXPECT_LE(needed.height(), item->height()) << item->text.toStdString();
    for (const report::PlacedItem &other : doc.items) {
        if (other.page != 1 || other.name == name || other.section != item->section
            || other.top() <= item->top())
            continue;
        // Touching edges do not count as overlap. For an item with top 100 and height 240, a
        // neighbour sharing its width fails at top 300 and passes at 340.
        const bool sharesWidth =
            other.left() < item->rect.right() && item->left() < other.rect.right();
        EXPECT_FALSE(sharesWidth && other.top() < item->top() + item->height())
            << other.name.toStdString() << " starts inside " << name.toStdString();
    }
}

} // namespace qeb::access::test
