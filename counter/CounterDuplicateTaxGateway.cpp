// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterDuplicateTaxGateway.h"

#include "platform/db/Connection.h"

namespace qeb::counter {

// Finds a receipt's purpose 72 line and puts its vehicle through two refusals in turn: the
// road-tax check, then the receipt's approval. The token is filled along the way, so a refused one
// already carries the receipt's fields but no clearTo. The clearance is read only once both checks
// are passed, and message turns the refusals into text.
QString CounterDuplicateTaxGateway::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::UseDorum:
        return QStringLiteral("Please use dorum for duplicate Tax card");
    case Outcome::NotApproved:
        return QStringLiteral("Not Approved");
    case Outcome::NotFound:
    case Outcome::Passed:
        break;
    }
    return {};
}

CounterDuplicateTaxGateway::Token CounterDuplicateTaxGateway::lookUp(const QString &receipt)
{
    Token token;
    if (receipt.isEmpty())
        return token;
    const db::Recordset line = m_cnn.query(
        QStringLiteral("SELECT a_reg_no, recp_no, recp_dt, fees FROM account"
                       " WHERE recp_no = ? AND pur_cd = 72 LIMIT 1"),
        {receipt});
    if (line.isEmpty())
        return token;
    token.regnNo = line.value(QStringLiteral("a_reg_no"));
    token.recpNo = line.value(QStringLiteral("recp_no"));
    token.recpDate = line.value(QStringLiteral("recp_dt"));
    token.fees = line.value(QStringLiteral("fees"));
    const QVariant regn = token.regnNo.isNull() ? QVariant(QString()) : token.regnNo;

    // The vehicle's road-tax lines, its latest conversion and the receipt's approval.
    const db::Recordset checks = m_cnn.query(
        QStringLiteral(
            "SELECT (SELECT count(*) FROM rd_tax WHERE r_reg_no = ? AND tax_mode <> 'B') AS road_tax,"
            " EXISTS (SELECT 1 FROM verify_dtls WHERE regn_no = ? AND verified_flag = 'Y'"
            "  AND pur_cd = 49 AND verified_on = (SELECT max(verified_on) FROM verify_dtls"
            "  WHERE regn_no = ? AND pur_cd = 49)) AS converted,"
            " (SELECT verified_flag FROM verify_dtls WHERE rcpt_no = ? LIMIT 1) AS flag"),
        {regn, regn, regn, receipt});
    // The count skips lines of mode B and also those with a NULL mode, as a comparison with NULL
    // is not true. With two counted lines and a latest purpose 49 entry of 'H', the receipt is
    // refused even if an older entry was 'Y'. With no counted line the conversion does not matter.
    if (!checks.value(QStringLiteral("converted")).toBool()
        && checks.integer(QStringLiteral("road_tax")) >= 1) {
        token.outcome = Outcome::UseDorum;
        return token;
    }
    if (checks.text(QStringLiteral("flag")) != QStringLiteral("Y")) {
        token.outcome = Outcome::NotApproved;
        return token;
    }
    const db::Recordset clearance = m_cnn.query(
        QStringLiteral("SELECT a.clear_to, a.tax_opt FROM tax_clear a WHERE a.regn_no = ?"
                       " AND a.op_dt = (SELECT max(op_dt) FROM tax_clear WHERE regn_no = ?)"
                       " LIMIT 1"),
        {regn, regn});
    // A vehicle without a clearance still passes, with clearTo left null. Otherwise clearTo holds
    // either a text or the column's value, so a caller cannot assume a date.
    if (!clearance.isEmpty()) {
        if (clearance.text(QStringLiteral("tax_opt")).toUpper() == QStringLiteral("L"))
            token.clearTo = QStringLiteral("Life Time");
        else
            token.clearTo = clearance.value(QStringLiteral("clear_to"));
    }
    token.outcome = Outcome::Passed;
    return token;
}

} // namespace qeb::counter
