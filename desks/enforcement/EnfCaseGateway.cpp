// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfCaseGateway.h"

#include "app/CounterSwitches.h"
#include "app/ReceiptLock.h"
#include "app/ReceiptTextLookup.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::enforcement {

namespace {

// Reads enforcement cases by number, vehicle or receipt and moves them through payment,
// cancelling, disposal and correction. The look-ups join a key condition with the text of
// condition() and hand it to first(), which turns one row into an EnfCase. Each change runs in its
// own transaction and repeats the stage it needs in its WHERE clause, so the count of rows touched
// tells whether the case was still there to change. The select also brings xmin as row_version,
// which editUnpaid() compares later to notice a save made in between.
const char *const kSelectCase = "SELECT *, xmin::text AS row_version FROM tpx_enforcement_trans";

// The copy keeps the receipt as it was paid; USED is 'U' for a case not disposed of.
const char *const kCopyToCancel =
    "INSERT INTO tpx_enforcement_receipt_cancel (enf_no, regn_no, tax_amnt, penalty, tax_fr,"
    " tax_to, fee_amnt, fees_head, fees_from, fees_to, fine, service_fee, sl_date, payment_stat,"
    " receipt_no, enf_officer, user_cd, receipt_dt, cashier_cd, used, cancel_dt, cancel_by,"
    " reason, enf_category, approved)"
    " SELECT enf_no, regn_no, tax_amnt, penalty, tax_fr, tax_to, fee_amnt, fees_head,"
    " fees_from, fees_to, fine, service_fee, sl_date, payment_stat, receipt_no, enf_officer,"
    " user_cd, receipt_dt, cashier_cd, coalesce(used, 'U'), date_trunc('day', localtimestamp),"
    " ?, ?, 'NA', 'Y' FROM tpx_enforcement_trans"
    " WHERE enf_no = ? AND regn_no = ? AND receipt_no = ? AND payment_stat = 'Y'"
    " AND used IS NULL";

/// The text under which @p table keeps the receipt typed as @p typed.
QString caseReceiptText(db::Connection &cnn, const char *table, const QString &typed)
{
    // Callers compare receipt_no with this text and not with what was typed, so a new query on
    // receipt numbers has to pass through here too.
    return app::receiptTextOf(cnn, QString::fromLatin1(table), QStringLiteral("receipt_no"),
                              typed);
}

} // namespace

// The texts hold no placeholders, so they can be joined to a condition with AND without shifting
// its parameters. Paid and Unpaid need used to be NULL, while Disposed needs 'Y'; a row with
// another value in used meets none of these three.
QString EnfCaseGateway::condition(Stage stage)
{
    switch (stage) {
    case Stage::Any:
        return QStringLiteral("true");
    // This stage tests approval and leaves used alone; Unpaid does the reverse.
    case Stage::Collectable:
        return QStringLiteral("payment_stat = 'N' AND approved = 'Y'");
    case Stage::Unpaid:
        return QStringLiteral("payment_stat = 'N' AND used IS NULL");
    case Stage::Paid:
        return QStringLiteral("payment_stat = 'Y' AND used IS NULL");
    case Stage::Disposed:
        return QStringLiteral("payment_stat = 'Y' AND used = 'Y'");
    case Stage::NoReceipt:
        return QStringLiteral("receipt_no IS NULL");
    }
    // Reached only by a value outside the enumeration; such a stage matches no case.
    return QStringLiteral("false");
}

// The condition text goes into the statement as it stands, so values belong in params, in the
// order of their question marks. With several matches the lowest enf_no wins.
std::optional<EnfCase> EnfCaseGateway::first(const QString &where, const QVariantList &params)
{
    const db::Recordset rs = m_cnn.query(QLatin1String(kSelectCase) + QStringLiteral(" WHERE ")
                                             + where + QStringLiteral(" ORDER BY enf_no LIMIT 1"),
                                         params);
    if (rs.isEmpty())
        return std::nullopt;
    return EnfCase::fromRow(rs);
}

std::optional<EnfCase> EnfCaseGateway::byNumber(const QString &enfNo, Stage stage)
{
    return first(QStringLiteral("enf_no = ? AND ") + condition(stage), {enfNo});
}

std::optional<EnfCase> EnfCaseGateway::byVehicle(const QString &regnKey, Stage stage)
{
    return first(QStringLiteral("regn_no = ? AND ") + condition(stage), {regnKey});
}

std::optional<EnfCase> EnfCaseGateway::byReceipt(const QString &receiptNo)
{
    // The number is bound twice, for the case itself and for the subquery that counts its
    // carriers. That count ignores the stage: if a paid case and a disposed one both carry the
    // number, it is 2 and nothing is found, although just one of them is at the Paid stage.
    const QString number = caseReceiptText(m_cnn, "tpx_enforcement_trans", receiptNo);
    // A number that two cases carry names neither of them.
    return first(QStringLiteral("receipt_no = ? AND (SELECT count(*) FROM tpx_enforcement_trans t"
                                " WHERE t.receipt_no = ?) = 1 AND ")
                     + condition(Stage::Paid),
                 {number, number});
}

qint64 EnfCaseGateway::count(const QString &where, const QVariantList &params)
{
    return m_cnn.scalar(QStringLiteral("SELECT count(*) FROM tpx_enforcement_trans WHERE ") + where,
                        params)
        .toLongLong();
}

// Counts at all stages, as byReceipt() does, so a caller that got nothing from there can tell a
// shared number from an unknown one.
bool EnfCaseGateway::receiptShared(const QString &receiptNo)
{
    return count(QStringLiteral("receipt_no = ?"),
                 {caseReceiptText(m_cnn, "tpx_enforcement_trans", receiptNo)})
           > 1;
}

bool EnfCaseGateway::exists(const QString &enfNo)
{
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_enforcement_trans WHERE enf_no = ?"),
                        {enfNo})
                .isEmpty();
}

int EnfCaseGateway::withoutReceipt(const QString &regnKey)
{
    return int(count(QStringLiteral("regn_no = ? AND receipt_no IS NULL"), {regnKey}));
}

// A placeholder cannot stand for a column name, so the column is spliced into the text; it has to
// be a constant from the code, as in the two callers below, and never typed input. The inner join
// gives no row when the vehicle has no owner row.
QString EnfCaseGateway::ownerNameWhere(const char *caseColumn, const QString &value)
{
    return m_cnn
        .scalar(QStringLiteral("SELECT b.o_name FROM tpx_enforcement_trans a"
                               " JOIN owner b ON a.regn_no = b.regn_no WHERE a.%1 = ? LIMIT 1")
                    .arg(QLatin1String(caseColumn)),
                {value})
        .toString();
}

QString EnfCaseGateway::ownerNameOfCase(const QString &enfNo)
{
    return ownerNameWhere("enf_no", enfNo);
}

QString EnfCaseGateway::ownerNameOfCaseVehicle(const QString &regnKey)
{
    return ownerNameWhere("regn_no", regnKey);
}

EnfCaseGateway::CancelOutcome EnfCaseGateway::cancelReceipt(const QString &receiptNo,
                                                            const QString &enfNo,
                                                            const QString &regnNo,
                                                            const QString &reason,
                                                            const QString &user)
{
    // Each return before the commit leaves the transaction uncommitted, so a copy already inserted
    // into the cancel table does not stay without its matching reset.
    db::Transaction tx(m_cnn);
    // The fee counter may have been closed since the menu opened the window.
    if (!app::CounterSwitches(m_cnn).isOpen(app::CounterSwitch::Fee, app::OpenWhen::ExactlyY))
        return CancelOutcome::CounterClosed;
    // The stored form is worked out before locking, so that the lock, the count, the copy and the
    // reset all speak of the same number.
    const QString number = caseReceiptText(m_cnn, "tpx_enforcement_trans", receiptNo);
    // Every case carrying the number is locked: a number that two cases carry names neither.
    app::lockReceipts(m_cnn, {number});
    const db::Recordset carrying = m_cnn.query(
        QStringLiteral("SELECT 1 FROM tpx_enforcement_trans WHERE receipt_no = ? FOR UPDATE"),
        {number});
    // No carrier at all is let through here: the copy then selects nothing, the reset touches 0
    // rows and the answer is Gone.
    if (carrying.recordCount() > 1)
        return CancelOutcome::SharedNumber;
    // The copy has to come before the reset, because it selects the case by the receipt number and
    // the paid state that the reset takes away. Its first two parameters fill cancel_by and
    // reason, the other three pick the case.
    m_cnn.exec(QLatin1String(kCopyToCancel), {user, reason, enfNo, regnNo, number});
    // Of two cancels at once the second finds the receipt gone here and keeps nothing.
    const int reset = m_cnn.exec(
        QStringLiteral("UPDATE tpx_enforcement_trans SET payment_stat = 'N', receipt_no = NULL,"
                       " receipt_dt = NULL, cashier_cd = NULL WHERE enf_no = ? AND regn_no = ?"
                       " AND receipt_no = ? AND payment_stat = 'Y' AND used IS NULL"),
        {enfNo, regnNo, number});
    // The copy's own row count is not looked at; its conditions are those of the reset, so this
    // one test covers both statements.
    if (reset != 1)
        return CancelOutcome::Gone;
    tx.commit();
    return CancelOutcome::Cancelled;
}

// The day is a half-open range: for the 31st it runs from that midnight up to, but not including,
// midnight of the 1st, so a receipt with a time of day is found as well. The receipt text is
// looked up in the cancel table here, as that is the table searched.
bool EnfCaseGateway::cancelledOn(const QString &receiptNo, const QString &enfNo,
                                 const QString &regnNo, const QDate &day)
{
    return !m_cnn
                .query(QStringLiteral("SELECT 1 FROM tpx_enforcement_receipt_cancel"
                                      " WHERE receipt_no = ? AND enf_no = ? AND regn_no = ?"
                                      " AND receipt_dt >= ? AND receipt_dt < ? LIMIT 1"),
                       {caseReceiptText(m_cnn, "tpx_enforcement_receipt_cancel", receiptNo),
                        enfNo, regnNo, day, day.addDays(1)})
                .isEmpty();
}

bool EnfCaseGateway::dispose(const QString &enfNo)
{
    db::Transaction tx(m_cnn);
    const int touched = m_cnn.exec(
        QStringLiteral("UPDATE tpx_enforcement_trans SET used = 'Y' WHERE enf_no = ?"
                       " AND payment_stat = 'Y' AND used IS NULL"),
        {enfNo});
    // A second disposal of the same case finds used already 'Y', touches 0 rows and gets false, as
    // does an unpaid or unknown case.
    if (touched != 1)
        return false;
    tx.commit();
    return true;
}

// PostgreSQL gives a row a new xmin when another transaction updates it. If the window read
// version 812 and another desk's save made it 815, the update touches 0 rows; the case is still
// unpaid, so the answer is Changed. Had the other desk taken the payment instead, the answer would
// be NotFound.
EnfCaseGateway::EditResult EnfCaseGateway::editUnpaid(const QString &enfNo,
                                                      const QString &version,
                                                      const UnpaidEdit &edit)
{
    db::Transaction tx(m_cnn);
    // The parameters follow the order of the question marks, with officer and category between the
    // fee head and the fee dates. Amounts are written as given, zero included, while a NULL date
    // falls back to the stored one through coalesce.
    const int touched = m_cnn.exec(
        QStringLiteral("UPDATE tpx_enforcement_trans SET tax_amnt = ?, penalty = ?,"
                       " tax_fr = coalesce(?, tax_fr), tax_to = coalesce(?, tax_to),"
                       " fee_amnt = ?, fees_head = ?, enf_officer = ?, enf_category = ?,"
                       " fees_from = coalesce(?, fees_from), fees_to = coalesce(?, fees_to),"
                       " fine = ?, sl_date = coalesce(?, sl_date)"
                       " WHERE enf_no = ? AND payment_stat = 'N' AND used IS NULL"
                       " AND xmin::text = ?"),
        {edit.taxAmnt, edit.penalty, dateParam(edit.taxFr), dateParam(edit.taxTo), edit.feeAmnt,
         edit.feesHead, edit.officer, edit.category.trimmed(), dateParam(edit.feesFrom),
         dateParam(edit.feesTo), edit.fine, dateParam(edit.slDate), enfNo, version});
    if (touched == 1) {
        tx.commit();
        return EditResult::Saved;
    }
    // The transaction is ended before the look-up, which only explains the refusal and writes
    // nothing.
    tx.rollback();
    return byNumber(enfNo, Stage::Unpaid) ? EditResult::Changed : EditResult::NotFound;
}

// The stage is the only thing tested, so the answer is Saved or NotFound and never Changed. The
// update sets used and payment_stat to the values its WHERE clause already demands, so the case
// stays disposed of.
EnfCaseGateway::EditResult EnfCaseGateway::editDisposed(const QString &enfNo,
                                                        const DisposedEdit &edit)
{
    db::Transaction tx(m_cnn);
    // The user, receipt, cashier and vehicle columns are written from this earlier reading, so the
    // caller has to fill it from the case being edited; a default EnfCase would overwrite them.
    const EnfCase &shown = edit.shown;
    const int touched = m_cnn.exec(
        QStringLiteral("UPDATE tpx_enforcement_trans SET tax_amnt = coalesce(?, tax_amnt),"
                       " penalty = coalesce(?, penalty), tax_fr = coalesce(?, tax_fr),"
                       " tax_to = coalesce(?, tax_to), fee_amnt = coalesce(?, fee_amnt),"
                       " fees_head = coalesce(?, fees_head),"
                       " fees_from = coalesce(?, fees_from), fees_to = coalesce(?, fees_to),"
                       " fine = coalesce(?, fine), service_fee = ?,"
                       " sl_date = coalesce(?, sl_date), enf_officer = ?, enf_category = ?,"
                       " user_cd = ?, used = 'Y', payment_stat = 'Y', receipt_no = ?,"
                       " receipt_dt = ?, cashier_cd = ?, regn_no = ?"
                       " WHERE enf_no = ? AND payment_stat = 'Y' AND used = 'Y'"),
        {amountParam(edit.taxAmnt), amountParam(edit.penalty), dateParam(edit.taxFr),
         dateParam(edit.taxTo), amountParam(edit.feeAmnt), edit.feesHead,
         dateParam(edit.feesFrom), dateParam(edit.feesTo), amountParam(edit.fine),
         amountParam(edit.serviceFee), dateParam(edit.slDate), edit.officer, edit.category,
         shown.userCd, shown.receiptNo, dateParam(shown.receiptDt), shown.cashierCd,
         shown.regnNo.trimmed(), enfNo});
    if (touched != 1)
        return EditResult::NotFound;
    tx.commit();
    return EditResult::Saved;
}

} // namespace qeb::enforcement
