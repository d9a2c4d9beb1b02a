// SPDX-License-Identifier: LicenseRef-QEB
// The status enquiries at scale, on a database of QEB_BENCH_VEHICLES vehicles (one million
// unless set) with a year of smart-card staging rows. Each enquiry counts its statements,
// which must not grow with the rows:
// - pending applications, cards pushed and activated, and the activation report (RC) over
//   the last year;
// - the service status of a vehicle and the smart-card status of a vehicle.
// Each round's statements are sent again by a raw client, so the program's cost reads as a
// ratio (see bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_enquiry
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "enquiry/EnquiryCardPushGateway.h"
#include "enquiry/EnquiryPendingAppGateway.h"
#include "enquiry/EnquiryServiceStatusGateway.h"
#include "enquiry/SmartCardActivationReport.h"
#include "enquiry/EnquirySmartCardStatusGateway.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;
const int g_vehicles = bench::scaleVehicles();

/// The generator's registration number of vehicle @p i.
QString scaleRegn(int i)
{
    return (QStringLiteral("SK") + QStringLiteral("%1").arg((i - 1) / 9999, 3, 10, QLatin1Char('0')))
               .leftJustified(6, QLatin1Char(' '))
           + QStringLiteral("%1").arg((i - 1) % 9999 + 1, 4, 10, QLatin1Char('0'));
}

/// Runs @p body per round beside the raw client and reports the statements one run sends.
template <typename Body>
void measure(benchmark::State &state, Body body)
{
    bench::Paired paired(state, *g_server);
    paired.rounds(body);
    state.counters["statements"] = double(paired.statements());
}

void BM_PendingApplicationsYear(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_pending"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    enquiry::EnquiryPendingAppGateway gateway(cnn);
    qsizetype rows = 0;
    measure(state, [&] { rows = gateway.pending(today.addYears(-1), today).size(); });
    state.counters["rows"] = double(rows);
}

void BM_CardsPushedAndActivatedYear(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_push"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    enquiry::EnquiryCardPushGateway gateway(cnn);
    qsizetype rows = 0;
    measure(state, [&] {
        const auto counts = gateway.count(today.addYears(-1), today);
        rows = counts.pushed.size() + counts.activated.size();
    });
    state.counters["rows"] = double(rows);
}

void BM_ActivationReportYear(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_activation"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    int rows = 0;
    measure(state, [&] {
        rows = enquiry::SmartCardActivationReport::rows(
                   cnn, enquiry::SmartCardActivationReport::Cards::Registration,
                   today.addYears(-1), today, QString())
                   .recordCount();
    });
    state.counters["rows"] = double(rows);
}

void BM_ServiceStatusOfAVehicle(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_service"));
    g_server->connect(cnn);
    enquiry::EnquiryServiceStatusGateway gateway(cnn);
    int i = 1;
    measure(state, [&] {
        const QString regn = scaleRegn(i);
        i = (i - 1 + 7919) % g_vehicles + 1;
        benchmark::DoNotOptimize(gateway.received(regn));
        benchmark::DoNotOptimize(gateway.approved(regn));
        benchmark::DoNotOptimize(gateway.pending(regn));
    });
}

void BM_SmartCardStatusOfAVehicle(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_sc_status"));
    g_server->connect(cnn);
    enquiry::EnquirySmartCardStatusGateway gateway(cnn);
    int i = 4;
    measure(state, [&] {
        benchmark::DoNotOptimize(gateway.status(scaleRegn(i)));
        // Every fourth vehicle has staging rows.
        i = ((i / 4 + 7919) % std::max(1, g_vehicles / 4)) * 4 + 4;
    });
}

QEB_PAIRED_BENCHMARK(BM_PendingApplicationsYear, 3, 5);
QEB_PAIRED_BENCHMARK(BM_CardsPushedAndActivatedYear, 3, 5);
QEB_PAIRED_BENCHMARK(BM_ActivationReportYear, 3, 5);
QEB_PAIRED_BENCHMARK(BM_ServiceStatusOfAVehicle, 50, 5);
QEB_PAIRED_BENCHMARK(BM_SmartCardStatusOfAVehicle, 50, 5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_enquiry"), g_server);
}
