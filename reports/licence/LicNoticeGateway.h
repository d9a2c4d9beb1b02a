// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::licence {

/// The licence rows the verification notices and letters print.
class LicNoticeGateway
{
public:
    /// Throws db::DbError when @p schema cannot name licence tables.
    LicNoticeGateway(db::Connection &connection, const QString &schema);

    /// One row per vehicle class of licence @p dlNo: dlno, dlname, fname
    /// ("C/O-" and the parent's name), add1, add2, add3, pin, class, dltvldfrdt.
    db::Recordset classRows(const QString &dlNo);
    /// The classes' abbreviations (or names). Each list comes in the order the database
    /// returns it.
    QStringList classAbbreviations(const QString &dlNo);
    QStringList classNames(const QString &dlNo);

    /// The holder's row of licence @p dlNo: dlno, dlname, fname, add1, add2, add3, pin.
    db::Recordset holder(const QString &dlNo);

    /// The rows of a non-transport licence (one per class), with head1 and head2 of
    /// PRINT_HEAD row 1; none for a licence with transport validity.
    db::Recordset nonTransportRows(const QString &dlNo);

private:
    QString table(const char *name) const;

    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::licence
