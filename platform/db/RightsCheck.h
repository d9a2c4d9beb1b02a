// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Statement.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qeb::db {

/// What a program reads and writes, by name. The check counts the owners of these, of the
/// schemas the relations stand in and of the database as the program's own: whoever reads or
/// writes a table runs its owner's triggers, defaults and policies, so the program cannot work
/// without trusting them. A name that is no plain identifier (letters, digits, underscores; a
/// schema and a table joined by a point) is left out.
struct ProgramObjects
{
    /// "table", found as the program's statements find it (through the session's search path),
    /// or "schema.table".
    QStringList relations;
    QStringList schemas;
};

/// One thing that decided that a log-in may do more than the program's own.
struct RightsRefusal
{
    QString decided; ///< which role and which object or right decided, in a sentence
    QString change;  ///< what an administrator may change so that it does not decide, in a sentence

    bool operator==(const RightsRefusal &) const = default;
};

/// The one statement that weighs a log-in's rights as an ordinary connection opens
/// (LogIn::Ordinary), for a program that names @p own: it answers no row for a log-in that may
/// do no more than the program's own, else a row for each of the first few things that decide
/// otherwise, in the columns rightsCheckColumns() names. docs/LOGINS.md says in words what it
/// compares. Sent with the plan compiling off around it, in one text.
Statement rightsCheck(const ProgramObjects &own);
/// The names of the columns of the answer of rightsCheck(), in order.
QStringList rightsCheckColumns();

/// The statement that puts the answer of rightsCheck() in words, sent on the refused log-in's
/// session: bound to the answer's rows as one value (db::jsonRows() of rightsCheckColumns()),
/// it answers a row for each, which rightsRefusal() reads.
const Statement &rightsDescription();

/// What one row of the answer of rightsDescription() says, for the log-in @p login; @p row holds
/// the row's columns as text (a null QString for NULL).
RightsRefusal rightsRefusal(const QStringList &row, const QString &login);

} // namespace qeb::db
