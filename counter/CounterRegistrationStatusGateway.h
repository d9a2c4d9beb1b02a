// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// How far the vehicles registered on one day have come, per vehicle class, and the approvals
/// the vehicle system recorded on one day.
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

    explicit CounterRegistrationStatusGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// Which approvals of a day approvals() reads.
    enum class Approvals {
        /// regn_no, o_name, rcpt_no, cl_desc and dealer of the new registrations approved ('H'
        /// or 'Y') whose number begins with D, with dealer, class and a tax clearance, by
        /// receipt; a vehicle with several clearances once.
        NewVehicles,
        /// regn_no, o_name, rcpt_no, verified_by and a_desc (the purpose) of every approval
        /// ('H' or 'Y'), by approving user and receipt.
        All,
    };

    /// One row per class that has vehicles registered on @p day, in class order.
    QVector<ClassStatus> count(const QDate &day);
    /// The approvals @p which of @p day (the whole day). Throws DbError.
    db::Recordset approvals(Approvals which, const QDate &day);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
