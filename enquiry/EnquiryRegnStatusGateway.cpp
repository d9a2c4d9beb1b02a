// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryRegnStatusGateway.h"

#include "app/LookedUpText.h"
#include "platform/db/Connection.h"

namespace qeb::enquiry {

TextRows EnquiryRegnStatusGateway::registrations(const QDate &day)
{
    return textRows(m_cnn.query(
        QStringLiteral("SELECT a.regn_no, b.cl_desc, a.o_name, a.eng_no, a.chasi_no"
                       " FROM owner a JOIN %1 b ON a.vh_class = b.class_cd"
                       " WHERE a.regn_no LIKE 'D%' AND a.regn_dt >= ? AND a.regn_dt < ?"
                       " ORDER BY b.cl_desc, a.regn_no")
            // A class the class table holds twice lists its vehicles once.
            .arg(app::onePerCode(QStringLiteral("vhclass_cd"), {QStringLiteral("class_cd")},
                                 {QStringLiteral("cl_desc")})),
        {day, day.addDays(1)}));
}

} // namespace qeb::enquiry
