// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlFeeReportGateway.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::dlcard {

/// A licence card cashier's valid fees of one day, as a detail list or a one-page
/// consolidated statement: the batch desk's receipts or the licence-only desk's fees.
class DlDayReport
{
public:
    using Source = DlFeeReportGateway::Source;

    /// @p user as the reports print it; the rows are read for it trimmed.
    DlDayReport(db::Connection &connection, const QString &schema, Source source, QString user,
                QDate day);

    /// The cashier has at least one valid row that day.
    bool userHasRows();
    report::Report consolidated(const QString &officeHead);
    /// Nothing when the day has no row to list.
    std::optional<report::Report> details(const QString &officeHead);

private:
    bool batch() const { return m_source == Source::BatchReceipts; }
    /// "(Rs. " and the amount in words.
    static QString inWords(const DlFeeReportGateway::Totals &totals);

    DlFeeReportGateway m_gateway;
    Source m_source;
    QString m_user;
    QDate m_day;
};

} // namespace qeb::dlcard
