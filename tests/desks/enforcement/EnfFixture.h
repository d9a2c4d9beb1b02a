// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement::test {

/// A fresh demo database with the program's connection open on it and
/// CASHIER1 logged on (running book CB02 at 0042 of 0500).
class EnfFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    db::Connection &cnn();
    void exec(const QString &sql, const QVariantList &params = {});
    db::Recordset query(const QString &sql, const QVariantList &params = {});
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    qint64 count(const QString &sql, const QVariantList &params = {});

    /// Runs @p body on @p count threads at once, each on its own connection
    /// and told its index; an error out of a thread fails the test.
    void atOnce(int count, const std::function<void(db::Connection &, int)> &body);

    qeb::test::TestDatabase m_db;
};

} // namespace qeb::enforcement::test
