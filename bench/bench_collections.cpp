// SPDX-License-Identifier: LicenseRef-QEB
// The lifetime, additional and miscellaneous desks at scale: a miscellaneous receipt
// generated (book and row in one transaction) and laid out for the printer; the lifetime
// look-up of a vehicle; the head-wise and the detail statements of a busy cashier's day
// (about forty receipts) amid a year of miscellaneous receipts of eight cashiers. On a
// database of QEB_BENCH_VEHICLES vehicles (one million unless set). Each round's statements
// are sent again by a raw client, so the desks' own cost reads as a ratio (see
// bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_collections
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "desks/tax/TaxLifetimeGateway.h"
#include "desks/tax/TaxMiscCollectionGateway.h"
#include "desks/tax/MiscDayReport.h"
#include "desks/tax/TaxMiscReceiptPrinter.h"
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

/// Receipt @p i of the desk's cashier, generated and laid out; an error text when refused.
QString generateAndPrint(tax::TaxMiscCollectionGateway &desk, int i)
{
    tax::TaxMiscCollectionGateway::Collection c;
    c.counter = QStringLiteral("FEES");
    c.head = QStringLiteral("Misc.");
    c.headNo = QStringLiteral("84");
    c.regnKey = scaleVehicle(1 + (i * 37) % g_vehicles);
    c.user = QStringLiteral("BENCHM");
    c.amount = 60;
    c.serviceFee = 40;
    c.total = 100;
    c.reference = QStringLiteral("DCR");
    const tax::TaxMiscCollectionGateway::Receipt r = desk.generate(c);
    if (r.refusal != tax::TaxMiscCollectionGateway::Refusal::None)
        return QStringLiteral("the book refused");
    const tax::TaxMiscReceiptValues values{
        c.reference, QStringLiteral("60"), c.regnKey, QStringLiteral("OWNER"), r.receiptNo,
        c.head, QStringLiteral("__/__/____"), QStringLiteral("__/__/____"), QString(),
        QStringLiteral("40"), QStringLiteral("0"), QStringLiteral("100")};
    benchmark::DoNotOptimize(
        tax::TaxMiscReceiptPrinter::fill(values, QStringLiteral("RTO"), QDate(2024, 3, 5),
                                         QStringLiteral("03:45 PM"))
            .render());
    return {};
}

void BM_MiscGenerateAndPrint(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_misc"));
    g_server->connect(cnn);
    // The cashier's book goes to the raw client's database as well.
    bench::Paired paired(state, *g_server);
    cnn.exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no,"
                            " end_no, current_no, status) SELECT coalesce(max(slno), 0) + 1,"
                            " 'BENCHM', 'BM', '000001', '999999', '000001', 'R'"
                            " FROM tpx_carduserreceipt"));
    tax::TaxMiscCollectionGateway desk(cnn);
    int i = 0;
    paired.rounds([&] { return generateAndPrint(desk, i++); });
    state.counters["statements"] = double(paired.statements());
}

void BM_LifetimeLookUp(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_lifetime"));
    g_server->connect(cnn);
    tax::TaxLifetimeGateway desk(cnn);
    bench::Paired paired(state, *g_server);
    int i = 0;
    int passed = 0;
    paired.rounds([&] {
        // Vehicles of every class; the two-wheelers with a clearance reach the rate.
        const tax::TaxLifetimeGateway::Vehicle v =
            desk.lookUp(scaleVehicle(1 + (i++ * 7919) % g_vehicles));
        passed += v.refusal == tax::TaxLifetimeGateway::Refusal::None ? 1 : 0;
    });
    state.counters["statements"] = double(paired.statements());
    state.counters["passed"] = passed;
}

void BM_MiscHeadWiseBusyDay(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_headwise"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    bench::Paired paired(state, *g_server);
    int lines = 0;
    paired.rounds([&] {
        tax::MiscDayReport day(cnn, QStringLiteral("SCASH1"), today);
        const report::Report report = day.headWise(
            QStringLiteral("Report On MISC. Collection"), QStringLiteral("05/03/2024"),
            QStringLiteral("RTO"), QDateTime::currentDateTime());
        benchmark::DoNotOptimize(report.render());
        lines = report.data().rowCount();
    });
    state.counters["lines"] = lines;
}

void BM_MiscDetailBusyDay(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_detail"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    bench::Paired paired(state, *g_server);
    int lines = 0;
    paired.rounds([&] {
        tax::MiscDayReport day(cnn, QStringLiteral("SCASH1"), today);
        const std::optional<report::Report> report =
            day.detail(QStringLiteral("Report On MISC. Collection"));
        if (!report)
            return QStringLiteral("the busy day has no receipts");
        benchmark::DoNotOptimize(report->render());
        lines = report->data().rowCount();
        return QString();
    });
    state.counters["lines"] = lines;
}

QEB_PAIRED_BENCHMARK(BM_MiscGenerateAndPrint, 200, 5);
QEB_PAIRED_BENCHMARK(BM_LifetimeLookUp, 500, 5);
QEB_PAIRED_BENCHMARK(BM_MiscHeadWiseBusyDay, 50, 5);
QEB_PAIRED_BENCHMARK(BM_MiscDetailBusyDay, 50, 5);

} // namespace

int main(int argc, char **argv)
{
    // The receipts and statements are laid out with the printer's fonts.
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_collections"), g_server,
                             bench::App::Gui);
}
