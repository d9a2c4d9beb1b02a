// SPDX-License-Identifier: LicenseRef-QEB
// The lifetime, additional and miscellaneous desks at scale: a miscellaneous receipt
// generated (book and row in one transaction) and laid out for the printer; the lifetime
// look-up of a vehicle; the head-wise and the detail statements of a busy cashier's day
// (about forty receipts) amid a year of miscellaneous receipts of eight cashiers. On a
// database of QEB_BENCH_VEHICLES vehicles (one million unless set). Beside them, bare
// round trips, so the desks' own cost reads as a ratio. Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_collections
#include "bench/BenchServer.h"
#include "desks/tax/LifetimeTaxGateway.h"
#include "desks/tax/MiscCollectionGateway.h"
#include "desks/tax/MiscDayReport.h"
#include "desks/tax/TaxCollectionReceipts.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;
const int g_vehicles = bench::scaleVehicles();

QString scaleVehicle(int i)
{
    return QStringLiteral("SK%1").arg((i - 1) / 9999, 3, 10, QLatin1Char('0')).leftJustified(6)
           + QStringLiteral("%1").arg((i - 1) % 9999 + 1, 4, 10, QLatin1Char('0'));
}

void BM_MiscGenerateAndPrint(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_misc"));
    g_server->connect(cnn);
    cnn.exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no,"
                            " end_no, current_no, status) SELECT coalesce(max(slno), 0) + 1,"
                            " 'BENCHM', 'BM', '000001', '999999', '000001', 'R'"
                            " FROM tpx_carduserreceipt"));
    tax::MiscCollectionGateway desk(cnn);
    int i = 0;
    qint64 statements = 0;
    for (auto _ : state) {
        tax::MiscCollectionGateway::Collection c;
        c.counter = QStringLiteral("FEES");
        c.head = QStringLiteral("Misc.");
        c.headNo = QStringLiteral("84");
        c.regnKey = scaleVehicle(1 + (i++ * 37) % g_vehicles);
        c.user = QStringLiteral("BENCHM");
        c.amount = 60;
        c.serviceFee = 40;
        c.total = 100;
        c.reference = QStringLiteral("DCR");
        const qint64 before = cnn.statementCount();
        const tax::MiscCollectionGateway::Receipt r = desk.generate(c);
        if (r.refusal != tax::MiscCollectionGateway::Refusal::None) {
            state.SkipWithError("the book refused");
            break;
        }
        const tax::receipts::MiscValues values{
            c.reference, QStringLiteral("60"), c.regnKey, QStringLiteral("OWNER"), r.receiptNo,
            c.head, QStringLiteral("__/__/____"), QStringLiteral("__/__/____"), QString(),
            QStringLiteral("40"), QStringLiteral("0"), QStringLiteral("100")};
        benchmark::DoNotOptimize(
            tax::receipts::misc(values, QStringLiteral("RTO"), QDate(2024, 3, 5),
                                QStringLiteral("03:45 PM"))
                .render());
        statements = cnn.statementCount() - before;
    }
    state.counters["statements"] = double(statements);
}

void BM_LifetimeLookUp(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_lifetime"));
    g_server->connect(cnn);
    tax::LifetimeTaxGateway desk(cnn);
    int i = 0;
    qint64 statements = 0;
    int passed = 0;
    for (auto _ : state) {
        const qint64 before = cnn.statementCount();
        // Vehicles of every class; the two-wheelers with a clearance reach the rate.
        const tax::LifetimeTaxGateway::Vehicle v =
            desk.lookUp(scaleVehicle(1 + (i++ * 7919) % g_vehicles));
        passed += v.refusal == tax::LifetimeTaxGateway::Refusal::None ? 1 : 0;
        statements = cnn.statementCount() - before;
    }
    state.counters["statements"] = double(statements);
    state.counters["passed"] = passed;
}

void BM_MiscHeadWiseBusyDay(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_headwise"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    int lines = 0;
    for (auto _ : state) {
        tax::MiscDayReport day(cnn, QStringLiteral("SCASH1"), today);
        const report::Report report =
            day.headWise(QStringLiteral("Report On MISC. Collection"), QStringLiteral("05/03/2024"),
                         QStringLiteral("RTO"), QDateTime::currentDateTime());
        benchmark::DoNotOptimize(report.render());
        lines = report.data().rowCount();
    }
    state.counters["lines"] = lines;
}

void BM_MiscDetailBusyDay(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_detail"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    int lines = 0;
    for (auto _ : state) {
        tax::MiscDayReport day(cnn, QStringLiteral("SCASH1"), today);
        const std::optional<report::Report> report =
            day.detail(QStringLiteral("Report On MISC. Collection"));
        if (!report) {
            state.SkipWithError("the busy day has no receipts");
            break;
        }
        benchmark::DoNotOptimize(report->render());
        lines = report->data().rowCount();
    }
    state.counters["lines"] = lines;
}

void BM_BareRoundTrips(benchmark::State &state)
{
    bench::bareRoundTrips(state, *g_server);
}

BENCHMARK(BM_MiscGenerateAndPrint)->Unit(benchmark::kMillisecond)->Iterations(200)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LifetimeLookUp)->Unit(benchmark::kMillisecond)->Iterations(500)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MiscHeadWiseBusyDay)->Unit(benchmark::kMillisecond)->Iterations(50)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MiscDetailBusyDay)->Unit(benchmark::kMillisecond)->Iterations(50)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareRoundTrips)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(200)
    ->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // The receipts and statements are laid out with the printer's fonts.
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_collections"), g_server,
                             bench::App::Gui);
}
