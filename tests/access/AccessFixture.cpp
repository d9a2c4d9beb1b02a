// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/access/AccessFixture.h"

#include "app/Globals.h"
#include "app/MasterDataUpkeep.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "shell/LogonService.h"


namespace qeb::access::test {

void AccessFixture::SetUp()
{
    ASSERT_TRUE(m_printDir.isValid());
    qputenv("QEB_PRINT_DIR", m_printDir.path().toLocal8Bit());
    m_db.connect(db::cnnMain());
    // The catalogue as the program's connect leaves it.
    const app::UpkeepResult upkeep = app::updateMasterData(db::cnnMain());
    ASSERT_TRUE(upkeep.ok) << upkeep.error.toStdString();
    app::resetGlobals();
    app::globals().strCurrentUser = QStringLiteral("ADMIN");
    app::globals().strDlSchema = qeb::test::TestDatabase::dlSchema().toUpper();
    app::globals().strOfficeHead = QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE");
}

void AccessFixture::TearDown()
{
    db::cnnMain().close();
    qunsetenv("QEB_PRINT_DIR");
}

QList<int> AccessFixture::loginGrants(const QString &user)
{
    QList<int> serials;
    for (const shell::Grant &grant : shell::LogonService(db::cnnMain()).grantsOf(user))
        serials.append(grant.serial);
    return serials;
}

void AccessFixture::exec(const QString &sql, const QVariantList &params)
{
    db::cnnMain().exec(sql, params);
}

PreviewCatcher::PreviewCatcher()
{
    report::Report::setPreviewRecorder([this](const report::PreviewRequest &request) {
        EXPECT_EQ(request.mode, report::PreviewMode::Modal);
        m_documents.push_back(request.document);
    });
}

PreviewCatcher::~PreviewCatcher()
{
    report::Report::setPreviewRecorder({});
}

report::RenderedDocument PreviewCatcher::only() const
{
    EXPECT_EQ(m_documents.size(), 1u);
    return m_documents.empty() ? report::RenderedDocument() : m_documents.front();
}

QString PreviewCatcher::text(const QString &name) const
{
    const auto item = only().find(name, 1);
    EXPECT_TRUE(item.has_value()) << name.toStdString();
    return item ? item->text : QString();
}

} // namespace qeb::access::test
