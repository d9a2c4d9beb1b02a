// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "tests/app/AppDbFixture.h"

#include <QVariantMap>

namespace qeb::test {

/// A fresh demo database on cnnMain with a helper that writes one row. The rows of these
/// tests belong to the series DP20 and the cashiers P20...
class ChecksFixture : public AppDbFixture
{
protected:
    void insert(const QString &table, const QVariantMap &values)
    {
        QStringList marks;
        db::Params params;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            marks << QStringLiteral("?");
            params << it.value();
        }
        cnn().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, values.keys().join(QStringLiteral(", ")),
                            marks.join(QStringLiteral(", "))),
                   params);
    }
};

} // namespace qeb::test
