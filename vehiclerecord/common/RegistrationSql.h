// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

// Private to the registration record class's gateways: how their texts become bound values.

#include "vehiclerecord/common/Outcome.h"
#include "platform/db/Recordset.h"
#include "platform/db/TextArray.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>

namespace qeb::db {
class Connection;
}

namespace qeb::vehiclerecord::regsql {

/// A refusal a write answers with, after its transaction is rolled back: thrown from deep
/// inside a write, caught where the write builds its outcome.
struct Refused
{
    Refusal refusal;
    QString text;
};

/// Writes to standard error why @p what gave its fallback answer: a failure an operation answers
/// as the system always has (no date, no number, "Error") is never silent.
void reportFallback(const char *what, const std::exception &error);
/// The outcome of a write that met @p refused: its refusal, its text after @p prefix.
Outcome outcomeOf(const Refused &refused, const QString &prefix = QStringLiteral("Error: "));
/// The outcome of a write that failed with @p error: Failed, its description after @p prefix.
Outcome failure(const std::exception &error, const QString &prefix = {});

/// The numeric value of a code column kept as text ('7', '007'); NULL when it is not a number,
/// so a code compares by its value whatever zeros it was stored with.
QString codeValue(const QString &column);
/// A whole number written with at least @p width digits, zero-filled on the left (7 -> "007").
QString zeroFilled(qint64 value, int width = 3);
/// The number of a field written with at least three digits; the text as stored when it is no
/// number.
QString zeroFilledField(const db::Recordset &rs, const QString &field);
/// The day a text names (dd/mm/yyyy, dd-Mmm-yyyy, ...), or a null date.
QDate day(const QString &text);
/// A day as a bound value: NULL when the text is no date.
QVariant dayOrNull(const QString &text);
/// A date written as the caller's text: an empty one ("A date is missing."), or one that is no
/// date (naming it), throws instead of being stored as NULL.
QVariant requiredDay(const QString &text);
/// requiredDay(), but an empty text is no date (NULL).
QVariant typedDay(const QString &text);
/// A day as a bound value: NULL when it is no date.
QVariant dayValue(const QDate &date);
/// "dd-Mmm-yyyy" with English months.
QString dayText(const QDate &date);
using db::textArray;
/// Element @p k of one group of particulars; a shorter group throws (naming @p group), so the
/// whole record fails.
QString element(const QStringList &values, qsizetype k, const char *group);
/// A number element as the database receives it, trimmed; an empty or non-numeric one throws
/// here (naming @p what) rather than at the database.
QVariant numberElement(const QString &text, const char *what);
/// The columns @p source and @p target share, in the source's order, quoted as identifiers,
/// leaving out @p except: whole-row copies go by name, whatever order another area's columns
/// were added in.
QString sharedColumns(db::Connection &cnn, const QString &source, const QString &target,
                      const QStringList &except = {});

/// A recordset of no columns and no rows: the answer of a read that builds no statement.
db::Recordset noRows();

/// A numeric value as plain decimals for messages and numbers (150, 150.5).
QString plain(double value);

} // namespace qeb::vehiclerecord::regsql
