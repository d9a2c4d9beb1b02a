// SPDX-License-Identifier: LicenseRef-QEB
// The account statement at scale: one build for all cashiers over the last month (every
// source: fees, fitness, permits, taxes with their instruments, cancellations). On a database
// of QEB_BENCH_VEHICLES vehicles (one million unless set). Each round's statements are sent
// again by a raw client, so the program's cost reads as a ratio (see bench/Paired.h). Run by
// hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_account_statement
#include "app/DayText.h"
#include "app/ScratchTablesUpkeep.h"
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "vehiclerecord/checks/clsCheck.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

void BM_AccountStatementOneMonth(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_statement"));
    g_server->connect(cnn);
    vehiclerecord::clsCheck check(cnn, QStringLiteral("BENCHWS"));
    const QDate to = cnn.serverToday();
    const QString from = app::toDayText(to.addDays(-30));
    const QString upto = app::toDayText(to);
    bench::Paired paired(state, *g_server);
    paired.rounds([&] {
        const vehiclerecord::Outcome result =
            check.setAcctStmt({}, from, upto, true, true, true, true, false);
        return result.done() ? QString() : result.detail;
    });
    state.counters["statements"] = double(paired.statements());
    state.counters["rows"] = double(
        cnn.scalar(QStringLiteral("SELECT count(*) FROM prnacct WHERE stmt_ws = 'BENCHWS'"))
            .toLongLong());
}

QEB_PAIRED_BENCHMARK(BM_AccountStatementOneMonth, 1, 3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_account_statement"), g_server,
                             bench::App::Core, [](bench::BenchServer &) {
                                 // The statement table as the program's connect leaves it.
                                 db::Connection cnn(QStringLiteral("bench_upkeep"));
                                 g_server->connect(cnn);
                                 return app::createScratchTables(cnn).isEmpty();
                             });
}
