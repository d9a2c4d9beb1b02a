// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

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
        qint64 cents = 0;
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
        /// The exact sum of the fees listed.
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

private:
    void listFees(const QString &receipt, Receipt &result);

    db::Connection &m_cnn;
};

} // namespace qeb::counter
