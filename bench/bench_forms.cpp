// SPDX-License-Identifier: LicenseRef-QEB
// The date-wise form sales report at scale: a year of every seller's sales (the sellers grow
// with QEB_BENCH_VEHICLES, one million vehicles unless set: 20 sellers and about 88,000 of
// their sale lines, beside the cash reports' own). The report is one statement whatever the
// range ("statements" counter); beside it the same statement fetched bare, and the server's
// own time for it (counted there, nothing fetched), so the program's share is the difference.
// Starts its own server in a temporary folder. Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_forms
#include "bench/BenchServer.h"
#include "desks/forms/FormSalesReport.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

const QString kLines = QStringLiteral(
    "SELECT receipt_dt, form_no, cnt, rate, amnt FROM tpx_sale_form"
    " WHERE status = 'A' AND receipt_dt >= ? AND receipt_dt < ?");

// The program's path: the lines read and bound to drptFormSales.
void BM_FormSalesYearReport(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_forms"));
    g_server->connect(cnn);
    const QDate to = cnn.serverToday();
    const QDate from = to.addDays(-364);
    qint64 statements = 0;
    for (auto _ : state) {
        const qint64 before = cnn.statementCount();
        const auto r = forms::FormSalesReport::fill(cnn, from, to, QStringLiteral("HEAD"));
        benchmark::DoNotOptimize(r.has_value());
        statements = cnn.statementCount() - before;
    }
    state.counters["statements"] = double(statements);
    state.counters["lines"] = double(forms::FormSalesReport::lines(cnn, from, to).recordCount());
}

// The same statement fetched without a report.
void BM_FormSalesYearRawSql(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_forms_raw"));
    g_server->connect(cnn);
    const QDate to = cnn.serverToday();
    int lines = 0;
    for (auto _ : state)
        lines = cnn.query(kLines, {to.addDays(-364), to.addDays(1)}).recordCount();
    state.counters["lines"] = lines;
}

// The server's time for it: the same rows counted where they are.
void BM_FormSalesYearServerOnly(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_forms_server"));
    g_server->connect(cnn);
    const QDate to = cnn.serverToday();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            cnn.scalar(QStringLiteral("SELECT count(*) FROM (") + kLines + QStringLiteral(") s"),
                       {to.addDays(-364), to.addDays(1)}));
    }
}

BENCHMARK(BM_FormSalesYearReport)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FormSalesYearRawSql)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FormSalesYearServerOnly)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_forms"), g_server,
                             bench::App::Gui);
}
