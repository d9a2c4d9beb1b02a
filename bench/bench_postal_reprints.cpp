// SPDX-License-Identifier: LicenseRef-QEB
// Postal reprints at scale: one million vehicles (QEB_BENCH_VEHICLES), a dispatch log of
// 200,000 RC letters and the licences' letters, with returned cards and reprints among them.
// The returned-card reprint selection of each kind, and the activation-date licence
// selection over one day and over thirty days (their "rows" counters). Each round's
// statements are sent again by a raw client, so the program's cost reads as a ratio (see
// bench/Paired.h). Run by hand:
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_postal_reprints
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "platform/db/Connection.h"
#include "postal/log/PostalLog.h"
#include "postal/reprint/PostalReprintStickerGateway.h"

#include <QDate>
#include <QString>

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

void returnedCards(benchmark::State &state, const QString &type)
{
    db::Connection cnn(QStringLiteral("bench_reprints_returned"));
    g_server->connect(cnn);
    bench::Paired paired(state, *g_server);
    qsizetype rows = 0;
    paired.rounds([&] {
        rows = postal::PostalReprintStickerGateway(cnn)
                   .returnedCards(type, QStringLiteral("pelorinkms"))
                   .size();
    });
    state.counters["rows"] = double(rows);
}

void BM_ReturnedRcCards(benchmark::State &state)
{
    returnedCards(state, postal::kTypeRc);
}
void BM_ReturnedLicences(benchmark::State &state)
{
    returnedCards(state, postal::kTypeDl);
}
void BM_ReturnedPermits(benchmark::State &state)
{
    returnedCards(state, postal::kTypePmt);
}

void BM_DlActivations(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_reprints_activation"));
    g_server->connect(cnn);
    const QDate to = cnn.serverToday().addDays(-10);
    const QDate from = to.addDays(1 - int(state.range(0)));
    bench::Paired paired(state, *g_server);
    qsizetype rows = 0;
    paired.rounds([&] {
        rows = postal::PostalReprintStickerGateway(cnn)
                   .dlActivations(QStringLiteral("pelorin"), from, to)
                   .size();
    });
    state.counters["rows"] = double(rows);
}

BENCHMARK(BM_ReturnedRcCards)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReturnedLicences)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReturnedPermits)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DlActivations)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_postal_reprints"), g_server);
}
