// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The approvals the vehicle system recorded on one day (the whole day).
class CounterApprovalGateway
{
public:
    explicit CounterApprovalGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// regn_no, o_name, rcpt_no, cl_desc and dealer of the new registrations approved on @p day
    /// ('H' or 'Y') whose number begins with D, with dealer, class and a tax clearance, by
    /// receipt; a vehicle with several clearances once. Throws DbError.
    db::Recordset newVehicles(const QDate &day);
    /// regn_no, o_name, rcpt_no, verified_by and a_desc (the purpose) of every approval of
    /// @p day, by approving user and receipt. Throws DbError.
    db::Recordset allVehicles(const QDate &day);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
