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
#include "bench/BenchServer.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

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
    const auto params = g_server->params();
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
    cnn.open(g_server->params(), QStringLiteral("qeb"),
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
    return bench::runWithServer(argc, argv, QStringLiteral("qeb_bench"),
                                [](bench::BenchServer &server) {
                                    g_server = &server;
                                    return true;
                                });
}
