// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterClearanceGateway.h"

#include "app/ReceiptLock.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

namespace qeb::counter {

QString CounterClearanceGateway::message(Outcome outcome, int purpose)
{
    switch (outcome) {
    case Outcome::Given:
        return QStringLiteral("Clearance successfully given.");
    case Outcome::VehicleNotFound:
        return QStringLiteral("Registration No. not found.");
    case Outcome::NoOption:
        return QStringLiteral("Select either Audio or Video.");
    case Outcome::InvalidFromDate:
        return QStringLiteral("Invalid from date.");
    case Outcome::InvalidToDate:
        return QStringLiteral("Invalid to date.");
    case Outcome::NoReceipt:
        return QStringLiteral("Enter Recpt. No.");
    case Outcome::NoRegistration:
        return QStringLiteral("Enter Registration No.");
    case Outcome::ReceiptNotForOption:
        return QStringLiteral("This Receipt No Does Not Exist / This Receipt Not For The Option "
                              "Checked ");
    case Outcome::NotLinked:
        return QStringLiteral("This Receipt No Not Linked To This Regn No  ");
    case Outcome::DuplicateReceipt:
        return QStringLiteral("Duplicate receipt no / Clearence Has Been Given By This Receipt No");
    case Outcome::Redundant:
        return QStringLiteral("Redundant clearance for ")
               + (purpose == kVideo ? QStringLiteral("Video") : QStringLiteral("Audio"))
               + QStringLiteral(". ");
    }
    return {};
}

CounterClearanceGateway::Outcome CounterClearanceGateway::give(const Request &r)
{
    const QString regn = r.regnNo.trimmed();
    const QString receipt = r.receipt.trimmed();
    if (m_cnn.query(QStringLiteral("SELECT 1 FROM owner WHERE regn_no = ?"), {regn}).isEmpty())
        return Outcome::VehicleNotFound;
    if (r.purpose != kAudio && r.purpose != kVideo)
        return Outcome::NoOption;
    if (r.from > r.today)
        return Outcome::InvalidFromDate;
    if (r.to <= r.from)
        return Outcome::InvalidToDate;
    if (receipt.isEmpty())
        return Outcome::NoReceipt;
    if (regn.isEmpty())
        return Outcome::NoRegistration;

    db::Transaction tx(m_cnn);
    // The receipt and the vehicle's clearances of the purpose stay locked until the
    // clearance is written: a second workstation using the same receipt, for either
    // purpose, or clearing the same vehicle by another receipt, waits here and then
    // finds the first one's clearance; a cancel of the receipt (which takes the same
    // receipt lock) has ended, or waits for the clearance.
    app::lockReceipts(m_cnn, {receipt});
    db::lockKey(m_cnn, QStringLiteral("clearance-vehicle:%1:").arg(r.purpose) + regn);
    const db::Recordset line = m_cnn.query(
        QStringLiteral("SELECT a_reg_no FROM account WHERE recp_no = ? AND pur_cd = ?"
                       " ORDER BY a_reg_no"),
        {receipt, r.purpose});
    if (line.isEmpty())
        return Outcome::ReceiptNotForOption;
    if (line.text(QStringLiteral("a_reg_no")) != regn)
        return Outcome::NotLinked;
    if (!m_cnn.query(QStringLiteral("SELECT 1 FROM account_fee_period WHERE recp_no = ? LIMIT 1"),
                     {receipt})
             .isEmpty())
        return Outcome::DuplicateReceipt;
    // The whole last day counts, also for a clearance stamped with a time of day.
    if (!m_cnn.query(QStringLiteral("SELECT 1 FROM account_fee_period WHERE from_date >= ?"
                                    " AND from_date < ? AND pur_cd = ? AND regn_no = ? LIMIT 1"),
                     {r.from, r.to.addDays(1), r.purpose, regn})
             .isEmpty())
        return Outcome::Redundant;
    m_cnn.exec(QStringLiteral("INSERT INTO account_fee_period (recp_no, pur_cd, from_date,"
                              " to_date, regn_no, state_cd, rto_cd)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {receipt, r.purpose, r.from, r.to, regn, r.stateCode, r.rtoCode});
    tx.commit();
    return Outcome::Given;
}

} // namespace qeb::counter
