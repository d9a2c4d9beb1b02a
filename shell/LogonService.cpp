// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/LogonService.h"

#include "app/VersionRecord.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "shell/ShellLogonGateway.h"
#include "shell/clsCheckUser.h"

namespace qeb::shell {

// Answers the logon windows' questions from the database, with a gateway built for each question
// over the connection kept by reference. The methods share nothing but that connection, which must
// outlive the service, and can be called in any order. An empty recordset is an ordinary answer:
// version unchanged, password refused or no grants.
LogonService::LogonService(db::Connection &connection)
    : m_connection(connection)
{
}

// Version 2.3.15 gives 200000000 + 30000 + 15 = 200030015. Minor and micro must stay below 10000,
// or they run into the part before them.
qint64 LogonService::versionNumber(const QVersionNumber &version)
{
    return qint64(version.majorVersion()) * 100000000LL + qint64(version.minorVersion()) * 10000LL
           + qint64(version.microVersion());
}

LogonService::VersionCheck LogonService::checkVersion(const QVersionNumber &program)
{
    const db::Recordset rs = ShellLogonGateway(m_connection).latestVersion();
    VersionCheck check;
    if (rs.bof() || rs.eof())
        return check;
    const qint64 current = rs.integer(QStringLiteral("curVer"));
    const qint64 mine = versionNumber(program);
    check.current = QString::number(current);
    if (mine > current) {
        // The answer does not matter: registerVersion reports its own failure.
        app::registerVersion(QString::number(mine), check.current);
        // check.current keeps the number read before the registration, not the new one.
        check.outcome = VersionOutcome::Registered;
    } else if (mine < current) {
        check.outcome = VersionOutcome::Older;
    }
    return check;
}

bool LogonService::passwordMatches(const QString &user, const QString &password)
{
    if (user.isEmpty() || password.isEmpty())
        return false;
    // The typed password is hashed before the query, so a wrong one shows up as no row.
    const db::Recordset rs =
        ShellLogonGateway(m_connection).permissionRows(user, clsCheckUser::MD5String(password));
    if (rs.bof() || rs.eof())
        return false;
    // A user who is not approved is refused like a wrong password.
    return rs.text(QStringLiteral("approve")).trimmed() != QLatin1String("N");
}

QVector<Grant> LogonService::grantsOf(const QString &user)
{
    const db::Recordset rs = ShellLogonGateway(m_connection).cardGrants(user);
    QVector<Grant> grants;
    if (rs.bof() || rs.eof())
        return grants;
    // Columns are read by position: serial first, caption second.
    for (const db::Recordset::Row &row : rs.rows())
        grants.append({row.value(0).toInt(), row.value(1)});
    return grants;
}

} // namespace qeb::shell
