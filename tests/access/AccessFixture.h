// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/RenderedDocument.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/WindowFixture.h"

#include <QList>

#include <gtest/gtest.h>

#include <vector>

namespace qeb::access::test {

/// The demo office heading: too long for one line of a report's header.
inline const QString kLongOfficeHead =
    QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE, DROVANIA TRANSPORT DEPARTMENT");

/// Two menu captions the role tests grant and take back.
inline const QString kMonitor = QStringLiteral("Monitor User Activity");
inline const QString kCashReceipt = QStringLiteral("RC Card Cash Receipt");

using qeb::test::showActive;

/// The report documents a test previewed, read as the access reports are checked.
class PreviewCatcher
{
public:
    void add(const report::RenderedDocument &document) { m_documents.push_back(document); }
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
 * @brief The window fixture with the catalogue as the program's connect leaves it and the
 * session of the demo administrator; every access report previews modal.
 */
class AccessFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override;

    /// The serials the log-on grants @p user, asked of the log-on itself.
    static QList<int> loginGrants(const QString &user);

    /// Every report the test previewed.
    PreviewCatcher m_reports;
};

} // namespace qeb::access::test
