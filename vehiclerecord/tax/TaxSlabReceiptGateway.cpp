// SPDX-License-Identifier: LicenseRef-QEB
// Tax receipts: posting with the working list, cancellation and correction, exemptions,
// welfare tax and the owner records.
#include "vehiclerecord/tax/TaxSlabReceiptGateway.h"

#include "vehiclerecord/common/MloReceiptBookService.h"
#include "app/TypedReceipt.h"
#include "app/ReceiptLock.h"
#include "vehiclerecord/common/RegistrationSql.h"
#include "vehiclerecord/tax/TaxArithmetic.h"
#include "vehiclerecord/tax/TaxSql.h"
#include "app/Today.h"
#include "app/Guarded.h"
#include "app/NumberText.h"
#include "app/SequenceCounter.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace taxsql;

namespace {

// The text is kept as UTF-8 inside the exception. Thrown while UpdateRoadTax() is posting, it
// lands in the handler for std::exception: the reason is reported there and the caller sees only
// Refusal::Failed.
[[noreturn]] void fail(const QString &reason)
{
    throw std::runtime_error(reason.toUtf8().toStdString());
}

/// A refusal found inside the posting's transaction.
struct PostingRefused
{
    // Both values reach the caller unchanged as the posting's refusal and detail. The struct does
    // not derive from std::exception, so it needs the catch clause of its own in UpdateRoadTax().
    Refusal refusal;
    QString text;
};

/// The whole number a text begins with, a half to the even neighbour.
qint64 whole(const QString &text)
{
    // Text after the number does not count, and halves go to the even side: 2.5 gives 2 and 3.5
    // gives 4.
    return qint64(app::roundHalfEven(app::leadingNumber(text)));
}

/// A number written where the statement wants one: anything else is refused.
double strictNumber(const QString &text)
{
    // The whole trimmed text has to be a number. "500 net" is refused here, where whole() would
    // read 500, and an empty text is refused too.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        fail(QStringLiteral("\"%1\" is not a number.").arg(text));
    return value;
}

// Takes "true" and "false" in any letter case, or a number, where 0 is false and anything else,
// such as -1, is true. An empty text is neither and fails.
bool truth(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok)
        fail(QStringLiteral("\"%1\" is neither true nor false.").arg(text));
    return value != 0;
}

/// The receipt-line columns in their one order.
const QString kLineColumns = QStringLiteral(
    "recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd, r_reg_no, tax_mode, tax_upto, tax_from,"
    " zncd, draft_cash, used");
/// The same read from ard_tax, whose purpose code is a text.
const QString kAdditionalLineValues = QStringLiteral(
    "recp_no, recp_dt, CASE WHEN btrim(pur_cd) ~ '^[0-9]+$' THEN btrim(pur_cd)::numeric END,"
    " tax_amt, fine, deal_cd, r_reg_no, tax_mode, tax_upto, tax_from, zncd, draft_cash, used");
// Used both as the column list of the INSERT and as the SELECT list when a cancel copy is made, so
// the names must exist in account and account_cancel alike.
const QString kAccountColumns =
    QStringLiteral("recp_no, a_reg_no, pur_cd, recp_dt, deal_cd, fees, fine, flag, zncd");
// The posting's INSERT fills these ten columns by position, with its literal 'N' falling on
// status, and the cancel copy uses the list on both sides. A change of order here must be made in
// the posting's values as well.
const QString kDraftColumns = QStringLiteral(
    "draft_cd, flag, draft_num, dated, amount, bank_code, branch_name, received_dt, status, deal_cd");
const QString kLineBreak = QStringLiteral("\r\n");
/// The tax modes whose line clears a period.
const QStringList kClearingModes = {QStringLiteral("O"), QStringLiteral("L"), QStringLiteral("Y"),
                                    QStringLiteral("H"), QStringLiteral("Q"), QStringLiteral("M")};

// Serves the messages only: receipts 12 and 13 are shown as '12', '13'. The statements bind the
// numbers instead of using this text.
QString quotedList(const QStringList &receipts)
{
    QStringList quoted;
    for (const QString &r : receipts)
        quoted << QLatin1Char('\'') + r.trimmed() + QLatin1Char('\'');
    return quoted.join(QStringLiteral(", "));
}

/// The refusal of a write that found no line of the receipts @p receipts (trimmed, named
/// @p named): cancelled already when a cancel copy of one is kept, else not there.
Outcome missingTaxReceipt(db::Connection &cnn, const QStringList &receipts, const QString &named)
{
    // The copies of rd_tax and ard_tax lines both go to rd_tax_cancel, so one look-up covers both
    // kinds. With several receipts, one kept copy is enough to answer that they are cancelled
    // already.
    const bool cancelled = cnn.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM rd_tax_cancel"
                                                     " WHERE recp_no = ANY (?::text[]))"),
                                      {regsql::textArray(receipts)})
                               .toBool();
    return cancelled ? Outcome::refused(Refusal::AlreadyCancelled,
                                        QStringLiteral("The tax receipt %1 is cancelled already.").arg(named))
                     : Outcome::refused(Refusal::NotFound, QStringLiteral("There is no tax receipt %1.").arg(named));
}

/// The vehicles of the tax lines, trimmed: the keys a posting locks.
QStringList vehiclesOf(const QStringList &taxInfo)
{
    // The number is trimmed just as the posting trims it before writing, so the locked key and the
    // stored vehicle agree. A vehicle with several lines appears several times.
    QStringList vehicles;
    for (const QString &line : taxInfo)
        vehicles << line.section(QStringLiteral("=>"), 0, 0).trimmed();
    return vehicles;
}

} // namespace

TaxSlabReceiptGateway::TaxSlabReceiptGateway(db::Connection &connection)
    : SqlGateway(connection)
{
}

// ---- Posting -------------------------------------------------------------------------------

db::Recordset TaxSlabReceiptGateway::GetTmpTaxDetail(const QString &user)
{
    return read(QStringLiteral("SELECT * FROM rd_tax_tmp WHERE deal_cd = ? ORDER BY srno"), {user});
}

// The fields of a tax line are split by "=>", those of an instrument or of another office's
// payment by ">?<". Everything is written in one transaction that commits after the last line, so
// a refusal on any line keeps the whole collection from being posted. The lines of one vehicle
// must stand together, because a change of vehicle draws a new receipt.
TaxPosting TaxSlabReceiptGateway::UpdateRoadTax(const QStringList &taxInfo, QString &rcptDt,
                                                const QString &user, const QString &draftCash,
                                                const QStringList &draftInfo,
                                                const QString &othOffInfo)
{
    TaxPosting out;
    try {
        db::Transaction tx(m_cnn);
        // Another office's receipt is kept with this office's receipts: never one its books have
        // still to give. Weighed before the vehicles are locked, as a new registration weighs
        // its receipt before it locks its vehicle.
        if (draftCash == QLatin1String("O") && !taxInfo.isEmpty()) {
            const QStringList o = othOffInfo.split(QStringLiteral(">?<"));
            if (o.size() >= 2) {
                if (const auto refused =
                        app::refusalOfTypedReceipt(m_cnn, o[1], app::TypedReceiptBooks::Registration))
                    throw PostingRefused{Refusal::TypedReceiptRefused, typedReceiptRefusal(*refused)};
            }
        }
        // Every vehicle of the collection is locked first: a second desk posting for one of
        // them waits, then finds the periods this one cleared.
        lockVehicles(m_cnn, vehiclesOf(taxInfo));
        // Collects the instrument codes framed by commas: codes 41 and 42 become ",41,42,", and no
        // instrument leaves it empty. cancelTaxReceipts() searches for ",41,", so the outer commas
        // are needed for the first and last code to be found.
        QString codes;
        if (draftCash == QLatin1String("Q") || draftCash == QLatin1String("D")
            || draftCash == QLatin1String("L")) {
            for (const QString &line : draftInfo) {
                const QStringList f = line.split(QStringLiteral(">?<"));
                // Three fields are enough to look at the date in f[2]; whether the line is
                // complete is asked only once it is known to count.
                if (f.size() < 3)
                    fail(QStringLiteral("An instrument needs a date: \"%1\".").arg(line));
                // A line without a date is left out before its other fields are read.
                if (!(app::leadingNumber(f[2]) > 0))
                    continue;
                // Only a dated instrument must have all six fields. An undated line with three has
                // been skipped before this point.
                if (f.size() < 6)
                    fail(QStringLiteral("An instrument needs six fields: \"%1\".").arg(line));
                // The code is drawn before the insert because it is needed twice: as the key of
                // the instrument and in the list kept with each breakdown.
                const qint32 code = app::getNextSequence(QStringLiteral("DRAFT"), m_cnn);
                m_cnn.exec(QStringLiteral("INSERT INTO tax_draft (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'N', ?)")
                               .arg(kDraftColumns),
                           {code, f[0], f[1], dateOrNull(f[2]), strictNumber(f[3]), f[4], f[5],
                            dateOrNull(rcptDt), user});
                // An instrument is stored once for the whole collection, and the same list goes on
                // the breakdown of each vehicle. That shared text is how cancelCheck() later finds
                // the receipts paid together.
                codes += QLatin1Char(',') + QString::number(code);
            }
            if (!codes.isEmpty())
                codes += QLatin1Char(',');
        }

        MloReceiptBookService book(m_cnn);
        QStringList taken;
        QString vehicle;
        QString receipt;
        for (const QString &line : taxInfo) {
            const QStringList f = line.split(QStringLiteral("=>"));
            // A new receipt begins when the vehicle differs from the line before. Lines for A, A,
            // B draw two numbers, while A, B, A would draw three. For draftCash "O" no number is
            // drawn, since the receipt comes typed with the payment.
            if (f.at(0).trimmed() != vehicle) {
                vehicle = f.at(0).trimmed();
                if (draftCash != QLatin1String("O")) {
                    const std::optional<QString> drawn = book.getNewMloRcpt(user);
                    // Without a number the whole collection is refused, including vehicles that
                    // already had theirs drawn in this loop.
                    if (!drawn)
                        throw PostingRefused{Refusal::NoReceiptNumber, message(Refusal::NoReceiptNumber)};
                    receipt = drawn->trimmed();
                    taken << receipt;
                }
            }
            if (draftCash == QLatin1String("O")) {
                const QStringList o = othOffInfo.split(QStringLiteral(">?<"));
                if (o.size() < 4)
                    fail(QStringLiteral("The other office's payment needs four fields."));
                receipt = o[1].trimmed();
                taken << receipt;
                // The other office's date replaces the receipt date, also for the caller, as
                // rcptDt is a reference. It has to be set before the inserts below, which all date
                // their rows by it.
                rcptDt = o[2];
                // The fine is written as 0 and the purpose as 58 whatever the tax line says. The
                // typed number goes in twice: trimmed as recp_no, the key the other tables share,
                // and as typed in off_rcpt_no.
                m_cnn.exec(QStringLiteral("INSERT INTO oth_off_payment (veh_no, recp_no, off_name,"
                                          " off_rcpt_no, off_rcpt_dt, off_rcpt_amt, off_rcpt_fine, pur_cd,"
                                          " deal_cd, op_dt) VALUES (?, ?, ?, ?, ?, ?, 0, 58, ?, ?)"),
                           {vehicle, receipt, o[0], o[1], dateOrNull(o[2]), strictNumber(o[3]), user,
                            dateOrNull(rcptDt)});
            }
            if (f.size() < 2)
                fail(QStringLiteral("A tax line without a purpose: \"%1\".").arg(line));
            const qint64 purpose = whole(f[1]);
            // These two purposes are fees: they go to account with the amount of f[6] alone and
            // have no period, breakdown or balance. The continue below keeps them out of the tax
            // tables, and seven fields are therefore enough.
            if (purpose == 99 || purpose == 83) {
                if (f.size() < 7)
                    fail(QStringLiteral("A fee line needs seven fields: \"%1\".").arg(line));
                m_cnn.exec(QStringLiteral("INSERT INTO account (a_reg_no, recp_no, recp_dt, deal_cd,"
                                          " flag, fees, fine, pur_cd) VALUES (?, ?, ?, ?, NULL, ?, 0, ?)"),
                           {vehicle, receipt, dateOrNull(rcptDt), user, whole(f[6]), purpose});
                continue;
            }
            // The highest field read below is f[14]. The test comes before the one on the amount,
            // so even a line with nothing to pay must be complete.
            if (f.size() < 15)
                fail(QStringLiteral("A tax line needs fifteen fields: \"%1\".").arg(line));
            // Previous adjustment plus tax, less exemption and rebate, each rounded before the
            // sum. For example, 100 + 2000 - 300 - 50 gives 1750; with a surcharge of 25.5 and a
            // fine of 200 the line comes to 1975.5 and is written.
            const qint64 net = whole(f[5]) + whole(f[6]) - whole(f[7]) - whole(f[8]);
            // The surcharge keeps its fraction, while the other amounts are rounded to whole
            // numbers.
            const double surcharge = app::leadingNumber(f[9]);
            const qint64 fine = whole(f[10]);
            // A line with nothing to pay writes nothing: its switch is not read.
            if (double(net) + surcharge + double(fine) <= 0)
                continue;
            const bool consumesExcess = truth(f[11]);
            // Purpose 58 goes to rd_tax, tax_clear and rd_taxpaid, every other tax purpose to
            // ard_tax, atax_clear and ard_taxpaid. The three choices below must stay in step, or
            // the later look-ups by receipt and period would miss rows.
            const bool road = purpose == 58;
            const QString mode = f[2].trimmed();
            const QVariant from = dateOrNull(f[3].trimmed());
            const QVariant upto = dateOrNull(f[4].trimmed());
            // A period is paid once: cleared meanwhile by another desk (or by an earlier line of
            // this collection), the whole collection is refused.
            if (kClearingModes.contains(mode)) {
                // The check reads on the connection of the open transaction, so it sees the
                // periods that earlier lines have just written. The vehicle locks taken above keep
                // another posting from clearing the same period between this check and the insert.
                // A period with a missing date is not checked, as periodPaid() then answers that
                // nothing is paid.
                if (const auto paid = periodPaid(m_cnn, vehicle, purpose, from.toDate(), upto.toDate()))
                    throw PostingRefused{Refusal::PeriodPaid, *paid};
            }
            // The purpose is bound as a number for rd_tax and as text for ard_tax, matching how
            // each table stores it.
            const QVariant purposeValue =
                road ? QVariant(purpose) : QVariant(QString::number(purpose));
            // The stored tax is the net plus surcharge plus the excess of f[14], with the fine in
            // its own column: 1750 + 25.5 + 100 is kept as 1875.5. The excess does not count in
            // the test for nothing to pay, so a line with an excess alone is skipped.
            m_cnn.exec(QStringLiteral("INSERT INTO %1 (r_reg_no, zncd, tax_mode, draft_cash, tax_amt,"
                                      " fine, recp_no, recp_dt, tax_from, tax_upto, deal_cd, pur_cd, used)"
                                      " VALUES (?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)")
                           .arg(road ? QStringLiteral("rd_tax") : QStringLiteral("ard_tax")),
                       {vehicle, mode, draftCash, double(net) + surcharge + double(whole(f[14])),
                        fine, receipt, dateOrNull(rcptDt), from, upto, user, purposeValue});
            // This row is what periodPaid() looks for at the next posting. Its tcr_no carries the
            // receipt number, by which a cancellation removes it, and CorrectTaxReceipt() finds it
            // by the period, purpose, user and date written here. Lines of other modes, such as
            // "B", leave no cleared period.
            if (kClearingModes.contains(mode))
                m_cnn.exec(QStringLiteral("INSERT INTO %1 (regn_no, clear_fr, clear_to, tcr_no, iss_dt,"
                                          " tax_opt, op_dt, deal_cd, pur_cd, used)"
                                          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)")
                               .arg(road ? QStringLiteral("tax_clear") : QStringLiteral("atax_clear")),
                           {vehicle, from, upto, receipt, dateOrNull(rcptDt), mode, dateOrNull(rcptDt), user,
                            purpose});
            // The breakdown also names its vehicle, so a vehicle's receipts can be found by it.
            m_cnn.exec(QStringLiteral("INSERT INTO %1 (recp_no, prv_adjustment, tax, exempted, rebate,"
                                      " surcharge, penalty, excess_amt, draft_cd, cash_amt,"
                                      " other_criteria, pur_cd, regn_no)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(road ? QStringLiteral("rd_taxpaid") : QStringLiteral("ard_taxpaid")),
                       {receipt, whole(f[5]), whole(f[6]), whole(f[7]), whole(f[8]), surcharge, fine,
                        whole(f[14]), codes, whole(f[13]), f[12].trimmed(), QString::number(purpose),
                        vehicle});
            // A balance row is open while its recp_no is NULL or '0'; writing the receipt number
            // settles it. The %1 takes the condition that tells money owed from an excess.
            const QString settle = QStringLiteral(
                "UPDATE tax_balance SET recp_no = ?, cashier_cd = ? WHERE regn_no = ?"
                " AND (recp_no IS NULL OR btrim(recp_no) = '0') AND %1 AND pur_cd = ?");
            // Mode "B" settles the open rows in which tax or fine is still owed.
            if (mode == QLatin1String("B"))
                m_cnn.exec(settle.arg(QStringLiteral("(bal_tax + bal_fine > 0)")),
                           {receipt, user, vehicle, purpose});
            // Runs after the update for mode "B", so a row that held both a balance and an excess
            // carries a receipt number by now and is not written twice.
            if (consumesExcess)
                m_cnn.exec(settle.arg(QStringLiteral("(excess_amt > 0)")),
                           {receipt, user, vehicle, purpose});
        }
        // The user's whole working list is cleared, not just the posted lines. Being part of the
        // same transaction, it is emptied only if the collection is posted.
        m_cnn.exec(QStringLiteral("DELETE FROM rd_tax_tmp WHERE deal_cd = ?"), {user});
        tx.commit();
        // The numbers are handed out only after the commit, so a refused posting returns an empty
        // list.
        out.receipts = taken;
        return out;
    } catch (const PostingRefused &refusal) {
        out.refusal = refusal.refusal;
        out.detail = refusal.text;
        return out;
    } catch (const std::exception &e) {
        // The posting answers "Error"; the reason goes to standard error.
        regsql::reportFallback("UpdateRoadTax", e);
        out.refusal = Refusal::Failed;
        out.detail = message(Refusal::Failed);
        return out;
    }
}

db::Recordset TaxSlabReceiptGateway::GetActionFee(const QString &rcptNo, int purCd)
{
    // The join makes the account row's purpose equal to the action's code, so binding purCd to
    // a_code restricts both tables. A receipt without that fee gives no row.
    return read(QStringLiteral("SELECT action.*, account.* FROM action, account"
                               " WHERE action.a_code = account.pur_cd AND action.a_code = ?"
                               " AND account.recp_no = ?"),
                {purCd, rcptNo});
}

// Adds a line to the user's working list and does not change an existing one. Returns 1 when the
// line is stored and -1 when the transaction did not succeed, for example because the position was
// taken.
int TaxSlabReceiptGateway::UpdateTmpRoadTax(double srNo, const QString &tax, const QString &draft1,
                                            const QString &draft2, const QString &draft3,
                                            const QString &user)
{
    return inOwnTransaction(m_cnn, [&] {
        // The office's table keeps no key on the position: under the lock every change of the
        // user's list takes first, the line is refused when its position, as the table stores
        // it, was held already.
        lockWorkingList(user);
        const db::Recordset added = m_cnn.query(
            QStringLiteral("INSERT INTO rd_tax_tmp (srno, tax_string, draft1_string,"
                           " draft2_string, draft3_string, deal_cd) VALUES (?, ?, ?, ?, ?, ?)"
                           " RETURNING srno"),
            {srNo, tax, draft1, draft2, draft3, user});
        // The count includes the row just added, so 1 is the normal answer and 2 means the
        // position was held before. The position is compared as RETURNING gave it, not as the
        // double that was passed in. The throw keeps the new row from being committed.
        if (m_cnn.scalar(QStringLiteral("SELECT count(*) FROM rd_tax_tmp WHERE deal_cd = ?"
                                        " AND srno = ?"),
                         {user, added.value(0)})
                .toLongLong()
            > 1)
            throw db::DbError(QStringLiteral("%1 has a working line %2 already.").arg(user).arg(srNo));
           })
               ? 1
               : -1;
}

// Removes one line and closes the gap, so the list stays numbered without holes. Returns 1, or -1
// when there was no such line or a statement failed.
int TaxSlabReceiptGateway::DeleteTmpRoadTax(double srNo, const QString &user)
{
    return inOwnTransaction(m_cnn, [&] {
        lockWorkingList(user);
        // A missing line must stop the work here; otherwise the update below would move the later
        // lines up although nothing was removed.
        requireRows(m_cnn.exec(QStringLiteral("DELETE FROM rd_tax_tmp WHERE srno = ? AND deal_cd = ?"), {srNo, user}),
                    QStringLiteral("No working line %1 of %2.").arg(srNo).arg(user));
        m_cnn.exec(QStringLiteral("UPDATE rd_tax_tmp SET srno = srno - 1 WHERE srno > ? AND deal_cd = ?"),
                   {srNo, user});
           })
               ? 1
               : -1;
}

// One key per user, so two users do not wait for each other. Both writers of the list take it
// before their first statement; a new method that changes positions must do the same.
void TaxSlabReceiptGateway::lockWorkingList(const QString &user)
{
    db::lockKey(m_cnn, QStringLiteral("rd_tax_tmp:") + user);
}

// The prefix and the trimmed number form the key. Code that must not run beside a posting for the
// same vehicle has to lock through here, since a key built differently would not meet this one.
void TaxSlabReceiptGateway::lockVehicles(db::Connection &connection, const QStringList &vehicles)
{
    app::lockEach(connection, QStringLiteral("road-tax:"), vehicles);
}

// Answers with a text for the user when any cleared period overlaps the one asked for, and with
// nothing when it is free. The answer holds for a following insert only while the caller has the
// vehicle locked through lockVehicles().
std::optional<QString> TaxSlabReceiptGateway::periodPaid(db::Connection &connection,
                                                         const QString &vehicle, qint64 purpose,
                                                         const QDate &from, const QDate &upto)
{
    // Without two valid dates there is no period to compare, and the line counts as not paid.
    if (!from.isValid() || !upto.isValid())
        return std::nullopt;
    // Two periods overlap when each starts no later than the other ends, with the end days
    // included. If 1 April to 30 June is cleared, a period starting on 30 June is refused and one
    // starting on 1 July is not. The bound order is upto before from, as the conditions stand.
    const bool paid = !connection
                           .query(QStringLiteral("SELECT 1 FROM %1 WHERE regn_no = ? AND pur_cd = ?"
                                                 " AND clear_fr <= ? AND clear_to >= ? LIMIT 1")
                                      .arg(purpose == 58 ? QStringLiteral("tax_clear") : QStringLiteral("atax_clear")),
                                  {vehicle.trimmed(), purpose, upto, from})
                           .eof();
    if (!paid)
        return std::nullopt;
    return QStringLiteral("The tax of %1 from %2 to %3 is paid already.")
        .arg(vehicle.trimmed(), taxmath::dayText(from), taxmath::dayText(upto));
}

// ---- Cancellation and correction ------------------------------------------------------------

TaxCancelCheck TaxSlabReceiptGateway::cancelCheck(const QString &lines, const QString &breakdowns,
                                                  const QString &recptNo, const QString &date,
                                                  const QString &user)
{
    TaxCancelCheck check;
    // Only reads: nothing is locked or changed here. The result tells which receipts have to be
    // cancelled together and with which instrument codes, the two values DeleteTaxReceipt() takes.
    // That method checks again under its locks, because the state may change in between.
    try {
        const QDate day = taxmath::parseDay(date);
        // The day is searched from its start up to, but not including, the next day, so a receipt
        // date with a time of day is found too. An unreadable date is bound as NULL, which no row
        // satisfies, and ends as not found.
        const db::Recordset line = m_cnn.query(
            QStringLiteral("SELECT * FROM %1 WHERE recp_no = ? AND recp_dt >= ? AND recp_dt < ?"
                           " ORDER BY tax_from")
                .arg(lines),
            {recptNo, day.isValid() ? QVariant(day) : QVariant(),
             day.isValid() ? QVariant(day.addDays(1)) : QVariant()});
        if (line.eof()) {
            check.refusal = Refusal::NotFound;
            // The user appears in the message only; the search above is by receipt and day and
            // does not depend on who issued it.
            check.detail = QStringLiteral("Can't find the receipt for user ") + user
                           + QStringLiteral(", may be receipt of previous date or account closed.");
            return check;
        }
        // The payment kind is read from the line with the earliest tax_from. With "C" the
        // instruments are not looked up, and the receipt stands alone.
        if (line.text(QStringLiteral("draft_cash")) != QLatin1String("C")) {
            const db::Recordset paid = m_cnn.query(
                QStringLiteral("SELECT draft_cd FROM %1 WHERE recp_no = ?").arg(breakdowns), {recptNo});
            if (!paid.eof())
                check.draftCodes = paid.text(QStringLiteral("draft_cd"));
            // A receipt without instruments stands alone.
            if (!check.draftCodes.trimmed().isEmpty()) {
                // Receipts paid by the same instruments carry the same code list, such as
                // ",41,42,", so comparing the text as stored finds them. It is bound untrimmed for
                // that reason.
                const db::Recordset shared = m_cnn.query(
                    QStringLiteral("SELECT recp_no FROM %1 WHERE draft_cd = ? ORDER BY recp_no").arg(breakdowns),
                    {check.draftCodes});
                if (shared.recordCount() > 1) {
                    // The message shows the numbers as stored, while check.receipts takes them
                    // trimmed, the form in which the cancellation compares them.
                    QStringList stored;
                    for (const db::Recordset::Row &row : shared.rows()) {
                        stored << row.value(0).toString();
                        check.receipts << row.value(0).toString().trimmed();
                    }
                    // A shared instrument is not a refusal: the refusal is left untouched and the
                    // flag, with the list, leaves the decision to the caller.
                    check.shared = true;
                    check.detail = QStringLiteral("Draft/Cheque is with multiple vehicle,") + kLineBreak
                                   + QStringLiteral("Please Check you have to cancel all the following receipts:")
                                   + kLineBreak + kLineBreak + stored.join(QStringLiteral(", "));
                    return check;
                }
            }
        }
        // The receipt can go alone. Its instrument codes, if any were found, stay in draftCodes so
        // that the instruments can be cancelled with it.
        check.receipts = QStringList{recptNo.trimmed()};
        return check;
    } catch (const std::exception &e) {
        // Starts from a new result, so that codes or receipts gathered before the failure do not
        // reach the caller.
        TaxCancelCheck failed;
        failed.refusal = Refusal::Failed;
        failed.detail = app::errorText(e);
        return failed;
    }
}

TaxCancelCheck TaxSlabReceiptGateway::CancelTaxReceipt(const QString &recptNo, const QString &date,
                                                       const QString &user)
{
    // Looks in the tables that hold the lines of purpose 58.
    return cancelCheck(QStringLiteral("rd_tax"), QStringLiteral("rd_taxpaid"), recptNo, date, user);
}

TaxCancelCheck TaxSlabReceiptGateway::CancelARDTaxReceipt(const QString &recptNo,
                                                          const QString &date, const QString &user)
{
    // The same check on the tables for the other tax purposes.
    return cancelCheck(QStringLiteral("ard_tax"), QStringLiteral("ard_taxpaid"), recptNo, date, user);
}

// Copies the rows of the receipts to the cancel tables and then deletes them. It opens no
// transaction and takes no lock, so the caller must have done both. The result counts the deleted
// rows, not the copies; 0 tells DeleteTaxReceipt() that there was nothing to cancel.
int TaxSlabReceiptGateway::cancelTaxReceipts(const QStringList &receipts, const QString &draftCodes,
                                             const QString &reason, const QVariant &day,
                                             const QString &user)
{
    db::Params list;
    for (const QString &r : receipts)
        list << r.trimmed();
    // An empty list would produce "IN ()", which is not valid SQL.
    if (list.isEmpty())
        return 0;
    const QString in = QStringLiteral("IN (%1)").arg(placeholders(int(list.size())));
    int touched = 0;
    // The reason, day and user stand in the SELECT list, ahead of the receipts in the WHERE
    // clause, so they must lead the parameters. The copy has to be made before the deletes below.
    m_cnn.exec(QStringLiteral("INSERT INTO rd_tax_cancel (%1, reason, cancel_dt, cancel_cd)"
                              " SELECT %1, ?, ?, ? FROM rd_tax WHERE recp_no %2")
                   .arg(kLineColumns, in),
               db::Params{reason, day, user} + list);
    // A purpose that is not made of digits alone is copied as NULL; a plain cast would fail on it
    // and stop the cancellation.
    m_cnn.exec(QStringLiteral("INSERT INTO rd_tax_cancel (%1, reason, cancel_dt, cancel_cd)"
                              " SELECT %2, ?, ?, ? FROM ard_tax WHERE recp_no %3")
                   .arg(kLineColumns, kAdditionalLineValues, in),
               db::Params{reason, day, user} + list);
    // Both families of tables are cleared, since one receipt can hold a line of purpose 58 beside
    // lines of other purposes.
    touched += m_cnn.exec(QStringLiteral("DELETE FROM rd_tax WHERE recp_no ") + in, list);
    touched += m_cnn.exec(QStringLiteral("DELETE FROM rd_taxpaid WHERE recp_no ") + in, list);
    touched += m_cnn.exec(QStringLiteral("DELETE FROM ard_tax WHERE recp_no ") + in, list);
    touched += m_cnn.exec(QStringLiteral("DELETE FROM ard_taxpaid WHERE recp_no ") + in, list);
    // Here the receipt number is kept in tcr_no. Once these rows are gone, periodPaid() no longer
    // finds the period through them and it can be paid again.
    touched += m_cnn.exec(QStringLiteral("DELETE FROM tax_clear WHERE tcr_no ") + in, list);
    touched += m_cnn.exec(QStringLiteral("DELETE FROM atax_clear WHERE tcr_no ") + in, list);
    // The fee lines of the receipt go the same way. Their copy keeps the reason and the day, but
    // not the user who cancelled.
    m_cnn.exec(QStringLiteral("INSERT INTO account_cancel (%1, reason, can_dt)"
                              " SELECT %1, ?, ? FROM account WHERE recp_no %2")
                   .arg(kAccountColumns, in),
               db::Params{reason, day} + list);
    touched += m_cnn.exec(QStringLiteral("DELETE FROM account WHERE recp_no ") + in, list);
    if (!draftCodes.trimmed().isEmpty()) {
        // The code list is the text searched and each instrument supplies the pattern: ",41,42,"
        // contains ",41," but not ",4,", so only whole codes match. This relies on the framing
        // commas the posting writes.
        const QString listed = QStringLiteral("? LIKE '%,' || draft_cd::text || ',%'");
        // The placeholders run day, user, then the code list, because the condition comes last. As
        // above, the copy must precede the delete.
        m_cnn.exec(QStringLiteral("INSERT INTO tax_draft_cancel (%1, cancel_dt, cancel_cd)"
                                  " SELECT %1, ?, ? FROM tax_draft WHERE %2")
                       .arg(kDraftColumns, listed),
                   {day, user, draftCodes.trimmed()});
        touched += m_cnn.exec(QStringLiteral("DELETE FROM tax_draft WHERE ") + listed, {draftCodes.trimmed()});
    }
    return touched;
}

Outcome TaxSlabReceiptGateway::DeleteTaxReceipt(const QStringList &receipts,
                                                const QString &draftCodes, const QString &reason,
                                                const QString &date, const QString &user)
{
    try {
        db::Transaction tx(m_cnn);
        // The locks come before the first read, so the checks below still hold when the rows are
        // deleted.
        app::lockReceipts(m_cnn, receipts);
        // Checked under the receipts' locks: what another desk cancelled meanwhile is gone.
        QStringList trimmed;
        for (const QString &r : receipts)
            trimmed << r.trimmed();
        const QString listed = regsql::textArray(trimmed);
        // One receipt with a fee of purpose 19 refuses the whole list, since the receipts are
        // cancelled together or not at all. The return leaves before anything has been written.
        if (m_cnn.scalar(QStringLiteral("SELECT count(*) FROM account WHERE recp_no = ANY (?::text[])"
                                        " AND pur_cd = 19"),
                         {listed})
                .toLongLong()
            > 0) {
            return Outcome::refused(Refusal::WithRegistrationFee,
                                    QStringLiteral("Cannot Delete Tax Receipt ") + quotedList(receipts) + kLineBreak
                                        + QStringLiteral("Because this is with New Registration Fee.") + kLineBreak
                                        + QStringLiteral("So Please Select Cancel Registration Fee."));
        }
        // No deleted row means that none of the receipts was there; the answer then depends on
        // whether a cancel copy exists. The return skips the commit.
        if (cancelTaxReceipts(receipts, draftCodes, reason, dateOrNull(date), user) == 0)
            return missingTaxReceipt(m_cnn, trimmed, quotedList(receipts));
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return Outcome::refused(Refusal::Failed, app::errorText(e));
    }
}

// Moves a receipt to another vehicle while keeping its number. The lines as they were are copied
// to rd_tax_cancel first, then the cleared periods, lines and breakdowns get the new vehicle. It
// works on the tables for purpose 58 only, so a receipt found solely in ard_tax is answered as
// missing.
Outcome TaxSlabReceiptGateway::CorrectTaxReceipt(const QString &recptNo, const QString &newRegNo,
                                                 const QString &reason, const QString &date,
                                                 const QString &user)
{
    try {
        db::Transaction tx(m_cnn);
        app::lockReceipts(m_cnn, {recptNo});
        // Stricter than DeleteTaxReceipt(): any fee on the receipt stops the correction, not just
        // one of purpose 19.
        const QVariant fees =
            m_cnn.scalar(QStringLiteral("SELECT count(*) FROM account WHERE recp_no = ?"), {recptNo});
        if (fees.toLongLong() > 0)
            return Outcome::refused(Refusal::WithRegistrationFee,
                                    QStringLiteral("Cannot correct tax receipt ") + recptNo + kLineBreak
                                        + QStringLiteral("Because this is with new registration fee.") + kLineBreak
                                        + QStringLiteral("So please select cancel registration fee."));
        db::Recordset rs = m_cnn.query(
            QStringLiteral("SELECT * FROM rd_tax WHERE recp_no = ? ORDER BY tax_from"), {recptNo});
        if (rs.eof())
            return missingTaxReceipt(m_cnn, {recptNo.trimmed()}, recptNo);
        for (int i = 0; i < rs.recordCount(); ++i) {
            rs.move(i);
            // The copy keeps the old vehicle number and extends the reason: "typing error" with
            // new number AB12 is stored as "typing error (Reg.No Change AB12)". That suffix tells
            // a correction from a cancellation.
            m_cnn.exec(QStringLiteral("INSERT INTO rd_tax_cancel (r_reg_no, tax_mode, draft_cash, tax_amt,"
                                      " fine, recp_no, recp_dt, tax_from, tax_upto, deal_cd, pur_cd, reason,"
                                      " cancel_dt, cancel_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {rs.value(QStringLiteral("r_reg_no")), rs.value(QStringLiteral("tax_mode")),
                        rs.value(QStringLiteral("draft_cash")), rs.value(QStringLiteral("tax_amt")),
                        rs.value(QStringLiteral("fine")), rs.value(QStringLiteral("recp_no")),
                        rs.value(QStringLiteral("recp_dt")), rs.value(QStringLiteral("tax_from")),
                        rs.value(QStringLiteral("tax_upto")), rs.value(QStringLiteral("deal_cd")),
                        rs.value(QStringLiteral("pur_cd")),
                        reason + QStringLiteral(" (Reg.No Change ") + newRegNo + QLatin1Char(')'),
                        dateOrEmpty(date), user});
            // The cleared period is found by the old vehicle, period, purpose, user and date,
            // which the posting writes alike in both tables. A line whose mode clears no period
            // matches nothing, so the number of changed rows is not checked.
            m_cnn.exec(QStringLiteral("UPDATE tax_clear SET regn_no = ? WHERE regn_no = ? AND clear_fr = ?"
                                      " AND clear_to = ? AND pur_cd = ? AND deal_cd = ? AND op_dt = ?"),
                       {newRegNo, rs.value(QStringLiteral("r_reg_no")), rs.value(QStringLiteral("tax_from")),
                        rs.value(QStringLiteral("tax_upto")), rs.value(QStringLiteral("pur_cd")),
                        rs.value(QStringLiteral("deal_cd")), rs.value(QStringLiteral("recp_dt"))});
        }
        // One statement renames all lines of the receipt, after the loop has used their old
        // vehicle number.
        m_cnn.exec(QStringLiteral("UPDATE rd_tax SET r_reg_no = ? WHERE recp_no = ?"), {newRegNo, recptNo});
        // The breakdown names the vehicle as well and has to change with the lines, or a search by
        // vehicle would still lead to the old one.
        m_cnn.exec(QStringLiteral("UPDATE rd_taxpaid SET regn_no = ? WHERE recp_no = ?"), {newRegNo, recptNo});
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return Outcome::refused(Refusal::Failed, app::errorText(e));
    }
}

// ---- Exemptions and welfare tax -------------------------------------------------------------

int TaxSlabReceiptGateway::insertTaxExemp(const QString &regNo, const QString &exemFr,
                                          const QString &exemTo, const QString &exemBy,
                                          const QString &permNo, const QString &permDt,
                                          const QString &remark, const QString &user,
                                          const QString &exemOn)
{
    return inOwnTransaction(m_cnn, [&] {
        // No clear_dt is given: an exemption counts as open while that column is NULL, which is
        // what updateTaxExemp() and GetExemNotClrd() look for.
        m_cnn.exec(QStringLiteral("INSERT INTO tax_exem (regn_no, exem_fr, exem_to, exem_by, perm_no,"
                                  " perm_dt, remark, deal_cd, op_dt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {regNo, dateOrEmpty(exemFr), dateOrEmpty(exemTo), exemBy, permNo,
                    dateOrEmpty(permDt), remark, user, dateOrEmpty(exemOn)});
           })
               ? 1
               : -1;
}

int TaxSlabReceiptGateway::updateTaxExemp(const QString &regNo, const QString &exemTo,
                                          const QString &clearPermDate, const QString &clearBy,
                                          const QString &clearDate, const QString &cUser)
{
    return inOwnTransaction(m_cnn, [&] {
        // Closes all open exemptions of the vehicle at once, giving each the same end date. When
        // none is open, requireRows() fails the transaction and the method returns -1.
        requireRows(m_cnn.exec(QStringLiteral("UPDATE tax_exem SET exem_to = ?, cl_perm_dt = ?, clear_by = ?,"
                                              " clear_dt = ?, c_deal_cd = ? WHERE regn_no = ? AND clear_dt IS NULL"),
                               {dateOrEmpty(exemTo), dateOrEmpty(clearPermDate), clearBy,
                                dateOrEmpty(clearDate), cUser, regNo}),
                    QStringLiteral("No exemption of %1 to clear.").arg(regNo));
           })
               ? 1
               : -1;
}

db::Recordset TaxSlabReceiptGateway::GetExemNotClrd(const QString &regNo)
{
    // Uses the same condition as updateTaxExemp(), so the rows shown here are the ones that method
    // would close.
    return read(QStringLiteral("SELECT * FROM tax_exem WHERE regn_no = ? AND clear_dt IS NULL"
                               " ORDER BY exem_fr"),
                {regNo});
}

Outcome TaxSlabReceiptGateway::UpdateWelfareTax(const QString &regnNo, qint64 welfareAmt,
                                                const QString &draftCash, const QString &user,
                                                const QString &draftNo, const QString &draftDate,
                                                const QString &bank, const QString &branch)
{
    try {
        db::Transaction tx(m_cnn);
        const QDate today = app::workstationToday(); // the workstation's day, as this entry keeps it
        // Stays 0 when no instrument is used. Unlike the comma-framed list of a tax receipt, this
        // is a single code, because a welfare payment takes at most one instrument.
        QVariant draftCode = 0;
        // Only "Q" and "D" store an instrument here; "L", which the road tax posting also accepts,
        // does not.
        if (draftCash == QLatin1String("Q") || draftCash == QLatin1String("D")) {
            // The row takes the next number of the instruments' counter.
            draftCode = m_cnn.scalar(
                QStringLiteral("INSERT INTO tax_draft (flag, draft_num, dated, amount, bank_code,"
                               " branch_name, received_dt, deal_cd) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
                               " RETURNING draft_cd"),
                {draftCash, draftNo, dateOrEmpty(draftDate), welfareAmt, bank, branch, today, user});
        }
        const std::optional<QString> drawn = MloReceiptBookService(m_cnn).getNewMloRcpt(user);
        // Leaves before the commit, so the instrument inserted above is not kept without its
        // receipt.
        if (!drawn)
            return Outcome::refused(Refusal::NoReceiptNumber);
        const QString receipt = drawn->trimmed();
        m_cnn.exec(QStringLiteral("INSERT INTO tax_welfare (regn_no, rcpt_no, rcpt_dt, welfare_amt,"
                                  " draft_cd, deal_cd, op_dt) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {regnNo, receipt, today, welfareAmt, draftCode, user, today});
        tx.commit();
        // The caller learns the drawn number from the outcome, and only once the payment is
        // committed.
        return Outcome::doneWith(receipt);
    } catch (const std::exception &e) {
        // The cause is only reported here; the caller gets the refusal without a detail.
        regsql::reportFallback("UpdateWelfareTax", e);
        return Outcome::refused(Refusal::Failed);
    }
}

// ---- Owner records --------------------------------------------------------------------------

int TaxSlabReceiptGateway::writeOwner(const QString &table, const TaxOwnerParticulars &p,
                                      bool insert)
{
    // The table name becomes part of the statement text, as an identifier cannot be bound, so
    // callers must pass a fixed name. Returns 1, or -1 when the write failed.
    return inOwnTransaction(m_cnn, [&] {
        // The thirteen values both statements share, in the order vh_class to tax_opt. A new
        // column must be added at the same position here, in the INSERT list and in the UPDATE
        // list.
        const db::Params particulars{p.vhClass, p.pvtComm, p.hp, p.cc, p.seatCap, p.standCap,
                                     p.unladenWt, p.ladenWt, p.saleAmt, p.floorArea, p.ownerCd,
                                     p.fuel, p.taxMode};
        // The insert puts four values before the shared ones, 17 in all; the update puts the name
        // before them and the vehicle after, 15 in all. An update leaves the chassis number and
        // registration date as they are, trims the owner's name, and fails when the vehicle has no
        // row.
        if (insert)
            m_cnn.exec(QStringLiteral("INSERT INTO %1 (regn_no, chasi_no, regn_dt, o_name, vh_class,"
                                      " pvt_com, hp, cubic_cap, seat_cap, stand_cap, unld_wt, ld_wt,"
                                      " sale_amt, floor_area, owner_cd, fuel, tax_opt)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(table),
                       db::Params{p.vehNo, p.chasiNo, dateOrEmpty(p.regDate), p.oName} + particulars);
        else
            requireRows(m_cnn.exec(QStringLiteral("UPDATE %1 SET o_name = ?, vh_class = ?, pvt_com = ?, hp = ?,"
                                                  " cubic_cap = ?, seat_cap = ?, stand_cap = ?, unld_wt = ?,"
                                                  " ld_wt = ?, sale_amt = ?, floor_area = ?, owner_cd = ?, fuel = ?,"
                                                  " tax_opt = ? WHERE regn_no = ?")
                                       .arg(table),
                                   db::Params{p.oName.trimmed()} + particulars + db::Params{p.vehNo}),
                        QStringLiteral("No %1 row of %2.").arg(table, p.vehNo));
           })
               ? 1
               : -1;
}

} // namespace qeb::vehiclerecord
