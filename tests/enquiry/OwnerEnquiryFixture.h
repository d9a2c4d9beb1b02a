// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowFixture.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace qeb::enquiry {
class ComparisonPanel;
}

namespace qeb::enquiry::test {

/// The title of the program's own message boxes.
inline const QString kApp = QStringLiteral("Regional Dorum Pelorin");

/// The demo key of series @p series (up to six characters) and number @p n.
inline QString dv(const QString &series, int n)
{
    return series.leftJustified(6, QLatin1Char(' ')) + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

/// Each connector line of @p panel is shown exactly where its pair is marked, and each line
/// shown stands level with its own row: its vertical centre lies within both boxes of the row.
::testing::AssertionResult linesStandAtTheirRows(const ComparisonPanel &panel);

/// The window fixture for the vehicle and owner enquiries; their demo vehicles are the
/// series DV01, DV01A, DV01AB and DV01Z.
class OwnerEnquiryFixture : public qeb::test::WindowFixture
{
protected:
    static db::Connection &cnn();
    /// Of @p values, those of the enquiries' own demo series (beginning with "DV01").
    static QStringList ownSeries(const QStringList &values);
};

} // namespace qeb::enquiry::test
