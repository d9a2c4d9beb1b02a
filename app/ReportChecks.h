// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportWindow.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::app {

/// The checks report windows share; each refuses with the message it is given and puts the
/// focus on the control it tests, unless the declaration says otherwise.
namespace reportChecks {

/// A masked date box holds at least one digit (a choice: some text other than blanks).
ReportCheck given(const QString &control, const QString &message);
/// A masked date box holds a whole, real date (an empty one is refused too).
ReportCheck validDate(const QString &control, const QString &message);
/// The day of @p from is not after the day of @p to; the focus goes to @p from. It passes
/// while either box holds no date (validDate refuses that).
ReportCheck inOrder(const QString &from, const QString &to, const QString &message);
/// The day of @p control is not after the server's today.
ReportCheck notAfterToday(const QString &control, const QString &message);
/// The text of @p control is exactly one of @p values (letter case counts).
ReportCheck oneOf(const QString &control, const QStringList &values, const QString &message);
/// @p check, asked only while @p applies: the boxes of a mode not chosen are not read.
ReportCheck onlyWhen(std::function<bool(const ReportForm &)> applies, ReportCheck check);

} // namespace reportChecks

/**
 * @brief The counter refusal of a period, empty when it may be reported: while a counter is
 * open, no period that holds the server's today is reported, "Tax counter is open..."
 * (switch 7777), then "Fee Counter is open..." (8888). @p schema names the schema whose
 * tax_parameter holds the switches (empty: the default).
 */
QString openCounterRefusal(db::Connection &connection, const QDate &from, const QDate &to,
                           const QString &schema = QString());

} // namespace qeb::app
