// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::postal {

/// The rows of the postal letter log that the print-status reports list.
class PostalPrintStatusGateway
{
public:
    explicit PostalPrintStatusGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// The letters of @p type printed from @p from to the whole of @p to, by the running
    /// number of their serial.
    db::Recordset byDates(const QString &type, const QDate &from, const QDate &to);
    /// Every letter of any type that carries @p refNo.
    db::Recordset byNumber(const QString &refNo);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::postal
