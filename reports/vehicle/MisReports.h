// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::vehicle {

/// The five day-wise approval reports.
enum class DayWiseKind { Series, Class, Detail, Service, NewApplications };

/// Approvals recorded in a range of days, in one of five forms. Nothing: no row (the
/// window says "No Records" for the new applications).
std::optional<report::Report> dayWiseApprovals(db::Connection &cnn, DayWiseKind kind,
                                               const QDate &from, const QDate &to,
                                               const QString &officeHead,
                                               const QString &serverDateText);

/// Per user: road-tax receipt lines, printed permits and (with a licence schema) licence
/// workflow steps of a range of days, with a total per section. Nothing: no line.
std::optional<report::Report> botReport(db::Connection &cnn, const QDate &from,
                                        const QDate &to, const QString &licenceSchema,
                                        const QString &officeHead);

/// The licence applications with open workflow steps, or the registration fee receipts not
/// yet verified, per service; the last six months or all. Nothing: no row or no heading.
std::optional<report::Report> approvalPending(db::Connection &cnn, bool licenceSide,
                                              bool lastSixMonths, const QString &licenceSchema,
                                              const QString &dateTimeText);

/// The goods permits of the vehicles verified for a goods permit in a range of days.
std::optional<report::Report> goodsPermits(db::Connection &cnn, const QDate &from,
                                           const QDate &to, const QString &fromText,
                                           const QString &toText, const QString &officeHead,
                                           const QString &dateText, const QString &timeText);

/// Each cashier's counter fees of a range of days (service fee and the rest on two lines),
/// with the grand total of the printed fees.
std::optional<report::Report> feesPerUser(db::Connection &cnn, const QDate &from,
                                          const QDate &to);

/// The temporary registration certificates of the vehicles registered on @p day.
std::optional<report::Report> tempCertificates(db::Connection &cnn, const QDate &day,
                                               const QString &officeHead,
                                               const QString &serverDateText);

} // namespace qeb::vehicle
