// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/RenderedDocument.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace qeb::test {

/// The one spelling of reading a rendered printout; WindowFixture reads its last preview
/// with the members of the same names.

/// The text printed for the element @p name (its first placement). A printout without such
/// an element fails the test (and gives "<missing>"); ask doc.find() to check that something
/// is not printed.
QString printed(const report::RenderedDocument &doc, const QString &name);

/// The texts printed for @p name, one per placement in page order (a detail box: one per row).
QStringList column(const report::RenderedDocument &doc, const QString &name);

/// The sum of the numbers printed for @p name over every placement (an empty text counts 0).
double columnSum(const report::RenderedDocument &doc, const QString &name);

/**
 * @brief Whether the total printed in @p total equals the sum of what @p detail printed on
 * every line, found by the document's own search: the check a report's footer gets.
 * `EXPECT_TRUE(totalIsColumnSum(doc, "lblTotal", "Text2"));`
 */
::testing::AssertionResult totalIsColumnSum(const report::RenderedDocument &doc,
                                            const QString &total, const QString &detail);

} // namespace qeb::test
