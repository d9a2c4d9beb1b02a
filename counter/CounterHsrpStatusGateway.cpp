// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterHsrpStatusGateway.h"

#include "app/LookedUpText.h"
#include "platform/db/Connection.h"

namespace qeb::counter {

// Reads where plate orders stand with one PostgreSQL statement and hands the rows over as display
// text. The public searches differ only in the condition and bound values they pass to search(),
// which sets the condition into the receipt part, runs the statement and builds the Line values.
// cells() then returns a line as a list. A search that finds nothing gives an empty vector; the
// text for that case comes separately from message().
QStringList CounterHsrpStatusGateway::Line::cells() const
{
    return {slNo, regnNo, receiptNo, receiptDate, transaction, approvedOn, fileName, fileDate,
            importedOn, remark};
}

QString CounterHsrpStatusGateway::message(Refusal refusal)
{
    // There is no default label, so a compiler with switch warnings on can point out a Refusal
    // added without a text. None leaves the switch and yields a null string.
    switch (refusal) {
    case Refusal::NoRegistration:
        return QStringLiteral("Please input a Registration No.");
    case Refusal::NoReceipt:
        return QStringLiteral("Please input a Recpt. No.");
    case Refusal::NoFromDate:
        return QStringLiteral("Enter Date (from).");
    case Refusal::NoToDate:
        return QStringLiteral("Enter Date (to).");
    case Refusal::BadFromDate:
        return QStringLiteral("Invalid Date (from).");
    case Refusal::BadToDate:
        return QStringLiteral("Invalid Date (to).");
    case Refusal::BadRange:
        return QStringLiteral("Invalid Date range.");
    case Refusal::NoResult:
        return QStringLiteral("No result found.");
    case Refusal::None:
        break;
    }
    return {};
}

QVector<CounterHsrpStatusGateway::Line> CounterHsrpStatusGateway::byRegistration(const QString &key)
{
    // Here "a" is the account table inside the receipt part, not the later result set of the same
    // name.
    return search(QStringLiteral(" AND a.a_reg_no = ?"), {key});
}

QVector<CounterHsrpStatusGateway::Line> CounterHsrpStatusGateway::byReceipt(const QString &receipt)
{
    return search(QStringLiteral(" AND a.recp_no = ?"), {receipt});
}

QVector<CounterHsrpStatusGateway::Line> CounterHsrpStatusGateway::byReceiptDates(const QDate &from,
                                                                   const QDate &to)
{
    // The upper bound is exclusive and one day later, so receipts with a time on the last day
    // count. For 1 to 31 March the test is >= 1 March and < 1 April, which finds a receipt of 31
    // March 17:00.
    return search(QStringLiteral(" AND a.recp_dt >= ? AND a.recp_dt < ?"), {from, to.addDays(1)});
}

QVector<CounterHsrpStatusGateway::Line> CounterHsrpStatusGateway::all()
{
    // Without a condition there is no placeholder, so the value list is empty too. The purpose
    // filter and the earliest-approval floor still apply.
    return search(QString(), {});
}

// The condition becomes SQL text, so callers pass fixed text beginning with " AND" and put values
// in params, one per question mark in the same order. One arg() call fills both markers in a
// single pass, so inserted text is not scanned for markers again.
QVector<CounterHsrpStatusGateway::Line> CounterHsrpStatusGateway::search(const QString &condition,
                                                           const QVariantList &params)
{
    // The mode's condition stands inside the receipt part, so an index of ACCOUNT serves it;
    // the approvals, plate records and clearances are then looked up per receipt.
    const QString sql = QStringLiteral(
        // The earliest approval of a receipt with plates in either system, found from the
        // earliest approvals on.
        "WITH app_from AS ("
        "  SELECT min(f.verified_on) AS verified_on FROM ("
        "   (SELECT v.verified_on FROM verify_dtls v"
        "    WHERE v.verified_flag IN ('Y', 'H') AND v.pur_cd IN (9, 19)"
        "    AND EXISTS (SELECT 1 FROM vt_owner_hsrp n WHERE btrim(n.rcpt_no) = v.rcpt_no)"
        "    ORDER BY v.verified_on LIMIT 1)"
        "   UNION ALL"
        "   (SELECT v.verified_on FROM verify_dtls v"
        "    WHERE v.verified_flag IN ('Y', 'H') AND v.pur_cd IN (9, 19)"
        "    AND EXISTS (SELECT 1 FROM hsrp_upload h WHERE btrim(h.rcpt_no) = v.rcpt_no)"
        "    ORDER BY v.verified_on LIMIT 1)) f),"
        " a AS ("
        "  SELECT a.a_reg_no, a.recp_no, a.recp_dt, c.a_desc, b.approved_on"
        "  FROM account a"
        "  CROSS JOIN LATERAL ("
        "   SELECT e.rcpt_no, e.verified_on AS approved_on, e.pur_cd FROM verify_dtls e"
        "   WHERE a.pur_cd = 19 AND e.rcpt_no = a.recp_no AND e.pur_cd = 19"
        "   AND e.verified_flag IN ('H', 'Y')"
        "   UNION SELECT r.rcpt_no, date_trunc('day', r.op_dt), 9 FROM re_assign r"
        "   WHERE a.pur_cd = 9 AND r.rcpt_no = a.recp_no) b"
        // A purpose the purposes' table holds twice lists its receipt once; one it lacks, not
        // at all.
        "  JOIN %2 c ON a.pur_cd = c.pur_cd"
        "  WHERE a.pur_cd IN (9, 19)%1)"
        " SELECT row_number() OVER (ORDER BY a.recp_dt, a.recp_no) AS sl_no, a.a_reg_no,"
        "  a.recp_no, to_char(a.recp_dt, 'DD-MON-YYYY') AS recp_date, a.a_desc,"
        "  to_char(a.approved_on, 'DD-MON-YYYY') AS approved_on,"
        "  coalesce(b.flat_file, ' ') AS flat_file_name, b.file_date, b.hsrp_fix_dt,"
        "  CASE WHEN b.file_date IS NULL AND d.regn_no IS NULL THEN 'Tax Pending (as on Date)'"
        "   WHEN b.file_date IS NOT NULL AND b.f_plate_no IS NULL AND b.new_sys = 'O'"
        "    THEN 'HSRP File Generated (Old System)'"
        "   WHEN b.file_date IS NOT NULL AND b.f_plate_no IS NULL AND b.new_sys = 'N'"
        "    THEN 'HSRP File Generated (New System)'"
        "   WHEN b.file_date IS NULL AND d.regn_no IS NOT NULL"
        "    THEN 'HSRP File To Be Generated/Not Applicable'"
        "   WHEN b.file_date IS NOT NULL AND b.f_plate_no IS NOT NULL AND b.new_sys = 'O'"
        "    THEN 'HSRP File Generated AND Imported (Old System)'"
        "   WHEN b.file_date IS NOT NULL AND b.f_plate_no IS NOT NULL AND b.new_sys = 'N'"
        "    THEN 'HSRP File Generated AND Imported (New System)' END AS remark"
        " FROM a"
        " LEFT JOIN LATERAL ("
        "  SELECT n.regn_no, n.rcpt_no, n.flat_file,"
        "   to_char(date_trunc('day', n.op_dt), 'DD-MON-YYYY') AS file_date, n.hsrp_flag,"
        "   n.hsrp_no_front::text AS f_plate_no, to_char(n.hsrp_fix_dt, 'DD-MON-YYYY') AS hsrp_fix_dt,"
        "   'N' AS new_sys"
        "  FROM vt_owner_hsrp n WHERE n.rcpt_no = a.recp_no"
        "  UNION"
        "  SELECT btrim(h.regn_no), btrim(h.rcpt_no), btrim(h.file_no),"
        "   to_char(to_date(h.file_dt, 'YYYY/MM/DD'), 'DD-MON-YYYY'), h.flag, btrim(p.f_plate_no),"
        "   to_char(p.fit_dt, 'DD-MON-YYYY'), 'O'"
        "  FROM hsrp_upload h LEFT JOIN hsrp p ON btrim(h.rcpt_no) = btrim(p.rcpt_no)"
        "  WHERE btrim(h.rcpt_no) = a.recp_no) b ON true"
        " LEFT JOIN LATERAL ("
        "  SELECT t.regn_no FROM tax_clear t WHERE t.regn_no = a.a_reg_no"
        "  GROUP BY t.regn_no HAVING max(t.clear_to) >= current_date) d ON true"
        " WHERE a.recp_dt >= (SELECT verified_on FROM app_from)"
        " ORDER BY sl_no").arg(condition, app::purposeDescriptions());
    // If app_from finds no approval, its date is NULL, the comparison with it is not true and no
    // row comes back. A receipt without a plate record keeps its line through the LEFT JOIN, while
    // one with records in both systems gets a line for each. Numbering happens after the filters,
    // so it starts at 1 in each search.
    const db::Recordset rows = m_cnn.query(sql, params);
    QVector<Line> lines;
    lines.reserve(rows.recordCount());
    for (const auto &row : rows.rows()) {
        const auto cell = [&row](int i) { return row.at(i).toString(); };
        // The file and fitting dates are NULL when no plate record was joined. They become one
        // space, as coalesce does for the file name, so isEmpty() is false for them.
        const auto orBlank = [&row](int i) {
            return row.at(i).isNull() ? QStringLiteral(" ") : row.at(i).toString();
        };
        // Line is filled by position: the SELECT list, these indexes and the member order of Line
        // must change together.
        lines.append({cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6), orBlank(7),
                      orBlank(8), cell(9)});
    }
    return lines;
}

} // namespace qeb::counter
