// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::postal {

/**
 * @brief Releases a printed letter for reprinting: every log row of the memo number
 * moves to the history table, after the memo number is checked as a postal-fee
 * receipt (RC, permit) or a licence application with its postal fee paid (DL).
 */
class PostalReleaseGateway
{
public:
    enum class Kind { Dl, Rc, Permit };
    enum class Refusal { None, Empty, WrongReceipt, WrongInward };

    struct Outcome
    {
        Refusal refusal = Refusal::None;
        /// The memo number the release used (a DL inward number without leading zeros).
        QString memoNo;
        int moved = 0;
    };

    PostalReleaseGateway(db::Connection &cnn, QString dlSchema)
        : m_cnn(cnn), m_schema(std::move(dlSchema))
    {
    }

    static QString message(Refusal refusal);
    /// The supervisor's right: catalogue row 205 granted to @p user.
    bool mayRelease(const QString &user);
    Outcome release(Kind kind, const QString &typed);

private:
    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::postal
