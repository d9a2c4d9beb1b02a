// SPDX-License-Identifier: LicenseRef-QEB
// The first logon after an upgrade at scale, beside a working desk: on a database of
// QEB_BENCH_VEHICLES vehicles (one million unless set) whose receipts have no index of the
// program's yet, a logon makes them all while a desk at another workstation posts fee
// receipts into ACCOUNT, one after another. The iteration's time is the logon's; the counters
// tell what the desk went through meanwhile: "posting_max_ms" the longest posting that ran
// while the logon did (the wait of a fee posting at another desk), "posting_mean_ms" their
// mean, "postings" how many ran during one logon, "postings_over_100ms" how many of all took
// longer than 100 ms, "posting_lock_waits" how often the desk's
// session waited longer than 50 ms for a lock while the logon ran (as the server logs it), and
// "posting_alone_ms" a posting's time with no logon running (median). Each round's statements are sent again by a raw client on the
// twin database, without a desk beside it, so the logon's own cost reads as a ratio (see
// bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_first_logon
#include "app/Globals.h"
#include "app/KeptReceipts.h"
#include "app/MasterDataUpkeep.h"
#include "app/OwnTablesUpkeep.h"
#include "app/ScratchTablesUpkeep.h"
#include "app/clsDBConnect.h"
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/db/SchemaName.h"
#include "vehiclerecord/RegistrationFeeGateway.h"

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;

const QString kPostingUser = QStringLiteral("BENCHLOGON");

/// One fee receipt of the desk: a number drawn from its book and its fee line in ACCOUNT.
bool postFee(db::Connection &cnn)
{
    const vehiclerecord::Outcome posted = vehiclerecord::RegistrationFeeGateway(cnn).updateAccount(
        QStringLiteral("ZL01  0001"), QStringLiteral("31-Aug-2024"), {}, kPostingUser, {100, 0, 0, 0, 0, 0},
        {99, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {QString()}, 0, {}, {}, {}, 0, {}, {}, {});
    return posted.done();
}

/// A desk posting fee receipts on a thread of its own until stopped; it notes how long each
/// posting took that began while the logon ran.
class PostingDesk
{
public:
    explicit PostingDesk(const std::atomic<bool> &logonRuns)
        : m_logonRuns(logonRuns)
        , m_thread([this] { work(); })
    {
    }
    ~PostingDesk() { stop(); }

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    std::vector<double> duringLogon()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_during;
    }
    bool failed() const { return m_failed; }
    /// The desk's backend, once connected.
    int pid() const { return m_pid; }

private:
    void work()
    {
        db::Connection cnn(QStringLiteral("bench_first_logon_desk"));
        g_server->connect(cnn);
        m_pid = cnn.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        while (!m_stop) {
            const bool during = m_logonRuns;
            QElapsedTimer took;
            took.start();
            if (!postFee(cnn)) {
                m_failed = true;
                return;
            }
            const double ms = double(took.nsecsElapsed()) / 1e6;
            if (during || m_logonRuns) {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_during.push_back(ms);
            }
        }
    }

    const std::atomic<bool> &m_logonRuns;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_pid{0};
    std::mutex m_mutex;
    std::vector<double> m_during;
    std::thread m_thread;
};

app::clsDBConnect logonConnection()
{
    app::clsDBConnect c;
    c.setConnectionString(g_server->connectionString());
    c.DatabaseType(2);
    c.UserName(bench::BenchServer::user());
    c.UserPassword(bench::BenchServer::password());
    return c;
}

void BM_FirstLogonBesideAPostingDesk(benchmark::State &state)
{
    app::globals().strDlSchema = QStringLiteral("pelorin");
    db::Connection watch(QStringLiteral("bench_first_logon_watch"));
    g_server->connect(watch);
    bench::Paired paired(state, *g_server, bench::Paired::Target::Twin, bench::Paired::Session::Fresh);
    // The desk's book, on both databases.
    watch.exec(QStringLiteral("DELETE FROM rcptno_mast WHERE user_id = ?"), {kPostingUser});
    watch.exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt)"
                              " VALUES ('ZL', 1, 1, 99999999, ?, DATE '1990-01-01')"),
               {kPostingUser});

    // A posting with no logon running.
    std::vector<double> alone;
    {
        db::Connection desk(QStringLiteral("bench_first_logon_alone"));
        g_server->connect(desk);
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer took;
            took.start();
            if (!postFee(desk)) {
                state.SkipWithError("the desk could not post a fee receipt");
                return;
            }
            alone.push_back(double(took.nsecsElapsed()) / 1e6);
        }
    }

    // The server logs every wait for a lock of more than 50 ms of the benchmark's role.
    const QString logged = QStringLiteral("ALTER ROLE %1 IN DATABASE \"%2\" %3")
                               .arg(bench::BenchServer::user(), g_server->params().database);
    g_server->admin(logged.arg(QStringLiteral("SET log_lock_waits = on")));
    g_server->admin(logged.arg(QStringLiteral("SET deadlock_timeout = '50ms'")));

    std::vector<double> during;
    int lockWaits = 0;
    int rounds = 0;
    for (auto _ : state) {
        // The database as an upgrade leaves it: none of the receipts' indexes yet.
        if (!paired.untimed([&] {
                for (const app::KeptReceipts &k : app::cardBookReceipts() + app::registrationBookReceipts()
                                                      + app::licenceBookReceipts(QStringLiteral("pelorin"))) {
                    watch.exec(QStringLiteral("DROP INDEX IF EXISTS %1")
                                   .arg(db::qualifiedName(k.schema, k.table.toLower() + QStringLiteral("_kept_receipt_idx"))));
                }
            }))
            break;
        std::atomic<bool> logonRuns{false};
        PostingDesk desk(logonRuns);
        while (desk.pid() == 0 && !desk.failed())
            std::this_thread::yield();
        const qint64 logOffset = g_server->logSize();
        const bool ok = paired.round([&] {
            logonRuns = true;
            app::clsDBConnect c = logonConnection();
            c.killCnn();
            const int result = c.dbConnect();
            logonRuns = false;
            if (result != app::clsDBConnect::Connected)
                return QStringLiteral("the logon failed");
            return c.upkeepMessage();
        });
        db::cnnMain().close();
        desk.stop();
        if (desk.failed()) {
            state.SkipWithError("the desk could not post a fee receipt");
            break;
        }
        lockWaits += int(g_server->logSince(logOffset)
                             .count(QStringLiteral("process %1 still waiting for").arg(desk.pid())));
        const std::vector<double> these = desk.duringLogon();
        during.insert(during.end(), these.begin(), these.end());
        ++rounds;
        if (!ok)
            break;
    }
    if (!during.empty()) {
        double sum = 0;
        for (double ms : during)
            sum += ms;
        state.counters["posting_max_ms"] = *std::max_element(during.begin(), during.end());
        state.counters["posting_mean_ms"] = sum / double(during.size());
        state.counters["postings"] = double(during.size()) / double(std::max(rounds, 1));
        state.counters["postings_over_100ms"] =
            double(std::count_if(during.begin(), during.end(), [](double ms) { return ms > 100; }));
    }
    state.counters["posting_lock_waits"] = double(lockWaits);
    state.counters["posting_alone_ms"] = bench::median(alone);
    g_server->admin(logged.arg(QStringLiteral("RESET log_lock_waits")));
    g_server->admin(logged.arg(QStringLiteral("RESET deadlock_timeout")));
}

BENCHMARK(BM_FirstLogonBesideAPostingDesk)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(1)
    ->ReportAggregatesOnly(false);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_first_logon"), g_server, bench::App::Core,
                             [](bench::BenchServer &) {
                                 // The program's own tables as an earlier version left them: the
                                 // receipts' indexes are what the first logon adds.
                                 db::Connection cnn(QStringLiteral("bench_first_logon_upkeep"));
                                 g_server->connect(cnn);
                                 return app::updateMasterData(cnn).ok
                                        && app::checkDbObjects(cnn, QStringLiteral("pelorin")).ok
                                        && app::createScratchTables(cnn).isEmpty();
                             });
}
