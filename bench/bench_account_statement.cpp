// SPDX-License-Identifier: LicenseRef-QEB
// The account statement at scale: one build for all cashiers over the last month (every
// source: fees, fitness, permits, taxes with their instruments, cancellations), and beside it
// the same month's source rows read alone, as the statement's floor. On a database of
// QEB_BENCH_VEHICLES vehicles (one million unless set). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_account_statement
#include "bench/BenchServer.h"
#include "vehiclerecord/checks/clsCheck.h"
#include "app/RecordsetHelpers.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

void BM_AccountStatementOneMonth(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_statement"));
    g_server->connect(cnn);
    vehiclerecord::clsCheck check(cnn, QStringLiteral("BENCHWS"));
    const QDate to = cnn.serverToday();
    const QString from = app::toDayText(to.addDays(-30));
    const QString upto = app::toDayText(to);
    qint64 statements = 0;
    for (auto _ : state) {
        const qint64 before = cnn.statementCount();
        const vehiclerecord::Outcome result = check.setAcctStmt({}, from, upto, true, true, true, true, false);
        if (!result.done())
            state.SkipWithError(result.detail.toStdString().c_str());
        statements = cnn.statementCount() - before;
    }
    state.counters["statements"] = double(statements);
    state.counters["rows"] = double(
        cnn.scalar(QStringLiteral("SELECT count(*) FROM prnacct WHERE stmt_ws = 'BENCHWS'"))
            .toLongLong());
}

// The floor: the nine sources of the same month read to the client, without look-ups.
void BM_SourceQueriesAlone(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_sources"));
    g_server->connect(cnn);
    const QDate to = cnn.serverToday();
    const db::Params range{to.addDays(-30), to.addDays(1)};
    const QStringList sources = {
        QStringLiteral("SELECT * FROM account WHERE recp_dt >= ? AND recp_dt < ?"),
        QStringLiteral("SELECT * FROM fitness_fee WHERE recp_dt >= ? AND recp_dt < ?"),
        QStringLiteral("SELECT pmtfee.*, owner.vh_class FROM owner JOIN pmtfee"
                       " ON owner.regn_no = pmtfee.veh_no WHERE recp_dt >= ? AND recp_dt < ?"),
        QStringLiteral("SELECT pmtfee.*, pmtfee_adv.appl_name, pmtfee_adv.vh_class FROM pmtfee"
                       " JOIN pmtfee_adv ON pmtfee.recp_no = pmtfee_adv.recp_no"
                       " WHERE pmtfee.recp_dt >= ? AND pmtfee.recp_dt < ?"),
        QStringLiteral("SELECT DISTINCT t.*, p.* FROM rd_tax t JOIN rd_taxpaid p ON p.recp_no = t.recp_no"
                       " AND btrim(p.pur_cd) = t.pur_cd::text WHERE t.recp_dt >= ? AND t.recp_dt < ?"),
        QStringLiteral("SELECT DISTINCT t.*, p.* FROM ard_tax t JOIN ard_taxpaid p ON p.recp_no = t.recp_no"
                       " AND btrim(p.pur_cd) = btrim(t.pur_cd) WHERE t.recp_dt >= ? AND t.recp_dt < ?"),
        QStringLiteral("SELECT * FROM account_cancel WHERE recp_dt >= ? AND recp_dt < ?"),
        QStringLiteral("SELECT * FROM rd_tax_cancel WHERE recp_dt >= ? AND recp_dt < ?"),
        QStringLiteral("SELECT * FROM fitness_fee_cancel WHERE recp_dt >= ? AND recp_dt < ?"),
        QStringLiteral("SELECT * FROM pmtfee_cancel WHERE recp_dt >= ? AND recp_dt < ?")};
    qint64 rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const QString &sql : sources)
            rows += cnn.query(sql, range).recordCount();
    }
    state.counters["statements"] = double(sources.size());
    state.counters["rows"] = double(rows);
}

BENCHMARK(BM_AccountStatementOneMonth)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SourceQueriesAlone)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_account_statement"), g_server);
}
