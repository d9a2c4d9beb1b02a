// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>
#include <QVector>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// How far the vehicles registered on one day have come, per vehicle class.
class CounterRegistrationStatusGateway
{
public:
    struct ClassStatus
    {
        QString classCode;
        /// CL_DESC of the class; empty when VHCLASS_CD does not know it.
        QString description;
        bool described = false;
        qint64 applied = 0;
        /// Fitness result P or F, plus an inspector's check (PVT_MVI_CHK) counted again.
        qint64 mviDataEntry = 0;
        /// Approval of purpose 11, plus an inspector's check counted again.
        qint64 mviApproval = 0;
        qint64 personalDataEntry = 0;
        qint64 approval = 0;
    };

    explicit CounterRegistrationStatusGateway(db::Connection &connection);

    /// One row per class that has vehicles registered on @p day, in class order.
    QVector<ClassStatus> count(const QDate &day);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
