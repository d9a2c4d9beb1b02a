// SPDX-License-Identifier: LicenseRef-QEB
// The arrear tax desk at scale: the look-up of a listed case followed by its
// collection (case, complaint and book in one transaction) and the receipt
// laid out for the printer; and the all-cashier consolidated statement of a
// year, queried, filled and laid out. On a database of QEB_BENCH_VEHICLES
// vehicles (one million unless set; every tenth is an arrear case, half of
// those collected over the last year). Each round's statements are sent again by a raw
// client, so the desk's own cost reads as a ratio (see bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_tax
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "desks/tax/TaxArrearDeskGateway.h"
#include "desks/tax/TaxArrearReceiptPrinter.h"
#include "desks/tax/TaxConsolidatedReport.h"
#include "app/NumberText.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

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

/// The next unpaid case looked up, collected and its receipt laid out; an error text when
/// the desk refused.
QString lookUpAndPrint(db::Connection &cnn, tax::TaxArrearDeskGateway &desk)
{
    const QString regNo = g_cases.next();
    if (regNo.isEmpty())
        return QStringLiteral("the scale data has no more unpaid cases");
    const tax::TaxArrearDeskGateway::Arrear arrear = desk.lookUp(regNo);
    if (arrear.refusal != tax::TaxArrearDeskGateway::Refusal::None)
        return regNo + QStringLiteral(": ") + tax::TaxArrearDeskGateway::message(arrear.refusal);
    const tax::TaxArrearDeskGateway::Receipt receipt =
        desk.collect({regNo, arrear.amount, 0, 40, QStringLiteral("BENCH")});
    if (receipt.refusal != tax::TaxArrearDeskGateway::Refusal::None)
        return regNo + QStringLiteral(": ") + tax::TaxArrearDeskGateway::message(receipt.refusal);
    const tax::TaxArrearReceiptValues values{
        receipt.printedNo(), cnn.serverToday(), regNo, tax::TaxArrearDeskGateway::chargedFrom(),
        arrear.taxTo, app::plainNumber(arrear.amount), QStringLiteral("40")};
    benchmark::DoNotOptimize(
        tax::TaxArrearReceiptPrinter::fill(values, QStringLiteral("RTO"), cnn.serverToday(), false)
            .render());
    return {};
}

void BM_LookUpAndPrint(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_desk"));
    g_server->connect(cnn);
    // The cashier's book goes to the raw client's database as well.
    bench::Paired paired(state, *g_server);
    cnn.exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no,"
                            " end_no, current_no, status) SELECT coalesce(max(slno), 0) + 1,"
                            " 'BENCH', 'BT', '000001', '999999', '000001', 'R'"
                            " FROM tpx_carduserreceipt"));
    tax::TaxArrearDeskGateway desk(cnn);
    paired.rounds([&] { return lookUpAndPrint(cnn, desk); });
    state.counters["statements"] = double(paired.statements());
}

void BM_ConsolidatedAllCashiersYear(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_report"));
    g_server->connect(cnn);
    const QDate today = cnn.serverToday();
    bench::Paired paired(state, *g_server);
    int pages = 0;
    int lines = 0;
    paired.rounds([&] {
        tax::TaxConsolidatedReport report(
            cnn, {tax::TaxConsolidatedReport::allCashiers(), true, today.addDays(-364), true,
                  today});
        if (report.build(QStringLiteral("RTO"), QStringLiteral("05-Mar-2024"),
                         QStringLiteral("03:45 PM"))
            != tax::TaxConsolidatedReport::Refusal::None)
            return QStringLiteral("no receipts in the year");
        const report::RenderedDocument doc = report.report()->render();
        pages = doc.pageCount;
        lines = report.report()->data().rowCount();
        return QString();
    });
    state.counters["pages"] = pages;
    state.counters["lines"] = lines;
}

QEB_PAIRED_BENCHMARK(BM_LookUpAndPrint, 200, 5);
QEB_PAIRED_BENCHMARK(BM_ConsolidatedAllCashiersYear, 3, 5);

} // namespace

int main(int argc, char **argv)
{
    // The receipt and the statement are laid out with the printer's fonts.
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_tax"), g_server,
                             bench::App::Gui);
}
