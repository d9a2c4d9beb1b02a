// SPDX-License-Identifier: LicenseRef-QEB
// The enforcement look-ups at scale, on a database of QEB_BENCH_VEHICLES vehicles (one
// million unless set; one case for every eighth vehicle, seized over two years): the
// details enquiry over a year of seizure dates, as the window's list gets it, and a busy
// cashier's day statement with its printed pages. Beside each, the bare SQL it sends, so the
// program's own cost reads as a ratio. Starts its own server in a temporary folder. Run by
// hand, e.g.
//   QEB_BENCH_VEHICLES=1000000 build/bench/bench_enforcement
// Counters: "lines" is what one run returns, "statements" what it sends.
#include "app/ValueText.h"
#include "bench/BenchServer.h"
#include "desks/enforcement/EnfDetailsGateway.h"
#include "desks/enforcement/EnfStatementReport.h"
#include "platform/db/Connection.h"
#include "platform/report/Report.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace qeb;

namespace {

bench::BenchServer *g_server = nullptr;
const QString kBusyCashier = QStringLiteral("SBUSY");

void openBench(db::Connection &cnn)
{
    if (cnn.open(g_server->params(), QStringLiteral("qeb"), QStringLiteral("qeb"))
        != db::OpenStatus::Opened)
        throw std::runtime_error(cnn.openError().toStdString());
}

// The enquiry's search and every cell text of its list.
void BM_DetailsOverAYear(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_details"));
    openBench(cnn);
    const QDate to = cnn.serverToday();
    const QDate from = to.addDays(-365);
    qint64 lines = 0;
    qint64 statements = 0;
    for (auto _ : state) {
        const qint64 before = cnn.statementCount();
        const db::Recordset rows = enforcement::EnfDetailsGateway(cnn).search(
            enforcement::EnfDetailsGateway::Key::SeizureDates, {}, from, to);
        QStringList texts;
        for (const db::Recordset::Row &row : rows.rows()) {
            for (int column = 0; column < 29; ++column)
                texts << app::valueText(row.at(column));
        }
        benchmark::DoNotOptimize(texts);
        lines = rows.recordCount();
        statements = cnn.statementCount() - before;
    }
    state.counters["lines"] = double(lines);
    state.counters["statements"] = double(statements);
}

// The floor: the enquiry's rows fetched without the gateway or the cell texts.
void BM_DetailsRawSql(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_details_raw"));
    openBench(cnn);
    const QDate to = cnn.serverToday();
    const QDate from = to.addDays(-365);
    for (auto _ : state) {
        const db::Recordset rows = cnn.query(
            QStringLiteral("SELECT a.*, b.* FROM tpx_enforcement_trans a"
                           " LEFT JOIN tpx_enf_oth_rto_tax b ON b.sizr_lst_no = a.enf_no"
                           " WHERE a.sl_date >= ? AND a.sl_date < ? ORDER BY a.sl_date"),
            {from, to.addDays(1)});
        benchmark::DoNotOptimize(rows);
    }
}

// The busy cashier's day as Print gets it: the look-ups, the figures and the laid-out pages.
void BM_BusyCashierStatement(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_statement"));
    openBench(cnn);
    const QDate day = cnn.serverToday().addDays(-1);
    qint64 lines = 0;
    qint64 statements = 0;
    int pages = 0;
    for (auto _ : state) {
        const qint64 before = cnn.statementCount();
        enforcement::EnfStatementReport report(cnn);
        if (!report.hasReceipts(kBusyCashier, day)) {
            state.SkipWithError("the scale data has no receipts of the busy cashier");
            break;
        }
        const auto s = report.statement(kBusyCashier, day);
        const report::RenderedDocument doc =
            enforcement::EnfStatementReport::fill(s, kBusyCashier, day,
                                                  QStringLiteral("REGIONAL TRANSPORT OFFICE"))
                .render();
        lines = s.rows.rowCount();
        pages = doc.pageCount;
        statements = cnn.statementCount() - before;
    }
    state.counters["lines"] = double(lines);
    state.counters["pages"] = double(pages);
    state.counters["statements"] = double(statements);
}

// The floor: the statement's rows fetched bare.
void BM_StatementRawSql(benchmark::State &state)
{
    db::Connection cnn(QStringLiteral("bench_statement_raw"));
    openBench(cnn);
    const QDate day = cnn.serverToday().addDays(-1);
    for (auto _ : state) {
        const db::Recordset rows = cnn.query(
            QStringLiteral("SELECT * FROM tpx_enforcement_trans WHERE cashier_cd = ?"
                           " AND receipt_dt >= ? AND receipt_dt < ?"),
            {kBusyCashier, day, day.addDays(1)});
        benchmark::DoNotOptimize(rows);
    }
}

BENCHMARK(BM_DetailsOverAYear)->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DetailsRawSql)->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BusyCashierStatement)->Unit(benchmark::kMillisecond)->Iterations(20)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StatementRawSql)->Unit(benchmark::kMillisecond)->Iterations(20)
    ->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // Laying pages out needs fonts, so a (window-less) application.
    return bench::runAtScale(argc, argv, QStringLiteral("qeb_bench_enforcement"), g_server,
                             bench::App::Widgets);
}
