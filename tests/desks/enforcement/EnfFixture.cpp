// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/desks/enforcement/EnfFixture.h"

#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

#include <thread>
#include <vector>

namespace qeb::enforcement::test {

// Connects the program's main connection to the test database before a test and closes it
// afterwards, resetting the globals both times. The user and office are set after the reset, which
// would otherwise wipe them. The SQL helpers share that one connection, while atOnce gives each
// thread its own.
void EnfFixture::SetUp()
{
    m_db.connect(db::cnnMain());
    app::resetGlobals();
    app::globals().strCurrentUser = QStringLiteral("CASHIER1");
    app::globals().strOfficeHead = QStringLiteral("REGIONAL TRANSPORT OFFICE, KELMORE");
}

void EnfFixture::TearDown()
{
    db::cnnMain().close();
    app::resetGlobals();
}

db::Connection &EnfFixture::cnn()
{
    return db::cnnMain();
}

void EnfFixture::exec(const QString &sql, const QVariantList &params)
{
    cnn().exec(sql, params);
}

db::Recordset EnfFixture::query(const QString &sql, const QVariantList &params)
{
    return cnn().query(sql, params);
}

QVariant EnfFixture::scalar(const QString &sql, const QVariantList &params)
{
    return cnn().scalar(sql, params);
}

qint64 EnfFixture::count(const QString &sql, const QVariantList &params)
{
    return scalar(sql, params).toLongLong();
}

void EnfFixture::atOnce(int count, const std::function<void(db::Connection &, int)> &body)
{
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        // The index is copied because the loop goes on changing it; body can be held by reference
        // because all threads are joined before the call returns.
        threads.emplace_back([this, &body, i] {
            try {
                db::Connection connection(QStringLiteral("enforcement-thread-%1").arg(i));
                m_db.connect(connection);
                body(connection, i);
                connection.close();
            } catch (const std::exception &e) {
                // An exception leaving a std::thread would end the whole test program, so it is
                // turned into a failure here.
                ADD_FAILURE() << "thread " << i << ": " << e.what();
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
}

} // namespace qeb::enforcement::test
