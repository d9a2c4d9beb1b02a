// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfCase.h"

#include "desks/enforcement/EnfValues.h"
#include "platform/db/Recordset.h"

namespace qeb::enforcement {

namespace {

// Turns one row of a case query into an EnfCase and derives from its fields the total and the
// stage the case has reached. The three helpers test that the column is in the result before
// reading it, so a query that leaves a column out yields an empty field instead of a failed read.
// The derived values are worked out on each call from the stored flags and amounts, so they follow
// later changes to the struct.
QString textOf(const db::Recordset &rs, const char *column)
{
    return rs.hasField(QLatin1String(column)) ? rs.text(QLatin1String(column)) : QString();
}

std::optional<double> amountIn(const db::Recordset &rs, const char *column)
{
    return rs.hasField(QLatin1String(column)) ? amountOf(rs.value(QLatin1String(column)))
                                              : std::nullopt;
}

QDate dateIn(const db::Recordset &rs, const char *column)
{
    return rs.hasField(QLatin1String(column)) ? rs.date(QLatin1String(column)) : QDate();
}

} // namespace

EnfCase EnfCase::fromRow(const db::Recordset &rs)
{
    EnfCase c;
    c.enfNo = textOf(rs, "enf_no");
    c.regnNo = textOf(rs, "regn_no");
    c.taxAmnt = amountIn(rs, "tax_amnt");
    c.penalty = amountIn(rs, "penalty");
    c.taxFr = dateIn(rs, "tax_fr");
    c.taxTo = dateIn(rs, "tax_to");
    c.feeAmnt = amountIn(rs, "fee_amnt");
    c.feesHead = textOf(rs, "fees_head");
    c.feesFrom = dateIn(rs, "fees_from");
    c.feesTo = dateIn(rs, "fees_to");
    c.fine = amountIn(rs, "fine");
    c.serviceFee = amountIn(rs, "service_fee");
    c.slDate = dateIn(rs, "sl_date");
    c.paymentStat = textOf(rs, "payment_stat");
    c.receiptNo = textOf(rs, "receipt_no");
    c.enfOfficer = textOf(rs, "enf_officer");
    c.userCd = textOf(rs, "user_cd");
    c.receiptDt = dateIn(rs, "receipt_dt");
    c.cashierCd = textOf(rs, "cashier_cd");
    c.used = textOf(rs, "used");
    c.enfCategory = textOf(rs, "enf_category");
    c.approved = textOf(rs, "approved");
    c.transactionFee = amountIn(rs, "transaction_fee");
    // Only a look-up that selects row_version fills this; otherwise it stays empty, and the case
    // carries nothing to tell a later write of the row by.
    c.rowVersion = textOf(rs, "row_version");
    return c;
}

// Looks at nothing but the first letter, the one the booking puts before its counter number:
// "E125" and "e125" both pass, "125" and an empty number do not.
bool EnfCase::isSuoMoto(const QString &enfNo)
{
    return enfNo.startsWith(QLatin1Char('E'), Qt::CaseInsensitive);
}

// Tax 500, penalty 50 and three empty amounts give 550. The transaction fee is not part of the
// sum.
double EnfCase::amount() const
{
    return taxAmnt.value_or(0) + penalty.value_or(0) + feeAmnt.value_or(0) + fine.value_or(0)
        + serviceFee.value_or(0);
}

// Payment is tested first, so the approval flag no longer matters once a case is paid, and the
// used flag counts only then. Each test wants exactly "Y"; an empty flag reads as no.
EnfCase::State EnfCase::state() const
{
    if (paymentStat == QLatin1String("Y"))
        return used == QLatin1String("Y") ? State::Disposed : State::Paid;
    return approved == QLatin1String("Y") ? State::Approved : State::Booked;
}

} // namespace qeb::enforcement
