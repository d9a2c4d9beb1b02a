// SPDX-License-Identifier: LicenseRef-QEB
// Cancellation of a fee receipt, with its tax part through the road-tax engine and its drafts.
#include "vehiclerecord/RegistrationCancelGateway.h"

#include "app/ReceiptLock.h"
#include "vehiclerecord/common/RegistrationSql.h"
#include "vehiclerecord/tax/TaxSlabReceiptGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

/// How a cancel table takes a receipt's lines after their own columns.
enum class CancelColumns {
    Named,     ///< by name: the reason in REASON, the day in CAN_DT
    Positional ///< the line's columns in their order, then the reason and the day
};

/// Copies the unused lines of a receipt to the cancel table with the reason and day, then
/// deletes them: the number of lines cancelled.
int moveUnused(db::Connection &cnn, const QString &source, const QString &target, const QString &unused,
               const QString &receipt, const QString &reason, const QDate &day, CancelColumns how)
{
    if (how == CancelColumns::Positional) {
        cnn.exec(QStringLiteral("INSERT INTO %1 SELECT %2.*, ?, ? FROM %2 WHERE recp_no = ? AND %3")
                     .arg(target, source, unused),
                 {reason, day, receipt});
    } else {
        const QString columns =
            sharedColumns(cnn, source, target, {QStringLiteral("reason"), QStringLiteral("can_dt")});
        cnn.exec(QStringLiteral("INSERT INTO %1 (%2, reason, can_dt) SELECT %2, ?, ? FROM %3"
                                " WHERE recp_no = ? AND %4")
                     .arg(target, columns, source, unused),
                 {reason, day, receipt});
    }
    return cnn.exec(QStringLiteral("DELETE FROM %1 WHERE recp_no = ? AND %2").arg(source, unused), {receipt});
}

/// Whether any table still holds a row of the receipt, used lines included.
bool written(db::Connection &cnn, const QString &receipt)
{
    return cnn.scalar(QStringLiteral(
                          "SELECT EXISTS (SELECT 1 FROM account WHERE recp_no = ?)"
                          " OR EXISTS (SELECT 1 FROM fitness_fee WHERE recp_no = ?)"
                          " OR EXISTS (SELECT 1 FROM pmtfee WHERE recp_no = ?)"
                          " OR EXISTS (SELECT 1 FROM account_fee_period WHERE recp_no = ?)"
                          " OR EXISTS (SELECT 1 FROM rd_tax WHERE recp_no = ?)"
                          " OR EXISTS (SELECT 1 FROM ard_tax WHERE recp_no = ?)"
                          " OR EXISTS (SELECT 1 FROM reg_draft WHERE rcpt_no = ?)"
                          " OR EXISTS (SELECT 1 FROM fancy_register WHERE recp_no = ?)"),
                      db::Params(8, receipt))
        .toBool();
}

/// Whether a cancel table holds a line of the receipt (a book's skipped numbers aside).
bool cancelledBefore(db::Connection &cnn, const QString &receipt)
{
    return cnn.scalar(QStringLiteral(
                          "SELECT EXISTS (SELECT 1 FROM account_cancel WHERE recp_no = ? AND a_reg_no <> 'SKIPPED')"
                          " OR EXISTS (SELECT 1 FROM fitness_fee_cancel WHERE recp_no = ?)"
                          " OR EXISTS (SELECT 1 FROM pmtfee_cancel WHERE recp_no = ?)"
                          " OR EXISTS (SELECT 1 FROM rd_tax_cancel WHERE recp_no = ?)"),
                      db::Params(4, receipt))
        .toBool();
}

Outcome alreadyCancelled(const QString &receipt)
{
    return Outcome::refused(Refusal::AlreadyCancelled, QStringLiteral("The receipt %1 is cancelled already.").arg(receipt));
}

/// An engine's check that could not read fails the cancellation (a receipt of another day has
/// no tax part).
TaxCancelCheck checked(TaxCancelCheck check)
{
    if (check.refusal == Refusal::Failed)
        throw std::runtime_error(check.detail.toStdString());
    return check;
}

/// One of the engine's checks of a receipt, for a day and a user.
using TaxCheck = TaxCancelCheck (TaxSlabReceiptGateway::*)(const QString &, const QString &, const QString &);

/// The engine's two checks, the road tax first, then the additional tax.
constexpr TaxCheck kTaxChecks[] = {&TaxSlabReceiptGateway::CancelTaxReceipt,
                                   &TaxSlabReceiptGateway::CancelARDTaxReceipt};

} // namespace

RegistrationCancelGateway::RegistrationCancelGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

Outcome RegistrationCancelGateway::cancelReceipt(const QString &recptNo, const QString &regnNo, const QString &reason,
                                                 bool newRegnRcpt, bool fancyRegnNo, const QString &date,
                                                 const QString &user)
{
    try {
        const QDate cancelDay = day(date);
        if (!cancelDay.isValid())
            return Outcome::refused(Refusal::Invalid, QStringLiteral("%1 is not a date.").arg(date));
        db::Transaction tx(m_cnn);
        // The receipt and the tax receipts that go with it are locked in one order, then
        // looked at again: another desk's cancel of them has ended by now.
        TaxSlabReceiptGateway engine(m_cnn);
        QStringList receipts{recptNo};
        for (const TaxCheck check : kTaxChecks)
            receipts += checked((engine.*check)(recptNo, date, user)).receipts;
        app::lockReceipts(m_cnn, receipts);
        if (!written(m_cnn, recptNo)) {
            if (cancelledBefore(m_cnn, recptNo))
                return alreadyCancelled(recptNo);
            return Outcome::refused(Refusal::NotFound, QStringLiteral("There is no receipt %1.").arg(recptNo));
        }

        if (newRegnRcpt) {
            const QString columns = sharedColumns(m_cnn, QStringLiteral("owner"), QStringLiteral("owner_admin"),
                                                  {QStringLiteral("reason")});
            m_cnn.exec(QStringLiteral("INSERT INTO owner_admin (%1, reason) SELECT %1, 'Receipt Cancel'"
                                      " FROM owner WHERE regn_no = ?")
                           .arg(columns),
                       {regnNo});
            m_cnn.exec(QStringLiteral("DELETE FROM owner WHERE regn_no = ?"), {regnNo});
            m_cnn.exec(QStringLiteral("DELETE FROM other_stat_veh WHERE new_regn_no = ?"), {regnNo});
        }
        // What of the receipt itself this cancel takes: nothing means it was taken before.
        int cancelled = 0;
        if (fancyRegnNo)
            cancelled += m_cnn.exec(QStringLiteral("DELETE FROM fancy_register WHERE regn_no = ? AND recp_no = ?"),
                                    {regnNo, recptNo});
        cancelled += moveUnused(m_cnn, QStringLiteral("pmtfee"), QStringLiteral("pmtfee_cancel"),
                                QStringLiteral("used IS NULL"), recptNo, reason, cancelDay,
                                CancelColumns::Positional);
        cancelled += moveUnused(m_cnn, QStringLiteral("fitness_fee"), QStringLiteral("fitness_fee_cancel"),
                                QStringLiteral("flag IS NULL"), recptNo, reason, cancelDay,
                                CancelColumns::Positional);
        cancelled += moveUnused(m_cnn, QStringLiteral("account"), QStringLiteral("account_cancel"),
                                QStringLiteral("flag IS NULL"), recptNo, reason, cancelDay,
                                CancelColumns::Named);
        cancelled += m_cnn.exec(QStringLiteral("DELETE FROM account_fee_period WHERE recp_no = ?"), {recptNo});

        // The tax parts run inside this transaction, the receipts passed as values: the road tax
        // first, whose deletion takes the receipt's additional-tax lines too, so the second check
        // finds only what is left of it.
        for (const TaxCheck check : kTaxChecks) {
            const TaxCancelCheck tax = checked((engine.*check)(recptNo, date, user));
            if (!tax.found())
                continue;
            app::lockReceipts(m_cnn, tax.receipts);
            cancelled += engine.cancelTaxReceipts(tax.receipts, tax.draftCodes, reason, cancelDay, user);
        }

        // The drafts listed by the receipt's payment rows (which stay).
        const db::Recordset payments =
            m_cnn.query(QStringLiteral("SELECT draft_cd FROM reg_draft WHERE rcpt_no = ?"), {recptNo});
        for (const db::Recordset::Row &row : payments.rows()) {
            const QString list = row.value(0).toString();
            if (list.isEmpty())
                continue;
            const QString member = QStringLiteral("? LIKE '%,' || draft_cd::text || ',%'");
            m_cnn.exec(QStringLiteral("INSERT INTO tax_draft_cancel (draft_cd, flag, draft_num, dated, amount,"
                                      " bank_code, branch_name, received_dt, deal_cd, cancel_dt, cancel_cd)"
                                      " SELECT draft_cd, flag, draft_num, date_trunc('day', dated), amount,"
                                      " bank_code, branch_name, date_trunc('day', received_dt), deal_cd, ?, ?"
                                      " FROM tax_draft WHERE %1 ORDER BY draft_cd")
                           .arg(member),
                       {cancelDay, user, list});
            cancelled += m_cnn.exec(QStringLiteral("DELETE FROM tax_draft WHERE %1").arg(member), {list});
        }
        // A receipt whose lines were all used from the start is cancelled with nothing to move;
        // one cancelled before is not cancelled again.
        if (cancelled == 0 && cancelledBefore(m_cnn, recptNo))
            return alreadyCancelled(recptNo); // rolled back on leaving
        tx.commit();
        return Outcome::doneWith();
    } catch (const std::exception &e) {
        return failure(e);
    }
}

} // namespace qeb::vehiclerecord
