// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::forms {

/// The date-wise form sales: every user's active sale lines from one day to another.
class FormSalesReport
{
public:
    /// The lines of @p from to @p to, both whole days, in one statement.
    static db::Recordset lines(db::Connection &connection, const QDate &from, const QDate &to);
    /// drptFormSales filled with those lines; nothing when there is none.
    static std::optional<report::Report> fill(db::Connection &connection, const QDate &from,
                                              const QDate &to, const QString &officeHead);
};

} // namespace qeb::forms
