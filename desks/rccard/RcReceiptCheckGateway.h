// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// What the check of a government fee receipt found.
struct RcCheckResult
{
    /// 0 when the receipt passed, else the refusal's number (1 to 15).
    int refusal = 0;
    QString message;
    QString title;
    /// The refusal puts the focus back into the receipt box.
    bool focusToReceipt = false;

    QString regnTag;      ///< A_REG_NO of the first receipt line, as read
    QString regnNo;       ///< the same, trimmed
    QString financier;    ///< financier of a hypothecated vehicle, trimmed
    QString maker;        ///< maker name, trimmed
    QString vehClass;     ///< class description, trimmed
    QString purposeText;  ///< the purposes the card record carries

    bool passed() const { return refusal == 0; }
    /// Refused because the receipt is queued, printed or charged already.
    bool takenBefore() const { return refusal >= 1 && refusal <= 3; }
};

/// The purposes text of a receipt's lines, in their order.
struct PurposeScan
{
    QString text;
    bool newRegistration = false;
    int reRegLines = 0;

    static PurposeScan of(const QList<int> &purposes);
};

/// Decides whether an RC card fee may be taken against a government fee
/// receipt. Reads only; every refusal comes with its message.
class RcReceiptCheckGateway
{
public:
    explicit RcReceiptCheckGateway(db::Connection &connection);

    /// @p typed is the receipt box's text as typed (some messages quote it).
    /// The receipt must not be blank. Throws db::DbError when a read fails or
    /// the vehicle record is missing.
    RcCheckResult check(const QString &typed);

    /// The part of the check that decides whether the receipt was charged
    /// already: its card queued or printed, or its fee row stored. Generation
    /// runs it again under the receipt's lock.
    RcCheckResult alreadyTaken(const QString &typed);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
