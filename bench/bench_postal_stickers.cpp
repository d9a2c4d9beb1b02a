// SPDX-License-Identifier: LicenseRef-QEB
// Postal stickers and address lists at scale: one million vehicles (QEB_BENCH_VEHICLES),
// a postal fee on every second receipt and a dispatch log of 200,000 RC letters. The RC
// approval sticker candidates of one day, and each of the five date-wise address lists over
// one day (their "rows" counters). Each round's statements are sent again by a raw client, so
// the program's cost reads as a ratio (see bench/Paired.h). Run by hand:
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_postal_stickers
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "postal/lists/PostalAddressListGateway.h"
#include "postal/stickers/PostalStickerCandidateGateway.h"

#include <QDate>
#include <QString>

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

void BM_RcApprovalStickerCandidatesOneDay(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_stickers_rc"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    bench::Paired paired(state, *g_server);
    qsizetype rows = 0;
    paired.rounds([&] {
        rows = postal::PostalStickerCandidateGateway(cnn).rcApprovals(today, today, today).size();
    });
    state.counters["rows"] = double(rows);
}

void addressList(benchmark::State &state, postal::PostalAddressListGateway::List list)
{
    db::Connection cnn(QStringLiteral("bench_stickers_list"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    bench::Paired paired(state, *g_server);
    int rows = 0;
    paired.rounds([&] {
        rows = postal::PostalAddressListGateway(cnn, QStringLiteral("pelorin"))
                   .rows(list, today, today)
                   .recordCount();
    });
    state.counters["rows"] = double(rows);
}

void BM_DlApprovalList(benchmark::State &state)
{
    addressList(state, postal::PostalAddressListGateway::List::DlApproval);
}
void BM_DlActivationList(benchmark::State &state)
{
    addressList(state, postal::PostalAddressListGateway::List::DlActivation);
}
void BM_RcApprovalList(benchmark::State &state)
{
    addressList(state, postal::PostalAddressListGateway::List::RcApproval);
}
void BM_RcActivationList(benchmark::State &state)
{
    addressList(state, postal::PostalAddressListGateway::List::RcActivation);
}
void BM_PermitList(benchmark::State &state)
{
    addressList(state, postal::PostalAddressListGateway::List::Permit);
}

QEB_PAIRED_BENCHMARK(BM_RcApprovalStickerCandidatesOneDay, 5, 3);
BENCHMARK(BM_DlApprovalList)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DlActivationList)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RcApprovalList)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RcActivationList)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PermitList)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_postal_stickers"), g_server,
                             bench::App::Gui);
}
