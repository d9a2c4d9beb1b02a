// SPDX-License-Identifier: LicenseRef-QEB
// The cash and account reports at scale, on a database of QEB_BENCH_VEHICLES vehicles (one
// million unless set): a one-month cash report preparation, the four head-wise statements
// and the twenty counts. Each sends a fixed number of statements whatever the data ("statements"
// counter), which a raw client sends again each round, so the reports' own cost reads as a
// ratio (see bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_cash
#include "app/MasterDataUpkeep.h"
#include "app/OwnTablesUpkeep.h"
#include "app/ScratchTablesUpkeep.h"
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "platform/db/Connection.h"
#include "reports/cash/CashReportGateway.h"
#include "reports/cash/CashFeeCountGateway.h"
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
    bench::Paired paired(state, *g_server);
    paired.rounds([&] { gateway.prepare(to.addDays(-30), to); });
    state.counters["statements"] = double(paired.statements());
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
    bench::Paired paired(state, *g_server);
    int heads = 0;
    paired.rounds([&] {
        const cash::BoundStatement totals = statements.totals();
        cnn.query(totals.sql, totals.params);
        const cash::BoundStatement rows = statements.heads();
        heads = cnn.query(rows.sql, rows.params).recordCount();
    });
    state.SetLabel(cash::HeadWiseStatements::sourceTexts().at(int(state.range(0))).toStdString());
    state.counters["statements"] = 2;
    state.counters["heads"] = heads;
}

void BM_TwentyCounts(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_counts"));
    g_server->connect(cnn);
    const QDate to = today(cnn);
    bench::Paired paired(state, *g_server);
    paired.rounds([&] {
        cash::CashFeeCountGateway(cnn).counts(to.addDays(-30), to, QStringLiteral("pelorin"));
    });
    state.counters["statements"] = double(paired.statements());
}

QEB_PAIRED_BENCHMARK(BM_CashPreparationOneMonth, 3, 3);
BENCHMARK(BM_HeadWiseStatements)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)
    ->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_TwentyCounts)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_cash"), g_server,
                             bench::App::Core, [](bench::BenchServer &) {
                                 // The program's columns as its connect leaves them.
                                 db::Connection cnn(QStringLiteral("bench_upkeep"));
                                 g_server->connect(cnn);
                                 return app::updateMasterData(cnn).ok
                                        && app::checkDbObjects(cnn, QStringLiteral("pelorin")).ok
                                        && app::createScratchTables(cnn).isEmpty();
                             });
}
