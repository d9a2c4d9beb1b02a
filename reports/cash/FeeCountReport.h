// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QHash>
#include <QString>

namespace qeb::cash {

/// The printout of the twenty fee receipt and forms counts.
class FeeCountReport
{
public:
    /// The counts as they stand (by the names of their boxes) for the range from @p from to
    /// @p to; the detail band prints once.
    static report::Report fill(const QHash<QString, QString> &counts, const QDate &from,
                               const QDate &to, const QString &officeHead);
};

} // namespace qeb::cash
