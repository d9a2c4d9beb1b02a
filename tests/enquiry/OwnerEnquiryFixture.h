// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowFixture.h"

#include <QString>
#include <QStringList>

#include <ostream>

namespace qeb::enquiry::test {

/// The title of the program's own message boxes.
inline const QString kApp = QStringLiteral("Regional Dorum Pelorin");

/// The demo key of series @p series (up to six characters) and number @p n.
inline QString dv(const QString &series, int n)
{
    return series.leftJustified(6, QLatin1Char(' ')) + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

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
