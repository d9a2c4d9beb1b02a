// SPDX-License-Identifier: LicenseRef-QEB
// The RC card desk's money-taking path at scale: the fee line, the receipt check and the fee
// generation (queue row, locked book, fee row in one transaction) for one government receipt
// after another, on a database of QEB_BENCH_VEHICLES vehicles (one million unless set).
// Starts its own server in a temporary folder. Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_rccard --benchmark_enable_random_interleaving=true
//
// Beside the program's path, pgbench replays the very statements one receipt sends (recorded
// from the program, each value a pgbench variable, the cashier a variable per client), in
// prepared and in simple mode, so the program's cost reads as a ratio:
//   BM_Receipt               one cashier, time per receipt
//   BM_Cashiers/own|one      8 desks in threads, each on an own book or all on one book
//   BM_Pgbench/...           the same receipts replayed by pgbench
//   BM_ServerLogTrips        what the server's statement log shows per receipt
// Counters: statements and trips per receipt, receipts per second, duplicate numbers (0).
#include "bench/BenchServer.h"
#include "desks/rccard/RcCardGenerationGateway.h"
#include "desks/rccard/RcFeeLineGateway.h"
#include "desks/rccard/RcReceiptCheckGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/PgValues.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

using namespace qeb;

namespace {

constexpr int kCashiers = 8;
constexpr int kRecorded = 20; ///< receipts recorded for the replay, one script each
constexpr int kFirstCashier = 9001;

/// The user id of cashier @p index (0 is the one-cashier runs' and the shared book's).
QString cashier(int index)
{
    return QString::number(kFirstCashier + index);
}

bench::BenchServer *g_server = nullptr;
const int g_vehicles = bench::scaleVehicles();
QTemporaryDir *g_scripts = nullptr;
QStringList g_pgbenchVariables;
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
    const QString prefix = freshBooks(cnn, {cashier(0)});
    qint64 statements = 0;
    qint64 trips = 0;
    for (auto _ : state) {
        const qint64 before = cnn.statementCount();
        const qint64 tripsBefore = cnn.roundTripCount();
        const QString error = takeReceipt(cnn, cashier(0));
        if (!error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        statements = cnn.statementCount() - before;
        trips = cnn.roundTripCount() - tripsBefore;
    }
    state.counters["statements"] = double(statements);
    state.counters["trips"] = double(trips);
    state.counters["duplicates"] = double(duplicates(cnn, prefix));
    state.SetItemsProcessed(state.iterations());
}

/// Range 0: own books; 1: all desks on one book.
void BM_Cashiers(benchmark::State &state)
{
    static std::mutex setup;
    static QString prefix;
    const bool oneBook = state.range(0) == 1;
    const QString user = cashier(oneBook ? 0 : state.thread_index());
    db::Connection cnn(QStringLiteral("bench_cashier_%1").arg(state.thread_index()));
    {
        std::lock_guard<std::mutex> lock(setup);
        g_server->connect(cnn);
        if (state.thread_index() == 0) {
            QStringList users;
            for (int i = 0; i < (oneBook ? 1 : state.threads()); ++i)
                users << cashier(i);
            prefix = freshBooks(cnn, users);
        }
    }
    for (auto _ : state) {
        const QString error = takeReceipt(cnn, user);
        if (!error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0)
        state.counters["duplicates"] = double(duplicates(cnn, prefix));
}

// --- the replay -------------------------------------------------------------------------

QString valueText(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return v.toString();
    }
}

/// Records the statements of kRecorded receipts taken by the first cashier and writes one pgbench
/// script per receipt: every bound value a variable given with -D, the cashier :u, and the
/// locked book's row id taken from the locking read with \gset.
bool recordReplay()
{
    db::Connection cnn(QStringLiteral("bench_record"));
    g_server->connect(cnn);
    freshBooks(cnn, {cashier(0)});
    struct Statement
    {
        QString sql;
        db::Params params;
    };
    QList<Statement> statements;
    cnn.setTracer([&](const QString &sql, const db::Params &params) {
        statements.append({sql, params});
    });
    for (int r = 0; r < kRecorded; ++r) {
        statements.clear();
        const QString error = takeReceipt(cnn, cashier(0));
        if (!error.isEmpty()) {
            std::fprintf(stderr, "recording failed: %s\n", qPrintable(error));
            return false;
        }
        QString script;
        int variable = 0;
        static const QRegularExpression tid(QStringLiteral("^\\(\\d+,\\d+\\)$"));
        for (const Statement &st : statements) {
            QStringList names;
            for (const QVariant &value : st.params) {
                const QString text = valueText(value);
                if (value.isNull() || text.isEmpty()) {
                    names << QStringLiteral("NULL");
                } else if (text == cashier(0)) {
                    names << QStringLiteral(":u");
                } else if (tid.match(text).hasMatch()) {
                    // The locked book's row, as the locking read gave it.
                    names << QStringLiteral(":b_row_id");
                } else {
                    const QString name = QStringLiteral("r%1v%2").arg(r).arg(++variable);
                    g_pgbenchVariables << QStringLiteral("-D") << name + QLatin1Char('=') + text;
                    names << QLatin1Char(':') + name;
                }
            }
            const QString sql =
                db::pg::replacePlaceholders(st.sql, [&names](int i) { return names.value(i); });
            if (st.sql.contains(QLatin1String("FOR UPDATE"))
                && st.sql.contains(QLatin1String("row_id")))
                script += sql + QStringLiteral(" \\gset b_\n");
            else
                script += sql + QStringLiteral(";\n");
        }
        QFile file(g_scripts->filePath(QStringLiteral("receipt%1.sql").arg(r)));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(script.toUtf8());
    }
    return true;
}

struct PgbenchFigures
{
    double tps = 0;
    double latencyMs = 0;
    QString error;
};

PgbenchFigures pgbench(const QString &mode, int clients, bool oneBook, int transactions)
{
    QStringList args{QStringLiteral("-n"), QStringLiteral("-M"), mode, QStringLiteral("-c"),
                     QString::number(clients), QStringLiteral("-j"), QString::number(clients),
                     QStringLiteral("-t"), QString::number(transactions), QStringLiteral("-h"),
                     g_server->params().host, QStringLiteral("-U"), QStringLiteral("qeb"),
                     QStringLiteral("-D"), QStringLiteral("u=") + cashier(0)};
    // Own books: each client is its own cashier.
    const QString head =
        oneBook ? QString() : QStringLiteral("\\set u :client_id + %1\n").arg(kFirstCashier);
    for (int r = 0; r < kRecorded; ++r) {
        const QString path = g_scripts->filePath(QStringLiteral("receipt%1.sql").arg(r));
        const QString variant = g_scripts->filePath(
            QStringLiteral("receipt%1-%2.sql").arg(r).arg(oneBook ? "one" : "own"));
        QFile in(path);
        QFile out(variant);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return {0, 0, QStringLiteral("cannot write the replay scripts")};
        QString body = QString::fromUtf8(in.readAll());
        // The simple protocol puts a variable's text into the statement as it stands: quote it.
        if (mode == QLatin1String("simple")) {
            static const QRegularExpression variable(QStringLiteral(":(r\\d+v\\d+|u|b_row_id)\\b"));
            body.replace(variable, QStringLiteral("':\\1'"));
        }
        out.write(head.toUtf8() + body.toUtf8());
        args << QStringLiteral("-f") << variant;
    }
    args << g_pgbenchVariables << g_server->params().database;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("qeb"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("pgbench"), args);
    p.waitForFinished(-1);
    const QString output = QString::fromUtf8(p.readAllStandardOutput());
    PgbenchFigures figures;
    const auto tps = QRegularExpression(QStringLiteral("tps = ([0-9.]+) \\(without"))
                         .match(output);
    const auto latency =
        QRegularExpression(QStringLiteral("latency average = ([0-9.]+) ms")).match(output);
    if (p.exitCode() != 0 || !tps.hasMatch()) {
        figures.error = QString::fromUtf8(p.readAllStandardError()).left(400);
        return figures;
    }
    figures.tps = tps.captured(1).toDouble();
    figures.latencyMs = latency.captured(1).toDouble();
    return figures;
}

/// Range 0: 0 prepared, 1 simple protocol; range 1: clients; range 2: 1 all on one book.
void BM_Pgbench(benchmark::State &state)
{
    const QString mode
        = state.range(0) == 0 ? QStringLiteral("prepared") : QStringLiteral("simple");
    const int clients = int(state.range(1));
    const bool oneBook = state.range(2) == 1;
    const int transactions = clients == 1 ? 400 : 200;
    {
        db::Connection cnn(QStringLiteral("bench_pgbench_books"));
        g_server->connect(cnn);
        QStringList users;
        for (int i = 0; i < (oneBook ? 1 : clients); ++i)
            users << cashier(i);
        freshBooks(cnn, users);
    }
    for (auto _ : state) {
        const PgbenchFigures f = pgbench(mode, clients, oneBook, transactions);
        if (!f.error.isEmpty()) {
            state.SkipWithError(qPrintable(f.error));
            break;
        }
        // Time per receipt for one client, wall time of the run otherwise.
        state.SetIterationTime(clients == 1 ? f.latencyMs / 1000.0
                                            : double(transactions) * clients / f.tps);
        state.counters["receipts_per_s"] = f.tps;
    }
}

/// What the server's statement log shows for receipts taken on one connection.
void BM_ServerLogTrips(benchmark::State &state)
{
    constexpr int kReceipts = 20;
    g_server->admin(QStringLiteral("ALTER ROLE qeb SET log_statement = 'all'"));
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
    g_server->admin(QStringLiteral("ALTER ROLE qeb RESET log_statement"));
    state.counters["server_trips_per_receipt"] = trips;
    state.counters["statements_per_receipt"] = statements;
}

BENCHMARK(BM_Receipt)->Unit(benchmark::kMillisecond)->Iterations(400)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Cashiers)->Arg(0)->Arg(1)->Threads(kCashiers)->UseRealTime()
    ->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Pgbench)
    ->Args({0, 1, 0})->Args({1, 1, 0})->Args({0, kCashiers, 0})->Args({0, kCashiers, 1})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ServerLogTrips)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_rccard"), g_server,
                             bench::App::Core, [](bench::BenchServer &) {
                                 static QTemporaryDir scripts;
                                 g_scripts = &scripts;
                                 return recordReplay();
                             });
}
