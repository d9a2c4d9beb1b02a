// SPDX-License-Identifier: LicenseRef-QEB
// The dynamic vehicle query at scale, on a database of QEB_BENCH_VEHICLES vehicles (one
// million unless set): the detail and class-wise statements for a broad and a narrow set of
// criteria, each as the window runs it (compose, query, fill the printout). Each round's
// statement is sent again by a raw client, so the program's cost reads as a ratio (see
// bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_vehicle_query
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "platform/db/Connection.h"
#include "reports/vehicle/DynamicQueryReport.h"
#include "reports/vehicle/VehicleQueryCriteria.h"

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

/// Broad: every vehicle registered in the last year, or (class-wise) every vehicle whose tax
/// mode is not "Exempted". Narrow: cars on petrol with AC registered in the last 30 days.
vehicle::VehicleQueryCriteria criteria(bool broad, bool classWise, const QDate &today)
{
    vehicle::VehicleQueryCriteria c;
    const auto day = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    if (broad && classWise) {
        c.taxMode = QStringLiteral("Exempted");
        c.operatorText = QStringLiteral("IS NOT");
        c.operatorSql = QStringLiteral("!=");
    } else if (broad) {
        c.fromDate = day(today.addYears(-1));
    } else {
        c.fromDate = day(today.addDays(-30));
        c.fuel = QStringLiteral("PETROL");
        c.ac = true;
        if (!classWise)
            c.vehicleClass = QStringLiteral("MOTOR CAR");
    }
    return c;
}

void run(benchmark::State &state, bool broad, bool classWise)
{
    db::Connection cnn(QStringLiteral("bench_query"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    const vehicle::VehicleQueryCriteria c = criteria(broad, classWise, today);
    bench::Paired paired(state, *g_server);
    int rows = 0;
    paired.rounds([&] {
        const vehicle::VehicleQueryStatement s =
            classWise ? vehicle::composeClassWiseQuery(c, today)
                      : vehicle::composeDetailQuery(c, today);
        const QString text = vehicle::buildCriteriaText(c, today);
        const auto printout =
            classWise ? vehicle::DynamicQueryReport::classWise(cnn, s, text,
                                                                QStringLiteral("OFFICE"))
                      : vehicle::DynamicQueryReport::detail(
                            cnn, s, text, QStringLiteral("OFFICE"),
                            QStringLiteral("today"), QStringLiteral("now"));
        rows = printout ? printout->data().rowCount() : 0;
    });
    state.counters["rows"] = rows;
}

void BM_DetailBroad(benchmark::State &s) { run(s, true, false); }
void BM_DetailNarrow(benchmark::State &s) { run(s, false, false); }
void BM_ClassWiseBroad(benchmark::State &s) { run(s, true, true); }
void BM_ClassWiseNarrow(benchmark::State &s) { run(s, false, true); }

#define QEB_QUERY_BENCH(name)                                                                      \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)                  \
        ->ReportAggregatesOnly(true)
QEB_QUERY_BENCH(BM_DetailBroad);
QEB_QUERY_BENCH(BM_DetailNarrow);
QEB_QUERY_BENCH(BM_ClassWiseBroad);
QEB_QUERY_BENCH(BM_ClassWiseNarrow);

} // namespace

int main(int argc, char **argv)
{
    // Filling a printout loads its layout's fonts.
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_vehicle_query"), g_server,
                             bench::App::Gui);
}
