// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/RenderedDocument.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/WindowFixture.h"

#include <QStringList>

#include <vector>

namespace qeb::dlcard::test {

using qeb::test::showActive;

/**
 * @brief The window fixture with the program's own licence tables and a running licence
 * book A1 at 42 of 100 for CASHIER1; every licence card window previews maximised and modal.
 */
class DlCardFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override;

    /// The previews asked for, oldest first, and their window titles.
    std::vector<report::RenderedDocument> m_documents;
    QStringList m_documentTitles;
};

} // namespace qeb::dlcard::test
