// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/// The registration cards activated in a range of days, one line per batch and pair, with
/// the total in figures and in words (rptRCActivation).
class RcActivationReport
{
public:
    /// The filled printout for @p from to the whole of @p to; nothing when no card was
    /// activated then.
    static std::optional<report::Report> fill(db::Connection &cnn, const QDate &from,
                                              const QDate &to, const QString &officeHead);

    /// The total as the footer prints it: the number after one blank (" 57").
    static QString totalText(qint64 total);
    /// The total in words as the footer prints it: "(Fifty Seven Only )".
    static QString totalWords(qint64 total);
};

} // namespace qeb::enquiry
