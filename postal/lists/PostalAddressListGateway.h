// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
class Recordset;
}

namespace qeb::postal {

/// The date-wise postal address lists: SLNO, VEHREGNO, RCPT_NO, O_NAME, ADD1, ADD2, ADD3,
/// numbered from 1 in document-number order. Every range covers its whole to-day.
class PostalAddressListGateway
{
public:
    enum class List { DlApproval, DlActivation, RcApproval, RcActivation, Permit };

    PostalAddressListGateway(db::Connection &cnn, QString dlSchema)
        : m_cnn(cnn), m_dlSchema(std::move(dlSchema))
    {
    }

    /// The rows of @p list from @p from to @p to. The licence lists throw without a usable
    /// licence schema.
    db::Recordset rows(List list, const QDate &from, const QDate &to);

private:
    db::Connection &m_cnn;
    QString m_dlSchema;
};

} // namespace qeb::postal
