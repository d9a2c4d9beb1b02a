// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "reports/vehicle/MisReports.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::vehicle {

/// The rows of the vehicle statistics reports; every range covers the whole of its last day.
class VehicleStatisticsGateway
{
public:
    explicit VehicleStatisticsGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// The approvals of the days in the form @p kind prints.
    db::Recordset dayWiseApprovals(DayWiseKind kind, const QDate &from, const QDate &to);
    /// Per section and user: road-tax receipt lines, printed permits and (with a licence
    /// schema) licence workflow steps, rolled up with a total per section and a grand total.
    db::Recordset userCounts(const QDate &from, const QDate &to, const QString &licenceSchema);
    /// The open licence workflow steps per service, rolled up.
    db::Recordset pendingLicences(bool lastSixMonths, const QString &licenceSchema);
    /// The registration fee receipts not yet verified, per service.
    db::Recordset pendingReceipts(bool lastSixMonths);
    db::Recordset goodsPermits(const QDate &from, const QDate &to);
    /// Each cashier's service fee and other fees as two lines.
    db::Recordset feesPerUser(const QDate &from, const QDate &to);
    db::Recordset tempCertificates(const QDate &day);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::vehicle
