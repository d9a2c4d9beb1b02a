// SPDX-License-Identifier: LicenseRef-QEB
// The record checks and the look-ups that describe a receipt line.
#include "vehiclerecord/checks/RecordCheckGateway.h"

#include "app/DayText.h"
#include "app/RecordsetHelpers.h"
#include "platform/db/Connection.h"


namespace qeb::vehiclerecord {

namespace {

/// A date text as a bound value; NULL (matching nothing) when it is no date.
QVariant checkDayOrNull(const QString &text)
{
    const QDate day = app::parseDateText(text);
    // An invalid day becomes an empty QVariant rather than a bound invalid date. Comparing a
    // column with NULL is neither true nor false in SQL, so the row is left out and the checks
    // below answer false.
    return day.isValid() ? QVariant(day) : QVariant();
}

/// A count query's answer: true when it has a row with a count above 0.
bool counted(db::Connection &cnn, const QString &sql, const db::Params &params)
{
    const db::Recordset rs = cnn.query(sql, params);
    // A count without GROUP BY gives one row even when nothing matches, so the answer lies in the
    // number. The query has to name that number n, because it is read by that name.
    if (rs.eof() || rs.bof())
        return false;
    return rs.integer(QStringLiteral("n")) > 0;
}

// Answers from the presence of a row alone and reads no column, which is why its callers select a
// plain 1. A count query must go through counted instead: its single row would make this true even
// for a count of 0.
bool exists(db::Connection &cnn, const QString &sql, const db::Params &params)
{
    const db::Recordset rs = cnn.query(sql, params);
    return !rs.eof() && !rs.bof();
}

/// A column as text, empty when empty (NULL too).
QString columnText(const db::Recordset &rs, const QString &field)
{
    return rs.text(field);
}

} // namespace


// Keeps a reference and does not own the connection, so the connection must outlive this gateway.
RecordCheckGateway::RecordCheckGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

// ---- Checks ---------------------------------------------------------------------------------

bool RecordCheckGateway::ChkNoc(const QString &vehNo)
{
    return exists(m_cnn, QStringLiteral("SELECT 1 FROM noc WHERE regn_no = ?"), {vehNo});
}

// Both halves must hold at once: an open challan and an unpaid compounding fee for the same
// vehicle. The join pairs them, so 2 open challans and 3 unpaid fees count as 6; just the
// difference between 0 and more matters.
bool RecordCheckGateway::chkChallan(const QString &vehNo)
{
    return counted(m_cnn,
                   QStringLiteral("SELECT count(*) AS n FROM challan, veh_cmpnd_fee"
                                  " WHERE challan.veh_no = ? AND veh_cmpnd_fee.veh_no = challan.veh_no"
                                  " AND veh_cmpnd_fee.rcpt_dt IS NULL AND challan.cont_trans IS NULL"),
                   {vehNo});
}

// The day asked for is included: for the 31st, a clearance up to the 31st is enough. An unreadable
// date is bound as NULL and gives false, the same answer as no clearance.
bool RecordCheckGateway::chkTaxClear(const QString &vehNo, const QString &date)
{
    return counted(m_cnn,
                   QStringLiteral("SELECT count(*) AS n FROM tax_clear WHERE regn_no = ?"
                                  " AND clear_to >= ?"),
                   {vehNo, checkDayOrNull(date)});
}

// Unlike chkTaxClear, the comparison is strict: for the 31st, a clearance that ends on the 31st
// does not count, one that ends on the 1st of the next month does.
bool RecordCheckGateway::chkAddTaxClear(const QString &vehNo, const QString &date)
{
    return counted(m_cnn,
                   QStringLiteral("SELECT count(*) AS n FROM atax_clear WHERE regn_no = ?"
                                  " AND clear_to > ?"),
                   {vehNo, checkDayOrNull(date)});
}

// True is the bad answer here. False also comes back for a vehicle without an owner row, for an
// empty fit_dt and for an unreadable date, so it does not prove that a fitness exists.
bool RecordCheckGateway::chkFitnessValidity(const QString &vehNo, const QString &date)
{
    return counted(m_cnn,
                   QStringLiteral("SELECT count(*) AS n FROM owner WHERE regn_no = ? AND fit_dt < ?"),
                   {vehNo, checkDayOrNull(date)});
}

// Five selects share one set of eight columns, whose names come from the first select. Fitness
// lines have no purpose of their own and get 0, and tax lines get the mark '0'. UNION merges rows
// that are equal in all eight columns and promises no order. The receipt number is bound once for
// each select.
db::Recordset RecordCheckGateway::checkAllFee(const QString &rcptNo)
{
    // One column type per position: purposes as numbers, the used marks as texts.
    return m_cnn.openRecordset(
        QStringLiteral(
            "SELECT DISTINCT recp_no, a_reg_no AS regn_no, recp_dt, pur_cd, fees, fine,"
            " 'R'::varchar AS ac_type, flag::varchar AS flag FROM account WHERE recp_no = ?"
            " UNION SELECT DISTINCT recp_no, f_reg_no, recp_dt, 0, fees, fine, 'R', flag::varchar"
            " FROM fitness_fee WHERE recp_no = ?"
            " UNION SELECT DISTINCT recp_no, veh_no, recp_dt, fee_pur, amount, fine, 'P',"
            " used::varchar FROM pmtfee WHERE recp_no = ?"
            " UNION SELECT DISTINCT recp_no, r_reg_no, recp_dt, pur_cd::numeric, tax_amt, fine,"
            " 'R', '0' FROM rd_tax WHERE recp_no = ?"
            " UNION SELECT DISTINCT recp_no, r_reg_no, recp_dt, pur_cd::numeric, tax_amt, fine,"
            " 'R', '0' FROM ard_tax WHERE recp_no = ?"),
        {rcptNo, rcptNo, rcptNo, rcptNo, rcptNo});
}

// Works in two steps: find a line of the receipt whose flag is set, then look up the text of its
// purpose. With several used lines the first row returned decides, and the query sets no order. A
// purpose found with an empty text gives an empty string, which differs from nothing.
std::optional<QString> RecordCheckGateway::reCheckAccount(const QString &recptNo)
{
    const db::Recordset used = m_cnn.query(
        QStringLiteral("SELECT pur_cd FROM account WHERE flag IS NOT NULL AND recp_no = ?"),
        {recptNo});
    if (used.eof() || used.bof())
        return std::nullopt;
    const db::Recordset desc = m_cnn.query(
        QStringLiteral("SELECT DISTINCT a_desc FROM action WHERE a_code = ?"),
        {used.value(QStringLiteral("pur_cd"))});
    if (desc.eof() || desc.bof())
        return std::nullopt;
    return desc.text(QStringLiteral("a_desc"));
}

db::Recordset RecordCheckGateway::checkPermitFee(const QString &vehNo, const QString &action,
                                       const QString &code)
{
    // These two texts become part of the SQL and are picked from fixed words here; the vehicle and
    // the action are bound as values. Empty used means that the pair of code and action is
    // unknown.
    QString table;
    QString used;
    if (code == QLatin1String("P")) {
        table = QStringLiteral("pmtfee");
        // A line counts as unused while its used column is NULL. "DUP" asks for unused lines,
        // "REN" and "NEW" for lines already used.
        if (action == QLatin1String("DUP"))
            used = QStringLiteral("IS NULL");
        else if (action == QLatin1String("REN") || action == QLatin1String("NEW"))
            used = QStringLiteral("IS NOT NULL");
    } else if (code == QLatin1String("G")) {
        table = QStringLiteral("goods_pmtfee");
        if (action == QLatin1String("DUP"))
            used = QStringLiteral("IS NULL");
        else if (action == QLatin1String("REN"))
            used = QStringLiteral("IS NOT NULL");
    }
    // Code "G" with action "NEW" ends here: the table is set, but no condition was chosen. The
    // recordset returned has a recp_no column and no rows, so a caller can test it like a query
    // that found nothing.
    if (used.isEmpty()) // no such question: nothing found, never an earlier answer
        return db::Recordset(QStringList{QStringLiteral("recp_no")}, {});
    return m_cnn.openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE used %2 AND veh_no = ? AND paction = ?")
            .arg(table, used),
        {vehNo, action});
}

// Any row counts, whatever its dates or state, since the registration number is the sole
// condition.
bool RecordCheckGateway::chkRCSurrendered(const QString &vehNo)
{
    return counted(m_cnn, QStringLiteral("SELECT count(*) AS n FROM rc_surr WHERE regn_no = ?"),
                   {vehNo});
}

// Without a cover max gives NULL, the comparison is not true and the answer is false. Several
// covers are judged by the latest end: one expired and one still running gives false. The number
// is bound twice, for the outer and the inner query.
bool RecordCheckGateway::chkVehicleInsurance(const QString &vehNo)
{
    return exists(m_cnn,
                  QStringLiteral("SELECT 1 FROM vehins WHERE regn_no = ? AND localtimestamp >"
                                 " (SELECT max(ins_to) FROM vehins WHERE regn_no = ?)"),
                  {vehNo, vehNo});
}

// A complaint is open while action_dt is NULL, and the oldest comes first. An empty result means
// that none is open.
QString RecordCheckGateway::chkBlackList(const QString &vehNo)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT complain FROM veh_black_list WHERE regn_no = ? AND action_dt IS NULL"
                       " ORDER BY complain_dt"),
        {vehNo});
    QString result;
    for (const db::Recordset::Row &row : rs.rows()) {
        // The separator goes before each complaint but the first: "A" and "B" give " A", CR LF, a
        // tab and " B". The leading blank makes the result non-empty even after an empty
        // complaint, so the next one is still separated.
        if (!result.isEmpty())
            result += QStringLiteral("\r\n\t");
        result += QLatin1Char(' ') + row.value(0).toString();
    }
    return result;
}

bool RecordCheckGateway::chkRCCancelled(const QString &vehNo)
{
    return counted(m_cnn, QStringLiteral("SELECT count(*) AS n FROM rc_cancel WHERE regn_no = ?"),
                   {vehNo});
}

// NULL needs its own test, because verified_flag = 'N' is not true for a row that nobody has
// decided yet.
db::Recordset RecordCheckGateway::chkRcptDet(const QString &rcptNo, int purCd)
{
    return m_cnn.openRecordset(
        QStringLiteral("SELECT * FROM verify_dtls WHERE rcpt_no = ? AND pur_cd = ?"
                       " AND (verified_flag = 'N' OR verified_flag IS NULL)"),
        {rcptNo, purCd});
}

bool RecordCheckGateway::chkApRegNo(const QString &regnNo, const QString &rcptNo, int purCd)
{
    // A receipt number takes precedence: the registration is then not looked at, and there is no
    // second try with it when the receipt has no approved row.
    if (!rcptNo.isEmpty()) {
        return exists(m_cnn,
                      QStringLiteral("SELECT 1 FROM verify_dtls WHERE rcpt_no = ? AND pur_cd = ?"
                                     " AND verified_flag = 'Y'"),
                      {rcptNo, purCd});
    }
    if (!regnNo.isEmpty()) {
        return exists(m_cnn,
                      QStringLiteral("SELECT 1 FROM verify_dtls WHERE regn_no = ? AND pur_cd = ?"
                                     " AND verified_flag = 'Y'"),
                      {regnNo, purCd});
    }
    return false; // nothing to look for
}

// With a receipt number both must match, so a number re-assigned under another receipt gives
// false.
bool RecordCheckGateway::chkReAssignNo(const QString &regnNo, const QString &rcptNo)
{
    if (rcptNo.isEmpty()) {
        return exists(m_cnn, QStringLiteral("SELECT 1 FROM re_assign WHERE new_regn_no = ?"),
                      {regnNo});
    }
    return exists(m_cnn,
                  QStringLiteral("SELECT 1 FROM re_assign WHERE new_regn_no = ? AND rcpt_no = ?"),
                  {regnNo, rcptNo});
}

// ---- Look-ups -------------------------------------------------------------------------------

void RecordCheckGateway::PrepareDL(const QString & /*dlUser*/, const QString & /*dlDateFr*/,
                                   const QString & /*dlDateTo*/)
{
    // The licence system writes dl_fee_data and nothing here does: its rows of the cashier's
    // period are already the licence fees the day total counts, so every one stays.
}



QString RecordCheckGateway::getOName(const QString &regnNo, const QString &opt, const QString &rcptNo)
{
    // Left empty for other options, because the name column differs between the registers: o_name
    // in two of them, appl_name in temp_owner_fee.
    const QString column = opt == QLatin1String("C")   ? QStringLiteral("chasi_no")
                           : opt == QLatin1String("V") ? QStringLiteral("vh_class")
                                                       : QString();
    if (rcptNo.isEmpty()) {
        const struct
        {
            const char *table;
            const char *key;
            const char *name;
        } registers[] = {{"owner", "regn_no", "o_name"},
                         {"temp_owner_fee", "regn_no", "appl_name"},
                         {"temp_owner", "tmp_regn_no", "o_name"}};
        // The registers are asked in this order and the first with a row wins, even when the
        // column asked for is empty in it. A vehicle in both owner and temp_owner is therefore
        // described from owner.
        for (const auto &r : registers) {
            const QString wanted = column.isEmpty() ? QString::fromLatin1(r.name) : column;
            const db::Recordset rs = m_cnn.query(
                QStringLiteral("SELECT %1::varchar AS v FROM %2 WHERE %3 = ?")
                    .arg(wanted, QString::fromLatin1(r.table), QString::fromLatin1(r.key)),
                {regnNo});
            if (!rs.eof() && !rs.bof())
                return columnText(rs, QStringLiteral("v"));
        }
        return {};
    }
    // With a receipt number the registration is ignored. "C" and "V" have no meaning on this path
    // and give an empty text.
    if (opt.isEmpty()) {
        const db::Recordset rs = m_cnn.query(
            QStringLiteral("SELECT namefirst FROM dl_temp WHERE recp_no = ?"), {rcptNo});
        return rs.eof() ? QString() : columnText(rs, QStringLiteral("namefirst"));
    }
    if (opt == QLatin1String("T")) {
        const db::Recordset rs = m_cnn.query(
            QStringLiteral("SELECT chasi_no FROM temp_owner WHERE rcpt_no = ?"), {rcptNo});
        return rs.eof() ? QString() : columnText(rs, QStringLiteral("chasi_no"));
    }
    return {};
}

// Reads a single register, so the name column is fixed and serves as the default for options other
// than "C" and "V". An unknown number gives an empty text.
QString RecordCheckGateway::getTaxOName(const QString &regnNo, const QString &opt)
{
    const QString column = opt == QLatin1String("C")   ? QStringLiteral("chasi_no")
                           : opt == QLatin1String("V") ? QStringLiteral("vh_class")
                                                       : QStringLiteral("o_name");
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT %1::varchar AS v FROM tax_owner WHERE regn_no = ?").arg(column),
        {regnNo});
    return rs.eof() ? QString() : columnText(rs, QStringLiteral("v"));
}

// An unknown code gives an empty text, the same as a code without an abbreviation.
QString RecordCheckGateway::getDlFeeDesc(int trCd)
{
    const db::Recordset rs =
        m_cnn.query(QStringLiteral("SELECT trabbrv FROM trans WHERE trcd = ?"), {trCd});
    return rs.eof() ? QString() : columnText(rs, QStringLiteral("trabbrv"));
}

QString RecordCheckGateway::getDlVhClDesc(int clCd)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT cl_abbrv FROM dl_vhclass_mast WHERE cl_code = ?"), {clCd});
    return rs.eof() ? QString() : columnText(rs, QStringLiteral("cl_abbrv"));
}

// Takes the surcharge of one row and does not add up several. No row and a NULL surcharge both
// give 0.
double RecordCheckGateway::getTaxSurcharge(const QString &recpNo)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT surcharge FROM rd_taxpaid WHERE recp_no = ? LIMIT 1"), {recpNo});
    if (rs.eof() || rs.isNull(QStringLiteral("surcharge")))
        return 0;
    return rs.number(QStringLiteral("surcharge"));
}

// Picks the clearance that reaches furthest, not the one entered last. Several rows come back when
// clearances share that end day, and none when the vehicle has no clearance.
db::Recordset RecordCheckGateway::getTaxOpDate(const QString &vehNo)
{
    return m_cnn.openRecordset(
        QStringLiteral("SELECT op_dt FROM tax_clear WHERE regn_no = ? AND clear_to ="
                       " (SELECT max(clear_to) FROM tax_clear WHERE regn_no = ?)"),
        {vehNo, vehNo});
}


} // namespace qeb::vehiclerecord
