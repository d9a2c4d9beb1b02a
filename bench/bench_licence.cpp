// SPDX-License-Identifier: LicenseRef-QEB
// The licence reports at scale, on a database of QEB_BENCH_VEHICLES vehicles (one million
// unless set) and one licence application for every four of them, each with its workflow
// steps, on its own server in a temporary folder:
// - the periodical service-wise approvals of a month: the list per user, the printed
//   summary, one user's applications;
// - the status log of one licence and of a month of applications.
// Beside them the floor: one trivial round trip. Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_licence
#include "bench/BenchServer.h"
#include "platform/db/Connection.h"
#include "reports/licence/LicApprovalGateway.h"
#include "reports/licence/LicStatusGateway.h"

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;
const int g_vehicles = bench::scaleVehicles();
const QString kSchema = QStringLiteral("pelorin");
const QString kAction = QStringLiteral("APPROVAL OF DL");

/// Runs @p body per iteration and reports the statements one run sends and the rows.
template <typename Body>
void measure(benchmark::State &state, db::Connection &cnn, Body body)
{
    qint64 statements = 0;
    int rows = 0;
    for (auto _ : state) {
        const qint64 before = cnn.statementCount();
        rows = body();
        statements = cnn.statementCount() - before;
    }
    state.counters["statements"] = double(statements);
    state.counters["rows"] = double(rows);
}

void BM_ApprovalsPerUserMonth(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_steps"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    licence::LicApprovalGateway gateway(cnn, kSchema);
    measure(state, cnn, [&] {
        return gateway.stepsPerUser(kAction, today.addDays(-30), today.addDays(-1)).recordCount();
    });
}

void BM_ApprovalsPrintedSummaryMonth(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_printed"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    licence::LicApprovalGateway gateway(cnn, kSchema);
    measure(state, cnn, [&] {
        return gateway.printedStepsPerUser(kAction, today.addDays(-30), today.addDays(-1))
            .recordCount();
    });
}

void BM_ApprovalsOfOneUserMonth(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_user"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    licence::LicApprovalGateway gateway(cnn, kSchema);
    measure(state, cnn, [&] {
        return gateway.userSteps(kAction, QStringLiteral("S16U07"), today.addDays(-30),
                                 today.addDays(-1))
            .recordCount();
    });
}

void BM_StatusLogOfALicence(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_log_one"));
    g_server->connect(cnn);
    licence::LicStatusGateway gateway(cnn, kSchema);
    const int applications = std::max(1000, g_vehicles / 4);
    int a = 1;
    measure(state, cnn, [&] {
        // Approved applications only: every tenth has none.
        if (a % 10 == 0)
            ++a;
        const QString dlNo = QStringLiteral("SL16%1").arg(a, 12, 10, QLatin1Char('0'));
        a = (a + 7919) % applications + 1;
        return gateway.statusLogOfLicence(dlNo).recordCount();
    });
}

void BM_StatusLogOfAMonth(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_log_month"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    licence::LicStatusGateway gateway(cnn, kSchema);
    measure(state, cnn, [&] {
        return gateway.statusLogOfPeriod(today.addDays(-30), today.addDays(-1)).recordCount();
    });
}

// The floor under the reports: one trivial round trip an iteration.
void BM_BareRoundTrips(benchmark::State &state)
{
    bench::bareRoundTrips(state, *g_server);
}

BENCHMARK(BM_ApprovalsPerUserMonth)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ApprovalsPrintedSummaryMonth)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ApprovalsOfOneUserMonth)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StatusLogOfALicence)->Unit(benchmark::kMillisecond)->Iterations(20)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StatusLogOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareRoundTrips)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(100)
    ->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_licence"), g_server);
}
