// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/// What the vehicle system recorded of one registration number: re-assignment, replacement,
/// black-list entries, departure on a NOC and tax clearances. Reads only; numbers are
/// compared with the stored keys as given.
class EnquiryVehicleHistoryGateway
{
public:
    explicit EnquiryVehicleHistoryGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// The re-assignment of @p number as the new (or old) number: old_regn_no, new_regn_no,
    /// op_dt, deal_cd, rcpt_no, reason; the first one only.
    db::Recordset reassignment(bool byNewNumber, const QString &number);
    /// The replacement of @p number as the new (or old) number: new_regn_no, old_regn_no,
    /// conv_dt, perm_ref_no, perm_dt, perm_by, deal_cd, op_dt, and rcpt_no of the owner row of
    /// the new number (null when it has none); the first one only.
    db::Recordset replacement(bool byNewNumber, const QString &number);

    /// The vehicle's black-list entries with the description of their complaint type:
    /// complain_dt, complain_desc, complain, deal_cd, action_taken, action_dt, action_deal_cd.
    db::Recordset blackList(const QString &regnNo);

    /// The approved NOC application step: rcpt_no, verified_by, verified_on.
    db::Recordset nocApproval(const QString &regnNo);
    /// The owner particulars kept for a vehicle that left on a NOC: o_name, regn_dt, cl_desc.
    db::Recordset nocOwner(const QString &regnNo);
    /// The latest date the vehicle's road tax is paid up to (null when none).
    QVariant taxPaidUpto(const QString &regnNo);
    /// A fee receipt of the vehicle: recp_no, recp_dt.
    db::Recordset feeReceipt(const QString &regnNo);
    /// The certificate: noc_no, noc_dat, stat_to, rto_to, ncbr_ref, dsp_no.
    db::Recordset nocCertificate(const QString &regnNo);

    /// The vehicle's tax clearances, latest period first (those without an end before them).
    db::Recordset taxClearances(const QString &regnNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
