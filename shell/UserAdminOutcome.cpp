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
    // A member that spells the missing user its own way gives that spelling as the reason;
    // every other refusal shows its fixed text, the server's words staying in the reason.
    if (refusal == Refusal::NoUser && !reason.isEmpty())
        return reason;
    return message(refusal);
}

} // namespace qeb::shell
