// SPDX-License-Identifier: LicenseRef-QEB
// Postal letters at scale: one million vehicles (QEB_BENCH_VEHICLES), a postal fee on every
// second receipt and a dispatch log of 200,000 RC letters. The RC approval batch list over a
// day and over a month (its "rows" counter); and one RC serial drawn on that log, as every
// letter and sticker draws it (rolled back, so every iteration draws on the same log). Each
// round's statements are sent again by a raw client, so the program's cost reads as a ratio
// (see bench/Paired.h). Run by hand:
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_postal
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "postal/batch/PostalBatchGateway.h"
#include "postal/log/PostalLog.h"

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

void approvalList(benchmark::State &state, int days)
{
    db::Connection cnn(QStringLiteral("bench_postal_list"));
    g_server->connect(cnn);
    const QDate to = cnn.serverToday();
    bench::Paired paired(state, *g_server);
    qsizetype rows = 0;
    paired.rounds([&] {
        rows = postal::PostalBatchGateway(cnn, QStringLiteral("pelorin"))
                   .keys(postal::BatchKind::RcApproval, to.addDays(1 - days), to)
                   .size();
    });
    state.counters["rows"] = double(rows);
}

void BM_RcApprovalListOneDay(benchmark::State &state)
{
    approvalList(state, 1);
}

void BM_RcApprovalListThirtyDays(benchmark::State &state)
{
    approvalList(state, 30);
}

void BM_RcSerialDraw(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_postal_serial"));
    g_server->connect(cnn);
    bench::Paired paired(state, *g_server);
    QString serial;
    paired.rounds([&] {
        db::Transaction tx(cnn);
        serial = postal::PostalSerialService(cnn).next(postal::kTypeRc);
    });
    state.SetLabel(serial.toStdString());
}

QEB_PAIRED_BENCHMARK(BM_RcApprovalListOneDay, 10, 3);
QEB_PAIRED_BENCHMARK(BM_RcApprovalListThirtyDays, 5, 3);
QEB_PAIRED_BENCHMARK(BM_RcSerialDraw, 50, 3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_postal"), g_server,
                             bench::App::Gui);
}
