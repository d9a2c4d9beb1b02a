// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The fitness inspections entered in a range of days, for all inspectors or one.
class FitnessReport
{
public:
    /// The first item of the inspector list: every inspector.
    static QString allOfficers() { return QStringLiteral("ALL MVI Officer"); }

    /// The filled printout; nothing when no inspection was entered from @p from to the end of
    /// @p to (for @p officer, or every inspector when it is allOfficers()).
    static std::optional<report::Report> fill(db::Connection &connection, const QDate &from,
                                              const QDate &to, const QString &officer,
                                              const QString &officeHead);
    static QString noRows() { return QStringLiteral("No Transaction found with selected MVI(Tech.)."); }
};

} // namespace qeb::counter
