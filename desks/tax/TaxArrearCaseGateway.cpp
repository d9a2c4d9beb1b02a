// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxArrearCaseGateway.h"

#include "app/NumberText.h"
#include "platform/db/Connection.h"

namespace qeb::tax {

QString TaxArrearCase::amountText(const QVariant &amount)
{
    return amount.isNull() ? QString() : app::plainNumber(amount.toDouble());
}

TaxArrearCaseGateway::TaxArrearCaseGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

std::optional<TaxArrearCase> TaxArrearCaseGateway::read(const QString &typedRegNo, bool paidOnly)
{
    QString sql = QStringLiteral("SELECT reg_no, veh_cd, tax_fr, tax_to, receipt_no, receipt_dt,"
                                 " amount, penelty, service_fee, usr_cd, switch"
                                 " FROM tpx_tax_arrear WHERE reg_no = ?");
    if (paidOnly)
        sql += QStringLiteral(" AND switch = 'P'");
    const db::Recordset rs = m_cnn.query(sql + QStringLiteral(" LIMIT 1"), {typedRegNo.trimmed()});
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

std::optional<TaxArrearCase> TaxArrearCaseGateway::find(const QString &typedRegNo)
{
    return read(typedRegNo, false);
}

std::optional<TaxArrearCase> TaxArrearCaseGateway::findPaid(const QString &typedRegNo)
{
    return read(typedRegNo, true);
}

QString TaxArrearCaseGateway::noReceiptMessage()
{
    return QStringLiteral("No Receipt Is Recorded For This Vehicle (Tax Not Paid Or Receipt"
                          " Cancelled) !!!");
}

} // namespace qeb::tax
