// SPDX-License-Identifier: LicenseRef-QEB
// The logon on a database that is already up to date: opening cnnMain with the schema
// upkeep, the version check, the password check, the user's menu grants and the office
// heading, as the logon and the main window send them. Beside it a bare client that opens
// the same connection and sends as many trivial statements, so the logon's own cost reads
// as a ratio; and a raw client library connection that sends the logon's very statements
// with their values (recorded from a logon), which shows what of the gap is the server's
// first reads in a fresh session. Starts its own server in a temporary folder. Run by hand,
// e.g.
//   build/bench/bench_connect --benchmark_enable_random_interleaving=true
// Counters: "statements" is what one logon sends after opening; "ddl" and "rows_written"
// are what the server saw of schema changes and row writes during the measured logons
// (both 0 on an up-to-date database).
#include "app/Globals.h"
#include "app/MasterDataUpkeep.h"
#include "app/OwnTablesUpkeep.h"
#include "app/clsDBConnect.h"
#include "bench/BenchServer.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/PgValues.h"
#include "shell/LogonService.h"

#include <QThread>
#include <QVersionNumber>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;
qint64 g_logonStatements = 0;

/// One statement of a recorded logon, as the client library takes it.
struct Recorded
{
    QByteArray sql;
    db::Params params;
};

app::clsDBConnect connection()
{
    app::clsDBConnect c;
    c.setConnectionString(g_server->connectionString());
    c.DatabaseType(2);
    c.UserName(QStringLiteral("qeb"));
    c.UserPassword(QStringLiteral("qeb"));
    return c;
}

/// Writes the server saw since the statistics were last reset: DDL run and rows written.
struct Writes
{
    qint64 ddl = 0;
    qint64 rows = 0;
};

Writes writesSoFar(db::Connection &watch)
{
    // The event trigger counts DDL; the table statistics count written rows (flushed first).
    Writes w;
    w.ddl = watch.scalar(QStringLiteral("SELECT count(*) FROM bench_ddl_log")).toLongLong();
    watch.exec(QStringLiteral("SELECT pg_stat_force_next_flush()"));
    w.rows = watch
                 .scalar(QStringLiteral(
                     "SELECT coalesce(sum(n_tup_ins + n_tup_upd + n_tup_del), 0)::bigint"
                     " FROM pg_stat_all_tables WHERE relname <> 'bench_ddl_log'"))
                 .toLongLong();
    return w;
}

void logOn()
{
    app::clsDBConnect c = connection();
    c.killCnn();
    if (c.dbConnect() != app::clsDBConnect::Connected)
        throw std::runtime_error("cannot connect");
    db::Connection &cnn = db::cnnMain();
    shell::LogonService service(cnn);
    service.checkVersion(QVersionNumber(1, 0, 0));
    if (!service.passwordMatches(QStringLiteral("CASHIER1"), QStringLiteral("cash123")))
        throw std::runtime_error("the demo cashier cannot log on");
    service.grantsOf(QStringLiteral("CASHIER1"));
    cnn.query(QStringLiteral("select * from print_head where pnt_case = 'RCP'"));
}

void BM_Logon(benchmark::State &state)
{
    app::globals().strDlSchema = QStringLiteral("pelorin");
    logOn(); // brings the database up to date
    db::cnnMain().close();
    QThread::msleep(300);
    db::Connection watch(QStringLiteral("bench_watch"));
    watch.open(g_server->params(), QStringLiteral("qeb"), QStringLiteral("qeb"));
    const Writes before = writesSoFar(watch);
    for (auto _ : state) {
        logOn();
        g_logonStatements = db::cnnMain().statementCount();
    }
    // A session's counts reach the statistics when it ends.
    db::cnnMain().close();
    QThread::msleep(300);
    const Writes after = writesSoFar(watch);
    state.counters["statements"] = double(g_logonStatements);
    state.counters["ddl"] = double(after.ddl - before.ddl);
    state.counters["rows_written"] = double(after.rows - before.rows);
}

/// A client that opens the same connection and sends as many statements as the logon.
void BM_BareClient(benchmark::State &state)
{
    if (g_logonStatements == 0) {
        logOn();
        g_logonStatements = db::cnnMain().statementCount();
        db::cnnMain().close();
    }
    db::Connection cnn(QStringLiteral("bench_bare"));
    const auto params = g_server->params();
    for (auto _ : state) {
        cnn.close();
        if (cnn.open(params, QStringLiteral("qeb"), QStringLiteral("qeb"))
            != db::OpenStatus::Opened)
            state.SkipWithError("cannot connect");
        for (qint64 i = 0; i < g_logonStatements; ++i)
            cnn.scalar(QStringLiteral("SELECT 1"));
    }
    state.counters["statements"] = double(g_logonStatements);
}

void BM_UpkeepOnOpenConnection(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_upkeep"));
    cnn.open(g_server->params(), QStringLiteral("qeb"), QStringLiteral("qeb"));
    qint64 statements = 0;
    for (auto _ : state) {
        const qint64 before = cnn.statementCount();
        app::updateMasterData(cnn);
        app::checkDbObjects(cnn, QStringLiteral("pelorin"));
        statements = cnn.statementCount() - before;
    }
    state.counters["statements"] = double(statements);
}

/// The statements one logon sends after opening, with their values.
QList<Recorded> recordLogon()
{
    QList<Recorded> statements;
    db::cnnMain().setTracer([&statements](const QString &sql, const db::Params &params) {
        statements.append({db::pg::numberedPlaceholders(sql), params});
    });
    logOn();
    db::cnnMain().setTracer({});
    db::cnnMain().close();
    return statements;
}

/// A raw client library connection, opened anew each time, that sends the logon's statements.
void BM_SameStatementsRaw(benchmark::State &state)
{
    app::globals().strDlSchema = QStringLiteral("pelorin");
    const QList<Recorded> statements = recordLogon();
    const QByteArray conninfo =
        (g_server->connectionString() + QStringLiteral(" user=qeb password=qeb")).toUtf8();
    for (auto _ : state) {
        PGconn *conn = PQconnectdb(conninfo.constData());
        if (PQstatus(conn) != CONNECTION_OK) {
            state.SkipWithError(PQerrorMessage(conn));
            PQfinish(conn);
            break;
        }
        for (const Recorded &st : statements) {
            const db::pg::BoundValues values(st.params);
            PGresult *result = PQexecParams(conn, st.sql.constData(), values.count(), nullptr,
                                            values.values(), values.lengths(), values.formats(),
                                            0);
            const ExecStatusType status = PQresultStatus(result);
            PQclear(result);
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
                state.SkipWithError(PQerrorMessage(conn));
                break;
            }
        }
        PQfinish(conn);
    }
    state.counters["statements"] = double(statements.size());
}

BENCHMARK(BM_Logon)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SameStatementsRaw)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareClient)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_UpkeepOnOpenConnection)->Unit(benchmark::kMillisecond)->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runWithServer(
        argc, argv, QStringLiteral("qeb_bench"), [](bench::BenchServer &server) {
            g_server = &server;
            return server.admin(QStringLiteral(
                "CREATE TABLE bench_ddl_log (tag text);"
                "GRANT INSERT, SELECT ON bench_ddl_log TO PUBLIC;"
                "CREATE FUNCTION bench_log_ddl() RETURNS event_trigger LANGUAGE plpgsql AS"
                " $$BEGIN INSERT INTO public.bench_ddl_log VALUES (tg_tag); END$$;"
                "CREATE EVENT TRIGGER bench_log_ddl ON ddl_command_start"
                " EXECUTE FUNCTION bench_log_ddl()"));
        });
}
