// SPDX-License-Identifier: LicenseRef-QEB
// The counter's look-ups at scale, on a database of QEB_BENCH_VEHICLES vehicles (one million
// unless set) with a year of new registrations beside them, on its own server:
// - the new registration status: the five figures of every class registered today;
// - the plate status search by registration number, by receipt number and by a week of
//   receipt dates.
// Beside them one trivial round trip, the floor under each.
// Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_counter_reports
#include "bench/BenchServer.h"
#include "counter/HsrpStatusGateway.h"
#include "counter/RegistrationStatusGateway.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;
int g_vehicles = 1000000;

void openBench(db::Connection &cnn, const QString &name)
{
    if (cnn.open(g_server->params(), QStringLiteral("qeb"), QStringLiteral("qeb"))
        != db::OpenStatus::Opened)
        throw std::runtime_error((name + QStringLiteral(": ") + cnn.openError()).toStdString());
}

/// The scale file's new registration @p i: its key and its receipt.
QString newRegn(int i)
{
    return (QStringLiteral("SR") + QStringLiteral("%1").arg((i - 1) / 9999, 3, 10, QLatin1Char('0')))
               .leftJustified(6, QLatin1Char(' '))
           + QStringLiteral("%1").arg((i - 1) % 9999 + 1, 4, 10, QLatin1Char('0'));
}

QString newReceipt(int i)
{
    return QStringLiteral("SR%1").arg(i, 8, 10, QLatin1Char('0'));
}

/// A new registration in the middle of the scale data with a plate order (an even one).
int middle()
{
    return std::max(2, (g_vehicles / 10 / 2) & ~1);
}

void BM_RegistrationStatusCount(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_status"));
    openBench(cnn, cnn.name());
    counter::RegistrationStatusGateway gateway(cnn);
    const QDate today = cnn.serverToday();
    qint64 applied = 0;
    for (auto _ : state) {
        applied = 0;
        for (const auto &row : gateway.count(today))
            applied += row.applied;
    }
    state.counters["vehicles"] = double(applied);
}

void BM_PlateStatusByRegistration(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_plate_regn"));
    openBench(cnn, cnn.name());
    counter::HsrpStatusGateway gateway(cnn);
    const QString key = newRegn(middle());
    qsizetype rows = 0;
    for (auto _ : state)
        rows = gateway.byRegistration(key).size();
    state.counters["rows"] = double(rows);
}

void BM_PlateStatusByReceipt(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_plate_rcpt"));
    openBench(cnn, cnn.name());
    counter::HsrpStatusGateway gateway(cnn);
    const QString receipt = newReceipt(middle());
    qsizetype rows = 0;
    for (auto _ : state)
        rows = gateway.byReceipt(receipt).size();
    state.counters["rows"] = double(rows);
}

void BM_PlateStatusByWeek(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_plate_week"));
    openBench(cnn, cnn.name());
    counter::HsrpStatusGateway gateway(cnn);
    const QDate today = cnn.serverToday();
    qsizetype rows = 0;
    for (auto _ : state)
        rows = gateway.byReceiptDates(today.addDays(-6), today).size();
    state.counters["rows"] = double(rows);
}

// The floor: one trivial round trip.
void BM_BareRoundTrip(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_raw"));
    openBench(cnn, cnn.name());
    for (auto _ : state)
        cnn.scalar(QStringLiteral("SELECT ?"), {1});
}

BENCHMARK(BM_RegistrationStatusCount)->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlateStatusByRegistration)->Unit(benchmark::kMillisecond)->Iterations(20)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlateStatusByReceipt)->Unit(benchmark::kMillisecond)->Iterations(20)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlateStatusByWeek)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(100)
    ->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QEB_BENCH_VEHICLES"))
        g_vehicles = qEnvironmentVariableIntValue("QEB_BENCH_VEHICLES");
    return bench::runWithServer(argc, argv, QStringLiteral("qeb_bench_counter_reports"),
                                [](bench::BenchServer &server) {
                                    g_server = &server;
                                    return server.loadScaleData(g_vehicles);
                                });
}
