// SPDX-License-Identifier: LicenseRef-QEB
// The RC card desk's money-taking path at scale: the receipt check and the fee
// generation (queue row, locked book, fee row in one transaction) for one
// government receipt after another, on a database of QEB_BENCH_VEHICLES
// vehicles (one million unless set). Beside it, the same number of bare round
// trips, so the desk's own cost reads as a ratio. Starts its own server in a
// temporary folder. Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_rccard
// Counters: "statements" is what one receipt sends (check, fee line and generation).
#include "desks/rccard/RcCardGeneration.h"
#include "desks/rccard/RcFeeLine.h"
#include "desks/rccard/RcReceiptCheck.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace qeb;

namespace {

const char kDatabase[] = "qeb_bench_rccard";

/// A throwaway server with the central schema, the demo data and the scale data.
class ScaleServer
{
public:
    explicit ScaleServer(int vehicles)
    {
        m_root = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(
            QStringLiteral(".."));
        const QString dir = m_dir.path();
        m_ok = run(QStringLiteral("scripts/pg.sh"), {QStringLiteral("start"), dir})
               && run(QStringLiteral("scripts/load-central.sh"),
                      {dir, QString::fromLatin1(kDatabase)})
               && psql({QStringLiteral("-v"), QStringLiteral("vehicles=%1").arg(vehicles),
                        QStringLiteral("-v"), QStringLiteral("keyprefix=S"), QStringLiteral("-f"),
                        QDir(m_root).absoluteFilePath(
                            QStringLiteral("db/central/scale/generate.sql"))});
    }
    ~ScaleServer()
    {
        run(QStringLiteral("scripts/pg.sh"), {QStringLiteral("stop"), m_dir.path()});
    }

    bool ok() const { return m_ok; }
    db::ConnectionParams params() const
    {
        db::ConnectionParams p;
        p.host = m_dir.path() + QStringLiteral("/sock");
        p.database = QString::fromLatin1(kDatabase);
        return p;
    }

private:
    bool run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QDir(m_root).absoluteFilePath(program), args);
        return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit
               && p.exitCode() == 0;
    }
    bool psql(QStringList args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        args = QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                           QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                           m_dir.path() + QStringLiteral("/sock"), QStringLiteral("-U"),
                           QStringLiteral("postgres"), QStringLiteral("-d"),
                           QString::fromLatin1(kDatabase), QStringLiteral("-c"),
                           QStringLiteral("SET ROLE qeb")}
               + args;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("psql"), args);
        return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit
               && p.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QString m_root;
    bool m_ok = false;
};

ScaleServer *g_server = nullptr;
int g_vehicles = 1000000;

/// The scale data's government receipts that pass the check, one after another.
class GoodReceipts
{
public:
    QString next()
    {
        static const int goodStates[] = {0, 1, 2, 9, 20, 21, 24};
        const int block = m_index / 7;
        const int vehicle = block * 25 + goodStates[m_index % 7] + 1;
        ++m_index;
        if (vehicle > g_vehicles)
            return {};
        return QStringLiteral("S%1").arg(vehicle, 8, 10, QLatin1Char('0'));
    }

private:
    int m_index = 0;
};

GoodReceipts g_receipts;

void openBench(db::Connection &cnn)
{
    if (cnn.open(g_server->params(), QStringLiteral("qeb"), QStringLiteral("qeb"))
        != db::OpenStatus::Opened)
        throw std::runtime_error(cnn.openError().toStdString());
}

void BM_CheckAndGenerate(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_desk"));
    openBench(cnn);
    cnn.exec(QStringLiteral("INSERT INTO tpx_carduserreceipt (slno, usr, book_no, start_no,"
                            " end_no, current_no, status) SELECT coalesce(max(slno), 0) + 1,"
                            " 'BENCH', 'BB', '000001', '999999', '000001', 'R'"
                            " FROM tpx_carduserreceipt"));
    qint64 statements = 0;
    for (auto _ : state) {
        const QString receipt = g_receipts.next();
        if (receipt.isEmpty()) {
            state.SkipWithError("the scale data has no more good receipts");
            break;
        }
        const qint64 before = cnn.statementCount();
        const auto fee = rccard::RcFeeLine::read(cnn);
        const rccard::RcCheckResult checked = rccard::RcReceiptCheck(cnn).check(receipt);
        if (!checked.passed()) {
            state.SkipWithError(qPrintable(receipt + QStringLiteral(": ") + checked.message));
            break;
        }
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
        in.user = QStringLiteral("BENCH");
        const rccard::RcGenerateOutcome out = rccard::RcCardGeneration(cnn).generate(in);
        if (!out.stored()) {
            state.SkipWithError(qPrintable(receipt + QStringLiteral(": ") + out.message));
            break;
        }
        statements = cnn.statementCount() - before;
    }
    state.counters["statements"] = double(statements);
}

// The floor under the desk's path: as many trivial round trips as one receipt sends.
void BM_BareRoundTrips(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_raw"));
    openBench(cnn);
    const int trips = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < trips; ++i)
            cnn.scalar(QStringLiteral("SELECT ?"), {i});
    }
    state.counters["statements"] = double(trips);
}

BENCHMARK(BM_CheckAndGenerate)->Unit(benchmark::kMillisecond)->Iterations(200)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareRoundTrips)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(200)
    ->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("QEB_BENCH_VEHICLES"))
        g_vehicles = qEnvironmentVariableIntValue("QEB_BENCH_VEHICLES");
    std::unique_ptr<ScaleServer> server = std::make_unique<ScaleServer>(g_vehicles);
    if (!server->ok()) {
        std::fprintf(stderr, "could not start the benchmark's database server\n");
        return 1;
    }
    g_server = server.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
