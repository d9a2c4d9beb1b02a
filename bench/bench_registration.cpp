// SPDX-License-Identifier: LicenseRef-QEB
// The registration record class at scale: the allotment of a registration number in a series
// whose first 5,000 numbers are taken (each iteration walks the series again from 1 and rolls
// back), the register of vehicles of one year, and the office's revenue of a busy day. On a
// database of QEB_BENCH_VEHICLES vehicles (one million unless set). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_registration
#include "bench/BenchServer.h"
#include "vehiclerecord/clsRegistration.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <benchmark/benchmark.h>

using namespace qeb;
using namespace qeb::vehiclerecord;

namespace {

bench::BenchServer *g_server = nullptr;

void BM_VehicleNumberPastFiveThousandTaken(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_vehicle_number"));
    g_server->connect(cnn);
    // The series BX18Q: 1 to 5000 owned, booked or blocked (every 7th booked, every 11th
    // blocked instead of owned); written by the first repetition.
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        cnn.exec(QStringLiteral("INSERT INTO up_mast (cat, seri, alpha, num) VALUES ('BX', 'BX18', 'Q', 1)"));
        cnn.exec(QStringLiteral("INSERT INTO owner (regn_no) SELECT 'BX18Q ' || lpad(g::text, 4, '0')"
                                " FROM generate_series(1, 5000) g WHERE g % 7 <> 0 AND g % 11 <> 0"));
        cnn.exec(QStringLiteral("INSERT INTO fancy_register (regn_no) SELECT 'BX18Q ' || lpad(g::text, 4, '0')"
                                " FROM generate_series(7, 5000, 7) g"));
        cnn.exec(QStringLiteral("INSERT INTO block_veh (regn_no) SELECT 'BX18Q ' || lpad(g::text, 4, '0')"
                                " FROM generate_series(11, 5000, 11) g WHERE g % 7 <> 0"));
        cnn.exec(QStringLiteral("ANALYZE owner"));
    }
    clsRegistration reg(cnn);
    qint64 statements = 0;
    QString number;
    for (auto _ : state) {
        db::Transaction tx(cnn);
        cnn.exec(QStringLiteral("UPDATE up_mast SET num = 1 WHERE cat = 'BX'"));
        const qint64 before = cnn.statementCount();
        number = reg.getVehicleNumber(QStringLiteral("BX"));
        statements = cnn.statementCount() - before;
        tx.rollback();
    }
    if (number != QLatin1String("BX18Q 5001"))
        state.SkipWithError(("unexpected number " + number).toStdString().c_str());
    state.counters["statements"] = double(statements);
}

void BM_RegisterOfOneYear(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_register"));
    g_server->connect(cnn);
    clsRegistration reg(cnn);
    const QDate today = cnn.serverToday();
    qint64 statements = 0;
    int rows = 0;
    for (auto _ : state) {
        QString from = today.addYears(-1).toString(QStringLiteral("dd/MM/yyyy"));
        const qint64 before = cnn.statementCount();
        const db::Recordset rs = reg.PrintVehReg(from, today.toString(QStringLiteral("dd/MM/yyyy")));
        statements = cnn.statementCount() - before;
        rows = rs.recordCount();
    }
    state.counters["statements"] = double(statements);
    state.counters["vehicles"] = rows;
}

void BM_TotalAccountOfADay(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_total_account"));
    g_server->connect(cnn);
    clsRegistration reg(cnn);
    const QString day = cnn.serverToday().addDays(-3).toString(QStringLiteral("dd-MMM-yyyy"));
    qint64 statements = 0;
    QString text;
    for (auto _ : state) {
        const qint64 before = cnn.statementCount();
        text = reg.getTotalAccount(day, QString());
        statements = cnn.statementCount() - before;
        benchmark::DoNotOptimize(text);
    }
    state.counters["statements"] = double(statements);
}

void BM_BareRoundTrips(benchmark::State &state)
{
    bench::bareRoundTrips(state, *g_server);
}

BENCHMARK(BM_VehicleNumberPastFiveThousandTaken)->Unit(benchmark::kMillisecond)->Iterations(50)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RegisterOfOneYear)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TotalAccountOfADay)->Unit(benchmark::kMillisecond)->Iterations(50)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareRoundTrips)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(200)
    ->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_registration"), g_server);
}
