// SPDX-License-Identifier: LicenseRef-QEB
// Postal letters at scale: one million vehicles (QEB_BENCH_VEHICLES), a postal fee on every
// second receipt and a dispatch log of 200,000 RC letters. The RC approval batch list over a
// day and over a month (its "rows" counter), beside the server's own time for the month; and
// one RC serial drawn on that log, as every letter and sticker draws it (rolled back, so every
// iteration draws on the same log). Starts its own server in a temporary folder. Run by hand:
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_postal
#include "bench/BenchServer.h"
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
    qsizetype rows = 0;
    for (auto _ : state) {
        rows = postal::PostalBatchGateway(cnn, QStringLiteral("pelorin"))
                   .keys(postal::BatchKind::RcApproval, to.addDays(1 - days), to)
                   .size();
    }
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

// The server's time for the month's list: the same rows counted where they are.
void BM_RcApprovalListThirtyDaysServerOnly(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_postal_server"));
    g_server->connect(cnn);
    const QDate to = cnn.serverToday();
    for (auto _ : state) {
        benchmark::DoNotOptimize(cnn.scalar(
            QStringLiteral(
                "SELECT count(*) FROM (SELECT DISTINCT a.regn_no, a.rcpt_no FROM verify_dtls a"
                " JOIN owner b ON a.regn_no = b.regn_no WHERE a.verified_flag = 'Y'"
                " AND a.verified_on >= ? AND a.verified_on < ?"
                " AND a.pur_cd IN (50, 55, 51, 54, 49, 29, 60, 19, 53, 20, 39)"
                " AND EXISTS (SELECT 1 FROM account c WHERE c.recp_no = a.rcpt_no"
                " AND c.pur_cd = 200)"
                " AND NOT EXISTS (SELECT 1 FROM tpx_postal_letter p WHERE p.memo_no = a.rcpt_no"
                " AND p.print_date <> ?)) s"),
            {to.addDays(-29), to.addDays(1), to}));
    }
}

void BM_RcSerialDraw(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_postal_serial"));
    g_server->connect(cnn);
    QString serial;
    for (auto _ : state) {
        db::Transaction tx(cnn);
        serial = postal::PostalSerialService(cnn).next(postal::kTypeRc,
                                                       postal::StagingFallback::Yes);
    }
    state.SetLabel(serial.toStdString());
}

BENCHMARK(BM_RcApprovalListOneDay)->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RcApprovalListThirtyDays)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RcApprovalListThirtyDaysServerOnly)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RcSerialDraw)->Unit(benchmark::kMillisecond)->Iterations(50)
    ->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_postal"), g_server,
                             bench::App::Gui);
}
