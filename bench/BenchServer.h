// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/ConnectionParams.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace qeb::db {
class Connection;
}

namespace qeb::bench {

/// A throwaway PostgreSQL server in a temporary folder, with the central
/// schema and the demo data loaded into one database; stopped when destroyed.
class BenchServer
{
public:
    explicit BenchServer(const QString &database);
    ~BenchServer();
    BenchServer(const BenchServer &) = delete;
    BenchServer &operator=(const BenchServer &) = delete;

    bool ok() const { return m_ok; }
    /// Adds the generated scale data for @p vehicles vehicles.
    bool loadScaleData(int vehicles);

    /// Runs @p sql as the superuser (server settings, roles).
    bool admin(const QString &sql);
    /// The server log's size now, and what it gained since @p offset.
    qint64 logSize() const;
    QString logSince(qint64 offset) const;

    db::ConnectionParams params() const;
    /// Opens @p connection on the benchmark's database as the application role; throws
    /// std::runtime_error when it cannot.
    void connect(db::Connection &connection) const;
    /// The same as "host=... port=... dbname=...".
    QString connectionString() const { return params().toString(); }

private:
    bool run(const QString &script, const QStringList &args);
    bool psql(const QStringList &args);

    QTemporaryDir m_dir;
    QString m_database;
    bool m_ok = false;
};

/// The floor under a desk's path: state.range(0) trivial round trips an iteration, so the
/// desk's own cost reads as a ratio on a noisy machine.
void bareRoundTrips(benchmark::State &state, const BenchServer &server);

/// The application object a benchmark needs: the core one, one with fonts for
/// printouts laid out on pages, or one with widgets. Either of the last two runs on
/// the offscreen platform unless QT_QPA_PLATFORM says otherwise.
enum class App { Core, Gui, Widgets };

/// The main() of a benchmark on its own server: starts the server with
/// @p database, hands it to @p prepare (which keeps it and may load more;
/// false gives up), runs the benchmarks the command line asks for and stops
/// the server. Returns main's exit code.
int runWithServer(int argc, char **argv, const QString &database,
                  const std::function<bool(BenchServer &)> &prepare, App app = App::Core);

/// The vehicles of the scale data set: QEB_BENCH_VEHICLES, one million unless set.
int scaleVehicles();

/// The main() of a benchmark on the scale data set of scaleVehicles() vehicles: as
/// runWithServer, the server kept in @p server for the benchmarks, then @p more, when
/// given, for what the benchmark adds.
int runAtScale(int argc, char **argv, const QString &database, BenchServer *&server,
               App app = App::Core, const std::function<bool(BenchServer &)> &more = {});

} // namespace qeb::bench
