// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/rccard/RcReceiptCaptions.h"

#include <QString>
#include <QVariant>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// What the desk window holds when Generate is pressed.
struct RcGenerateInput
{
    QString govtReceipt; ///< the receipt box as typed
    QString regnNo;      ///< the registration box's text
    QString regnTag;     ///< the registration number as read from the receipt
    QString vehClass;
    QString maker;
    QString financier;
    QString purposeText;
    QVariant feeAmount;  ///< FEES_AMT of the fee line; invalid when none
    QString feeLine;
    QString user;
    QString officeHead;
};

/// How a generation ended.
struct RcGenerateOutcome
{
    /// AlreadyTaken: the receipt was charged meanwhile; ReceiptRefused: it no longer passes its
    /// check (cancelled, or its approvals changed, since the desk checked it), or it passes for
    /// another vehicle or other purposes than the desk showed.
    enum class Stop { None, AlreadyTaken, ReceiptRefused, Fuel, BodyType, BlankReceipt, NoReceiptNumber };

    Stop stop = Stop::None;
    QString message;      ///< the stop's message
    QString title;        ///< its title; empty for the application's
    bool focusToReceipt = false;

    QString cardReceiptNo;
    bool bookClosed = false;
    RcReceiptCaptions captions; ///< the receipt's labels, for printing after the commit

    bool stored() const { return stop == Stop::None; }
};

/// Takes the RC card fee: in one transaction it checks the government receipt again, under
/// its locks, so a receipt charged or cancelled meanwhile is not charged,
/// queues the card with a copy of the vehicle record, takes the number from
/// the cashier's locked book and adds the fee row. Nothing is shown here; a
/// stop rolls everything back.
class RcCardGenerationGateway
{
public:
    explicit RcCardGenerationGateway(db::Connection &connection);

    /// Throws db::DbError (after rolling back) when a statement fails.
    RcGenerateOutcome generate(const RcGenerateInput &input);

    /// The SANCTION class of a pvt_com code.
    static QString sanctionOf(const QString &pvtCom);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
