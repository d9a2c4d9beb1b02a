// SPDX-License-Identifier: LicenseRef-QEB
// The logon's connect: opening cnnMain plus the schema upkeep on a database that is already
// up to date, beside a bare open of the same connection. Starts its own server in a
// temporary folder. Run by hand, e.g.
//   build/bench/bench_connect
// The "statements" counter is what one connect sends after opening.
#include "app/Globals.h"
#include "app/MasterDataUpkeep.h"
#include "app/OwnTablesUpkeep.h"
#include "app/clsDBConnect.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace qeb;

namespace {

/// A throwaway server with the central schema and demo data loaded.
class Server
{
public:
    Server()
    {
        m_root = QFileInfo(QStringLiteral(__FILE__))
                     .absoluteDir()
                     .absoluteFilePath(QStringLiteral(".."));
        m_ok = run(QStringLiteral("scripts/pg.sh"), {QStringLiteral("start"), m_dir.path()})
            && run(QStringLiteral("scripts/load-central.sh"),
                   {m_dir.path(), QStringLiteral("qeb_bench")});
    }
    ~Server() { run(QStringLiteral("scripts/pg.sh"), {QStringLiteral("stop"), m_dir.path()}); }

    bool ok() const { return m_ok; }
    QString connectionString() const
    {
        return QStringLiteral("host=%1/sock port=5432 dbname=qeb_bench").arg(m_dir.path());
    }

private:
    bool run(const QString &script, const QStringList &args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QDir(m_root).absoluteFilePath(script), args);
        return p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit
            && p.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QString m_root;
    bool m_ok = false;
};

Server *g_server = nullptr;

app::clsDBConnect connection()
{
    app::clsDBConnect c;
    c.setConnectionString(g_server->connectionString());
    c.DatabaseType(2);
    c.UserName(QStringLiteral("qeb"));
    c.UserPassword(QStringLiteral("qeb"));
    return c;
}

void BM_ConnectWithUpkeep(benchmark::State &state)
{
    app::globals().strDlSchema = QStringLiteral("pelorin");
    app::clsDBConnect c = connection();
    c.killCnn();
    if (c.dbConnect() != app::clsDBConnect::Connected) // brings the database up to date
        state.SkipWithError("cannot connect");
    qint64 statements = 0;
    for (auto _ : state) {
        c.killCnn();
        if (c.dbConnect() != app::clsDBConnect::Connected)
            state.SkipWithError("cannot connect");
        statements = db::cnnMain().statementCount();
    }
    state.counters["statements"] = double(statements);
    c.killCnn();
}

void BM_OpenOnly(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_raw"));
    const auto params = db::ConnectionParams::fromString(g_server->connectionString());
    for (auto _ : state) {
        cnn.close();
        if (cnn.open(params, QStringLiteral("qeb"), QStringLiteral("qeb"))
            != db::OpenStatus::Opened)
            state.SkipWithError("cannot connect");
    }
}

void BM_UpkeepOnOpenConnection(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_upkeep"));
    cnn.open(db::ConnectionParams::fromString(g_server->connectionString()), QStringLiteral("qeb"),
             QStringLiteral("qeb"));
    qint64 before = 0;
    qint64 statements = 0;
    for (auto _ : state) {
        before = cnn.statementCount();
        app::updateMasterData(cnn);
        app::checkDbObjects(cnn, QStringLiteral("pelorin"));
        statements = cnn.statementCount() - before;
    }
    state.counters["statements"] = double(statements);
}

BENCHMARK(BM_ConnectWithUpkeep)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenOnly)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_UpkeepOnOpenConnection)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    std::unique_ptr<Server> server = std::make_unique<Server>();
    if (!server->ok()) {
        std::fprintf(stderr, "could not start the benchmark's database server\n");
        return 1;
    }
    g_server = server.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db::cnnMain().close();
    return 0;
}
