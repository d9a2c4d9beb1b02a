// SPDX-License-Identifier: LicenseRef-QEB
// The registration record class at scale: the allotment of a registration number in a series
// whose first 5,000 numbers are taken (each iteration walks the series again from 1 and rolls
// back), the register of vehicles of one year, and the office's revenue of a busy day. On a
// database of QEB_BENCH_VEHICLES vehicles (one million unless set). Each round's statements
// are sent again by a raw client, so the program's cost reads as a ratio (see
// bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_registration
#include "bench/BenchServer.h"
#include "bench/Paired.h"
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
    bench::Paired paired(state, *g_server);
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
    paired.rounds([&] {
        db::Transaction tx(cnn);
        cnn.exec(QStringLiteral("UPDATE up_mast SET num = 1 WHERE cat = 'BX'"));
        const qint64 before = cnn.statementCount();
        number = reg.getVehicleNumber(QStringLiteral("BX")).value_or(QString());
        statements = cnn.statementCount() - before;
        tx.rollback();
        return number == QLatin1String("BX18Q 5001") ? QString()
                                                      : QStringLiteral("unexpected number ") + number;
    });
    state.counters["statements"] = double(statements);
}

void BM_RegisterOfOneYear(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_register"));
    g_server->connect(cnn);
    clsRegistration reg(cnn);
    const QDate today = cnn.serverToday();
    bench::Paired paired(state, *g_server);
    int rows = 0;
    paired.rounds([&] {
        QString from = today.addYears(-1).toString(QStringLiteral("dd/MM/yyyy"));
        rows = reg.PrintVehReg(from, today.toString(QStringLiteral("dd/MM/yyyy"))).recordCount();
    });
    state.counters["statements"] = double(paired.statements());
    state.counters["vehicles"] = rows;
}

void BM_TotalAccountOfADay(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_total_account"));
    g_server->connect(cnn);
    clsRegistration reg(cnn);
    const QString day = cnn.serverToday().addDays(-3).toString(QStringLiteral("dd-MMM-yyyy"));
    bench::Paired paired(state, *g_server);
    QString text;
    paired.rounds([&] {
        text = reg.getTotalAccount(day, QString());
        benchmark::DoNotOptimize(text);
    });
    state.counters["statements"] = double(paired.statements());
}

QEB_PAIRED_BENCHMARK(BM_VehicleNumberPastFiveThousandTaken, 50, 5);
QEB_PAIRED_BENCHMARK(BM_RegisterOfOneYear, 5, 5);
QEB_PAIRED_BENCHMARK(BM_TotalAccountOfADay, 50, 5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_registration"), g_server);
}
