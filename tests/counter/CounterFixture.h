// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <ostream>

QT_BEGIN_NAMESPACE
/// Texts print as text in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace qeb::counter::test {

/// The demo key of counter vehicle @p n ("DC    0001").
inline QString dc(int n)
{
    return QStringLiteral("DC    %1").arg(n, 4, 10, QLatin1Char('0'));
}

/// A fresh demo database with the program's own tables, the program's
/// connection open on it and CLERK1 logged on at office DV 7.
class CounterFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static db::Connection &cnn();
    qint64 count(const QString &sql, const db::Params &params = {});
    QString text(const QString &sql, const db::Params &params = {});
    /// Every row of @p table as text, ordered, for comparing a table before and after.
    QStringList snapshot(const QString &table);
    /// Makes every @p event (UPDATE, DELETE, INSERT) on @p table fail from now on.
    void failOn(const QString &table, const QString &event);

    /// Runs @p body on @p count threads at once, each on its own connection;
    /// an error out of a thread fails the test.
    void atOnce(int count, const std::function<void(db::Connection &, int)> &body);

    qeb::test::TestDatabase m_db;
};

} // namespace qeb::counter::test
