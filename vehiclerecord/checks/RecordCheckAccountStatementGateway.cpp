// SPDX-License-Identifier: LicenseRef-QEB
// The account statement of a cashier and its head totals.
//
// Every source pass is one INSERT ... SELECT whose look-ups (owner name, chassis, class and
// purpose texts, the sortable receipt number, the instrument texts) are joins, so a month of
// receipts costs a statement per pass and not a query per row.
#include "vehiclerecord/checks/RecordCheckAccountStatementGateway.h"

#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/LookedUpText.h"
#include "app/ReceiptText.h"
#include "app/RecordsetHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "vehiclerecord/common/RegistrationSql.h"

namespace qeb::vehiclerecord {

RecordCheckAccountStatementGateway::RecordCheckAccountStatementGateway(db::Connection &connection,
                                                                       QString workstation)
    : m_cnn(connection)
    , m_workstation(std::move(workstation))
{
}

namespace {

/// A number text with zeros in front up to three digits, never cut.
QString threeDigits(const QString &expr)
{
    return QStringLiteral("(CASE WHEN length(%1) >= 3 THEN %1 ELSE lpad(%1, 3, '0') END)")
        .arg(expr);
}

/// The purpose texts, as a table joined once (`pt.t`): the code in three digits, ": " and
/// the description of the code's ACTION row for every class (else of its first).
QString purposeJoin(const QString &purCd)
{
    static const QString purposes = app::onePerCode(
        QStringLiteral("action"), {QStringLiteral("a_code")},
        {threeDigits(QStringLiteral("a_code::text")) + QStringLiteral(" || ': ' || coalesce(a_desc, '') AS t")},
        {QStringLiteral("a_vhcd NULLS FIRST")});
    return QStringLiteral(" LEFT JOIN %1 pt ON pt.a_code = %2").arg(purposes, purCd);
}

/// The class texts, as a table joined once (`cls.g`): the description, ": " and the code in
/// three digits. A code that is a number finds its class by value, as getVhClass does (07 is
/// class 7); another code by its text.
QString classJoin(const QString &code)
{
    const auto key = [](const QString &column) {
        return QStringLiteral("coalesce(%1::text, btrim(%2))").arg(regsql::codeValue(column), column);
    };
    static const QString classes = app::onePerCode(
        QStringLiteral("(SELECT %2 AS code, btrim(c.class_cd) AS class_cd, c.cl_desc,"
                       " coalesce(c.cl_desc, '') || ': ' || CASE WHEN btrim(c.class_cd) ~ '^[0-9]+$'"
                       " THEN %1 ELSE btrim(c.class_cd) END AS g FROM vhclass_cd c) c")
            .arg(threeDigits(QStringLiteral("btrim(c.class_cd)")), key(QStringLiteral("c.class_cd"))),
        {QStringLiteral("code")}, {QStringLiteral("g")},
        {QStringLiteral("class_cd"), QStringLiteral("cl_desc")});
    return QStringLiteral(" LEFT JOIN %1 cls ON cls.code = %2").arg(classes, key(code));
}

/// The permit purposes (`pa.pdesc`), joined once.
QString permitPurposeJoin(const QString &feePur)
{
    static const QString purposes = app::onePerCode(
        QStringLiteral("paction"), {QStringLiteral("pur_cd")}, {QStringLiteral("pdesc")});
    return QStringLiteral(" LEFT JOIN %1 pa ON pa.pur_cd = %2").arg(purposes, feePur);
}

/// The class text of a row with classJoin() in its FROM: nothing without a class code; else
/// the look-up's answer ("XXXXXX" for a code without a row) without a leading code (permit
/// and tax rows) and without a trailing ": 000".
QString classText(const QString &code, bool dropsLeadingCode)
{
    QString g = QStringLiteral("coalesce(cls.g, 'XXXXXX')");
    if (dropsLeadingCode)
        g = QStringLiteral("(CASE WHEN %1 ~ '^[0-9]' THEN substr(%1, 5) ELSE %1 END)").arg(g);
    return QStringLiteral("(CASE WHEN nullif(btrim(%1), '') IS NULL THEN NULL"
                          " WHEN %2 ~ '[0-9]$' THEN left(%2, length(%2) - 5) ELSE %2 END)")
        .arg(code, g);
}

/// Name, chassis and class of a registration number from the owner, fee-applicant or
/// temporary register, the first that knows it (columns o_name, chasi_no, vh_class).
QString nameChain(const QString &regn, const QString &alias)
{
    return QStringLiteral(
               " LEFT JOIN LATERAL (SELECT v.o_name, v.chasi_no, v.vh_class FROM ("
               "SELECT 1 AS p, o_name::varchar AS o_name, chasi_no::varchar AS chasi_no,"
               " vh_class::varchar AS vh_class FROM owner WHERE regn_no = %1"
               " UNION ALL SELECT 2, appl_name::varchar, chasi_no::varchar, vh_class::varchar"
               " FROM temp_owner_fee WHERE regn_no = %1"
               " UNION ALL SELECT 3, o_name::varchar, chasi_no::varchar, vh_class::varchar FROM temp_owner"
               " WHERE tmp_regn_no = %1) v ORDER BY v.p LIMIT 1) %2 ON true")
        .arg(regn, alias);
}

const QString kColumns = QStringLiteral(
    "stmt_usr, stmt_ws, slno, rcptno, regnno, chasino, fee, fine, surcharge, oname, pur_cd,"
    " transname, vhclass, dd_det, fullrcptno, deal_cd");

/// The statement of one pass: its source rows numbered after @p offset, the INSERT of their
/// statement rows, and the number of source rows as its answer.
QString passStatement(const QString &source, const QString &order, const QString &select)
{
    return QStringLiteral("WITH src AS (SELECT s.*, row_number() OVER (ORDER BY %2) + ?::int AS n"
                          " FROM (%1) s),"
                          " ins AS (INSERT INTO prnacct (%3) %4 RETURNING 1)"
                          " SELECT count(*) AS n FROM src")
        .arg(source, order, kColumns, select);
}

/// The cashier and date condition of a source: the cashier column (all cashiers for NULL)
/// and the receipt day range.
QString within(const QString &cashier, const QString &date)
{
    return QStringLiteral("(?::varchar IS NULL OR %1 = ?) AND %2 >= ? AND %2 < ?")
        .arg(cashier, date);
}

struct Pass
{
    QString source;     ///< the source rows, with one `within` condition per ? group
    int conditions = 1; ///< how many `within` groups the source holds
    QString order;      ///< the order of the source rows
    QString select;     ///< SELECT of the statement rows from src (two leading ?: user, ws)
};

Pass feePass()
{
    Pass p;
    p.source = QStringLiteral("SELECT * FROM account WHERE %1")
                   .arg(within(QStringLiteral("deal_cd"), QStringLiteral("recp_dt")));
    p.order = QStringLiteral("s.recp_no, s.pur_cd, s.a_reg_no");
    p.select = QStringLiteral(
                   "SELECT coalesce(?, ''), ?, src.n::text, src.recp_no, left(src.a_reg_no, 10),"
                   " left(nm.chasi_no, 34), src.fees, src.fine, 0, nm.o_name, src.pur_cd,"
                   " substr(coalesce(pt.t, ' '), 6), %1, NULL, %2, src.deal_cd FROM src%3%4%5")
                   .arg(classText(QStringLiteral("nm.vh_class"), false),
                        app::ReceiptText::sortableInSql(QStringLiteral("src.recp_no")),
                        nameChain(QStringLiteral("src.a_reg_no"), QStringLiteral("nm")),
                        classJoin(QStringLiteral("nm.vh_class")),
                        purposeJoin(QStringLiteral("src.pur_cd")));
    return p;
}

Pass fitnessPass()
{
    Pass p;
    p.source = QStringLiteral("SELECT * FROM fitness_fee WHERE %1")
                   .arg(within(QStringLiteral("deal_cd"), QStringLiteral("recp_dt")));
    p.order = QStringLiteral("s.recp_no, s.f_reg_no");
    p.select = QStringLiteral("SELECT coalesce(?, ''), ?, src.n::text, src.recp_no, left(src.f_reg_no, 10),"
                              " src.chasi_no, src.fees, src.fine, 0, src.appl_name, 0,"
                              " 'Fitness Fee', %1, NULL, %2, src.deal_cd FROM src%3")
                   .arg(classText(QStringLiteral("src.vh_class"), false),
                        app::ReceiptText::sortableInSql(QStringLiteral("src.recp_no")),
                        classJoin(QStringLiteral("src.vh_class")));
    return p;
}

/// The permit passes: of an owner (@p applicant false) or of an applicant.
Pass permitPass(bool applicant)
{
    Pass p;
    const QString condition = within(QStringLiteral("pmtfee.dl_cd"), QStringLiteral("pmtfee.recp_dt"));
    // The applicant of a receipt is one row however many the applicants' table holds for it (the
    // first of its names), so the receipt's line counts once.
    static const QString applicants = app::onePerCode(
        QStringLiteral("pmtfee_adv"), {QStringLiteral("recp_no")},
        {QStringLiteral("appl_name"), QStringLiteral("vh_class::varchar AS vh_class")});
    p.source = applicant
                   ? QStringLiteral("SELECT pmtfee.*, pmtfee_adv.appl_name, pmtfee_adv.vh_class"
                                    " FROM pmtfee JOIN %2 pmtfee_adv"
                                    " ON pmtfee.recp_no = pmtfee_adv.recp_no WHERE %1")
                         .arg(condition, applicants)
                   : QStringLiteral("SELECT pmtfee.*, owner.vh_class::varchar AS vh_class"
                                    " FROM owner JOIN pmtfee ON owner.regn_no = pmtfee.veh_no"
                                    " WHERE %1")
                         .arg(condition);
    p.order = QStringLiteral("s.recp_no, s.veh_no");
    const QString name = applicant ? QStringLiteral("src.appl_name") : QStringLiteral("nm.o_name");
    p.select = QStringLiteral(
                   "SELECT coalesce(?, ''), ?, src.n::text, src.recp_no, src.veh_no, NULL, src.amount, src.fine,"
                   " 0, %1, round(src.fee_pur), left(pa.pdesc, 70), %2, NULL, %3, src.dl_cd"
                   " FROM src%4%5%6")
                   .arg(name, classText(QStringLiteral("src.vh_class"), true),
                        app::ReceiptText::sortableInSql(QStringLiteral("src.recp_no")),
                        applicant ? QString()
                                  : nameChain(QStringLiteral("src.veh_no"), QStringLiteral("nm")),
                        classJoin(QStringLiteral("src.vh_class")),
                        permitPurposeJoin(QStringLiteral("src.fee_pur")));
    return p;
}

Pass taxPass()
{
    Pass p;
    const QString line = QStringLiteral(
        "SELECT DISTINCT t.recp_no, t.r_reg_no, t.pur_cd::numeric AS pur_cd, t.draft_cash,"
        " paid.draft_cd, t.tax_from, t.tax_upto, t.tax_amt, t.fine, t.deal_cd, t.recp_dt"
        " FROM %1 t JOIN %2 paid ON paid.recp_no = t.recp_no"
        " AND btrim(paid.pur_cd::text) = btrim(t.pur_cd::text) WHERE %3");
    const QString condition = within(QStringLiteral("t.deal_cd"), QStringLiteral("t.recp_dt"));
    p.source = line.arg(QStringLiteral("rd_tax"), QStringLiteral("rd_taxpaid"), condition)
               + QStringLiteral(" UNION ")
               + line.arg(QStringLiteral("ard_tax"), QStringLiteral("ard_taxpaid"), condition);
    p.conditions = 2;
    p.order = QStringLiteral("s.recp_no, s.pur_cd, s.r_reg_no");
    // The vehicle comes from the tax-owner record when the registers know no owner name.
    const QString name = QStringLiteral(
        "CASE WHEN coalesce(nm.o_name, '') = '' THEN tw.o_name ELSE nm.o_name END");
    const QString classCode = QStringLiteral(
        "CASE WHEN coalesce(nm.o_name, '') = '' THEN tw.vh_class ELSE nm.vh_class END");
    const QString period = QStringLiteral(
                               "substr(upper(btrim(coalesce(pt.t, ' '))), 6) || ' ' || coalesce(to_char(src.tax_from,"
                               " 'DD-MM-YY'), '') || ' To ' || coalesce(to_char(src.tax_upto,"
                               " 'DD-MM-YY'), '')");
    const QString dated = QStringLiteral(
        "CASE WHEN d.dated::time = time '00:00' THEN to_char(d.dated, 'DD.MM.YYYY')"
        " ELSE to_char(d.dated, 'DD.MM.YYYY HH24:MI:SS') END");
    const QString instrument =
        QStringLiteral("CASE d.flag WHEN 'C' THEN 'Cash' WHEN 'D' THEN 'Draft' WHEN 'B' THEN"
                       " 'Bank Challan' WHEN 'Q' THEN 'Cheque' WHEN 'O' THEN 'Other Office'"
                       " ELSE '' END || ':- ' || coalesce(d.draft_num, '') || '-' || coalesce(%1,"
                       " '') || '-' || coalesce(d.bank_code, '') || '/' || coalesce(d.branch_name,"
                       " '') || '/ Rs. ' || coalesce(trim_scale(d.amount)::text, '')")
            .arg(dated);
    // A cash receipt gives one row; one paid by instruments a row per instrument found (the
    // first a full row, the others continuation rows); nothing found gives no row.
    p.select =
        QStringLiteral(
            "SELECT coalesce(?, ''), ?, CASE WHEN r.k = 1 THEN src.n::text END, src.recp_no,"
            " CASE WHEN r.k = 1 THEN CASE WHEN r.cash THEN left(src.r_reg_no, 25)"
            " ELSE src.r_reg_no END END,"
            " CASE WHEN r.k = 1 THEN nm.chasi_no END, CASE WHEN r.k = 1 THEN src.tax_amt END,"
            " CASE WHEN r.k = 1 THEN src.fine END, 0,"
            " CASE WHEN r.k = 1 THEN %1 END, CASE WHEN r.k = 1 THEN 58 END,"
            " CASE WHEN r.k = 1 THEN %2 END, CASE WHEN r.k = 1 THEN %3 END, r.dd_det, %4,"
            " src.deal_cd FROM src%5"
            " LEFT JOIN LATERAL (SELECT o_name::varchar AS o_name, vh_class::varchar AS vh_class"
            " FROM tax_owner WHERE regn_no = src.r_reg_no LIMIT 1) tw ON true%7%8"
            " JOIN LATERAL (SELECT 1::bigint AS k, true AS cash, NULL::varchar AS dd_det"
            " WHERE src.draft_cash = 'C'"
            " UNION ALL SELECT row_number() OVER (ORDER BY d.draft_cd), false, %6 FROM tax_draft d"
            " WHERE coalesce(src.draft_cash, '') <> 'C' AND coalesce(src.draft_cd, '') <> ''"
            " AND src.draft_cd LIKE '%,' || d.draft_cd::text || ',%') r ON true")
            .arg(name, period, classText(classCode, true),
                 app::ReceiptText::sortableInSql(QStringLiteral("src.recp_no")),
                 nameChain(QStringLiteral("src.r_reg_no"), QStringLiteral("nm")), instrument,
                 classJoin(classCode), purposeJoin(QStringLiteral("src.pur_cd")));
    return p;
}

/// A cancellation pass over @p table, whose cashier is in @p cashier.
Pass cancelPass(const QString &table, const QString &cashier)
{
    Pass p;
    p.source = QStringLiteral("SELECT recp_no, %2 AS cashier FROM %1 WHERE %3")
                   .arg(table, cashier, within(cashier, QStringLiteral("recp_dt")));
    p.order = QStringLiteral("s.recp_no");
    p.select = QStringLiteral("SELECT coalesce(?, ''), ?, src.n::text, src.recp_no, NULL, NULL, NULL, NULL, 0,"
                              " 'Cancelled', NULL, NULL, NULL, 'Cancelled', %1, src.cashier"
                              " FROM src")
                   .arg(app::ReceiptText::sortableInSql(QStringLiteral("src.recp_no")));
    return p;
}

} // namespace

Outcome RecordCheckAccountStatementGateway::setAcctStmt(const QString &user,
                                                        const QString &fromDate,
                                                        const QString &toDate, bool reg, bool tax,
                                                        bool permit, bool fitness, bool licence)
{
    Q_UNUSED(licence) // accepted, chooses no source
    const QString owner = user.toUpper();
    const QDate from = app::parseDateText(fromDate);
    const QDate to = app::parseDateText(toDate);
    // A day that is no date matches nothing; the To day is covered whole.
    const QVariant fromValue = from.isValid() ? QVariant(from) : QVariant();
    const QVariant toValue = to.isValid() ? QVariant(to.addDays(1)) : QVariant();

    std::vector<Pass> passes;
    if (reg)
        passes.push_back(feePass());
    if (fitness)
        passes.push_back(fitnessPass());
    if (permit) {
        passes.push_back(permitPass(false));
        passes.push_back(permitPass(true));
    }
    if (tax)
        passes.push_back(taxPass());
    if (reg)
        passes.push_back(cancelPass(QStringLiteral("account_cancel"), QStringLiteral("deal_cd")));
    if (tax)
        passes.push_back(cancelPass(QStringLiteral("rd_tax_cancel"), QStringLiteral("deal_cd")));
    if (fitness)
        passes.push_back(cancelPass(QStringLiteral("fitness_fee_cancel"), QStringLiteral("deal_cd")));
    if (permit)
        passes.push_back(cancelPass(QStringLiteral("pmtfee_cancel"), QStringLiteral("dl_cd")));

    const QVariant ownerKey = owner.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(owner);
    QString stage;
    try {
        {
            // The build's earlier rows go first, on their own, as a table is replaced.
            db::Transaction replace(m_cnn);
            m_cnn.exec(QStringLiteral("DELETE FROM prnacct WHERE stmt_usr = coalesce(?, '')"
                                      " AND stmt_ws = ?"),
                       {ownerKey, m_workstation});
            replace.commit();
        }
        db::Transaction rows(m_cnn);
        // A pass is one large statement run once: compiling it to machine code costs more
        // than it saves.
        m_cnn.exec(QStringLiteral("SET LOCAL jit = off"));
        qint64 serial = 0;
        for (const Pass &pass : passes) {
            db::Params params{serial};
            for (int i = 0; i < pass.conditions; ++i)
                params << user << user << fromValue << toValue;
            params << ownerKey << m_workstation;
            const QString sql = passStatement(pass.source, pass.order, pass.select);
            serial += m_cnn.scalar(sql, params).toLongLong();
        }
        rows.commit();
    } catch (const std::exception &e) {
        return Outcome::refused(Refusal::Failed, app::errorText(QStringLiteral("Error : "), e));
    }
    return Outcome::doneWith();
}

db::Recordset RecordCheckAccountStatementGateway::getAcctStmt(const QString &user,
                                                              const QString &date)
{
    Q_UNUSED(date) // the statement is the one built; the day changes nothing
    return m_cnn.openRecordset(
        QStringLiteral("SELECT slno, rcptno, regnno, chasino, fee, fine, surcharge, oname, pur_cd,"
                       " transname, vhclass, dd_det, fullrcptno, deal_cd FROM prnacct"
                       " WHERE stmt_usr = coalesce(upper(?), '') AND stmt_ws = ?"
                       " ORDER BY fullrcptno, slno NULLS LAST"),
        {user, m_workstation});
}

db::Recordset RecordCheckAccountStatementGateway::getCashiers(const QString &user)
{
    return m_cnn.openRecordset(
        QStringLiteral("SELECT DISTINCT deal_cd FROM prnacct"
                       " WHERE stmt_usr = coalesce(upper(?), '') AND stmt_ws = ? ORDER BY deal_cd"),
        {user, m_workstation});
}

double RecordCheckAccountStatementGateway::getHeadTotalAmt(const QString &tableSuffix,
                                                           const QString &user,
                                                           const QString &acHead)
{
    const QString head = acHead.toUpper();
    QString total = QStringLiteral("sum(p.fine)");
    QString kind;
    db::Params params;
    if (head == QLatin1String("R_FINE")) {
        kind = QStringLiteral("h.acct_type <> 'T' AND h.acct_type <> 'L'");
    } else if (head == QLatin1String("L_FINE")) {
        kind = QStringLiteral("h.acct_type = 'L'");
    } else if (head == QLatin1String("T_FINE")) {
        kind = QStringLiteral("h.acct_type = 'T'");
    } else if (head == QLatin1String("T_CESS")) {
        total = QStringLiteral("sum(p.surcharge)");
        kind = QStringLiteral("h.acct_type = 'T'");
    } else {
        total = QStringLiteral("sum(p.fee)");
        kind = QStringLiteral("h.a_head = ?");
        params << acHead.trimmed();
    }
    params << tableSuffix << m_workstation << user;
    // A head's purpose code is text: it matches a statement row's purpose by its value
    // ('050' is purpose 50). A code the head table holds twice counts its rows once, under
    // the first of its heads.
    static const QString heads = app::onePerCode(
        QStringLiteral("(SELECT %1 AS code, a_head, acct_type FROM action_head) h")
            .arg(regsql::codeValue(QStringLiteral("pur_cd"))),
        {QStringLiteral("code")}, {QStringLiteral("a_head"), QStringLiteral("acct_type")});
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT %1 AS amount FROM %3 h JOIN prnacct p ON h.code = p.pur_cd AND %2"
                       " WHERE p.stmt_usr = coalesce(upper(?), '') AND p.stmt_ws = ?"
                       " AND p.deal_cd = ?")
            .arg(total, kind, heads),
        params);
    if (rs.eof() || rs.bof() || rs.isNull(QStringLiteral("amount")))
        return 0;
    return rs.number(QStringLiteral("amount"));
}

db::Recordset RecordCheckAccountStatementGateway::getHeadAcctStmtDesc()
{
    return m_cnn.openRecordset(
        QStringLiteral("SELECT * FROM action_head_desc ORDER BY head_code"));
}

} // namespace qeb::vehiclerecord
