// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {

/// Where the server is: the connection string of the settings, in libpq's
/// "key=value" form ("host=/run/pg port=5432 dbname=qeb"). The user and the
/// password travel separately, as the settings keep them.
struct ConnectionParams
{
    QString host;      ///< server host name or the folder of its Unix socket
    int port = 5432;
    QString database;

    /// Parses "host=... port=... dbname=..."; unknown keys are ignored.
    /// Values may be single-quoted with \' and \\ escapes, as libpq allows.
    static ConnectionParams fromString(const QString &text);
    /// The canonical text, quoting values that need it.
    QString toString() const;
    bool isEmpty() const { return host.isEmpty() && database.isEmpty(); }
};

} // namespace qeb::db
