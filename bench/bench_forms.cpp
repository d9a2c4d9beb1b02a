// SPDX-License-Identifier: LicenseRef-QEB
// The date-wise form sales report at scale: a year of every seller's sales (the sellers grow
// with QEB_BENCH_VEHICLES, one million vehicles unless set: 20 sellers and about 88,000 of
// their sale lines, beside the cash reports' own). The report is one statement whatever the
// range ("statements" counter); each round's statement is sent again by a raw client, so the
// program's share (reading the rows, and filling the report) reads as a ratio (see
// bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_forms
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "desks/forms/FormSalesReport.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

// The program's path: the lines read and bound to drptFormSales.
void BM_FormSalesYearReport(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_forms"));
    g_server->connect(cnn);
    const QDate to = cnn.serverToday();
    const QDate from = to.addDays(-364);
    bench::Paired paired(state, *g_server);
    paired.rounds([&] {
        const auto r = forms::FormSalesReport::fill(cnn, from, to, QStringLiteral("HEAD"));
        benchmark::DoNotOptimize(r.has_value());
    });
    state.counters["statements"] = double(paired.statements());
    state.counters["lines"] = double(forms::FormSalesReport::lines(cnn, from, to).recordCount());
}

// The lines alone, read through the program's database layer with no report.
void BM_FormSalesYearLines(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_forms_lines"));
    g_server->connect(cnn);
    const QDate to = cnn.serverToday();
    const QDate from = to.addDays(-364);
    bench::Paired paired(state, *g_server);
    int lines = 0;
    paired.rounds([&] { lines = forms::FormSalesReport::lines(cnn, from, to).recordCount(); });
    state.counters["lines"] = lines;
}

QEB_PAIRED_BENCHMARK(BM_FormSalesYearLines, 5, 3);
QEB_PAIRED_BENCHMARK(BM_FormSalesYearReport, 5, 3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_forms"), g_server,
                             bench::App::Gui);
}
