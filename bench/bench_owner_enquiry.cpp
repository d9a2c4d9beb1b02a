// SPDX-License-Identifier: LicenseRef-QEB
// The vehicle and owner enquiries at scale, on a database of QEB_BENCH_VEHICLES vehicles (one
// million unless set), on its own server in a temporary folder:
// - the four pattern searches as their windows run them (the test, then the first page of
//   the list; the name search also counts), each for a rare and a common text, beside the
//   first page's statement alone;
// - the first screen of the whole-register list (the empty box) with its count;
// - the series track: the series' vehicles, current number and its four lists.
// Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_owner_enquiry
#include "bench/BenchServer.h"
#include "enquiry/OwnerSearchGateway.h"
#include "enquiry/SeriesGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/LikePattern.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace qeb;
using Search = enquiry::OwnerSearchGateway::Search;

namespace {

bench::BenchServer *g_server = nullptr;
constexpr int kPage = 200;

void openBench(db::Connection &cnn, const QString &name)
{
    if (cnn.open(g_server->params(), QStringLiteral("qeb"), QStringLiteral("qeb"))
        != db::OpenStatus::Opened)
        throw std::runtime_error((name + QStringLiteral(": ") + cnn.openError()).toStdString());
}

struct Case
{
    const char *label;
    Search search;
    const char *text;
};

// Rare texts match a handful of vehicles, common ones a tenth of the register or more.
const Case kCases[] = {
    {"chassis/rare", Search::Chassis, "000000777777"},
    {"chassis/common", Search::Chassis, "CHS0000005"},
    {"engine/rare", Search::Engine, "000000424242"},
    {"engine/common", Search::Engine, "ENS0000003"},
    {"name/rare", Search::Name, "QXOLA"},
    {"name/common", Search::Name, "ANIL"},
    {"address/rare", Search::Address, "QXOLA NAGAR"},
    {"address/common", Search::Address, "HOUSE NO 1"},
    {"name/empty box", Search::Name, ""},
};

void BM_PatternSearch(benchmark::State &state)
{
    const Case &c = kCases[state.range(0)];
    state.SetLabel(c.label);
    db::Connection cnn(QStringLiteral("bench_search"));
    openBench(cnn, cnn.name());
    enquiry::OwnerSearchGateway gateway(cnn);
    const QString text = QString::fromLatin1(c.text);
    int rows = 0;
    int counted = 0;
    for (auto _ : state) {
        if (!gateway.anyMatch(c.search, text))
            throw std::runtime_error("nothing found");
        rows = gateway.page(c.search, text, {}, kPage).recordCount();
        if (c.search == Search::Name)
            counted = gateway.count(c.search, text);
    }
    state.counters["rows"] = rows;
    state.counters["counted"] = counted;
}

// The first page's statement alone.
void BM_FirstPageStatementOnly(benchmark::State &state)
{
    const Case &c = kCases[state.range(0)];
    state.SetLabel(c.label);
    db::Connection cnn(QStringLiteral("bench_page_raw"));
    openBench(cnn, cnn.name());
    const QString column = enquiry::OwnerSearchGateway::columns(c.search).size() == 2
                               ? enquiry::OwnerSearchGateway::columns(c.search)[1]
                               : (c.search == Search::Name ? QStringLiteral("o_name")
                                                           : QStringLiteral("add1"));
    const QString sql =
        QStringLiteral("SELECT %1 FROM owner WHERE %2 LIKE ? ESCAPE '\\' ORDER BY regn_no LIMIT ?")
            .arg(enquiry::OwnerSearchGateway::columns(c.search).join(QLatin1Char(',')), column);
    const QString pattern = db::likeContains(QString::fromLatin1(c.text));
    for (auto _ : state)
        benchmark::DoNotOptimize(cnn.query(sql, {pattern, kPage}).recordCount());
}

void BM_SeriesTrack(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_series"));
    openBench(cnn, cnn.name());
    enquiry::SeriesGateway gateway(cnn);
    const QString series = QStringLiteral("SK050");
    int listed = 0;
    for (auto _ : state) {
        if (!gateway.hasVehicles(series))
            throw std::runtime_error("no such series");
        benchmark::DoNotOptimize(gateway.currentNumber(series));
        const std::optional<QString> next = enquiry::SeriesGateway::nextSeries(series);
        listed = int(gateway.freeSpecialNumbers(series).size()
                     + gateway.bookedFancyNumbers(series).size());
        if (next)
            listed += int(gateway.freeSpecialNumbers(*next).size()
                          + gateway.bookedFancyNumbers(*next).size());
        benchmark::DoNotOptimize(gateway.isRegistered(QStringLiteral("SK050 0001")));
    }
    state.counters["listed"] = listed;
}

void BM_BareRoundTrip(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_raw"));
    openBench(cnn, cnn.name());
    for (auto _ : state)
        cnn.scalar(QStringLiteral("SELECT ?"), {1});
}

BENCHMARK(BM_PatternSearch)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstPageStatementOnly)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)
    ->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SeriesTrack)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_owner_enquiry"), g_server);
}
