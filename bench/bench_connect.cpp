// SPDX-License-Identifier: LicenseRef-QEB
// The logon on a database that is already up to date: opening cnnMain with the schema
// upkeep, the version check, the password check, the user's menu grants and the office
// heading, as the logon and the main window send them; and the upkeep alone on an open
// connection. One logon brings the database up to date first. Each round's statements are
// then sent again, with their values, by a raw client library client on a session of its own
// (opened anew each round for the logon, as the logon opens its connection), on the same
// database, so the logon's own cost reads as a ratio (see bench/Paired.h). Run by hand, e.g.
//   build/bench/bench_connect
// Counters: "statements" is what one logon sends after opening; "ddl" and "rows_written"
// are what the server saw of schema changes and row writes during the measured rounds
// (both 0 on an up-to-date database); "budget_ms" what a whole logon (program_ms) is to stay
// within on the demo database. BM_CheckOfTheLogIn opens the logon's connection with the check
// of its log-in (for what the program names) and, alternately, without it: its time is the
// checked opening, "unchecked_ms" the other and "check_ms" the check's own share of a logon; /0
// for the program's log-in, which no other log-in may plant for in the demo, /1 for the
// licence-only logon's, weighed against the program's own, and /2 the program's again once the
// database also holds 1,500 more tables, empty, each with two indexes (the check's plan is
// costed by the catalogue's size, and a plan costed high enough is compiled by a server that
// compiles plans).
#include "app/Globals.h"
#include "app/MasterDataUpkeep.h"
#include "app/OfficeHeading.h"
#include "app/OwnTablesUpkeep.h"
#include "app/ProgramObjects.h"
#include "app/clsDBConnect.h"
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "shell/LogonService.h"

#include <QElapsedTimer>
#include <QThread>
#include <QVersionNumber>
#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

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
    app::readOfficeRow(cnn);
}

void BM_Logon(benchmark::State &state)
{
    app::globals().strDlSchema = QStringLiteral("pelorin");
    logOn(); // brings the database up to date
    db::cnnMain().close();
    QThread::msleep(300);
    db::Connection watch(QStringLiteral("bench_watch"));
    watch.open(g_server->params(), bench::BenchServer::user(), bench::BenchServer::password());
    const Writes before = writesSoFar(watch);
    qint64 statements = 0;
    {
        // What an up-to-date logon sends, replayed where it was sent.
        bench::Paired paired(state, *g_server, bench::Paired::Target::Same,
                             bench::Paired::Session::Fresh);
        paired.rounds([&] {
            logOn();
            statements = db::cnnMain().statementCount();
        });
        // A session's counts reach the statistics when it ends.
        db::cnnMain().close();
    }
    QThread::msleep(300);
    const Writes after = writesSoFar(watch);
    state.counters["statements"] = double(statements);
    state.counters["ddl"] = double(after.ddl - before.ddl);
    state.counters["rows_written"] = double(after.rows - before.rows);
    state.counters["budget_ms"] = 100;
}

void BM_UpkeepOnOpenConnection(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_upkeep"));
    g_server->connect(cnn);
    // Up to date first, so every round (and its replay) reads only.
    app::updateMasterData(cnn);
    app::checkDbObjects(cnn, QStringLiteral("pelorin"));
    bench::Paired paired(state, *g_server, bench::Paired::Target::Same);
    paired.rounds([&] {
        app::updateMasterData(cnn);
        app::checkDbObjects(cnn, QStringLiteral("pelorin"));
    });
    state.counters["statements"] = double(paired.statements());
}

void BM_CheckOfTheLogIn(benchmark::State &state)
{
    const bool licence = state.range(0) == 1;
    static bool wide = false;
    if (state.range(0) == 2 && !wide) {
        wide = g_server->admin(QStringLiteral(
            "CREATE SCHEMA bench_wide;"
            "DO $$ BEGIN FOR i IN 1..1500 LOOP EXECUTE pg_catalog.format("
            "'CREATE TABLE bench_wide.t%s (id integer PRIMARY KEY, a text, b numeric, c date)',"
            " i); EXECUTE pg_catalog.format('CREATE INDEX ON bench_wide.t%s (a)', i); END LOOP;"
            " END $$;"
            "GRANT USAGE ON SCHEMA bench_wide TO qeb;"
            "GRANT SELECT, INSERT, UPDATE ON ALL TABLES IN SCHEMA bench_wide TO qeb"));
        if (!wide)
            throw std::runtime_error("cannot add the tables");
    }
    const QString user = licence ? QStringLiteral("pelorin") : bench::BenchServer::user();
    const QString password =
        licence ? QStringLiteral("pelorin") : bench::BenchServer::password();
    db::Connection cnn(QStringLiteral("bench_check"));
    const auto open = [&](db::LogIn logIn) {
        QElapsedTimer clock;
        clock.start();
        if (cnn.open(g_server->params(), user, password, db::SearchPath::Server, logIn,
                     app::programObjects(QStringLiteral("pelorin")))
            != db::OpenStatus::Opened)
            throw std::runtime_error("cannot connect");
        const qint64 spent = clock.nsecsElapsed();
        cnn.close();
        return spent;
    };
    qint64 checked = 0;
    qint64 unchecked = 0;
    for (auto _ : state) {
        const qint64 without = open(db::LogIn::Any);
        const qint64 with = open(db::LogIn::Ordinary);
        state.SetIterationTime(double(with) / 1e9);
        unchecked += without;
        checked += with;
    }
    const double rounds = double(state.iterations());
    state.counters["unchecked_ms"] = double(unchecked) / 1e6 / rounds;
    state.counters["check_ms"] = double(checked - unchecked) / 1e6 / rounds;
}

BENCHMARK(BM_Logon)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(9)
    ->ReportAggregatesOnly(true);
QEB_PAIRED_BENCHMARK(BM_UpkeepOnOpenConnection, 50, 9);
BENCHMARK(BM_CheckOfTheLogIn)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(50)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    return bench::runWithServer(
        argc, argv, QStringLiteral("qeb_bench"), [](bench::BenchServer &server) {
            g_server = &server;
            return server.admin(QStringLiteral(
                "CREATE TABLE public.bench_ddl_log (tag text);"
                "GRANT INSERT, SELECT ON public.bench_ddl_log TO PUBLIC;"
                "CREATE FUNCTION public.bench_log_ddl() RETURNS event_trigger LANGUAGE plpgsql AS"
                " $$BEGIN INSERT INTO public.bench_ddl_log VALUES (tg_tag); END$$;"
                "CREATE EVENT TRIGGER bench_log_ddl ON ddl_command_start"
                " EXECUTE FUNCTION public.bench_log_ddl()"));
        });
}
