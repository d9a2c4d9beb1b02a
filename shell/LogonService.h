// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <QVersionNumber>

namespace qeb::db {
class Connection;
}

namespace qeb::shell {

/// One granted menu function: its serial and the catalogue's caption (may be null).
struct Grant
{
    int serial = 0;
    QVariant module;
};

/**
 * @brief What the logon windows ask of the database: the version in force, the password
 * check and the user's menu grants. Shows nothing; database failures are thrown.
 */
class LogonService
{
public:
    explicit LogonService(db::Connection &connection);

    /// The program's version as one number: each part zero-filled to four digits, joined.
    static qint64 versionNumber(const QVersionNumber &version);

    enum class VersionOutcome {
        Same,       ///< the database already knows this version
        Registered, ///< this newer version is now the version in force
        Older,      ///< a newer version has run here: this one must not
    };
    struct VersionCheck
    {
        VersionOutcome outcome = VersionOutcome::Same;
        QString current; ///< the largest version number recorded, as digits
    };
    /// Compares @p program with tpx_kord_version and records it when it is newer.
    VersionCheck checkVersion(const QVersionNumber &program);

    /**
     * @brief The password check of the typed texts, as typed (blanks and case count).
     * False for an empty box, no such user, another password, no permission row joined to a
     * menu, or a user who is not approved.
     */
    bool passwordMatches(const QString &user, const QString &password);

    /// The serials granted to @p user (trimmed), joined with the catalogue, by serial.
    QVector<Grant> grantsOf(const QString &user);

private:
    db::Connection &m_connection;
};

} // namespace qeb::shell
