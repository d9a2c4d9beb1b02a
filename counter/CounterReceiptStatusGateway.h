// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The fees and approvals of one fee receipt of the vehicle system, for the receipt status
/// window.
class CounterReceiptStatusGateway
{
public:
    enum class Refusal { None, NotValid, NoVehicle };

    struct FeeLine
    {
        QString purpose;
        /// The amount in cents; nothing when the line holds no amount.
        std::optional<qint64> cents;
    };

    struct Receipt
    {
        Refusal refusal = Refusal::None;
        /// The vehicle's registration number as the box shows it (also with NoVehicle, for a
        /// receipt that names its vehicle).
        QString regnNo;
        QDate feeDate;
        /// The purposes known to ACTION in the order stored, then the fitness fees.
        QVector<FeeLine> fees;
        /// The exact sum of the fees listed (a line without an amount adds nothing).
        qint64 totalCents = 0;
    };

    struct Approval
    {
        QString service;
        QString flag;
        QString by;
        QVariant on;
    };

    explicit CounterReceiptStatusGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// Looks @p receipt up: a receipt of purpose 19 finds its vehicle through OWNER.RCPT_NO,
    /// any other through the registration number it names.
    Receipt lookUp(const QString &receipt);
    /// The approval steps recorded against @p receipt.
    QVector<Approval> approvals(const QString &receipt);

    static QString message(Refusal refusal);
    /// An amount in cents as "0.00".
    static QString amountText(qint64 cents);
    /// A line's amount as "0.00"; empty when the line holds none.
    static QString amountText(const std::optional<qint64> &cents);

private:
    void listFees(const QString &receipt, Receipt &result);

    db::Connection &m_cnn;
};

} // namespace qeb::counter
