// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::licence {

/// What a driving-school listing was asked for; kept so that Print lists the same rows.
struct SchoolListing
{
    /// Empty: every school.
    QString schoolCode;
    /// By activation date; false: by push date.
    bool byActivation = true;
    QDate from;
    QDate to;
};

/// The driving schools and the licences of their pupils.
class LicSchoolGateway
{
public:
    /// Throws db::DbError when @p schema cannot name licence tables.
    LicSchoolGateway(db::Connection &connection, const QString &schema);

    /// The schools' names, in the order the database returns them.
    QStringList schoolNames();
    /// The code of the school named exactly @p name (the last one read when several share
    /// it); nothing when no school has that name.
    std::optional<QString> schoolCode(const QString &name);

    /// One row per licence and school whose activation (or push) record lies in the period,
    /// with the latest such date: dlno, schoolname, dlname (blanks for "*"), dlissuedt;
    /// ordered by that date, then by licence number.
    db::Recordset licences(const SchoolListing &listing);

private:
    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::licence
