// SPDX-License-Identifier: LicenseRef-QEB
// Renumbering at scale: moving one vehicle to a new number over every table that keys it (each
// iteration rolls back), and the batch approval of 100 new registrations, each allotted the
// next number of the series and renumbered (each iteration approves 100 fresh ones). On a
// database of QEB_BENCH_VEHICLES vehicles (one million unless set). Each round's statements
// are sent again by a raw client, so the program's cost reads as a ratio (see
// bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_registration_approval
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "vehiclerecord/clsRegistration.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <QStringList>

#include <optional>

#include <benchmark/benchmark.h>

using namespace qeb;
using namespace qeb::vehiclerecord;

namespace {

bench::BenchServer *g_server = nullptr;

constexpr int kBatch = 100;

void BM_ChangeRegNo(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_change_regn_no"));
    g_server->connect(cnn);
    clsRegistration reg(cnn);
    // A generated vehicle with its receipt, steps, hypothecation, axles, tax and fitness rows.
    const QString old = QStringLiteral("SK001 0007");
    bench::Paired paired(state, *g_server);
    qint64 statements = 0;
    qint64 moved = 0;
    std::optional<db::Transaction> tx;
    for (auto _ : state) {
        const bool done = paired.round([&] {
            tx.emplace(cnn);
            const qint64 before = cnn.statementCount();
            reg.ChangeRegNo(QStringLiteral("BN18Z 0001"), old, QStringLiteral("01/04/2026"));
            statements = cnn.statementCount() - before;
        });
        // What moved is counted, and the move undone, outside the timing.
        if (!done || !paired.untimed([&] {
                moved = cnn.scalar(QStringLiteral("SELECT count(*) FROM account"
                                                  " WHERE a_reg_no = 'BN18Z 0001'"))
                            .toLongLong();
                tx.reset();
            }))
            break;
        if (moved == 0) {
            state.SkipWithError("the vehicle's fee lines did not move");
            break;
        }
    }
    tx.reset();
    state.counters["statements"] = double(statements);
}

/// The records of @p numbers (after the first, empty one) entered under provisional numbers,
/// each with its step and fee line.
void enterNewRegistrations(db::Connection &cnn, const QStringList &numbers)
{
    const QString array = QStringLiteral("{%1}").arg(numbers.mid(1).join(QLatin1Char(',')));
    cnn.exec(QStringLiteral("INSERT INTO owner (regn_no, o_name, deal_cd, vh_class)"
                            " SELECT n, 'NEW OWNER', 'CLERK1', '3' FROM unnest(?::text[]) AS n"),
             {array});
    cnn.exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, regn_no, pur_cd) SELECT 'R' || n, n, 19"
                            " FROM unnest(?::text[]) AS n"),
             {array});
    cnn.exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees, flag)"
                            " SELECT 'R' || n, n, 19, 600, '1' FROM unnest(?::text[]) AS n"),
             {array});
}

void BM_ApproveManyTrans100(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_approve_many"));
    g_server->connect(cnn);
    clsRegistration reg(cnn);
    bench::Paired paired(state, *g_server);
    // The new registrations take numbers of an empty series of their own.
    cnn.exec(QStringLiteral("DELETE FROM up_mast WHERE cat = 'AL'"));
    cnn.exec(QStringLiteral("INSERT INTO up_mast (cat, seri, alpha, num) VALUES ('AL', 'BN18', 'Y', 1)"));
    static int batch = 0;
    qint64 statements = 0;
    Outcome result;
    for (auto _ : state) {
        // 100 new registrations, entered outside the timing.
        ++batch;
        QStringList numbers{QString()};
        for (int i = 0; i < kBatch; ++i)
            numbers << QStringLiteral("B%1%2").arg(batch, 4, 10, QLatin1Char('0')).arg(i, 3, 10, QLatin1Char('0'));
        const bool entered = paired.untimed([&] { enterNewRegistrations(cnn, numbers); });
        const bool done = entered && paired.round([&] {
            const qint64 before = cnn.statementCount();
            result = reg.ApproveManyTrans(true, false, false, numbers, numbers, {},
                                          QStringLiteral("CLERK2"), {}, 0, 0, kBatch);
            statements = cnn.statementCount() - before;
            return result.done() ? QString() : result.detail;
        });
        if (!done)
            break;
    }
    state.counters["statements"] = double(statements);
}

BENCHMARK(BM_ChangeRegNo)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ApproveManyTrans100)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_registration_approval"), g_server);
}
