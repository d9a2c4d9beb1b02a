// SPDX-License-Identifier: LicenseRef-QEB
// The enforcement look-ups at scale, on a database of QEB_BENCH_VEHICLES vehicles (one
// million unless set; one case for every eighth vehicle, seized over two years): the
// details enquiry over a year of seizure dates, as the window's list gets it (and its rows
// alone, without the cell texts), and a busy cashier's day statement with its printed pages.
// Each round's statements are sent again by a raw client, so the program's own cost reads as
// a ratio (see bench/Paired.h). Run by hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_enforcement
// Counters: "lines" is what one run returns, "statements" what it sends.
#include "app/ValueText.h"
#include "bench/BenchServer.h"
#include "bench/Paired.h"
#include "desks/enforcement/EnfCashierDayGateway.h"
#include "desks/enforcement/EnfDetailsGateway.h"
#include "desks/enforcement/EnfStatementReport.h"
#include "platform/db/Connection.h"
#include "platform/report/Report.h"

#include <benchmark/benchmark.h>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;
const QString kBusyCashier = QStringLiteral("SBUSY");

// The enquiry's search, and (range 1) every cell text of its list.
void BM_DetailsOverAYear(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_details"));
    g_server->connect(cnn);
    const QDate to = cnn.serverToday();
    const QDate from = to.addDays(-365);
    const bool cellTexts = state.range(0) == 1;
    bench::Paired paired(state, *g_server);
    qint64 lines = 0;
    paired.rounds([&] {
        const db::Recordset rows = enforcement::EnfDetailsGateway(cnn).search(
            enforcement::EnfDetailsGateway::Key::SeizureDates, {}, from, to);
        if (cellTexts) {
            QStringList texts;
            for (const db::Recordset::Row &row : rows.rows()) {
                for (int column = 0; column < 29; ++column)
                    texts << app::valueText(row.at(column));
            }
            benchmark::DoNotOptimize(texts);
        }
        lines = rows.recordCount();
    });
    state.SetLabel(cellTexts ? "with the cell texts" : "rows alone");
    state.counters["lines"] = double(lines);
    state.counters["statements"] = double(paired.statements());
}

// The busy cashier's day as Print gets it: the look-ups, the figures and the laid-out pages.
void BM_BusyCashierStatement(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_statement"));
    g_server->connect(cnn);
    const QDate day = cnn.serverToday().addDays(-1);
    bench::Paired paired(state, *g_server);
    qint64 lines = 0;
    int pages = 0;
    paired.rounds([&] {
        enforcement::EnfCashierDayGateway receipts(cnn);
        if (!receipts.hasReceipts(kBusyCashier, day))
            return QStringLiteral("the scale data has no receipts of the busy cashier");
        const auto s = enforcement::EnfStatementReport::statement(receipts, kBusyCashier, day);
        const report::RenderedDocument doc =
            enforcement::EnfStatementReport::fill(s, kBusyCashier, day,
                                                  QStringLiteral("REGIONAL TRANSPORT OFFICE"))
                .render();
        lines = s.rows.rowCount();
        pages = doc.pageCount;
        return QString();
    });
    state.counters["lines"] = double(lines);
    state.counters["pages"] = double(pages);
    state.counters["statements"] = double(paired.statements());
}

BENCHMARK(BM_DetailsOverAYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Repetitions(5)->ReportAggregatesOnly(true);
QEB_PAIRED_BENCHMARK(BM_BusyCashierStatement, 20, 5);

} // namespace

int main(int argc, char **argv)
{
    // Laying pages out needs fonts, so a (window-less) application.
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_enforcement"), g_server,
                             bench::App::Widgets);
}
