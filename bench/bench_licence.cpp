// SPDX-License-Identifier: LicenseRef-QEB
// The licence reports at scale, on a database of QEB_BENCH_VEHICLES vehicles (one million
// unless set) and one licence application for every four of them, each with its workflow
// steps:
// - the periodical service-wise approvals of a month: the list per user, the printed
//   summary, one user's applications;
// - the status log of one licence and of a month of applications.
// Each round's statements are sent again by a raw client, so the program's cost reads as a
// ratio (see bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_licence
#include "bench/BenchServer.h"
#include "bench/Paired.h"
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

/// Runs @p body per round beside the raw client and reports the statements one run sends and
/// the rows.
template <typename Body>
void measure(benchmark::State &state, Body body)
{
    bench::Paired paired(state, *g_server);
    int rows = 0;
    paired.rounds([&] { rows = body(); });
    state.counters["statements"] = double(paired.statements());
    state.counters["rows"] = double(rows);
}

void BM_ApprovalsPerUserMonth(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_steps"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    licence::LicApprovalGateway gateway(cnn, kSchema);
    measure(state, [&] {
        return gateway.stepsPerUser(kAction, today.addDays(-30), today.addDays(-1)).recordCount();
    });
}

void BM_ApprovalsPrintedSummaryMonth(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_printed"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    licence::LicApprovalGateway gateway(cnn, kSchema);
    measure(state, [&] {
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
    measure(state, [&] {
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
    measure(state, [&] {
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
    measure(state, [&] {
        return gateway.statusLogOfPeriod(today.addDays(-30), today.addDays(-1)).recordCount();
    });
}

QEB_PAIRED_BENCHMARK(BM_ApprovalsPerUserMonth, 3, 5);
QEB_PAIRED_BENCHMARK(BM_ApprovalsPrintedSummaryMonth, 3, 5);
QEB_PAIRED_BENCHMARK(BM_ApprovalsOfOneUserMonth, 3, 5);
QEB_PAIRED_BENCHMARK(BM_StatusLogOfALicence, 20, 5);
QEB_PAIRED_BENCHMARK(BM_StatusLogOfAMonth, 3, 5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_licence"), g_server);
}
