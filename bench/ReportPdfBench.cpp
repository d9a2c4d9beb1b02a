// SPDX-License-Identifier: LicenseRef-QEB
// A 10,000-row list laid out and written to PDF, the size of the largest
// day lists, beside plain Qt painting of the same page content (every text,
// line and page as laid out, drawn with no clip and no state saved), so the
// writer's own cost reads as a ratio. Run by hand, e.g.
//   /usr/bin/time -v build/bench/bench_report_pdf --benchmark_enable_random_interleaving=true
// for the time per run and the peak memory. Counter pdf_kB is the file's size.
#include "platform/report/PageSetup.h"
#include "platform/report/Report.h"
#include "platform/report/RenderedDocument.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qeb::report;

namespace {

// Positions and sizes count 1440 to the inch, the unit paintPlainly() scales from, so a detail row
// 288 high takes 0.2 inch. The field names must match the column names listReport() gives its
// data.
const char *kListLayout = R"({
  "name": "benchList", "caption": "Collections", "margins": 1440,
  "sections": [
    {"kind": "reportHeader", "name": "Section4", "height": 500, "elements": [
      {"kind": "label", "name": "lblTitle", "width": 9000, "height": 400, "align": "center",
       "caption": "Details Cash Collection Report", "size": 12, "bold": true}]},
    {"kind": "pageHeader", "name": "Section2", "height": 700, "elements": [
      {"kind": "label", "name": "lblRTOName", "width": 9000, "height": 300, "align": "center",
       "grows": true, "caption": "REGIONAL TRANSPORT OFFICE"},
      {"kind": "label", "name": "Label4", "top": 360, "width": 576, "height": 288,
       "caption": "Sl. No."},
      {"kind": "label", "name": "Label5", "left": 720, "top": 360, "width": 1152,
       "height": 288, "caption": "Receipt No."},
      {"kind": "label", "name": "Label8", "left": 2016, "top": 360, "width": 1296,
       "height": 288, "caption": "Regn. No."},
      {"kind": "label", "name": "Label9", "left": 3456, "top": 360, "width": 2400,
       "height": 288, "caption": "Owner"},
      {"kind": "label", "name": "Label10", "left": 6000, "top": 360, "width": 1296,
       "height": 288, "caption": "Amount", "align": "right"},
      {"kind": "line", "name": "Line1", "top": 680, "width": 9000}]},
    {"kind": "detail", "name": "Section1", "height": 288, "elements": [
      {"kind": "text", "name": "SLNO", "field": "SLNO", "width": 576, "height": 288},
      {"kind": "text", "name": "RECEIPT_NO", "field": "RECEIPT_NO", "left": 720,
       "width": 1152, "height": 288},
      {"kind": "text", "name": "REG_NO", "field": "REG_NO", "left": 2016, "width": 1296,
       "height": 288},
      {"kind": "text", "name": "OWNER", "field": "OWNER", "left": 3456, "width": 2400,
       "height": 288, "grows": true},
      {"kind": "text", "name": "AMOUNT", "field": "AMOUNT", "left": 6000, "width": 1296,
       "height": 288, "align": "right", "format": "0.00"},
      {"kind": "text", "name": "RECEIPT_DT", "field": "RECEIPT_DT", "left": 7440,
       "width": 1296, "height": 288, "format": "dd-MMM-yyyy"}]},
    {"kind": "pageFooter", "name": "Section3", "height": 400, "elements": [
      {"kind": "label", "name": "lblPage", "left": 6000, "top": 100, "width": 2400,
       "height": 240, "caption": "Page %p of %P", "align": "right"}]},
    {"kind": "reportFooter", "name": "Section5", "height": 600, "elements": [
      {"kind": "line", "name": "Line2", "width": 9000},
      {"kind": "label", "name": "lblTotal", "left": 3456, "top": 100, "width": 2400,
       "height": 288, "caption": "Total Amount Collected :"},
      {"kind": "text", "name": "fnSum", "field": "AMOUNT", "function": "sum",
       "format": "0.00", "left": 6000, "top": 100, "width": 1296, "height": 288,
       "align": "right"}]}
  ]})";

// Builds the same rows on every call, with nothing random and no current date, so the benchmarks
// work on equal content and their times can be set side by side.
Report listReport(int rows)
{
    QVector<ReportData::Row> data;
    data.reserve(rows);
    const QDate day(2024, 3, 5);
    for (int i = 1; i <= rows; ++i) {
        // Every twentieth owner has a name long enough to wrap.
        const QString owner =
            i % 20 == 0 ? QStringLiteral("M/S SRI LAKSHMI VENKATESHWARA TRANSPORT %1").arg(i)
                        : QStringLiteral("OWNER %1").arg(i);
        // The values follow the column order given to ReportData below. Row 20 becomes R0000020,
        // KA01AB0020, a long owner and 130.0; row 10000 becomes R0010000, KA01AB0000 and 145.0, as
        // 10000 % 997 is 30.
        data.push_back({i, QStringLiteral("R%1").arg(i, 7, 10, QLatin1Char('0')),
                        QStringLiteral("KA01AB%1").arg(i % 10000, 4, 10, QLatin1Char('0')),
                        owner, 100 + (i % 997) * 1.5, day});
    }
    Report report(ReportLayout::fromJson(QByteArray(kListLayout)));
    report.setData(ReportData({"SLNO", "RECEIPT_NO", "REG_NO", "OWNER", "AMOUNT", "RECEIPT_DT"},
                              data));
    return report;
}

// Times the layout alone: the data and the page setup are made before the loop, and no file is
// written.
void BM_LayOut10kRows(benchmark::State &state)
{
    const Report report = listReport(int(state.range(0)));
    const PageSetup setup = PageSetup::forLayout(report.layout(), QPageSize(QPageSize::A4),
                                                 QPageLayout::Portrait);
    int pages = 0;
    for (auto _ : state) {
        const RenderedDocument doc = report.render(setup);
        pages = doc.pageCount;
        // Marks the result as used, so the compiler cannot drop the rendering as dead work.
        benchmark::DoNotOptimize(doc.items.data());
    }
    state.counters["pages"] = pages;
    // As a rate the total is divided by the measured time: five iterations of 10,000 rows in two
    // seconds show 25,000 rows/s.
    state.counters["rows/s"] = benchmark::Counter(double(state.range(0)) * state.iterations(),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LayOut10kRows)->Arg(10000)->Unit(benchmark::kMillisecond);

// Times the program's own export. The loop starts from the report, whereas BM_PlainPainting10kRows
// starts from a document already laid out, which matters when the two times are compared.
void BM_WritePdf10kRows(benchmark::State &state)
{
    const Report report = listReport(int(state.range(0)));
    // The directory and the file in it are removed when this object goes, so the size has to be
    // read before the function ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    for (auto _ : state) {
        const auto result = report.exportPdf(path);
        if (!result.ok)
            state.SkipWithError(result.error.toStdString().c_str());
    }
    state.counters["pdf_kB"] = double(QFileInfo(path).size()) / 1024.0;
    // Rendered once more after the loop, only to count the pages; this is not timed.
    state.counters["pages"] = report.render().pageCount;
}
BENCHMARK(BM_WritePdf10kRows)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);

/// The laid-out pages drawn with nothing but QPainter's own calls.
void paintPlainly(QPdfWriter &writer, const RenderedDocument &doc)
{
    // The painter ends when this function returns, while the caller's writer still exists, and
    // that completes the document.
    QPainter painter(&writer);
    // Turns layout units into the writer's dots. At 1200 dots per inch the scale is 0.8333, so an
    // item at left 720 lands on dot 600, half an inch in.
    const double scale = writer.resolution() / 1440.0;
    painter.scale(scale, scale);
    int page = 1;
    // Items come in page order.
    for (const PlacedItem &item : doc.items) {
        // A loop, not a single step, because a page may hold no items: going from page 1 to an
        // item on page 3 starts two pages and leaves page 2 blank. It only moves forward, so it
        // relies on the items' order.
        for (; page < item.page; ++page)
            writer.newPage();
        if (item.kind == ElementKind::Line) {
            painter.setPen(QPen(Qt::black, item.lineWidth));
            // The end point is worked out from width and height because QRect's right and bottom
            // fall one short: left 0 and width 9000 must end at 9000, not 8999.
            painter.drawLine(item.rect.topLeft(),
                             QPoint(item.rect.left() + item.rect.width(),
                                    item.rect.top() + item.rect.height()));
        } else if (!item.text.isEmpty() && item.font >= 0) {
            // The item's font is an index into the document's list; a negative one means no font,
            // and such items are skipped by the condition above.
            painter.setFont(doc.fonts[item.font]);
            painter.setPen(Qt::black);
            int flags = int(item.alignment) | Qt::AlignTop;
            if (item.wordWrap)
                flags |= Qt::TextWordWrap;
            painter.drawText(QRectF(item.rect), flags, item.text);
        }
    }
}

// The layout is done once before the loop, so only opening the file, painting and writing count.
void BM_PlainPainting10kRows(benchmark::State &state)
{
    const Report report = listReport(int(state.range(0)));
    const PageSetup setup = PageSetup::forLayout(report.layout());
    const RenderedDocument doc = report.render(setup);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.pdf"));
    for (auto _ : state) {
        // Declared before the writer, so it is destroyed after it and stays open for as long as
        // the writer may need it. Opening for writing only empties the file, so pdf_kB is the size
        // of one document.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QPdfWriter writer(&file);
        // Set before painting begins, so that the first page already has this layout.
        writer.setPageLayout(setup.pageLayout());
        paintPlainly(writer, doc);
    }
    state.counters["pdf_kB"] = double(QFileInfo(path).size()) / 1024.0;
    state.counters["pages"] = doc.pageCount;
}
BENCHMARK(BM_PlainPainting10kRows)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin as it is built. Offscreen
    // needs no display; a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argc and argv first, then the benchmark library takes its
    // own, so what is left for the check below is known to neither.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
