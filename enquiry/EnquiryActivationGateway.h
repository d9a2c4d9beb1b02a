// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/// The reads of the smart card activation reports.
class EnquiryActivationGateway
{
public:
    enum class Cards { Registration, Licence };

    explicit EnquiryActivationGateway(db::Connection &connection) : m_cnn(connection) {}

    /**
     * @brief The cards activated from @p from to the whole of @p to, counted: batch, pair,
     * officer 1, officer 2, purpose or total label, count. The licence cards are read from
     * @p dlSchema, which must be set (app::licenceTable refuses it otherwise).
     */
    db::Recordset cardActivations(Cards cards, const QDate &from, const QDate &to,
                                  const QString &dlSchema);
    /// The registration cards issued from @p from to the whole of @p to per batch and pair:
    /// drtobatchno, drtopairno, counttotal.
    db::Recordset registrationCardsByPair(const QDate &from, const QDate &to);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
