// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

// Private to platform/db (and the benchmarks that replay its statements): how values travel
// between Qt types and the server's text form.

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <vector>

struct pg_result;

namespace qeb::db::pg {

/// The bound values of one statement in the form the client library sends: text for every
/// type but bytes (binary), a null pointer for NULL. An empty text is NULL. Each value is
/// written straight into one buffer, ended by a zero byte.
class BoundValues
{
public:
    explicit BoundValues(const QVariantList &params);

    int count() const { return int(m_values.size()); }
    const char *const *values() const { return m_values.data(); }
    const int *lengths() const { return m_lengths.data(); }
    const int *formats() const { return m_formats.data(); }

private:
    QByteArray m_text;
    std::vector<const char *> m_values;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
};

/// The Qt type a column of server type @p oid reads as: integers, double for numeric and
/// floating types, QDate, QTime, QDateTime, bool, QByteArray for bytes, QString otherwise.
QMetaType metaTypeOf(unsigned int oid);

/// A non-null field in the server's text form as a value of metaTypeOf(@p oid).
QVariant fromText(const char *text, int length, unsigned int oid);

/// Every row of a result in the server's text form as values, each field as fromText() reads
/// it and a NULL as a null value of its column's type. The way to read a column is chosen once
/// for the column, and equal fields down a column share one value.
QVector<QVector<QVariant>> readRows(const pg_result *result);

/// One field of a result as readRows() reads it.
QVariant readField(const pg_result *result, int row, int column);

/// @p sql with each ? outside quotes replaced by @p replacement of its index (from 0).
QString replacePlaceholders(const QString &sql, const std::function<QString(int)> &replacement);

/// @p sql with each ? outside quotes replaced by $1, $2, ... in order; @p count gets how many.
QByteArray numberedPlaceholders(const QString &sql, int *count = nullptr);

/// The first keyword of a statement in upper case ("SELECT", "WITH", "BEGIN", ...).
QString firstKeyword(const QString &sql);

} // namespace qeb::db::pg
