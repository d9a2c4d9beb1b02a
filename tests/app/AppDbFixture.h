// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace qeb::test {

/// A fresh database with cnnMain opened on it as the program's role, the program-wide
/// state reset and message boxes recorded.
class AppDbFixture : public ::testing::Test
{
protected:
    explicit AppDbFixture(bool withDemo = true)
        : m_db(withDemo)
    {
    }

    void SetUp() override
    {
        app::resetGlobals();
        m_db.connect(db::cnnMain());
    }

    void TearDown() override
    {
        db::cnnMain().close();
        db::cnnTest().close();
        app::resetGlobals();
    }

    db::Connection &cnn() { return db::cnnMain(); }
    QVariant scalar(const QString &sql, const db::Params &params = {})
    {
        return cnn().scalar(sql, params);
    }
    qint64 count(const QString &sql, const db::Params &params = {})
    {
        return scalar(sql, params).toLongLong();
    }
    /// The first column of every row of a query, as text.
    QStringList rows(const QString &sql, const db::Params &params = {})
    {
        QStringList out;
        const db::Recordset rs = cnn().query(sql, params);
        for (const db::Recordset::Row &row : rs.rows())
            out << row.value(0).toString();
        return out;
    }
    /// Writes one row of @p table with the named values.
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

    TestDatabase m_db;
    ui::MessageRecorder m_messages;
};

} // namespace qeb::test
