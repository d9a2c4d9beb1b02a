// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::tax {

/// One listed arrear case with the receipt recorded on it.
struct TaxArrearCase
{
    QString regNo;
    QString vehCd;
    QDate taxFrom;
    QDate taxTo;
    QString receiptNo;
    QDate receiptDate;
    QVariant amount; ///< null when empty
    QVariant penalty;
    QVariant serviceFee;
    QString user;    ///< the cashier who collected or last changed it
    bool paid = false;

    /// An amount as a box shows it: plain decimal text, empty when empty.
    static QString amountText(const QVariant &amount);
};

/// Reads the arrear case of a typed registration number, as the reprint,
/// the correction and the cancellation find it (the stored number equals the
/// typed one without its outer blanks).
class TaxArrearCaseGateway
{
public:
    /// Which of a vehicle's several cases comes first: a vehicle may be listed for several
    /// periods.
    enum class Order {
        UnpaidFirst,        ///< the unpaid case of the earliest period, the one the desk collects
        LatestReceiptFirst, ///< a case with a receipt, the latest receipt day first
    };

    /// The ORDER BY list of tpx_tax_arrear rows for @p order.
    static QString orderBy(Order order);

    explicit TaxArrearCaseGateway(db::Connection &connection);

    /// The message of a case whose receipt number is empty (not paid, or cancelled).
    static QString noReceiptMessage();

    /// The case, paid or not, the first in @p order.
    std::optional<TaxArrearCase> find(const QString &typedRegNo, Order order);
    /// The case only while it is marked paid, the latest receipt first.
    std::optional<TaxArrearCase> findPaid(const QString &typedRegNo);

private:
    std::optional<TaxArrearCase> read(const QString &typedRegNo, bool paidOnly, Order order);

    db::Connection &m_cnn;
};

} // namespace qeb::tax
