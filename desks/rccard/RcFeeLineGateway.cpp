// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcFeeLineGateway.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

namespace qeb::rccard {

// Reads the active fee row 1 and returns it both as a line to show and as the bare amount. A
// description "Card Fee", an amount written as 200 and the words "Two Hundred" give "Card Fee  :
// 200  (  Two Hundred)".
std::optional<RcFeeLineGateway> RcFeeLineGateway::read(db::Connection &connection)
{
    // Read for every receipt the desk takes.
    static const db::Statement kActiveFee(
        QStringLiteral("SELECT fees_desc, fees_amt, amt_word FROM tpx_cardfeesmaster"
                       " WHERE status = 'ACTIVE' AND slno = 1 LIMIT 1"));
    const db::Recordset rs = connection.query(kActiveFee);
    if (rs.isEmpty())
        return std::nullopt;
    RcFeeLineGateway line;
    const QVariant amount = rs.value(QStringLiteral("fees_amt"));
    line.text = rs.text(QStringLiteral("fees_desc")) + QStringLiteral("  :  ")
                + app::valueText(amount) + QStringLiteral("  (  ")
                + rs.text(QStringLiteral("amt_word")) + QLatin1Char(')');
    // A null that still carries a column type becomes an invalid QVariant, so a missing amount has
    // one form.
    line.amount = amount.isNull() ? QVariant() : amount;
    return line;
}

} // namespace qeb::rccard
