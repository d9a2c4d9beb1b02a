// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// The card fee of the RC desks: the active fee row 1 of TPX_CARDFEESMASTER.
struct RcFeeLineGateway
{
    QString text;   ///< FEES_DESC  :  FEES_AMT  (  AMT_WORD)
    QVariant amount; ///< FEES_AMT

    /// Nothing when there is no active row 1; throws db::DbError when it cannot be read.
    static std::optional<RcFeeLineGateway> read(db::Connection &connection);
};

} // namespace qeb::rccard
