// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/batch/PostalBatchGateway.h"

#include "app/LicenceSchema.h"
#include "app/PrintOutcome.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "postal/letters/DlLetterPrinter.h"
#include "postal/letters/PermitLetterPrinter.h"
#include "postal/letters/PostalDlLetterGateway.h"
#include "postal/letters/PostalPermitLetterGateway.h"
#include "postal/letters/PostalRcLetterGateway.h"
#include "postal/letters/RcLetterPrinter.h"

namespace qeb::postal {

// Finds the letters of a batch run and prints them one at a time. batchWindows() ties each window
// to a list and a letter type. PostalBatchGateway turns the list's kind and two days into a query
// and returns its keys in order; BatchLetterPrinter takes one such key, has the gateway of its
// letter type log the letter, then fills and prints it. The two classes meet only in the key's
// text, so a list must yield the kind of number its letter's gateway looks up.
const std::vector<BatchWindowSpec> &batchWindows()
{
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid.
    static const std::vector<BatchWindowSpec> windows = {
        {BatchKind::RcApproval, "frmRcApprovalBatchprt", "Print Address Approval Date Wise",
         BatchLetter::Rc},
        {BatchKind::RcPrintDate, "frmRcPrintDtWiseBatchprt", "Print Address Approval Date Wise",
         BatchLetter::Rc},
        {BatchKind::RcActivation, "frmRcActivationBatchprt",
         "Print Address Activation Date Wise", BatchLetter::Rc},
        {BatchKind::DlApproval, "frmDLApprovalBatchprt", "Print Address Activation Date Wise",
         BatchLetter::Dl},
        {BatchKind::DlActivation, "frmDLActivationBatchprt",
         "Print Address Activation Date Wise", BatchLetter::Dl},
        {BatchKind::DlHandover, "frmDLPrintDtWiseBatchprt", "Print Address Activation Date Wise",
         BatchLetter::Dl},
        {BatchKind::PermitApproval, "frmPermitApprovalBatchprt",
         "Print Address Approval Date Wise", BatchLetter::Permit}};
    return windows;
}

namespace {

// A key logged on another day than today is left out; a log row without a memo number
// leaves out nothing.
const QString kNotLoggedBefore = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM tpx_postal_letter p WHERE p.memo_no = %1"
    " AND p.print_date <> ?3%2)");

// Gives the condition that drops a key logged on another day: a row dated yesterday drops it,
// while a key logged only today stays, so a rerun on the same day lists it again. With dlOnly just
// the log rows of type DL count, so another letter's row with the same number does not hide a DL
// key. The ?3 is no arg() marker and stays in the text for keys() to replace.
QString notLoggedBefore(const QString &key, bool dlOnly = false)
{
    return kNotLoggedBefore.arg(key, dlOnly ? QStringLiteral(" AND p.type = 'DL'") : QString());
}

} // namespace

// Builds the text only; keys() fills in the days. Each branch must name its key column "key",
// which keys() reads by name, and must test the day as >= ?1 and < ?2, so that an event late on
// the last day still counts.
QString PostalBatchGateway::statement(BatchKind kind) const
{
    // ?1 the from day, ?2 the day after the to day, ?3 today (see keys()).
    const auto t = [this](const char *table) {
        // A table name cannot be bound as a parameter, so the schema goes into the statement's
        // text.
        return app::licenceTable(m_schema, QString::fromLatin1(table));
    };
    switch (kind) {
    case BatchKind::RcApproval:
        // One row per vehicle and receipt: the owner's columns follow from its key, and
        // several postal-fee lines of one receipt make one row.
        return QStringLiteral(
                   "SELECT DISTINCT a.regn_no, a.rcpt_no AS key FROM verify_dtls a"
                   " JOIN owner b ON a.regn_no = b.regn_no"
                   " WHERE a.verified_flag = 'Y' AND a.verified_on >= ?1 AND a.verified_on < ?2"
                   " AND a.pur_cd IN (50, 55, 51, 54, 49, 29, 60, 19, 53, 20, 39)"
                   " AND EXISTS (SELECT 1 FROM account c WHERE c.recp_no = a.rcpt_no"
                   " AND c.pur_cd = 200)")
            + notLoggedBefore(QStringLiteral("a.rcpt_no"))
            + QStringLiteral(" ORDER BY a.regn_no, key");
    // The range runs over the print day in tpx_cumm_print here, not over the day of verification.
    case BatchKind::RcPrintDate:
        return QStringLiteral(
                   "SELECT t.regn_no, c.recp_no AS key FROM tpx_cumm_print t"
                   " JOIN account c ON t.rcpt_no = c.recp_no"
                   " WHERE c.pur_cd = 200 AND t.print_dt >= ?1 AND t.print_dt < ?2")
            + notLoggedBefore(QStringLiteral("c.recp_no"))
            + QStringLiteral(" ORDER BY t.regn_no, key");
    // The join to owner adds no column to the result, but it drops a vehicle number that has no
    // owner row.
    case BatchKind::RcActivation:
        return QStringLiteral(
                   "SELECT a.vehregno, a.rcpt_no AS key FROM rc_ia_to_be a"
                   " JOIN owner b ON a.vehregno = b.regn_no JOIN account c ON a.rcpt_no = c.recp_no"
                   " WHERE a.rcissuedate >= ?1 AND a.rcissuedate < ?2 AND a.status = 0"
                   " AND c.pur_cd = 200")
            + notLoggedBefore(QStringLiteral("c.recp_no"))
            + QStringLiteral(" ORDER BY a.vehregno, key");
    // The fee is reached through a chain: the workflow row's inward number leads to the licence
    // and the inward row, whose inscno finds the fee line. The number is cast to text to serve as
    // key and to be compared with the log's memo_no. With DISTINCT, PostgreSQL sorts only by
    // selected columns, so dlno must stay selected although keys() never reads it.
    case BatchKind::DlApproval:
        // The licence's columns follow from its number.
        return QStringLiteral(
                   "SELECT DISTINCT b.dlno, a.wfinwardno::text AS key FROM %1 a"
                   " JOIN %2 b ON b.dlinwardno ="
                   " a.wfinwardno JOIN %3 v ON v.inwardno = b.dlinwardno JOIN %4 w ON v.inscno ="
                   " w.scrutinyno WHERE a.wfdt >= ?1 AND a.wfdt < ?2 AND a.wfaccd = 103"
                   " AND w.fetrcd = 110")
                   .arg(t("wflow"), t("ddlicense"), t("inward"), t("payfees"))
            + notLoggedBefore(QStringLiteral("a.wfinwardno::text"), true)
            + QStringLiteral(" ORDER BY b.dlno, key");
    // The inner select first narrows the licences to those whose dlvaldate lies in the range.
    // Where an inward number has several rows, max(indt) takes the latest: of 2 May and 9 May only
    // the 9 May row joins. EXISTS asks for a pushed row in dl_info without repeating the licence
    // for each one. One argument fills both places of %3.
    case BatchKind::DlActivation:
        return QStringLiteral(
                   "SELECT DISTINCT a.dlnumber, v.inwardno::text AS key FROM %1 b"
                   " JOIN (SELECT DISTINCT dlnumber FROM %2 WHERE dlvaldate >= ?1"
                   " AND dlvaldate < ?2) a ON a.dlnumber = b.dlno"
                   " JOIN %3 v ON v.inwardno = b.dlinwardno"
                   " AND v.indt = (SELECT max(indt) FROM %3 WHERE inwardno = v.inwardno)"
                   " JOIN %4 w ON v.inscno = w.scrutinyno AND w.fetrcd = 110"
                   " WHERE EXISTS (SELECT 1 FROM %5 d WHERE d.dlnumber = a.dlnumber"
                   " AND d.datepushed IS NOT NULL)")
                   .arg(t("ddlicense"), t("dl_ia_to_be"), t("inward"), t("payfees"), t("dl_info"))
            + notLoggedBefore(QStringLiteral("v.inwardno::text"), true)
            + QStringLiteral(" ORDER BY a.dlnumber, key");
    // The inward number is the first eight characters of app_no: '12345678/01' gives 12345678, and
    // '00123456' gives 123456, as the cast to a number drops leading zeros. A value with a
    // non-digit among those eight, such as '1234/567', is left out by the pattern. There is no log
    // condition, so ?3 does not occur in this statement.
    case BatchKind::DlHandover:
        return QStringLiteral(
                   "SELECT DISTINCT a.app_no::text AS key, a.dl_no FROM (SELECT DISTINCT"
                   " CAST(substr(app_no, 1, 8) AS numeric(8)) AS app_no, dl_no FROM %1"
                   " WHERE lot_dt >= ?1 AND lot_dt < ?2 AND substr(app_no, 1, 8) ~ '^[0-9]+$') a"
                   " JOIN %2 b ON a.app_no = b.inwardno"
                   " JOIN %3 c ON b.inscno = c.scrutinyno AND c.fetrcd = 110"
                   " ORDER BY a.dl_no, key")
            .arg(t("tpx_dl_handover"), t("inward"), t("payfees"));
    // Much like RcApproval, but the fee line is looked for in pmtfee by its fee_pur instead of in
    // account.
    case BatchKind::PermitApproval:
        return QStringLiteral(
                   "SELECT a.regn_no, a.rcpt_no AS key FROM verify_dtls a"
                   " JOIN owner b ON a.regn_no = b.regn_no"
                   " JOIN pmtfee c ON a.rcpt_no = c.recp_no AND c.fee_pur = 200"
                   " WHERE a.verified_on >= ?1 AND a.verified_on < ?2 AND a.verified_flag = 'Y'"
                   " AND a.pur_cd IN (901, 902, 904, 940, 905, 903, 915, 906)")
            + notLoggedBefore(QStringLiteral("a.rcpt_no"))
            + QStringLiteral(" ORDER BY a.regn_no, key");
    }
    // Each kind returns above; only a value outside the enum gets here.
    return {};
}

// Both days count whole: 1 May to 3 May binds 1 May and 4 May, so 3 May 23:59 is still inside.
// Today comes from the database server, so a wrong workstation clock does not change which logged
// keys are left out. No matching row gives an empty list.
QStringList PostalBatchGateway::keys(BatchKind kind, const QDate &from, const QDate &to)
{
    // The three values are bound once and named in the statement.
    QString sql = statement(kind);
    // A marker may stand in a statement several times or not at all, which plain positional values
    // could not follow. Reading them from the one-row prm keeps the same three bound values right
    // for each kind. This must happen before query(), where a bare ? marks a bound value.
    sql.replace(QStringLiteral("?1"), QStringLiteral("(SELECT d_from FROM prm)"))
        .replace(QStringLiteral("?2"), QStringLiteral("(SELECT d_after FROM prm)"))
        .replace(QStringLiteral("?3"), QStringLiteral("(SELECT today FROM prm)"));
    db::Recordset rs = m_cnn.query(
        QStringLiteral("WITH prm AS (SELECT CAST(? AS date) AS d_from, CAST(? AS date) AS d_after,"
                       " CAST(? AS date) AS today) ")
            + sql,
        {from, to.addDays(1), m_cnn.serverToday()});
    QStringList keys;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        keys << rs.text(QStringLiteral("key"));
    return keys;
}

// The connection is kept by reference and must outlive the printer. The schemas serve only the Dl
// letters.
BatchLetterPrinter::BatchLetterPrinter(db::Connection &cnn, BatchLetter letter, QString user,
                                       QString dlSchema, QString manualSchema)
    : m_cnn(cnn), m_letter(letter), m_user(std::move(user)), m_dlSchema(std::move(dlSchema)),
      m_manualSchema(std::move(manualSchema))
{
}

// Gives the text for the outcomes the user is told about; Printed and PassedOver give an empty
// one.
QString BatchLetterPrinter::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::CriteriaMismatch:
        return PostalPermitLetterGateway::message(
            PostalPermitLetterGateway::Refusal::CriteriaMismatch);
    case Outcome::NoHeading:
        return QStringLiteral("The letter heading is missing: the run stopped before this"
                              " letter, nothing of it was printed or logged.");
    case Outcome::Printed:
    case Outcome::PassedOver: break;
    }
    return {};
}

// Logging comes first, and its refusal decides whether anything prints. A refusal comes back as an
// outcome, while a failed print throws, so the caller must handle both.
BatchLetterPrinter::Outcome BatchLetterPrinter::printLetter(const QString &key)
{
    // Each letter is committed before it prints: a failed print leaves it logged, and a
    // rerun today prints it again under its serial.
    const auto printed = [this](const report::Report &rpt) {
        // Kept before the check, so that lastPrint() also tells of a job that failed.
        m_lastPrint = rpt.print();
        if (!m_lastPrint.ok)
            throw app::PrintFailed(m_lastPrint.error);
        return Outcome::Printed;
    };
    switch (m_letter) {
    case BatchLetter::Rc: {
        const PostalRcLetterGateway::Letter letter =
            PostalRcLetterGateway(m_cnn).log(key, PostalRcLetterGateway::Mode::Batch, m_user);
        // Tested before the other refusals: as a mere PassedOver it would let the run go on to the
        // next letter.
        if (letter.refusal == PostalRcLetterGateway::Refusal::NoHeading)
            return Outcome::NoHeading;
        if (letter.refusal != PostalRcLetterGateway::Refusal::None)
            return Outcome::PassedOver;
        return printed(fillRcLetter(letter));
    }
    case BatchLetter::Dl: {
        // The Dl lists give inward numbers as their keys, hence Source::Inward, both for the
        // logging and for filling the letter.
        const PostalDlLetterGateway::Letter letter =
            PostalDlLetterGateway(m_cnn, m_dlSchema, m_manualSchema)
                .log(key, PostalDlLetterGateway::Mode::Batch, PostalDlLetterGateway::Source::Inward,
                     m_user);
        if (letter.refusal == PostalDlLetterGateway::Refusal::NoHeading)
            return Outcome::NoHeading;
        if (letter.refusal != PostalDlLetterGateway::Refusal::None)
            return Outcome::PassedOver;
        return printed(fillDlLetter(letter, PostalDlLetterGateway::Source::Inward));
    }
    case BatchLetter::Permit: {
        const PostalPermitLetterGateway::Letter letter =
            PostalPermitLetterGateway(m_cnn).logBatch(key, m_user);
        if (letter.refusal == PostalPermitLetterGateway::Refusal::CriteriaMismatch)
            return Outcome::CriteriaMismatch;
        return printed(fillPermitLetter(letter));
    }
    }
    return Outcome::PassedOver;
}

} // namespace qeb::postal
