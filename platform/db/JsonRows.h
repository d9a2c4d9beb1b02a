// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace qeb::db {

/// Many rows as one value to bind to `json_to_recordset(?::json) AS r (col type, ...)`:
/// a JSON array of objects keyed by @p columns. Each value is stored as a bound value would
/// be, an empty text as NULL. A statement over hundreds of rows then carries one parameter,
/// which a fresh session parses and plans far faster than a VALUES list of hundreds.
QString jsonRows(const QStringList &columns, const QList<QVariantList> &rows);

} // namespace qeb::db
