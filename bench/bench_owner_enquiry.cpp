// SPDX-License-Identifier: LicenseRef-QEB
// The vehicle and owner enquiries at scale, on a database of QEB_BENCH_VEHICLES vehicles (one
// million unless set):
// - the four pattern searches as their windows run them (the test, then the first page of
//   the list; the name search also counts), each for a rare and a common text;
// - the first screen of the whole-register list (the empty box) with its count;
// - the series track: the series' vehicles, current number and its four lists.
// Each round's statements are sent again by a raw client, so the program's cost reads as a
// ratio (see bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_owner_enquiry
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "enquiry/EnquiryOwnerSearchGateway.h"
#include "enquiry/EnquirySeriesGateway.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

using namespace qeb;
using Search = enquiry::EnquiryOwnerSearchGateway::Search;

namespace {

bench::BenchServer *g_server = nullptr;
constexpr int kPage = 200;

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
    g_server->connect(cnn);
    enquiry::EnquiryOwnerSearchGateway gateway(cnn);
    const QString text = QString::fromLatin1(c.text);
    bench::Paired paired(state, *g_server);
    int rows = 0;
    int counted = 0;
    paired.rounds([&] {
        if (!gateway.anyMatch(c.search, text))
            return QStringLiteral("nothing found");
        rows = gateway.page(c.search, text, {}, kPage).recordCount();
        if (c.search == Search::Name)
            counted = gateway.count(c.search, text);
        return QString();
    });
    state.counters["rows"] = rows;
    state.counters["counted"] = counted;
}

void BM_SeriesTrack(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_series"));
    g_server->connect(cnn);
    enquiry::EnquirySeriesGateway gateway(cnn);
    const QString series = QStringLiteral("SK050");
    bench::Paired paired(state, *g_server);
    int listed = 0;
    paired.rounds([&] {
        if (!gateway.hasVehicles(series))
            return QStringLiteral("no such series");
        benchmark::DoNotOptimize(gateway.currentNumber(series));
        const std::optional<QString> next = enquiry::EnquirySeriesGateway::nextSeries(series);
        listed = int(gateway.freeSpecialNumbers(series).size()
                     + gateway.bookedFancyNumbers(series).size());
        if (next)
            listed += int(gateway.freeSpecialNumbers(*next).size()
                          + gateway.bookedFancyNumbers(*next).size());
        benchmark::DoNotOptimize(gateway.isRegistered(QStringLiteral("SK050 0001")));
        return QString();
    });
    state.counters["listed"] = listed;
}

BENCHMARK(BM_PatternSearch)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SeriesTrack)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_owner_enquiry"), g_server);
}
