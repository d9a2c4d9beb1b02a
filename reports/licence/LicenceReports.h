// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <QDate>

namespace qeb::licence {

/// The layout @p name of the licence reports, a fresh instance.
report::Report licenceLayout(const char *name);

/// A day as the licence printouts write a period: "05/03/2024".
QString slashedDay(const QDate &day);

/// The page header (Section2) of a report of a period: lblRptHdr @p title, lblRTOName the
/// office, lblFrmDt and lblToDt the days, lblRptDate and lblRptTime the server's date and time.
void fillPeriodHeader(report::Report &printout, const QString &title, const QString &officeHead,
                      const QDate &from, const QDate &to, const QString &dateText,
                      const QString &timeText);

} // namespace qeb::licence
