// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/UserAdminOutcome.h"

namespace qeb::shell {

QString UserAdminOutcome::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: return QStringLiteral("success");
    case Refusal::NoUser: return QStringLiteral("No User");
    case Refusal::ConnectionError: return QStringLiteral("Connection Error");
    case Refusal::CannotAdd: return QStringLiteral("Cannot Add");
    case Refusal::UpdateError: return QStringLiteral("Update Error");
    case Refusal::DbError: return QStringLiteral("DB Error");
    case Refusal::Failed: return {};
    case Refusal::NotSupported: return QStringLiteral("This database type is not supported.");
    }
    return {};
}

QString UserAdminOutcome::text() const
{
    if (refusal == Refusal::Failed)
        return reason;
    // Only a refused role change carries the server's words in its text; the old rights
    // table's "DB Error" keeps them in the reason alone.
    const bool withReason = refusal == Refusal::CannotAdd || refusal == Refusal::UpdateError;
    return withReason ? message(refusal) + QStringLiteral(": ") + reason : message(refusal);
}

} // namespace qeb::shell
