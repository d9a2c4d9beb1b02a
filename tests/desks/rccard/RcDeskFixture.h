// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/rccard/RcReceiptSkipGateway.h"
#include "platform/db/Connection.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

namespace qeb::rccard::test {

/// The demo government receipt of receipt-check state @p state (0 to 24):
/// vehicle state + 1 of the demo data.
inline QString demoReceipt(int state)
{
    return QStringLiteral("D%1").arg(state + 1, 8, 10, QLatin1Char('0'));
}

/// The demo registration number of receipt-check state @p state.
inline QString demoRegn(int state)
{
    return QStringLiteral("DK000 %1").arg(state + 1, 4, 10, QLatin1Char('0'));
}

/// Skips the number the skip window would show for @p user now.
inline RcReceiptSkipGateway::Result skipAsShown(RcReceiptSkipGateway &skip, const QString &user,
                                                const QString &operatorId,
                                                QString *skipped = nullptr)
{
    RcReceiptSkipGateway::Shown shown;
    if (const auto book = skip.runningBook(user))
        shown = {book->bookNo, book->currentNumber()};
    return skip.skip(user, shown, operatorId, skipped);
}

/// A fresh demo database and the program's connection on it.
class RcDeskFixture : public ::testing::Test
{
protected:
    void SetUp() override { m_db.connect(m_cnn); }

    qint64 count(const QString &sql, const db::Params &params = {})
    {
        return m_cnn.scalar(sql, params).toLongLong();
    }
    QString scalarText(const QString &sql, const db::Params &params = {})
    {
        return m_cnn.scalar(sql, params).toString();
    }

    qeb::test::TestDatabase m_db;
    db::Connection m_cnn{QStringLiteral("rcdesk")};
};

} // namespace qeb::rccard::test
