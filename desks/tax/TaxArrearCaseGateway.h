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
    explicit TaxArrearCaseGateway(db::Connection &connection);

    /// The message of a case whose receipt number is empty (not paid, or cancelled).
    static QString noReceiptMessage();

    /// The case, paid or not.
    std::optional<TaxArrearCase> find(const QString &typedRegNo);
    /// The case only while it is marked paid.
    std::optional<TaxArrearCase> findPaid(const QString &typedRegNo);

private:
    std::optional<TaxArrearCase> read(const QString &typedRegNo, bool paidOnly);

    db::Connection &m_cnn;
};

} // namespace qeb::tax
