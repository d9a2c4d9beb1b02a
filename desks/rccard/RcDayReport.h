// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/rccard/RcDayGateway.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// A cashier's valid RC card fee receipts of one day, as a detail list or a
/// one-page consolidated statement.
class RcDayReport
{
public:
    RcDayReport(db::Connection &connection, QString user, QDate day);

    /// The cashier took at least one valid receipt that day.
    bool userHasReceipts();
    report::Report consolidated(const QString &officeHead);
    /// Nothing when no receipt of the day has a vehicle record to list.
    std::optional<report::Report> details();

private:
    struct Totals
    {
        qint64 count = 0;
        double sum = 0;
        QString sumText;
    };
    Totals totals(bool blankCancelIsValid);
    QString dayText() const;

    RcDayGateway m_gateway;
    QString m_user;
    QDate m_day;
};

} // namespace qeb::rccard
