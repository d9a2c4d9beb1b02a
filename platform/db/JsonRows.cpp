// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/db/JsonRows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace qeb::db {

// No rows give "[]". With columns a and b, the row (1, "") gives [{"a":1,"b":null}].
QString jsonRows(const QStringList &columns, const QList<QVariantList> &rows)
{
    QJsonArray array;
    for (const QVariantList &row : rows) {
        // Values are matched to columns by position alone, so a row needs one for each column.
        Q_ASSERT(row.size() == columns.size());
        QJsonObject object;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QVariant &value = row.at(i);
            // An empty QString need not be null to QVariant, so isNull() alone would let it
            // through as "".
            const bool emptyText =
                value.typeId() == QMetaType::QString && value.toString().isEmpty();
            object.insert(columns.at(i), value.isNull() || emptyText
                                             ? QJsonValue(QJsonValue::Null)
                                             : QJsonValue::fromVariant(value));
        }
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace qeb::db
