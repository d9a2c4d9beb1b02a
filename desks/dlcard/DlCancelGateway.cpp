// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlCancelGateway.h"

#include "app/LicenceSchema.h"
#include "app/ReceiptTextLookup.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qeb::dlcard {

// Finds a card fee receipt for display and cancels it. The two methods share no state: cancel()
// does not rely on an earlier lookup() but reads the receipt again under a row lock. Both pass the
// number through receiptTextOf() and compare it with the trimmed column.
std::optional<DlCancelGateway::Summary> DlCancelGateway::lookup(const QString &receiptNo)
{
    const QString accounts = app::licenceTable(m_schema, QStringLiteral("tpx_pelorin_acc"));
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT fromwhom, totalfees FROM %1 WHERE btrim(acc_no) = ?"
                       " AND cancel IS NULL LIMIT 2")
            .arg(accounts),
        {app::receiptTextOf(m_cnn, accounts, QStringLiteral("acc_no"), receiptNo,
                            app::ReceiptColumn::Trimmed)});
    if (rs.isEmpty())
        return std::nullopt;
    // The query stops at two rows, which is enough to tell a single receipt from a shared number.
    if (rs.recordCount() > 1)
        return Summary{{}, {}, true};
    return Summary{rs.text(QStringLiteral("fromwhom")),
                   app::plainNumber(rs.number(QStringLiteral("totalfees"))), false};
}

DlCancelGateway::Result DlCancelGateway::cancel(const QString &receiptNo, const QString &remark)
{
    // The width is measured after trimming, so blanks around a 50-character reason do not make it
    // too long. Both remark checks come before the transaction, so a bad remark locks nothing.
    const QString reason = remark.trimmed();
    if (reason.isEmpty())
        return Result::BlankRemark;
    if (reason.size() > kReasonWidth)
        return Result::RemarkTooLong;
    const QString accounts = app::licenceTable(m_schema, QStringLiteral("tpx_pelorin_acc"));
    const QString number = app::receiptTextOf(m_cnn, accounts, QStringLiteral("acc_no"),
                                              receiptNo, app::ReceiptColumn::Trimmed);

    // Today is the workstation's date here, as the desk has always counted it.
    const QDate today = app::workstationToday();
    db::Transaction tx(m_cnn);
    // The range includes its start and excludes its end, so a receipt stamped 23:59 today still
    // counts and one stamped midnight tomorrow does not. FOR UPDATE holds the row from this check
    // until the writes below.
    const db::Recordset receipts = m_cnn.query(
        QStringLiteral("SELECT user_dt >= ? AND user_dt < ? AS today"
                       " FROM %1 WHERE btrim(acc_no) = ? FOR UPDATE")
            .arg(accounts),
        {today, today.addDays(1), number});
    if (receipts.recordCount() > 1)
        return Result::SharedNumber;
    // A number that no receipt bears gets the same answer as a receipt of another day.
    if (receipts.isEmpty() || !receipts.value(QStringLiteral("today")).toBool())
        return Result::NotToday;
    m_cnn.exec(QStringLiteral("DELETE FROM %1 WHERE btrim(acc_no) = ?")
                   .arg(app::licenceTable(m_schema, QStringLiteral("tpx_40"))),
               {number});
    // Once marked, the row no longer meets the "cancel IS NULL" condition of lookup().
    m_cnn.exec(QStringLiteral("UPDATE %1 SET cancel = 'C', reasons = ? WHERE btrim(acc_no) = ?")
                   .arg(accounts),
               {reason, number});
    tx.commit();
    return Result::Cancelled;
}

} // namespace qeb::dlcard
