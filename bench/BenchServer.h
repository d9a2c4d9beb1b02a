// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/ConnectionParams.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qeb::db {
class Connection;
}

namespace qeb::bench {

/// The data a benchmark's database starts from.
enum class Data {
    Demo,  ///< the central schema, the demo data and the speed an office may add
    Scale, ///< the same with the generated scale data of scaleVehicles() vehicles
};

/// The benchmarks' PostgreSQL server, kept between runs in one folder (QEB_BENCH_DATA, else
/// benchdb/ in the build folder) with a prepared database of each kind of data as a template.
/// A template is made again only when what it is made of changed: the central schema, the demo,
/// speed and scale files, the loading script, the number of vehicles or the day (the data is dated
/// from today). Each benchmark works on its own copy of it and on a twin copy for the raw
/// client; both are dropped when the object goes, and the last benchmark to end stops the
/// server.
class BenchServer
{
public:
    BenchServer(const QString &database, Data data);
    ~BenchServer();
    BenchServer(const BenchServer &) = delete;
    BenchServer &operator=(const BenchServer &) = delete;

    bool ok() const { return m_ok; }
    /// Copies the benchmark's database, as it is now, to the twin the raw client works on.
    /// Nothing may be connected to the benchmark's database meanwhile.
    bool makeTwin();

    /// Runs @p sql as the superuser on the benchmark's database (server settings, roles),
    /// where names are looked up in the server's catalogue alone: name the program's tables
    /// with their schema.
    bool admin(const QString &sql);
    /// The server log's size now, and what it gained since @p offset.
    qint64 logSize() const;
    QString logSince(qint64 offset) const;

    /// The benchmark's database, and its twin.
    db::ConnectionParams params() const;
    db::ConnectionParams twinParams() const;
    /// The application role and its password.
    static QString user() { return QStringLiteral("qeb"); }
    static QString password() { return QStringLiteral("qeb"); }
    /// Opens @p connection on the benchmark's database as the application role; throws
    /// std::runtime_error when it cannot.
    void connect(db::Connection &connection) const;
    /// The same as "host=... port=... dbname=...".
    QString connectionString() const { return params().toString(); }

private:
    bool start(Data data);
    bool ensureTemplate(const QString &name, Data data);
    QString templateName(Data data);
    void dropStaleDatabases();
    bool run(const QString &script, const QStringList &args);
    /// psql as the superuser on @p database; @p out gets what it printed, unaligned.
    bool psql(const QString &database, const QStringList &args, QString *out = nullptr);
    bool sql(const QString &database, const QString &statement, QString *out = nullptr);

    QString m_folder;
    QString m_socket;
    QString m_database;
    QString m_twin;
    int m_usersLock = -1;
    bool m_ok = false;
};

/// The application object a benchmark needs: the core one, one with fonts for
/// printouts laid out on pages, or one with widgets. Either of the last two runs on
/// the offscreen platform unless QT_QPA_PLATFORM says otherwise.
enum class App { Core, Gui, Widgets };

/// The main() of a benchmark on the demo data: makes the server's database @p database,
/// hands the server to @p prepare (which keeps it and may add to the database; false gives
/// up), makes the twin, runs the benchmarks the command line asks for and prints, beside
/// the usual table, each paired benchmark's ratio to the raw client. Returns main's exit code.
int runWithServer(int argc, char **argv, const QString &database,
                  const std::function<bool(BenchServer &)> &prepare, App app = App::Core);

/// The vehicles of the scale data set: QEB_BENCH_VEHICLES, one million unless set.
int scaleVehicles();

/// Writes the scale data set of @p vehicles vehicles (db/central/scale: generate.sql, then each
/// area's file in name order) into the database of @p params as the application role @p user,
/// which owns the tables: what that role put in the database (a function, an operator, a
/// trigger) then runs with its own rights, never with the superuser's. False when psql failed.
bool writeScaleData(const db::ConnectionParams &params, const QString &user,
                    const QString &password, int vehicles);

/// The main() of a benchmark on the scale data set of scaleVehicles() vehicles: as
/// runWithServer, the server kept in @p server for the benchmarks, then @p more, when
/// given, for what the benchmark adds.
int runAtScale(int argc, char **argv, const QString &database, BenchServer *&server,
               App app = App::Core, const std::function<bool(BenchServer &)> &more = {});

} // namespace qeb::bench
