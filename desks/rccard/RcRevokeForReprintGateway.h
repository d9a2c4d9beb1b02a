// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// Sends a printed and collected RC card back to the vendor for a reprint.
class RcRevokeForReprintGateway
{
public:
    explicit RcRevokeForReprintGateway(db::Connection &connection);

    /// Puts the printed rows of card receipt @p cardReceiptNo, typed in any of its
    /// forms, back into the queue under the reprint number, in one
    /// transaction. Gives the card's government receipt number, or nothing
    /// when no printed card has that number.
    std::optional<QString> revoke(const QString &cardReceiptNo);

    /// The number a card sent back is queued under (ReceiptText::Form::RevokedForReprint).
    static QString reprintNumber(const QString &cardReceiptNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
