// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/ConnectionParams.h"

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::test {

/// A fresh database copied from the test run's template (central schema and
/// demo data), dropped again when the object goes. The server is the one the
/// CTest fixture started in $QEB_TESTDB_DIR.
class TestDatabase
{
public:
    /// @p withDemo false gives the central schema without demo rows.
    explicit TestDatabase(bool withDemo = true);
    /// Tag of a database loaded from db/central/schema alone: the office's database as it
    /// stands before the program first connects (no demo file runs, so nothing the demo does
    /// for an office the program has run on is there).
    struct SchemaOnly
    {
    };
    /// Loads a database from the schema files alone (slower than a copy of the template).
    explicit TestDatabase(SchemaOnly);
    /// Tag of an empty database (from template0, in UTF-8) whose texts the server reads in a
    /// locale other than C: the first the server takes of the Turkish one of its ICU library
    /// (where upper('i') is 'İ' and upper('ß') 'SS'), an installed locale other than C, and
    /// C.UTF-8.
    struct EmptyInAnotherLocale
    {
    };
    explicit TestDatabase(EmptyInAnotherLocale);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    /// Where to connect: host is the socket folder.
    db::ConnectionParams params() const;
    QString name() const { return m_name; }
    /// The application role and its password (the program's own log-in).
    static QString appUser();
    static QString appPassword();
    /// The licence schema of the demo data.
    static QString dlSchema() { return QStringLiteral("pelorin"); }

    /// Opens @p connection on this database as the application role;
    /// fails the test (throws) when it cannot.
    void connect(db::Connection &connection) const;
    /// Runs SQL as the superuser on this database (fixture set-up only).
    void adminExec(const QString &sql) const;
    /// Opens @p connection on this database as the superuser; fails the test (throws) when it
    /// cannot.
    void connectAsAdmin(db::Connection &connection) const;
    /// How the database reads its texts: EmptyInAnotherLocale's locale; empty for another.
    QString locale() const { return m_locale; }

private:
    QString m_name;
    QString m_locale;
};

/// The socket folder of the test server.
QString testServerHost();

} // namespace qeb::test
