// SPDX-License-Identifier: LicenseRef-QEB
// The RC card desk's money-taking path at scale: the receipt check and the fee
// generation (queue row, locked book, fee row in one transaction) for one
// government receipt after another, on a database of QEB_BENCH_VEHICLES
// vehicles (one million unless set). Beside it, the same number of bare round
// trips, so the desk's own cost reads as a ratio. Starts its own server in a
// temporary folder. Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_rccard
// Counters: "statements" is what one receipt sends (check, fee line and generation).
#include "bench/BenchServer.h"
#include "desks/rccard/RcCardGeneration.h"
#include "desks/rccard/RcFeeLine.h"
#include "desks/rccard/RcReceiptCheck.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;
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

void BM_CheckAndGenerate(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_desk"));
    g_server->connect(cnn);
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

void BM_BareRoundTrips(benchmark::State &state)
{
    bench::bareRoundTrips(state, *g_server);
}

BENCHMARK(BM_CheckAndGenerate)->Unit(benchmark::kMillisecond)->Iterations(200)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareRoundTrips)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(200)
    ->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QEB_BENCH_VEHICLES"))
        g_vehicles = qEnvironmentVariableIntValue("QEB_BENCH_VEHICLES");
    return bench::runWithServer(argc, argv, QStringLiteral("qeb_bench_rccard"),
                                [](bench::BenchServer &server) {
                                    g_server = &server;
                                    return server.loadScaleData(g_vehicles);
                                });
}
