// SPDX-License-Identifier: LicenseRef-QEB
// The counter services at scale, on a database of QEB_BENCH_VEHICLES vehicles (one million
// unless set):
// - the pollution list: a 10,000-row CSV file read, listed (rows not yet recorded) and
//   uploaded as complaints, then the complaints removed again outside the timing;
// - the count of transport vehicles older than 15 years not yet barred today;
// - the new registration status: the five figures of every class registered today;
// - the plate status search by registration number, by receipt number and by a week of
//   receipt dates, over a year of new registrations.
// Each round's statements are sent again by a raw client, so the program's cost reads as a
// ratio (see bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_counter
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "counter/CounterHsrpStatusGateway.h"
#include "counter/CounterOldVehicleGateway.h"
#include "counter/CounterPollutionGateway.h"
#include "counter/CounterRegistrationStatusGateway.h"
#include "platform/db/Connection.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;
const int g_vehicles = bench::scaleVehicles();
constexpr int kListRows = 10000;

/// The generator's registration number of vehicle @p i.
QString scaleRegn(int i)
{
    return (QStringLiteral("SK") + QStringLiteral("%1").arg((i - 1) / 9999, 3, 10, QLatin1Char('0')))
               .leftJustified(6, QLatin1Char(' '))
           + QStringLiteral("%1").arg((i - 1) % 9999 + 1, 4, 10, QLatin1Char('0'));
}

/// A pollution list of kListRows rows: registered vehicles spread over the scale data, one
/// in a hundred unknown, one in fifty repeated.
QString writeList(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("pollution.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the list");
    QByteArray text = "Station,V_Plate,TestDate\r\n";
    const int step = std::max(1, g_vehicles / kListRows);
    for (int row = 0; row < kListRows; ++row) {
        // Every fiftieth row repeats the row before it.
        const int source = row % 50 == 49 ? row - 1 : row;
        const QString plate =
            source % 100 == 37
                ? QStringLiteral("ZZ    %1").arg(source % 10000, 4, 10, QLatin1Char('0'))
                : scaleRegn(std::min(source * step + 1, g_vehicles));
        const QString date = QStringLiteral("%1/%2/2026")
                                 .arg(1 + source % 28, 2, 10, QLatin1Char('0'))
                                 .arg(1 + source % 12, 2, 10, QLatin1Char('0'));
        text += "\"KELMORE, NORTH\"," + plate.toUtf8() + ',' + date.toUtf8() + "\r\n";
    }
    file.write(text);
    return path;
}

void removeComplaints(db::Connection &cnn)
{
    cnn.exec(QStringLiteral("DELETE FROM veh_black_list WHERE complain_type = 9 AND deal_cd = 'BENCH'"));
}

void BM_PollutionListUpload(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_pollution"));
    g_server->connect(cnn);
    QTemporaryDir dir;
    const QString path = writeList(dir);
    counter::CounterPollutionGateway gateway(cnn);
    bench::Paired paired(state, *g_server);
    int listed = 0;
    int inserted = 0;
    for (auto _ : state) {
        const bool done = paired.round([&] {
            const counter::CounterPollutionGateway::List list =
                counter::CounterPollutionGateway::readFile(path);
            listed = int(gateway.unrecorded(list.rows).size());
            const counter::CounterPollutionGateway::List again =
                counter::CounterPollutionGateway::readFile(path);
            inserted = gateway.upload(again.rows, 7, QStringLiteral("BENCH"), false).inserted;
        });
        if (!done || !paired.untimed([&] { removeComplaints(cnn); }))
            break;
    }
    state.counters["listed"] = listed;
    state.counters["inserted"] = inserted;
}

void BM_OldVehicleCount(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_old"));
    g_server->connect(cnn);
    counter::CounterOldVehicleGateway gateway(cnn);
    const QDate today = cnn.serverToday();
    bench::Paired paired(state, *g_server);
    qint64 vehicles = 0;
    paired.rounds([&] { vehicles = gateway.count(today, today); });
    state.counters["vehicles"] = double(vehicles);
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
    g_server->connect(cnn);
    counter::CounterRegistrationStatusGateway gateway(cnn);
    const QDate today = cnn.serverToday();
    bench::Paired paired(state, *g_server);
    qint64 applied = 0;
    paired.rounds([&] {
        applied = 0;
        for (const auto &row : gateway.count(today))
            applied += row.applied;
    });
    state.counters["vehicles"] = double(applied);
}

/// The plate status search by registration number (0), receipt number (1) or the last week
/// of receipt dates (2).
void BM_PlateStatusSearch(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_plate"));
    g_server->connect(cnn);
    counter::CounterHsrpStatusGateway gateway(cnn);
    const QDate today = cnn.serverToday();
    const int mode = int(state.range(0));
    bench::Paired paired(state, *g_server);
    qsizetype rows = 0;
    paired.rounds([&] {
        rows = mode == 0   ? gateway.byRegistration(newRegn(middle())).size()
               : mode == 1 ? gateway.byReceipt(newReceipt(middle())).size()
                           : gateway.byReceiptDates(today.addDays(-6), today).size();
    });
    state.counters["rows"] = double(rows);
}

QEB_PAIRED_BENCHMARK(BM_PollutionListUpload, 5, 5);
QEB_PAIRED_BENCHMARK(BM_OldVehicleCount, 10, 5);
QEB_PAIRED_BENCHMARK(BM_RegistrationStatusCount, 10, 5);
BENCHMARK(BM_PlateStatusSearch)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)
    ->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_counter"), g_server);
}
