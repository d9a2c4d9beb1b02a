// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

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

    TestDatabase m_db;
    ui::MessageRecorder m_messages;
};

} // namespace qeb::test
