// SPDX-License-Identifier: LicenseRef-QEB
// The RC card desk's money-taking path at scale: the fee line, the receipt check and the fee
// generation (queue row, locked book, fee row in one transaction) for one government receipt
// after another, on a database of QEB_BENCH_VEHICLES vehicles (one million unless set). Run by
// hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_rccard
//
// Beside the program's path, a raw client library client sends the very statements the path
// sent, with the same values, on a twin database (see bench/Paired.h), so the program's cost
// reads as a ratio:
//   BM_Receipt               one cashier, time per receipt; receipts and their replays take
//                            turns at going first
//   BM_Cashiers/own|one      8 desks in threads, each on an own book or all on one book: a
//                            round of receipts by all eight, and a round's replay by eight raw
//                            clients, in turn first; time per round
//   BM_ServerLogTrips        what the server's statement log shows per receipt
// Counters: statements and trips per receipt, receipts per second, duplicate numbers (0), and
// each side's own processor time per receipt (program_cpu_ms, raw_cpu_ms).
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "bench/RawClient.h"
#include "desks/rccard/RcCardGenerationGateway.h"
#include "desks/rccard/RcFeeLineGateway.h"
#include "desks/rccard/RcReceiptCheckGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/StatementLog.h"

#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <time.h>

using namespace qeb;

namespace {

constexpr int kCashiers = 8;
constexpr int kReceiptsPerRound = 25; ///< by each cashier in a round of BM_Cashiers
constexpr int kFirstCashier = 9001;

/// The processor time of the whole process so far, in seconds.
double processCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

/// The user id of cashier @p index (0 is the one-cashier runs' and the shared book's).
QString cashier(int index)
{
    return QString::number(kFirstCashier + index);
}

bench::BenchServer *g_server = nullptr;
const int g_vehicles = bench::scaleVehicles();
std::atomic<int> g_run{0};

/// The scale data's government receipts that pass the check, one after another, shared by
/// every thread.
class GoodReceipts
{
public:
    QString next()
    {
        static const int goodStates[] = {0, 1, 2, 9, 20, 21, 24};
        const int index = m_index.fetch_add(1);
        const int vehicle = index / 7 * 25 + goodStates[index % 7] + 1;
        if (vehicle > g_vehicles)
            return {};
        return QStringLiteral("S%1").arg(vehicle, 8, 10, QLatin1Char('0'));
    }

private:
    std::atomic<int> m_index{0};
};

GoodReceipts g_receipts;

/// Fresh running books for @p users, numbered under a book number of this run only, so the
/// run's receipts can be told from every other run's. Returns the run's book prefix.
QString freshBooks(db::Connection &cnn, const QStringList &users)
{
    const QString prefix = QStringLiteral("R%1U").arg(g_run.fetch_add(1));
    cnn.exec(QStringLiteral("UPDATE tpx_carduserreceipt SET status = 'C' WHERE status = 'R'"));
    for (const QString &user : users) {
        cnn.exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no,"
                                " end_no, current_no, status) SELECT coalesce(max(slno), 0) + 1,"
                                " ?, ?, '000001', '999999', '000001', 'R'"
                                " FROM tpx_carduserreceipt"),
                 {user, prefix + user});
    }
    return prefix;
}

qint64 duplicates(db::Connection &cnn, const QString &prefix)
{
    return cnn
        .scalar(QStringLiteral("SELECT count(*) FROM (SELECT card_rcpt_no FROM tpx_cardowner"
                               " WHERE card_rcpt_no LIKE ? GROUP BY card_rcpt_no"
                               " HAVING count(*) > 1) d"),
                {prefix + QLatin1Char('%')})
        .toLongLong();
}

/// One receipt as the desk takes it: fee line, check, generation. Empty when stored.
QString takeReceipt(db::Connection &cnn, const QString &user)
{
    const QString receipt = g_receipts.next();
    if (receipt.isEmpty())
        return QStringLiteral("the scale data has no more good receipts");
    const auto fee = rccard::RcFeeLineGateway::read(cnn);
    const rccard::RcCheckResult checked = rccard::RcReceiptCheckGateway(cnn).check(receipt);
    if (!checked.passed())
        return receipt + QStringLiteral(": ") + checked.message;
    rccard::RcGenerateInput in;
    in.govtReceipt = receipt;
    in.regnNo = checked.regnNo;
    in.regnTag = checked.regnTag;
    in.vehClass = checked.vehClass;
    in.maker = checked.maker;
    in.financier = checked.financier;
    in.purposeText = checked.purposeText;
    in.feeAmount = fee ? fee->amount : QVariant();
    in.feeLine = fee ? fee->text : QString();
    in.user = user;
    const rccard::RcGenerateOutcome out = rccard::RcCardGenerationGateway(cnn).generate(in);
    if (!out.stored())
        return receipt + QStringLiteral(": ") + out.message;
    return {};
}

void BM_Receipt(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_desk"));
    g_server->connect(cnn);
    bench::Paired paired(state, *g_server);
    const QString prefix = freshBooks(cnn, {cashier(0)});
    qint64 statements = 0;
    qint64 trips = 0;
    paired.rounds([&] {
        const qint64 before = cnn.statementCount();
        const qint64 tripsBefore = cnn.roundTripCount();
        const QString error = takeReceipt(cnn, cashier(0));
        statements = cnn.statementCount() - before;
        trips = cnn.roundTripCount() - tripsBefore;
        return error;
    });
    state.counters["statements"] = double(statements);
    state.counters["trips"] = double(trips);
    state.counters["duplicates"] = double(duplicates(cnn, prefix));
    state.SetItemsProcessed(state.iterations());
}

/// Eight desks in threads. In the program's half of a round every desk takes its receipts on
/// the program's database (recording what it sends); in the raw half eight raw clients send
/// each desk's statements of a round again on the twin. As in bench::Paired, the halves take
/// turns at going first: the raw clients send each round's statements in the next round (the
/// first round's at once), after the desks in one round and before them in the next.
class Crew
{
public:
    Crew(int desks, bool oneBook)
        : m_oneBook(oneBook)
        , m_sync(desks + 1)
    {
        for (int i = 0; i < desks; ++i)
            m_desks.push_back(std::make_unique<Desk>(i));
        for (auto &desk : m_desks)
            m_threads.emplace_back([this, d = desk.get()] { work(*d); });
        m_sync.arrive_and_wait(); // connected
    }
    ~Crew()
    {
        run(Phase::Stop);
        for (std::thread &t : m_threads)
            t.join();
    }

    /// What one half of a round took: wall-clock time and the processor time of this process
    /// (the desks' or the raw clients' own work, without the server's).
    struct Half
    {
        double seconds = 0;
        double cpuSeconds = 0;
    };

    /// One round: the program's half, and the raw half when a round's statements wait for it
    /// (@p raw then gets its time). False, with error(), when a desk or a raw client failed.
    bool round(Half *program, std::optional<Half> *raw)
    {
        const bool rawFirst = m_rounds++ % 2 == 1;
        raw->reset();
        if (rawFirst && m_waiting > 0)
            *raw = sendWaiting();
        *program = run(Phase::Take);
        run(Phase::Compile); // the raw clients' scripts are made outside the time
        ++m_waiting;
        if (!rawFirst)
            *raw = sendWaiting();
        return error().isEmpty();
    }

    /// The raw halves of the rounds whose statements still wait.
    std::vector<Half> sendAll()
    {
        std::vector<Half> halves;
        while (m_waiting > 0 && error().isEmpty())
            halves.push_back(sendWaiting());
        return halves;
    }

    QString error() const
    {
        for (const auto &desk : m_desks) {
            if (!desk->error.isEmpty())
                return desk->error;
        }
        return {};
    }

private:
    enum class Phase { Take, Compile, Send, Stop };

    struct Desk
    {
        explicit Desk(int index)
            : cnn(QStringLiteral("bench_cashier_%1").arg(index))
            , raw(g_server->twinParams(), bench::BenchServer::user(),
                  bench::BenchServer::password())
            , index(index)
        {
        }
        db::Connection cnn;
        bench::RawClient raw;
        std::deque<bench::RawClient::Script> waiting; ///< a round's statements each
        int index;
        QString error;
    };

    /// Has every desk do @p phase at once; what it took.
    Half run(Phase phase)
    {
        using Clock = std::chrono::steady_clock;
        m_phase = phase;
        const auto started = Clock::now();
        const double cpuStarted = processCpu();
        m_sync.arrive_and_wait(); // the desks start
        if (phase != Phase::Stop)
            m_sync.arrive_and_wait(); // and end
        return {std::chrono::duration<double>(Clock::now() - started).count(),
                processCpu() - cpuStarted};
    }

    Half sendWaiting()
    {
        --m_waiting;
        return run(Phase::Send);
    }

    void work(Desk &desk)
    {
        db::StatementLog log;
        try {
            g_server->connect(desk.cnn);
        } catch (const std::exception &e) {
            desk.error = QString::fromUtf8(e.what());
        }
        if (desk.error.isEmpty() && !desk.raw.open())
            desk.error = desk.raw.error();
        m_sync.arrive_and_wait();
        const QString user = cashier(m_oneBook ? 0 : desk.index);
        for (;;) {
            m_sync.arrive_and_wait();
            switch (m_phase) {
            case Phase::Stop:
                return;
            case Phase::Take:
                for (int r = 0; r < kReceiptsPerRound && desk.error.isEmpty(); ++r)
                    desk.error = takeReceipt(desk.cnn, user);
                break;
            case Phase::Compile:
                desk.waiting.push_back(desk.raw.compile(log.take()));
                break;
            case Phase::Send:
                if (desk.error.isEmpty() && !desk.raw.run(desk.waiting.front()))
                    desk.error = desk.raw.error();
                desk.waiting.pop_front();
                break;
            }
            m_sync.arrive_and_wait();
        }
    }

    bool m_oneBook;
    std::barrier<> m_sync;
    Phase m_phase = Phase::Take; ///< set before the barrier that starts it
    int m_rounds = 0;
    int m_waiting = 0; ///< rounds whose statements wait for the raw clients
    std::vector<std::unique_ptr<Desk>> m_desks;
    std::vector<std::thread> m_threads;
};

/// Range 0: own books; 1: all desks on one book. Time per round of kReceiptsPerRound receipts
/// at each desk.
void BM_Cashiers(benchmark::State &state)
{
    const bool oneBook = state.range(0) == 1;
    // The books, on both databases.
    db::Connection cnn(QStringLiteral("bench_cashier_books"));
    g_server->connect(cnn);
    bench::Paired books(state, *g_server);
    QStringList users;
    for (int i = 0; i < (oneBook ? 1 : kCashiers); ++i)
        users << cashier(i);
    const QString prefix = freshBooks(cnn, users);
    if (!books.catchUp())
        return;

    Crew crew(kCashiers, oneBook);
    std::vector<double> program;
    std::vector<double> raw;
    std::vector<double> programCpu;
    std::vector<double> rawCpu;
    const auto keepRaw = [&](const Crew::Half &half) {
        raw.push_back(half.seconds);
        rawCpu.push_back(half.cpuSeconds);
    };
    for (auto _ : state) {
        Crew::Half programHalf;
        std::optional<Crew::Half> rawHalf;
        if (!crew.round(&programHalf, &rawHalf)) {
            state.SkipWithError(crew.error().toUtf8().constData());
            break;
        }
        state.SetIterationTime(programHalf.seconds);
        program.push_back(programHalf.seconds);
        programCpu.push_back(programHalf.cpuSeconds);
        if (rawHalf)
            keepRaw(*rawHalf);
    }
    for (const Crew::Half &half : crew.sendAll())
        keepRaw(half);
    if (!crew.error().isEmpty()) {
        state.SkipWithError(crew.error().toUtf8().constData());
        return;
    }
    if (program.empty())
        return;
    const double p = bench::median(program);
    const double r = bench::median(raw);
    const double receipts = double(kCashiers) * kReceiptsPerRound;
    state.counters["program_ms"] = p * 1e3;
    state.counters["raw_ms"] = r * 1e3;
    // The clients' own processor time per receipt: on cores shared with the server, what the
    // desks spend between statements is taken from the server's share.
    state.counters["program_cpu_ms"] = bench::median(programCpu) / receipts * 1e3;
    state.counters["raw_cpu_ms"] = bench::median(rawCpu) / receipts * 1e3;
    state.counters["vs_raw"] = p / r;
    state.counters["receipts_per_s"] = receipts / p;
    state.counters["raw_receipts_per_s"] = receipts / r;
    state.counters["duplicates"] = double(duplicates(cnn, prefix));
}

/// What the server's statement log shows for receipts taken on one connection.
void BM_ServerLogTrips(benchmark::State &state)
{
    constexpr int kReceipts = 20;
    // Only this benchmark's database: the server is shared.
    const QString logged = QStringLiteral("ALTER ROLE %1 IN DATABASE \"%2\" %3")
                               .arg(bench::BenchServer::user(), g_server->params().database);
    g_server->admin(logged.arg(QStringLiteral("SET log_statement = 'all'")));
    db::Connection cnn(QStringLiteral("bench_logged"));
    g_server->connect(cnn);
    freshBooks(cnn, {cashier(0)});
    // Each statement once, so what is counted is the steady state of a running desk.
    takeReceipt(cnn, cashier(0));
    takeReceipt(cnn, cashier(0));
    double trips = 0;
    double statements = 0;
    for (auto _ : state) {
        const qint64 offset = g_server->logSize();
        const qint64 before = cnn.statementCount();
        for (int i = 0; i < kReceipts; ++i) {
            const QString error = takeReceipt(cnn, cashier(0));
            if (!error.isEmpty()) {
                state.SkipWithError(qPrintable(error));
                break;
            }
        }
        // Simple protocol logs "statement:", the extended one "execute <name>:".
        const QString log = g_server->logSince(offset);
        static const QRegularExpression sent(QStringLiteral("LOG:  (statement|execute [^:]*):"));
        trips = double(int(log.count(sent))) / kReceipts;
        statements = double(cnn.statementCount() - before) / kReceipts;
    }
    g_server->admin(logged.arg(QStringLiteral("RESET log_statement")));
    state.counters["server_trips_per_receipt"] = trips;
    state.counters["statements_per_receipt"] = statements;
}

BENCHMARK(BM_Receipt)->Unit(benchmark::kMillisecond)->Iterations(400)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Cashiers)->ArgName("one_book")->Arg(0)->Arg(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(8)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ServerLogTrips)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_rccard"), g_server);
}
