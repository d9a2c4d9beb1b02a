// SPDX-License-Identifier: LicenseRef-QEB
// The arrear tax desk at scale: the look-up of a listed case followed by its
// collection (case, complaint and book in one transaction) and the receipt
// laid out for the printer; and the all-cashier consolidated statement of a
// year, queried, filled and laid out. On a database of QEB_BENCH_VEHICLES
// vehicles (one million unless set; every tenth is an arrear case, half of
// those collected over the last year). Beside them, the same number of bare
// round trips, so the desk's own cost reads as a ratio. Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_tax
#include "bench/BenchServer.h"
#include "desks/tax/TaxArrearDeskGateway.h"
#include "desks/tax/TaxArrearReceiptPrinter.h"
#include "desks/tax/TaxConsolidatedReport.h"
#include "app/NumberText.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;
const int g_vehicles = bench::scaleVehicles();

/// The scale data's unpaid arrear cases, one after another (vehicles 10, 30, 50, ...).
class UnpaidCases
{
public:
    QString next()
    {
        const int i = 10 + 20 * m_index++;
        if (i > g_vehicles)
            return {};
        return QStringLiteral("SK%1").arg((i - 1) / 9999, 3, 10, QLatin1Char('0')).leftJustified(6)
               + QStringLiteral("%1").arg((i - 1) % 9999 + 1, 4, 10, QLatin1Char('0'));
    }

private:
    int m_index = 0;
};

UnpaidCases g_cases;

void BM_LookUpAndPrint(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_desk"));
    g_server->connect(cnn);
    cnn.exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no,"
                            " end_no, current_no, status) SELECT coalesce(max(slno), 0) + 1,"
                            " 'BENCH', 'BT', '000001', '999999', '000001', 'R'"
                            " FROM tpx_carduserreceipt"));
    tax::TaxArrearDeskGateway desk(cnn);
    qint64 statements = 0;
    for (auto _ : state) {
        const QString regNo = g_cases.next();
        if (regNo.isEmpty()) {
            state.SkipWithError("the scale data has no more unpaid cases");
            break;
        }
        const qint64 before = cnn.statementCount();
        const tax::TaxArrearDeskGateway::Arrear arrear = desk.lookUp(regNo);
        if (arrear.refusal != tax::TaxArrearDeskGateway::Refusal::None) {
            state.SkipWithError(qPrintable(regNo + QStringLiteral(": ")
                                           + tax::TaxArrearDeskGateway::message(arrear.refusal)));
            break;
        }
        const tax::TaxArrearDeskGateway::Receipt receipt =
            desk.collect({regNo, arrear.amount, 0, 40, QStringLiteral("BENCH")});
        if (receipt.refusal != tax::TaxArrearDeskGateway::Refusal::None) {
            state.SkipWithError(qPrintable(regNo + QStringLiteral(": ")
                                           + tax::TaxArrearDeskGateway::message(receipt.refusal)));
            break;
        }
        const tax::TaxArrearReceiptValues values{
            receipt.printedNo(), cnn.serverToday(), regNo,
            tax::TaxArrearDeskGateway::chargedFrom(), arrear.taxTo,
            app::plainNumber(arrear.amount), QStringLiteral("40")};
        benchmark::DoNotOptimize(
            tax::TaxArrearReceiptPrinter::fill(values, QStringLiteral("RTO"), cnn.serverToday(),
                                               false)
                .render());
        statements = cnn.statementCount() - before;
    }
    state.counters["statements"] = double(statements);
}

void BM_ConsolidatedAllCashiersYear(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_report"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    int pages = 0;
    int lines = 0;
    for (auto _ : state) {
        tax::TaxConsolidatedReport report(
            cnn, {tax::TaxConsolidatedReport::allCashiers(), true, today.addDays(-364), true,
                  today});
        if (report.build(QStringLiteral("RTO"), QStringLiteral("05-Mar-2024"),
                         QStringLiteral("03:45 PM"))
            != tax::TaxConsolidatedReport::Refusal::None) {
            state.SkipWithError("no receipts in the year");
            break;
        }
        const report::RenderedDocument doc = report.report()->render();
        pages = doc.pageCount;
        lines = report.report()->data().rowCount();
    }
    state.counters["pages"] = pages;
    state.counters["lines"] = lines;
}

void BM_BareRoundTrips(benchmark::State &state)
{
    bench::bareRoundTrips(state, *g_server);
}

BENCHMARK(BM_LookUpAndPrint)->Unit(benchmark::kMillisecond)->Iterations(200)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsolidatedAllCashiersYear)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareRoundTrips)->Arg(15)->Unit(benchmark::kMillisecond)->Iterations(200)
    ->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // The receipt and the statement are laid out with the printer's fonts.
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_tax"), g_server,
                             bench::App::Gui);
}
