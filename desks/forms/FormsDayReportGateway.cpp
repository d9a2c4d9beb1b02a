// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/FormsDayReportGateway.h"

#include "app/OfficeHeading.h"
#include "platform/db/Connection.h"

namespace qeb::forms {

// Reads the rows the day reports print, through a connection held by reference, which must outlive
// the gateway. Both sales queries join each sale to the form master for its rate and keep status
// 'A' only, while the stock query takes its table unfiltered. Nothing here writes.
QString FormsDayReportGateway::officeHeading()
{
    return app::readOfficeHeading(m_connection);
}

QDate FormsDayReportGateway::serverToday()
{
    return m_connection.serverToday();
}

// The unit price is the master's rate when the query runs, but the total is the amount stored with
// the sale.
db::Recordset FormsDayReportGateway::dailySales(const QString &user, const QDate &day)
{
    // The whole day, whatever time of day a sale carries.
    return m_connection.query(
        QStringLiteral("SELECT a.deal_cd, a.form_no AS formno, a.cnt AS unit, "
                       "a.amnt AS totalamunt, b.rate AS unitprice, c.comments "
                       "FROM tpx_sale_form a, tpx_form_cd b, users c "
                       "WHERE a.form_no = b.form_no AND a.deal_cd = c.user_id "
                       "AND a.deal_cd = ? AND a.status = 'A' "
                       "AND a.receipt_dt >= ? AND a.receipt_dt < ?"),
        {user, day, day.addDays(1)});
}

db::Recordset FormsDayReportGateway::allUserSales(const QDate &day)
{
    // The upper bound is exclusive: for 5 March, a sale at 23:59 counts and one at midnight on the
    // 6th does not.
    return m_connection.query(QStringLiteral("SELECT a.deal_cd, a.form_no, a.cnt, a.amnt, b.rate "
                                             "FROM tpx_sale_form a, tpx_form_cd b "
                                             "WHERE a.form_no = b.form_no AND a.status = 'A' "
                                             "AND a.receipt_dt >= ? AND a.receipt_dt < ?"),
                              {day, day.addDays(1)});
}

db::Recordset FormsDayReportGateway::userWiseStock()
{
    return m_connection.query(QStringLiteral(
        "SELECT deal_cd, form_no, cnt FROM tpx_user_form_stock ORDER BY deal_cd, form_no"));
}

} // namespace qeb::forms
