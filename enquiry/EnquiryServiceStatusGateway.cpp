// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryServiceStatusGateway.h"

#include "enquiry/PurposeTexts.h"
#include "platform/db/Connection.h"

namespace qeb::enquiry {

TextRows EnquiryServiceStatusGateway::received(const QString &regnNo)
{
    return textRows(m_cnn.query(
        QStringLiteral("SELECT DISTINCT b.a_desc, a.recp_no, a.recp_dt, a.deal_cd"
                       " FROM account a JOIN %1 b ON b.a_code = a.pur_cd"
                       " WHERE a.a_reg_no = ? AND a.pur_cd NOT IN (99, 100)"
                       " ORDER BY a.recp_dt").arg(purposeTexts()),
        {regnNo}));
}

TextRows EnquiryServiceStatusGateway::approved(const QString &regnNo)
{
    return textRows(m_cnn.query(
        QStringLiteral("SELECT DISTINCT b.a_desc, v.rcpt_no, v.verified_by, v.verified_on"
                       " FROM verify_dtls v JOIN %1 b ON b.a_code = v.pur_cd"
                       " WHERE v.regn_no = ? AND v.verified_flag = 'Y'"
                       " ORDER BY v.rcpt_no").arg(purposeTexts()),
        {regnNo}));
}

TextRows EnquiryServiceStatusGateway::pending(const QString &regnNo)
{
    return textRows(m_cnn.query(
        QStringLiteral("SELECT DISTINCT b.a_desc, a.recp_no"
                       " FROM account a JOIN %1 b ON b.a_code = a.pur_cd"
                       " WHERE a.a_reg_no = ? AND a.pur_cd NOT IN (99, 100)"
                       " AND NOT EXISTS (SELECT 1 FROM verify_dtls v"
                       "  WHERE v.regn_no = a.a_reg_no AND v.rcpt_no = a.recp_no"
                       "  AND v.pur_cd = a.pur_cd AND v.verified_flag = 'Y')"
                       // The old set difference came back sorted by its two columns.
                       " ORDER BY a.recp_no, b.a_desc").arg(purposeTexts()),
        {regnNo}));
}

} // namespace qeb::enquiry
