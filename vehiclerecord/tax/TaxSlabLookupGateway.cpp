// SPDX-License-Identifier: LicenseRef-QEB
// Read-only lookups over tax receipts, clearances, balances, instruments and owner records,
// and the clearance by order.
#include "vehiclerecord/tax/TaxSlabLookupGateway.h"

#include "vehiclerecord/tax/TaxArithmetic.h"
#include "vehiclerecord/tax/TaxSql.h"
#include "app/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::vehiclerecord {

using namespace taxsql;

// Answers road-tax questions by running fixed SQL, with the caller's values bound as parameters,
// and writes only in UpdateTaxClear. The look-ups that return a Recordset go through the inherited
// read(); those that return a text or a sum query the connection directly and turn a missing or
// null result into blanks, an empty text or 0. Two column helpers give rd_tax and ard_tax, and
// their paid tables, the same column order, which the UNION queries depend on. Day limits on
// timestamp columns are half-open ranges, so receipts taken late on the last day still count.
TaxSlabLookupGateway::TaxSlabLookupGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}


namespace {

// As wide as a "dd-Mmm-yyyy" day, so a missing date takes the same room as a real one.
const QString kBlankDay = QString(11, QLatin1Char(' '));

/// The receipt-line columns of rd_tax and ard_tax, in their one order; the purpose code as
/// a text, which both tables can give.
QString lineColumns(const QString &table)
{
    // UNION pairs columns by position, not by name. A column added here reaches both halves of
    // GetPaymentAfter and GetTaxRcptDtl together, but it must then exist in both tables.
    return QStringLiteral("%1.recp_no, %1.recp_dt, %1.pur_cd::varchar(5) AS pur_cd, %1.tax_amt,"
                          " %1.fine, %1.deal_cd, %1.r_reg_no, %1.tax_mode, %1.tax_upto,"
                          " %1.tax_from, %1.zncd, %1.draft_cash, %1.used")
        .arg(table);
}

QString paidColumns(const QString &table)
{
    // Selected after lineColumns in the joined queries, so recp_no and pur_cd occur twice in those
    // results, once from each table.
    return QStringLiteral("%1.recp_no, %1.cash_amt, %1.prv_adjustment, %1.tax, %1.exempted,"
                          " %1.rebate, %1.surcharge, %1.penalty, %1.excess_amt, %1.draft_cd,"
                          " %1.other_criteria, %1.pur_cd, %1.regn_no")
        .arg(table);
}

/// A day as the half-open range [day, day + 1) for timestamps; NULLs when it is no date.
db::Params dayRange(const QString &text)
{
    // The two values fill a ">= ? AND < ?" pair. For 31-Mar-2010 they are 31-Mar-2010 and
    // 01-Apr-2010, so a receipt stamped 23:59 on the 31st is inside and one at midnight after it
    // is not.
    const QDate day = taxmath::parseDay(text);
    // A comparison with NULL is not true in SQL, so an unreadable day finds no rows instead of
    // lifting the limit.
    if (!day.isValid())
        return {QVariant(), QVariant()};
    return {day, day.addDays(1)};
}

} // namespace

// ---- Payment history ----------------------------------------------------------------------

QString TaxSlabLookupGateway::GetLastClearFromDate(int taxType, const QString &regNo)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT max(clear_to) AS dt_fm FROM tax_clear"
                       " WHERE btrim(regn_no) = ? AND pur_cd = ?"),
        {regNo.trimmed(), taxType});
    // max() gives one row even when nothing matches, with a null in it, so the null test is what
    // catches a vehicle without a clearance.
    if (rs.eof() || rs.bof() || rs.isNull(QStringLiteral("dt_fm")))
        return kBlankDay;
    return taxmath::dayText(rs.date(QStringLiteral("dt_fm")));
}

QString TaxSlabLookupGateway::GetLastClearPaidDate(int taxType, const QString &regNo)
{
    // Two steps: the first query finds the latest end day, the second reads the mode and start of
    // the receipt that has it.
    const db::Recordset last = m_cnn.query(
        QStringLiteral("SELECT max(tax_upto) AS dt_fm FROM rd_tax WHERE r_reg_no = ? AND pur_cd = ?"
                       " AND tax_mode IN ('O', 'Y', 'H', 'Q', 'M')"),
        {regNo, taxType});
    const QString upto = last.eof() ? kBlankDay : taxmath::dayText(last.date(QStringLiteral("dt_fm")));
    // Trimming lets both kBlankDay and an empty day text count as "no receipt". The answer still
    // has its three comma-separated fields, with Q as the mode.
    if (upto.trimmed().isEmpty())
        return kBlankDay + QStringLiteral(",Q,") + kBlankDay;
    // Binds the day exactly as the first query returned it, not its text form. If several receipts
    // end on that day, the earliest by date and then by number supplies the mode and start.
    const db::Recordset line = m_cnn.query(
        QStringLiteral("SELECT tax_mode, tax_from FROM rd_tax WHERE r_reg_no = ? AND pur_cd = ?"
                       " AND tax_upto = ? ORDER BY recp_dt, recp_no"),
        {regNo, taxType, last.date(QStringLiteral("dt_fm"))});
    if (line.eof())
        return upto;
    return upto + QLatin1Char(',') + line.text(QStringLiteral("tax_mode")).trimmed()
           + QLatin1Char(',') + taxmath::dayText(line.date(QStringLiteral("tax_from")));
}

db::Recordset TaxSlabLookupGateway::GetPaymentAfter(const QString &regNo, int taxType,
                                                    const QString &fromDate)
{
    // An unreadable or empty start day is not an error here: the date condition is left out and
    // payments of all dates come back.
    const QDate from = taxmath::parseDay(fromDate);
    // Builds the SELECT for one table and appends its values in the order of its question marks,
    // so every condition added to the text needs its value added in the same place.
    auto half = [&](const QString &table, const QString &purpose, const QVariant &purposeValue,
                    db::Params &params) {
        // The ORDER BY of a UNION can name only output columns, hence the aliases rcptdt and
        // rcptno, the same in both halves.
        QString sql = QStringLiteral("SELECT %1, %2.recp_dt AS rcptdt, %2.recp_no AS rcptno FROM %2"
                                     " WHERE %2.r_reg_no = ?")
                          .arg(lineColumns(table), table);
        params << regNo;
        // A purpose of 0 or below means every purpose. The caller passes the value in the type the
        // table needs: a number for rd_tax, a text for ard_tax.
        if (taxType > 0) {
            sql += QStringLiteral(" AND %1 = ?").arg(purpose);
            params << purposeValue;
        }
        // A payment counts when its period starts on or after the day or when it was received on
        // or after it, so the same day is bound twice.
        if (from.isValid()) {
            sql += QStringLiteral(" AND (%1.tax_from >= ? OR %1.recp_dt >= ?)").arg(table);
            params << from << from;
        }
        return sql;
    };
    db::Params params;
    // UNION without ALL drops equal rows, so a line that stands in both tables with the same
    // values is returned once.
    const QString sql = half(QStringLiteral("rd_tax"), QStringLiteral("rd_tax.pur_cd"), taxType, params)
                        + QStringLiteral(" UNION ")
                        + half(QStringLiteral("ard_tax"), QStringLiteral("btrim(ard_tax.pur_cd)"),
                               QString::number(taxType), params)
                        + QStringLiteral(" ORDER BY rcptdt, rcptno");
    return read(sql, params);
}

db::Recordset TaxSlabLookupGateway::GetLastFromRD_Tax(const QString &regNo, int taxType,
                                                      const QString &fromDate)
{
    // Unlike GetPaymentAfter, the start-day condition is always part of the query. The rows are
    // sorted by receipt number, not by period.
    return read(QStringLiteral("SELECT * FROM rd_tax WHERE r_reg_no = ? AND pur_cd = ? AND tax_from >= ?"
                               " AND tax_mode IN ('O', 'Y', 'H', 'Q', 'M') ORDER BY recp_no"),
                {regNo, taxType, dateOrNull(fromDate)});
}

db::Recordset TaxSlabLookupGateway::GetLastFromRD_TaxPaid(const QString &rcptNo, int taxType)
{
    // In this table pur_cd is a text that may carry blanks, so it is trimmed and compared with the
    // number written as text.
    return read(QStringLiteral("SELECT * FROM rd_taxpaid WHERE recp_no = ? AND btrim(pur_cd) = ?"),
                {rcptNo, QString::number(taxType)});
}

db::Recordset TaxSlabLookupGateway::GetTaxPaidDtl(const QString &regNo, int taxType)
{
    // The join needs the purpose as well as the receipt number. Matched on the number alone, a
    // receipt covering two purposes would pair each tax line with the payments of both.
    return read(QStringLiteral("SELECT %1, %2 FROM rd_tax, rd_taxpaid"
                               " WHERE rd_tax.recp_no = rd_taxpaid.recp_no"
                               " AND rd_tax.pur_cd::text = btrim(rd_taxpaid.pur_cd)"
                               " AND rd_tax.r_reg_no = ? AND rd_tax.pur_cd = ? ORDER BY rd_tax.recp_dt")
                    .arg(lineColumns(QStringLiteral("rd_tax")), paidColumns(QStringLiteral("rd_taxpaid"))),
                {regNo, taxType});
}

db::Recordset TaxSlabLookupGateway::GetTaxRcptDtl(const QString &rcptNo)
{
    // The receipt may be in either pair of tables, so both are searched and the number is bound
    // twice. The column helpers keep the two halves in step for the UNION.
    return read(QStringLiteral("SELECT DISTINCT %1, %2 FROM rd_tax, rd_taxpaid"
                               " WHERE rd_tax.recp_no = rd_taxpaid.recp_no"
                               " AND rd_tax.pur_cd::text = btrim(rd_taxpaid.pur_cd)"
                               " AND rd_tax.recp_no = ?"
                               " UNION SELECT DISTINCT %3, %4 FROM ard_tax, ard_taxpaid"
                               " WHERE ard_tax.recp_no = ard_taxpaid.recp_no"
                               " AND btrim(ard_tax.pur_cd) = btrim(ard_taxpaid.pur_cd)"
                               " AND ard_tax.recp_no = ?")
                    .arg(lineColumns(QStringLiteral("rd_tax")), paidColumns(QStringLiteral("rd_taxpaid")),
                         lineColumns(QStringLiteral("ard_tax")),
                         paidColumns(QStringLiteral("ard_taxpaid"))),
                {rcptNo, rcptNo});
}

db::Recordset TaxSlabLookupGateway::GetMaxFromRD_TaxPaid(const QString &regNo, int taxType)
{
    // The purpose only helps to choose the receipt. Once the highest number is found, all its rows
    // are returned, those of other purposes included.
    return read(QStringLiteral("SELECT * FROM rd_taxpaid WHERE recp_no = (SELECT max(recp_no)"
                               " FROM rd_taxpaid WHERE regn_no = ? AND btrim(pur_cd) = ?)"),
                {regNo, QString::number(taxType)});
}

// ---- Clearances and collections -----------------------------------------------------------

int TaxSlabLookupGateway::UpdateTaxClear(const QString &vehNo, const QString &clearFm,
                                         const QString &clearTo, qint64 balTax, qint64 balFine,
                                         qint64 excessAmt, qint64 refundAmt, const QString &orderBy,
                                         const QString &orderDt, const QString &orderNo,
                                         const QString &remarks, const QString &user,
                                         const QString &opDate)
{
    // Both inserts share one transaction, so a failure in the second also takes back the first.
    return inOwnTransaction(m_cnn, [&] {
        // With tax 100 and fine 20, due is 120 and only a balance row is written. With due 0 and
        // an excess of 50, a balance row and a clearance row are written. With all four amounts 0,
        // only the clearance is.
        const qint64 due = balTax + balFine;
        if (excessAmt + refundAmt > 0 || due > 0)
            m_cnn.exec(QStringLiteral("INSERT INTO tax_balance (regn_no, pur_cd, tax_from, tax_upto,"
                                      " bal_tax, bal_fine, excess_amt, refund_amt, entry_dt, deal_cd)"
                                      " VALUES (?, 58, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {vehNo, dateOrNull(clearFm), dateOrNull(clearTo), balTax, balFine, excessAmt,
                        refundAmt, dateOrNull(opDate), user});
        if (due == 0)
            m_cnn.exec(QStringLiteral("INSERT INTO tax_clear (regn_no, clear_fr, clear_to, iss_auth,"
                                      " tcr_no, iss_dt, remark, deal_cd, op_dt, pur_cd, used)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 58, NULL)"),
                       {vehNo, dateOrNull(clearFm), dateOrNull(clearTo), orderBy, orderNo,
                        dateOrEmpty(orderDt), remarks, user, dateOrNull(opDate)});
           })
               ? 1
               : -1;
}

qint64 TaxSlabLookupGateway::GetTotOtherThanCashAmt(const QString &userName,
                                                    const QString &rcvdFromDt,
                                                    const QString &rcvdUptoDt, const QString &type)
{
    const QDate from = taxmath::requireDay(rcvdFromDt);
    const QDate upto = taxmath::requireDay(rcvdUptoDt);
    // Kind "O" reads another table with its own date and amount columns. Any other kind is matched
    // against the flag of tax_draft, so an unknown kind simply sums to 0.
    const bool otherOffice = type == QLatin1String("O");
    QString sql = otherOffice
                      ? QStringLiteral("SELECT sum(off_rcpt_amt) AS oth_total FROM oth_off_payment"
                                       " WHERE off_rcpt_dt >= ? AND off_rcpt_dt < ?")
                      : QStringLiteral("SELECT sum(amount) AS oth_total FROM tax_draft"
                                       " WHERE received_dt >= ? AND received_dt < ?");
    // For 01-Apr to 30-Apr the limit is "before 01-May", which keeps the whole of the last day.
    db::Params params{from, upto.addDays(1)};
    // Conditions and values are appended in pairs; cashier before flag must hold in both the text
    // and the list. An empty name sums over all cashiers.
    if (!userName.isEmpty()) {
        sql += QStringLiteral(" AND deal_cd = ?");
        params << userName;
    }
    if (!otherOffice) {
        sql += QStringLiteral(" AND flag = ?");
        params << type;
    }
    const db::Recordset rs = m_cnn.query(sql, params);
    // sum() over no rows gives one row holding NULL, which is reported as 0.
    if (rs.eof() || rs.isNull(QStringLiteral("oth_total")))
        return 0;
    return qint64(app::roundHalfEven(rs.number(QStringLiteral("oth_total"))));
}

db::Recordset TaxSlabLookupGateway::GetTaxReceipt(const QString &rcptNo)
{
    return read(QStringLiteral("SELECT * FROM rd_tax WHERE recp_no = ?"), {rcptNo});
}

db::Recordset TaxSlabLookupGateway::GetAllPrintedTaxRcptNo(const QString &userName,
                                                           const QString &rcptDt)
{
    // The two day limits come first because their question marks do; the user is appended after
    // them.
    db::Params params = dayRange(rcptDt);
    params << userName;
    return read(QStringLiteral("SELECT * FROM rd_tax WHERE recp_dt >= ? AND recp_dt < ? AND deal_cd = ?"
                               " ORDER BY recp_no"),
                params);
}

db::Recordset TaxSlabLookupGateway::GetTaxDiffAmt(const QString &regNo, const QString &vchClass)
{
    // Finds receipts during whose period a parameter row took effect. A receipt for 01-Apr-2009 to
    // 31-Mar-2010 matches a row effective from 01-Oct-2009, and comes back once for each such row.
    return read(QStringLiteral("SELECT rd_tax.tax_from, rd_tax.tax_upto, rd_tax.tax_mode, rd_tax.tax_amt"
                               " FROM rd_tax, tax_slab_parm WHERE rd_tax.r_reg_no = ?"
                               " AND tax_slab_parm.vch_type = ?"
                               " AND tax_slab_parm.eff_fm BETWEEN rd_tax.tax_from AND rd_tax.tax_upto"
                               " ORDER BY rd_tax.tax_from, tax_slab_parm.eff_fm"),
                {regNo, vchClass});
}

db::Recordset TaxSlabLookupGateway::GetTaxBalance(const QString &regNo, int taxType)
{
    // Entries without a receipt number are the ones still open; UpdateTaxClear writes its rows
    // without one. Tax and fine are added, so a fine of 50 with no tax due is also listed.
    return read(QStringLiteral("SELECT * FROM tax_balance WHERE regn_no = ? AND recp_no IS NULL"
                               " AND (bal_tax + bal_fine > 0) AND pur_cd = ?"),
                {regNo, taxType});
}

db::Recordset TaxSlabLookupGateway::GetTaxExcess(const QString &regNo, int taxType)
{
    return read(QStringLiteral("SELECT * FROM tax_balance WHERE regn_no = ? AND recp_no IS NULL"
                               " AND excess_amt > 0 AND pur_cd = ?"),
                {regNo, taxType});
}

db::Recordset TaxSlabLookupGateway::GetTaxRefund(const QString &regNo, int taxType)
{
    return read(QStringLiteral("SELECT * FROM tax_balance WHERE regn_no = ? AND recp_no IS NULL"
                               " AND refund_amt > 0 AND pur_cd = ?"),
                {regNo, taxType});
}

db::Recordset TaxSlabLookupGateway::GetOthOffDetails(const QString &rcptNo, int purCd)
{
    return read(QStringLiteral("SELECT * FROM oth_off_payment WHERE recp_no = ? AND pur_cd = ?"),
                {rcptNo, purCd});
}

db::Recordset TaxSlabLookupGateway::GetDraftDetails(const QString &draftCodes)
{
    // The list stands on the left, so instrument 2 is not found in ",12,".
    return read(QStringLiteral("SELECT * FROM tax_draft WHERE ? LIKE '%,' || draft_cd::text || ',%'"
                               " ORDER BY draft_cd"),
                {draftCodes});
}

db::Recordset TaxSlabLookupGateway::getAllDrafts(const QString &type, const QString &fromDate,
                                                 const QString &toDate, const QString &userName)
{
    QString sql = QStringLiteral("SELECT * FROM tax_draft, bank WHERE flag = ?");
    db::Params params{type};
    if (!userName.isEmpty()) {
        sql += QStringLiteral(" AND tax_draft.deal_cd = ?");
        params << userName;
    }
    // An unreadable end day binds NULL, which matches no rows, rather than leaving the range open.
    const QDate to = taxmath::parseDay(toDate);
    // The bank is an inner join, so an instrument whose bank code is not in the bank table is not
    // listed.
    sql += QStringLiteral(" AND received_dt >= ? AND received_dt < ?"
                          " AND bank.bnk_cd = tax_draft.bank_code ORDER BY bnk_dscp, draft_cd");
    params << dateOrNull(fromDate) << (to.isValid() ? QVariant(to.addDays(1)) : QVariant());
    return read(sql, params);
}

db::Recordset TaxSlabLookupGateway::GetAuditPara(const QString &vchNo)
{
    return read(QStringLiteral("SELECT * FROM audit_recovery WHERE regn_no = ?"), {vchNo});
}

// ---- Owner and permit records -------------------------------------------------------------

db::Recordset TaxSlabLookupGateway::getOwnerDetail(const QString &regNo)
{
    return read(QStringLiteral("SELECT * FROM owner WHERE regn_no = ?"), {regNo});
}

db::Recordset TaxSlabLookupGateway::getTaxOwnerDetail(const QString &regNo)
{
    return read(QStringLiteral("SELECT * FROM tax_owner WHERE regn_no = ?"), {regNo});
}

db::Recordset TaxSlabLookupGateway::GetAttachedTrailerDetail(const QString &regNo)
{
    return read(QStringLiteral("SELECT * FROM trailer WHERE regn_no = ?"), {regNo});
}

db::Recordset TaxSlabLookupGateway::GetRegisteredTrailerDetail(const QString &regNo)
{
    return read(QStringLiteral("SELECT * FROM side_trailer WHERE link_regn_no = ?"), {regNo});
}

db::Recordset TaxSlabLookupGateway::getPermit(const QString &category)
{
    const QString select = QStringLiteral("SELECT * FROM pmt_mast");
    // Both ends of the category must lie inside the permit's own range. For 1 to 50, a permit type
    // for classes 1 to 100 is listed and one for 1 to 40 is not.
    auto covering = [&](int lower, int upper) {
        return read(select + QStringLiteral(" WHERE ? BETWEEN lvh_class AND uvh_class"
                                            " AND ? BETWEEN lvh_class AND uvh_class ORDER BY pcode"),
                    {lower, upper});
    };
    if (category == QLatin1String("PV"))
        return covering(1, 50);
    if (category == QLatin1String("PS"))
        return covering(51, 100);
    if (category == QLatin1String("GD"))
        return covering(101, 150);
    if (category == QLatin1String("PG"))
        return covering(151, 200);
    // This category has no upper end to test, so a permit type qualifies when both its limits are
    // 201 or more.
    if (category == QLatin1String("SP"))
        return read(select + QStringLiteral(" WHERE lvh_class >= 201 AND uvh_class >= 201 ORDER BY pcode"));
    return read(select + QStringLiteral(" ORDER BY pcode"));
}

db::Recordset TaxSlabLookupGateway::GetPermitDetails(const QString &regNo)
{
    return read(QStringLiteral("SELECT * FROM permit WHERE p_reg_no = ?"), {regNo});
}

QString TaxSlabLookupGateway::CheckDupChassisNo(const QString &chasiNo)
{
    // Only the given number is trimmed, not the column. When several vehicles hold the chassis
    // number, the lowest registration number is returned.
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT regn_no FROM owner WHERE chasi_no = ? ORDER BY regn_no"),
        {chasiNo.trimmed()});
    return rs.eof() ? QString() : rs.text(QStringLiteral("regn_no"));
}

db::Recordset TaxSlabLookupGateway::getTaxFee(const QString &rcptNo)
{
    // Takes the rows of every purpose on the receipt, where GetLastFromRD_TaxPaid takes one.
    return read(QStringLiteral("SELECT * FROM rd_taxpaid WHERE recp_no = ?"), {rcptNo});
}

db::Recordset TaxSlabLookupGateway::getTaxDate(const QString &rcptNo)
{
    return read(QStringLiteral("SELECT * FROM rd_tax WHERE recp_no = ?"), {rcptNo});
}

} // namespace qeb::vehiclerecord
