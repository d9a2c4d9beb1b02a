// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/RenderedDocument.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WidgetHelpers.h"

#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace qeb::access::test {

/// The demo office heading: too long for one line of a report's header.
inline const QString kLongOfficeHead =
    QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE, DROVANIA TRANSPORT DEPARTMENT");

using qeb::test::showActive;

/**
 * @brief While it lives, every report preview asked for is recorded instead of shown, so a
 * modal preview never blocks a test.
 */
class PreviewCatcher
{
public:
    PreviewCatcher();
    ~PreviewCatcher();
    PreviewCatcher(const PreviewCatcher &) = delete;
    PreviewCatcher &operator=(const PreviewCatcher &) = delete;

    const std::vector<report::RenderedDocument> &documents() const { return m_documents; }
    /// The one document caught; fails the test when there is not exactly one.
    report::RenderedDocument only() const;
    /// The printed text of element @p name on page 1 of the one document.
    QString text(const QString &name) const;
    /// Fails unless element @p name on page 1 shows its whole text, wrapped within its width,
    /// and no element below it starts inside it.
    void expectWholeText(const QString &name) const;

private:
    std::vector<report::RenderedDocument> m_documents;
};

/**
 * @brief A fresh demo database opened as cnnMain, a message recorder, a preview catcher, the
 * print folder in a temporary directory and the session of the demo administrator.
 */
class AccessFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The serials the log-on grants @p user, asked of the log-on itself.
    static QList<int> loginGrants(const QString &user);
    /// Runs one statement on the test database as its owner (fixture rows).
    static void exec(const QString &sql, const QVariantList &params = {});

    qeb::test::TestDatabase m_db;
    ui::MessageRecorder m_messages;
    /// Every preview the test asked for.
    PreviewCatcher m_previews;
    QTemporaryDir m_printDir;
};

} // namespace qeb::access::test
