// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>


namespace qeb::counter {

class CounterFitnessGateway;

/// The fitness inspections entered in a range of days, for all inspectors or one.
class FitnessReport
{
public:
    /// The first item of the inspector list: every inspector.
    static QString allOfficers() { return QStringLiteral("ALL MVI Officer"); }

    /// The filled printout; nothing when no inspection was entered from @p from to the end of
    /// @p to (for @p officer, or every inspector when it is allOfficers()). @p now is the
    /// server's time the printout is dated.
    static std::optional<report::Report> fill(CounterFitnessGateway &inspections,
                                              const QDate &from, const QDate &to,
                                              const QString &officer, const QString &officeHead,
                                              const QDateTime &now);
    static QString noRows() { return QStringLiteral("No Transaction found with selected MVI(Tech.)."); }
};

} // namespace qeb::counter
