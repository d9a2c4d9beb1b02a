// SPDX-License-Identifier: LicenseRef-QEB
// Cancellation of a fee receipt, with its tax part through the road-tax engine and its drafts.
#include "vehiclerecord/clsRegistration.h"

#include "vehiclerecord/RegistrationSql.h"
#include "vehiclerecord/tax/ClsTaxSlab.h"
#include "app/Guarded.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <stdexcept>

namespace qeb::vehiclerecord {

using namespace regsql;

namespace {

/// Copies the unused lines of a receipt to the cancel table with the reason and day, then
/// deletes them.
void moveUnused(db::Connection &cnn, const QString &source, const QString &target,
                const QString &unused, const QString &receipt, const QString &reason, const QDate &day)
{
    // The insert in the next step names reason and can_dt itself, so both are passed here to be
    // kept out of the shared list; a column named twice would make the INSERT fail.
    const QString columns = sharedColumns(cnn, source, target, {QStringLiteral("reason"), QStringLiteral("can_dt")});
    // The values bind in the order of the question marks: the two of the select list first, then
    // the receipt number of the WHERE.
    cnn.exec(QStringLiteral("INSERT INTO %1 (%2, reason, can_dt) SELECT %2, ?, ? FROM %3"
                            " WHERE recp_no = ? AND %4")
                 .arg(target, columns, source, unused),
             {reason, day, receipt});
    // The condition is the same as for the copy, so used lines stay in the source table. The
    // delete must come second, or there would be nothing left to copy.
    cnn.exec(QStringLiteral("DELETE FROM %1 WHERE recp_no = ? AND %2").arg(source, unused), {receipt});
}

/// The engine's answer for one kind of tax: the receipts and drafts to cancel, or nothing when
/// the receipt has no tax of that day. Any other answer is a failure of the check.
void cancelTax(ClsTaxSlab &engine, const QString &answer, const QString &reason, const QString &day,
               const QString &user)
{
    // An answer shaped like x*receipts*drafts*y*success has the receipts in field 1, the drafts in
    // field 2 and the verdict in field 4. A message led by four stars also splits into at least
    // five fields, the first four empty, so the count alone does not prove success.
    const QStringList fields = answer.split(QLatin1Char('*'));
    if (fields.size() >= 5 && fields.at(4) == QLatin1String("success")) {
        engine.DeleteTaxReceipt(ClsTaxSlab::receiptsOfCheck(fields.at(1)), fields.at(2), reason, day,
                                user, false);
        return;
    }
    // This answer also starts with four stars, so it has to be tested before the throw below;
    // returning lets the rest of the cancellation go on.
    if (answer.startsWith(QLatin1String("****Can't find the receipt")))
        return;
    // The stars are cut off for the user: "****Locked" is thrown as "Locked". The exception ends
    // in the catch of cancelReceipt, so the fee lines already moved are rolled back too.
    throw std::runtime_error(answer.mid(answer.startsWith(QLatin1String("****")) ? 4 : 0).toStdString());
}

} // namespace

// Returns "success" or the text of the error, so a caller has to compare the answer. The steps
// share one transaction, and an exception from any of them undoes the earlier ones.
QString clsRegistration::cancelReceipt(const QString &recptNo, const QString &regnNo,
                                       const QString &reason, bool newRegnRcpt, bool fancyRegnNo,
                                       const QString &date, const QString &user)
{
    try {
        const QDate cancelDay = day(date);
        if (!cancelDay.isValid())
            throw std::runtime_error(QStringLiteral("%1 is not a date.").arg(date).toStdString());
        // The qualified name is needed: inside its own initializer the new variable already hides
        // the function dayText.
        const QString dayText = regsql::dayText(cancelDay);
        db::Transaction tx(m_cnn);
        if (newRegnRcpt) {
            const QString columns = sharedColumns(m_cnn, QStringLiteral("owner"), QStringLiteral("owner_admin"),
                                                  {QStringLiteral("reason")});
            // The reason stored with the vehicle record is this fixed text; the caller's reason
            // goes with the fee lines, the tax and not here.
            m_cnn.exec(QStringLiteral("INSERT INTO owner_admin (%1, reason) SELECT %1, 'Receipt Cancel'"
                                      " FROM owner WHERE regn_no = ?")
                           .arg(columns),
                       {regnNo});
            m_cnn.exec(QStringLiteral("DELETE FROM owner WHERE regn_no = ?"), {regnNo});
            m_cnn.exec(QStringLiteral("DELETE FROM other_stat_veh WHERE new_regn_no = ?"), {regnNo});
        }
        // Both the number and the receipt must match, so a booking made under another receipt
        // stays.
        if (fancyRegnNo)
            m_cnn.exec(QStringLiteral("DELETE FROM fancy_register WHERE regn_no = ? AND recp_no = ?"),
                       {regnNo, recptNo});
        // pmtfee marks a used line in its column used, the other two tables in flag.
        moveUnused(m_cnn, QStringLiteral("pmtfee"), QStringLiteral("pmtfee_cancel"), QStringLiteral("used IS NULL"),
                   recptNo, reason, cancelDay);
        moveUnused(m_cnn, QStringLiteral("fitness_fee"), QStringLiteral("fitness_fee_cancel"),
                   QStringLiteral("flag IS NULL"), recptNo, reason, cancelDay);
        moveUnused(m_cnn, QStringLiteral("account"), QStringLiteral("account_cancel"), QStringLiteral("flag IS NULL"),
                   recptNo, reason, cancelDay);
        m_cnn.exec(QStringLiteral("DELETE FROM account_fee_period WHERE recp_no = ?"), {recptNo});

        // The tax parts run inside this transaction; the engine neither commits nor rolls back.
        ClsTaxSlab engine(m_cnn);
        cancelTax(engine, engine.CancelTaxReceipt(recptNo, reason, date, user), reason, dayText, user);
        // This check runs after the deletion above, on the same connection, so it sees what the
        // road-tax step left.
        cancelTax(engine, engine.CancelARDTaxReceipt(recptNo, reason, date, user), reason, dayText, user);

        // The drafts listed by the receipt's payment rows (which stay).
        const db::Recordset payments = m_cnn.query(
            QStringLiteral("SELECT draft_cd FROM reg_draft WHERE rcpt_no = ?"), {recptNo});
        for (const db::Recordset::Row &row : payments.rows()) {
            const QString list = row.value(0).toString();
            if (list.isEmpty())
                continue;
            // The list needs a comma on both sides of each code: ",12,15," matches drafts 12 and
            // 15 but not 2 or 5, while "12,15" would match neither.
            const QString member = QStringLiteral("? LIKE '%,' || draft_cd::text || ',%'");
            m_cnn.exec(QStringLiteral("INSERT INTO tax_draft_cancel (draft_cd, flag, draft_num, dated, amount,"
                                      " bank_code, branch_name, received_dt, deal_cd, cancel_dt, cancel_cd)"
                                      " SELECT draft_cd, flag, draft_num, date_trunc('day', dated), amount,"
                                      " bank_code, branch_name, date_trunc('day', received_dt), deal_cd, ?, ?"
                                      " FROM tax_draft WHERE %1 ORDER BY draft_cd")
                           .arg(member),
                       {cancelDay, user, list});
            // The same test as in the copy, which has to run first.
            m_cnn.exec(QStringLiteral("DELETE FROM tax_draft WHERE %1").arg(member), {list});
        }
        tx.commit();
        return QStringLiteral("success");
    } catch (const std::exception &e) {
        return app::errorText(e);
    }
}

} // namespace qeb::vehiclerecord
