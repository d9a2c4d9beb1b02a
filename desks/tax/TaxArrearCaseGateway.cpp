// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxArrearCaseGateway.h"

#include "app/NumberText.h"
#include "platform/db/Connection.h"

namespace qeb::tax {

// Reads a single arrear case of a vehicle into a TaxArrearCase. find() and findPaid() both go
// through read(), which adds the paid filter if wanted, sorts by orderBy() and keeps the first
// row; no match gives an empty optional. Amounts stay QVariant on the way, so here a null becomes
// an empty text while a stored 0 is still shown as a number.
QString TaxArrearCase::amountText(const QVariant &amount)
{
    return amount.isNull() ? QString() : app::plainNumber(amount.toDouble());
}

QString TaxArrearCaseGateway::orderBy(Order order)
{
    switch (order) {
    case Order::UnpaidFirst:
        // False sorts before true, so cases not marked P come first. Without coalesce a null
        // switch would compare as null and sort last, behind the paid ones. ctid settles ties.
        return QStringLiteral("coalesce(btrim(switch), '') = 'P', tax_fr NULLS LAST,"
                              " tax_to NULLS LAST, ctid");
    case Order::LatestReceiptFirst:
        // A blank receipt number counts as none, and such cases go last whatever their receipt
        // day.
        return QStringLiteral("nullif(btrim(receipt_no), '') IS NULL, receipt_dt DESC NULLS LAST,"
                              " tax_fr DESC NULLS LAST, ctid");
    }
    return {};
}

TaxArrearCaseGateway::TaxArrearCaseGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

std::optional<TaxArrearCase> TaxArrearCaseGateway::read(const QString &typedRegNo, bool paidOnly,
                                                        Order order)
{
    QString sql = QStringLiteral("SELECT reg_no, veh_cd, tax_fr, tax_to, receipt_no, receipt_dt,"
                                 " amount, penelty, service_fee, usr_cd, switch"
                                 " FROM tpx_tax_arrear WHERE reg_no = ?");
    if (paidOnly)
        sql += QStringLiteral(" AND switch = 'P'");
    // An ORDER BY list cannot be bound as a parameter, so it is spliced in from the fixed texts of
    // orderBy(); the typed number is bound.
    sql += QStringLiteral(" ORDER BY %1 LIMIT 1").arg(orderBy(order));
    const db::Recordset rs = m_cnn.query(sql, {typedRegNo.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    TaxArrearCase c;
    c.regNo = rs.text(QStringLiteral("reg_no"));
    c.vehCd = rs.text(QStringLiteral("veh_cd")).trimmed();
    c.taxFrom = rs.date(QStringLiteral("tax_fr"));
    c.taxTo = rs.date(QStringLiteral("tax_to"));
    c.receiptNo = rs.text(QStringLiteral("receipt_no")).trimmed();
    c.receiptDate = rs.date(QStringLiteral("receipt_dt"));
    c.amount = rs.value(QStringLiteral("amount"));
    c.penalty = rs.value(QStringLiteral("penelty"));
    c.serviceFee = rs.value(QStringLiteral("service_fee"));
    c.user = rs.text(QStringLiteral("usr_cd")).trimmed();
    c.paid = rs.text(QStringLiteral("switch")).trimmed() == QLatin1String("P");
    return c;
}

std::optional<TaxArrearCase> TaxArrearCaseGateway::find(const QString &typedRegNo, Order order)
{
    return read(typedRegNo, false, order);
}

std::optional<TaxArrearCase> TaxArrearCaseGateway::findPaid(const QString &typedRegNo)
{
    return read(typedRegNo, true, Order::LatestReceiptFirst);
}

QString TaxArrearCaseGateway::noReceiptMessage()
{
    return QStringLiteral("No Receipt Is Recorded For This Vehicle (Tax Not Paid Or Receipt"
                          " Cancelled) !!!");
}

} // namespace qeb::tax
