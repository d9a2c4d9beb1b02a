// SPDX-License-Identifier: LicenseRef-QEB
// The cash and account reports at scale, on a database of QEB_BENCH_VEHICLES vehicles (one
// million unless set): a one-month cash report preparation, the four head-wise statements
// and the twenty counts. Each sends a fixed number of statements whatever the data ("statements"
// counter); beside them, as many bare round trips, so the reports' own cost is the rest.
// Starts its own server in a temporary folder. Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_cash
#include "app/MasterDataUpkeep.h"
#include "app/OwnTablesUpkeep.h"
#include "bench/BenchServer.h"
#include "platform/db/Connection.h"
#include "reports/cash/CashReportGateway.h"
#include "reports/cash/FeeCountGateway.h"
#include "reports/cash/HeadWiseStatements.h"

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

QDate today(db::Connection &cnn)
{
    return cnn.serverToday();
}

void BM_CashPreparationOneMonth(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_cash"));
    g_server->connect(cnn);
    cash::CashReportGateway gateway(cnn, QStringLiteral("BENCH"), QStringLiteral("WS"),
                                    QStringLiteral("pelorin"));
    const QDate to = today(cnn);
    qint64 statements = 0;
    for (auto _ : state) {
        const qint64 before = cnn.statementCount();
        gateway.prepare(to.addDays(-30), to);
        statements = cnn.statementCount() - before;
    }
    state.counters["statements"] = double(statements);
    state.counters["rows"] = double(
        cnn.scalar(QStringLiteral("SELECT count(*) FROM tpx_daily_rep WHERE prep_usr = 'BENCH'"))
            .toLongLong());
}

void BM_HeadWiseStatements(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_heads"));
    g_server->connect(cnn);
    const auto source = cash::HeadWiseStatements::Source(state.range(0));
    const QDate to = today(cnn);
    const cash::HeadWiseStatements statements(source, to.addDays(-30), to,
                                              QStringLiteral("pelorin"));
    int heads = 0;
    for (auto _ : state) {
        const cash::BoundStatement totals = statements.totals();
        cnn.query(totals.sql, totals.params);
        const cash::BoundStatement rows = statements.heads();
        heads = cnn.query(rows.sql, rows.params).recordCount();
    }
    state.SetLabel(cash::HeadWiseStatements::sourceTexts().at(int(state.range(0))).toStdString());
    state.counters["statements"] = 2;
    state.counters["heads"] = heads;
}

void BM_TwentyCounts(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_counts"));
    g_server->connect(cnn);
    const QDate to = today(cnn);
    qint64 statements = 0;
    for (auto _ : state) {
        const qint64 before = cnn.statementCount();
        cash::FeeCountGateway(cnn).counts(to.addDays(-30), to, QStringLiteral("pelorin"));
        statements = cnn.statementCount() - before;
    }
    state.counters["statements"] = double(statements);
}

// The floor: as many trivial round trips as the preparation sends.
void BM_BareRoundTrips(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_raw"));
    g_server->connect(cnn);
    const int trips = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < trips; ++i)
            cnn.scalar(QStringLiteral("SELECT ?"), {i});
    }
    state.counters["statements"] = double(trips);
}

BENCHMARK(BM_CashPreparationOneMonth)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_HeadWiseStatements)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)
    ->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_TwentyCounts)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareRoundTrips)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(20)
    ->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_cash"), g_server,
                             bench::App::Core, [](bench::BenchServer &) {
                                 // The program's columns as its connect leaves them.
                                 db::Connection cnn(QStringLiteral("bench_upkeep"));
                                 g_server->connect(cnn);
                                 return app::updateMasterData(cnn).ok
                                        && app::checkDbObjects(cnn, QStringLiteral("pelorin")).ok;
                             });
}
