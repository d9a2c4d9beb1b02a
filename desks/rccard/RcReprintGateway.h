// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/rccard/RcReceiptCaptions.h"
#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// The reprint of an RC card fee receipt from its queued card row.
class RcReprintGateway
{
public:
    /// What the window shows of a queued card.
    struct Shown
    {
        QString regnNo;
        QString vehClass;
        QString maker;
        QString financier;
    };

    explicit RcReprintGateway(db::Connection &connection);

    /// The queued card of government receipt @p receipt (trimmed; compared as stored).
    std::optional<Shown> find(const QString &receipt);
    /// Every queued row of the receipt, read anew for printing.
    db::Recordset rows(const QString &receipt);

    /// The receipt's labels from the current row of @p rows.
    static RcReceiptCaptions captionsOf(const db::Recordset &rows, const QString &feeLine,
                                        const QString &officeHead, const QDateTime &now);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
