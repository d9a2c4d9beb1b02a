// SPDX-License-Identifier: LicenseRef-QEB
// The vehicle statistics at scale, on a database of QEB_BENCH_VEHICLES vehicles (one million
// unless set):
// - the grouped counts by class, manufacturer and insurance company over the last year and
//   over every vehicle;
// - the vehicles behind the largest class row of every vehicle;
// - the workbook of the last year's approved vehicles (time, and the process's peak resident
//   memory: run it alone, --benchmark_filter=Export, for a figure of its own).
// Each round's statements are sent again by a raw client, so the program's cost reads as a
// ratio (see bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_vehicle
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "platform/db/Connection.h"
#include "reports/vehicle/ApprovedWorkbook.h"
#include "reports/vehicle/VehicleCountGateway.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void countBy(benchmark::State &state, vehicle::Grouping grouping, bool lastYear)
{
    db::Connection cnn(QStringLiteral("bench_counts"));
    g_server->connect(cnn);
    vehicle::VehicleCriteria c;
    c.grouping = grouping;
    if (lastYear) {
        c.to = cnn.serverToday();
        c.from = c.to.addYears(-1);
    }
    vehicle::VehicleCountGateway gateway(cnn);
    bench::Paired paired(state, *g_server);
    int rows = 0;
    paired.rounds([&] { rows = gateway.counts(c).recordCount(); });
    state.counters["rows"] = rows;
}

void BM_CountByClassYear(benchmark::State &s) { countBy(s, vehicle::Grouping::VehicleClass, true); }
void BM_CountByClassAll(benchmark::State &s) { countBy(s, vehicle::Grouping::VehicleClass, false); }
void BM_CountByManufacturerYear(benchmark::State &s) { countBy(s, vehicle::Grouping::Manufacturer, true); }
void BM_CountByManufacturerAll(benchmark::State &s) { countBy(s, vehicle::Grouping::Manufacturer, false); }
void BM_CountByInsuranceYear(benchmark::State &s) { countBy(s, vehicle::Grouping::Insurance, true); }
void BM_CountByInsuranceAll(benchmark::State &s) { countBy(s, vehicle::Grouping::Insurance, false); }

void BM_DetailOfLargestClassRow(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_detail"));
    g_server->connect(cnn);
    vehicle::VehicleCriteria c;
    c.grouping = vehicle::Grouping::VehicleClass;
    vehicle::VehicleCountGateway gateway(cnn);
    const db::Recordset counts = gateway.counts(c);
    QVariant largest;
    qint64 most = -1;
    const int grouped = counts.fieldIndex(QStringLiteral("grp"));
    for (const auto &row : counts.rows()) {
        if (row.value(1).toLongLong() > most) {
            most = row.value(1).toLongLong();
            largest = row.value(grouped);
        }
    }
    bench::Paired paired(state, *g_server);
    int rows = 0;
    paired.rounds([&] { rows = gateway.detail(c, largest).recordCount(); });
    state.counters["rows"] = rows;
    state.counters["counted"] = double(most);
}

void BM_ExportApprovedYear(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_export"));
    g_server->connect(cnn);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("approved.xlsx"));
    const QDate to = cnn.serverToday();
    const QDate from = to.addYears(-1);
    const auto statement =
        vehicle::VehicleCountGateway::approvedExport(from, to, 0, 9999999999LL);
    const double before = peakResidentMegabytes();
    bench::Paired paired(state, *g_server);
    qint64 rows = 0;
    paired.rounds([&] {
        rows = vehicle::VehicleCountGateway(cnn).approvedExportCount(from, to, 0,
                                                                      9999999999LL);
        rows = vehicle::ApprovedWorkbook::write(
            cnn, path, statement,
            {QStringLiteral("OFFICE"), from.toString(), to.toString(),
             QStringLiteral("today"), QStringLiteral("now")});
    });
    state.counters["rows"] = double(rows);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    state.counters["rss_growth_MB"] = peakResidentMegabytes() - before;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1048576.0;
}

#define QEB_COUNT_BENCH(name)                                                                      \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)                  \
        ->ReportAggregatesOnly(true)
QEB_COUNT_BENCH(BM_CountByClassYear);
QEB_COUNT_BENCH(BM_CountByClassAll);
QEB_COUNT_BENCH(BM_CountByManufacturerYear);
QEB_COUNT_BENCH(BM_CountByManufacturerAll);
QEB_COUNT_BENCH(BM_CountByInsuranceYear);
QEB_COUNT_BENCH(BM_CountByInsuranceAll);
QEB_COUNT_BENCH(BM_DetailOfLargestClassRow);
QEB_COUNT_BENCH(BM_ExportApprovedYear);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_vehicle"), g_server);
}
