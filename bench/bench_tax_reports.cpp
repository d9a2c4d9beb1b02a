// SPDX-License-Identifier: LicenseRef-QEB
// The tax reports at scale, on a database of QEB_BENCH_VEHICLES vehicles (one million unless
// set) with their clearances, road-tax lines and cancelled lines: the vehicles per class that
// fell out of tax over two months, and the monitor of a month of cancelled lines with their
// re-payments. Each sends one statement whatever the data ("statements" counter), which a raw
// client sends again each round, so the program's cost reads as a ratio (see bench/Paired.h).
// Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_tax_reports
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "platform/db/Connection.h"
#include "reports/tax/RoadTaxReports.h"

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

void BM_TaxPendingTwoMonths(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_pending"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    bench::Paired paired(state, *g_server);
    qint64 vehicles = 0;
    paired.rounds([&] {
        const db::Recordset rows =
            taxreports::TaxPendingReport::counts(cnn, today.addDays(-60), today.addDays(-1));
        vehicles = 0;
        for (const db::Recordset::Row &row : rows.rows())
            vehicles += row.value(1).toLongLong();
    });
    state.counters["statements"] = double(paired.statements());
    state.counters["vehicles"] = double(vehicles);
}

void BM_MonitorTaxCancelOneMonth(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_monitor"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    bench::Paired paired(state, *g_server);
    int lines = 0;
    paired.rounds([&] {
        lines = taxreports::CancelledTaxTokens::monitor(cnn, today.addDays(-30), today)
                    .recordCount();
    });
    state.counters["statements"] = double(paired.statements());
    state.counters["lines"] = lines;
}

QEB_PAIRED_BENCHMARK(BM_TaxPendingTwoMonths, 3, 3);
QEB_PAIRED_BENCHMARK(BM_MonitorTaxCancelOneMonth, 3, 3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_tax_reports"), g_server);
}
