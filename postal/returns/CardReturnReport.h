// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/returns/PostalCardReturnGateway.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}
namespace qeb::report {
class Report;
}

namespace qeb::postal {

/// The criteria of the report on returned cards: a range of return days, or one number.
struct CardReturnCriteria
{
    PostalCardReturnGateway::Kind kind = PostalCardReturnGateway::Kind::Rc;
    bool byDate = true;
    QDate from;
    QDate to;
    QString number;
};

/// The returned cards of @p criteria on the layout, numbered from 1 (by reference number
/// for a range of days); nothing when no card matches.
std::optional<report::Report> fillCardReturnReport(db::Connection &cnn,
                                                   const CardReturnCriteria &criteria);

} // namespace qeb::postal
