// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryVehicleHistoryGateway.h"

#include "platform/db/Connection.h"

namespace qeb::enquiry {

namespace {

// Answers each question about one registration number with a single SELECT on the connection given
// at construction, and hands the recordset or scalar straight back. The methods share no state and
// call none of each other, so their order does not matter. The two number-change lookups use this
// helper to choose the column searched: true gives new_regn_no, false old_regn_no. Only these
// fixed names are written into the SQL text; the number itself is bound to the placeholder.
QString numberColumn(bool byNewNumber)
{
    return byNewNumber ? QStringLiteral("new_regn_no") : QStringLiteral("old_regn_no");
}

} // namespace

// None of these statements asks for an order: a list, or its first row, comes as the database
// gives it.

db::Recordset EnquiryVehicleHistoryGateway::reassignment(bool byNewNumber, const QString &number)
{
    return m_cnn.query(QStringLiteral("SELECT old_regn_no, new_regn_no, op_dt, deal_cd, rcpt_no,"
                                      " reason FROM re_assign WHERE %1 = ? LIMIT 1")
                           .arg(numberColumn(byNewNumber)),
                       {number});
}

db::Recordset EnquiryVehicleHistoryGateway::replacement(bool byNewNumber, const QString &number)
{
    // The owner row is matched by the new number even when the search goes by the old one, since
    // rcpt_no is read from there. With byNewNumber false the filter becomes a.old_regn_no = ?,
    // while the join stays as it is.
    return m_cnn.query(
        QStringLiteral("SELECT a.new_regn_no, a.old_regn_no, a.conv_dt, a.perm_ref_no, a.perm_dt,"
                       " a.perm_by, a.deal_cd, a.op_dt, b.rcpt_no"
                       " FROM veh_conversion a JOIN owner b ON b.regn_no = a.new_regn_no"
                       " WHERE a.%1 = ? LIMIT 1")
            .arg(numberColumn(byNewNumber)),
        {number});
}

db::Recordset EnquiryVehicleHistoryGateway::blackList(const QString &regnNo)
{
    // LIMIT 1 in the inner SELECT keeps one line per entry even if a complaint type is listed
    // twice, and a type without a row leaves complain_desc null instead of dropping the entry.
    return m_cnn.query(
        // The type's text is read per entry, so the entries keep the list's own order.
        QStringLiteral("SELECT a.complain_dt,"
                       " (SELECT c.complain_desc FROM black_list_cd c"
                       "  WHERE c.complain_type = a.complain_type LIMIT 1) AS complain_desc,"
                       " a.complain, a.deal_cd, a.action_taken, a.action_dt, a.action_deal_cd"
                       " FROM veh_black_list a WHERE a.regn_no = ?"),
        {regnNo});
}

db::Recordset EnquiryVehicleHistoryGateway::nocApproval(const QString &regnNo)
{
    // Both conditions must hold on the same row: a flag that is null or anything but 'Y' gives an
    // empty recordset.
    return m_cnn.query(QStringLiteral("SELECT rcpt_no, verified_by, verified_on FROM verify_dtls"
                                      " WHERE regn_no = ? AND pur_cd = 1"
                                      " AND verified_flag = 'Y' LIMIT 1"),
                       {regnNo});
}

db::Recordset EnquiryVehicleHistoryGateway::nocOwner(const QString &regnNo)
{
    // The inner join needs the vehicle class as well, so an empty result can also mean that
    // vh_class has no row in vhclass_cd.
    return m_cnn.query(QStringLiteral("SELECT a.o_name, a.regn_dt, b.cl_desc"
                                      " FROM owner_noc a JOIN vhclass_cd b ON a.vh_class = b.class_cd"
                                      " WHERE a.regn_no = ? LIMIT 1"),
                       {regnNo});
}

QVariant EnquiryVehicleHistoryGateway::taxPaidUpto(const QString &regnNo)
{
    // max() over no rows still returns one row holding null, so a vehicle without tax rows and one
    // whose dates are all null look the same to the caller.
    return m_cnn.scalar(QStringLiteral("SELECT max(tax_upto) FROM rd_tax WHERE r_reg_no = ?"),
                        {regnNo});
}

db::Recordset EnquiryVehicleHistoryGateway::feeReceipt(const QString &regnNo)
{
    return m_cnn.query(QStringLiteral("SELECT recp_no, recp_dt FROM account WHERE a_reg_no = ?"
                                      " LIMIT 1"),
                       {regnNo});
}

db::Recordset EnquiryVehicleHistoryGateway::nocCertificate(const QString &regnNo)
{
    return m_cnn.query(QStringLiteral("SELECT noc_no, noc_dat, stat_to, rto_to, ncbr_ref, dsp_no"
                                      " FROM noc WHERE regn_no = ? LIMIT 1"),
                       {regnNo});
}

db::Recordset EnquiryVehicleHistoryGateway::taxClearances(const QString &regnNo)
{
    // The number is trimmed only in this method; the others bind it as they get it.
    return m_cnn.query(QStringLiteral("SELECT regn_no, clear_fr, clear_to, tcr_no, iss_auth,"
                                      " iss_dt, remark, deal_cd, op_dt, pur_cd FROM tax_clear"
                                      " WHERE regn_no = ? ORDER BY clear_to DESC NULLS FIRST"),
                       {regnNo.trimmed()});
}

} // namespace qeb::enquiry
