// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::shell {

/**
 * @brief How one write of the user administration ended: done, or the reason it wrote
 * nothing (or, where the server kept what ran before, stopped).
 *
 * A caller decides by @c refusal; @c reason holds the server's own words where there are any
 * (CannotAdd, UpdateError, DbError, Failed). text() is the administration's answer as it is
 * shown: "success", "No User" ("no user" where the member spells it so), "Connection Error",
 * "Cannot Add", ...
 */
struct UserAdminOutcome
{
    enum class Refusal {
        None,            ///< done
        NoUser,          ///< the user to change is not there (or its name is too short)
        ConnectionError, ///< the administrator's log-in was refused
        CannotAdd,       ///< the role could not be created; nothing was kept
        UpdateError,     ///< the role could not be changed; nothing was kept
        DbError,         ///< the old rights table could not be read or written
        Failed,          ///< a statement or the commit failed; the reason says why
        NotSupported,    ///< the other server type, which this program does not serve
    };

    Refusal refusal = Refusal::None;
    QString reason;

    bool done() const { return refusal == Refusal::None; }

    static UserAdminOutcome doneOutcome() { return {}; }
    static UserAdminOutcome refused(Refusal refusal, const QString &reason = {})
    {
        return {refusal, reason};
    }

    /// The fixed text of @p refusal ("success" for None; empty for Failed, whose text is
    /// its reason alone).
    static QString message(Refusal refusal);
    /// The answer as shown: the fixed text; for Failed, and for NoUser given a spelling of its
    /// own, the reason alone.
    QString text() const;
};

} // namespace qeb::shell
