// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfDetailsGateway.h"

#include "app/ReceiptTextLookup.h"
#include "platform/db/Connection.h"

namespace qeb::enforcement {

// Builds and runs the one query behind the details enquiry. The key picks a condition, a sort
// column and the bound values; the first two are set into a fixed SQL text, while what the user
// typed travels only as parameters. The inner select joins cases to their other-office rows, and
// the outer one groups them into lines.
db::Recordset EnfDetailsGateway::search(Key key, const QString &value, const QDate &from,
                                        const QDate &to)
{
    // The condition goes inside the inner select and needs the alias a; the sort column is used
    // outside it, where only the plain column names exist.
    QString condition;
    QString order;
    db::Params params;
    // There is no default branch, so a new key needs its own case here: without one, condition and
    // order stay empty and the SQL is not valid.
    switch (key) {
    case Key::SeizureListNo:
        condition = QStringLiteral("a.enf_no = ?");
        order = QStringLiteral("enf_no");
        params << value.trimmed();
        break;
    case Key::RegnNo:
        condition = QStringLiteral("a.regn_no = ?");
        order = QStringLiteral("regn_no");
        params << value.trimmed();
        break;
    case Key::SeizureDates:
        condition = QStringLiteral("a.sl_date >= ? AND a.sl_date < ?");
        order = QStringLiteral("sl_date");
        // The end is the day after the last one, excluded, so a seizure stored with a time of day
        // still counts: for the 1st to the 31st, 15:00 on the 31st is found.
        params << from << to.addDays(1);
        break;
    case Key::ReceiptNo:
        condition = QStringLiteral("a.receipt_no = ?");
        order = QStringLiteral("receipt_no");
        params << app::receiptTextOf(m_cnn, QStringLiteral("tpx_enforcement_trans"),
                                     QStringLiteral("receipt_no"), value);
        break;
    }
    // One grouped query: each case with its other-office rows, a case without
    // any giving one line with those columns empty.
    const QString sql = QStringLiteral(
        "SELECT enf_no, sl_date, regn_no, tax_amnt, penalty, tax_fr, tax_to, fee_amnt,"
        " fees_head, fees_from, fees_to, fine, receipt_no, receipt_dt, user_cd, enf_officer,"
        " cashier_cd, used, rtoname, token_no, token_dt, otax_fr, otax_to,"
        " sum(CASE WHEN taxtype = 'RDT' THEN amt END) AS rdt,"
        " sum(CASE WHEN taxtype = 'ADT' THEN amt END) AS adt,"
        " sum(CASE WHEN taxtype = 'SPT' THEN amt END) AS spt,"
        " sum(CASE WHEN taxtype = 'DLT' THEN amt END) AS dlt,"
        " sum(CASE WHEN taxtype = 'SPF' THEN amt END) AS spf,"
        " sum(CASE WHEN taxtype = 'SRF' THEN amt END) AS srf,"
        " service_fee, payment_stat, enf_category, approved"
        " FROM (SELECT a.*, b.rtoname, b.token_no, b.token_dt, b.tax_fr AS otax_fr,"
        " b.tax_to AS otax_to, b.amnt + b.taxpen AS amt, b.taxtype"
        " FROM tpx_enforcement_trans a"
        " LEFT JOIN tpx_enf_oth_rto_tax b ON b.sizr_lst_no = a.enf_no WHERE %1) x"
        " GROUP BY enf_no, regn_no, tax_amnt, penalty, tax_fr, tax_to, fee_amnt, fees_head,"
        " fees_from, fees_to, fine, service_fee, sl_date, payment_stat, receipt_no,"
        " enf_officer, user_cd, receipt_dt, cashier_cd, used, enf_category, approved,"
        " rtoname, token_no, token_dt, otax_fr, otax_to"
        " ORDER BY %2, enf_no, rtoname, token_no, token_dt, otax_fr, otax_to")
                            .arg(condition, order);
    // Rows of one case that share office, token and period become one line: RDT 100 with 10 taxpen
    // and ADT 50 with 0 give rdt 110 and adt 50. A type without rows stays null, not 0.
    return m_cnn.query(sql, params);
}

} // namespace qeb::enforcement
