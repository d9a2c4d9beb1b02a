// SPDX-License-Identifier: LicenseRef-QEB
#include "bench/RatioReporter.h"

#include "bench/Paired.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include <unistd.h>

namespace qeb::bench {

namespace {

// A counter the run does not carry reads as 0, so its figure prints as 0.000 and the table still
// comes out.
double counter(const benchmark::BenchmarkReporter::Run &run, const char *name)
{
    const auto found = run.counters.find(name);
    return found == run.counters.end() ? 0.0 : double(found->second);
}

} // namespace

RatioReporter::RatioReporter()
    : benchmark::ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
{
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // Only a run that carries vs_raw belongs to the closing table; failed runs have no figures
        // worth a median.
        if (run.error_occurred || run.counters.find("vs_raw") == run.counters.end())
            continue;
        const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Mean, deviation and the other aggregates are passed over, since mixed in with the
        // medians they would skew the figures.
        if (run.run_type == Run::RT_Aggregate && !isMedian)
            continue;
        const std::string name = run.run_name.str();
        auto found = m_figures.find(name);
        if (found == m_figures.end()) {
            // The map sorts by name, so the order in which benchmarks first reported is kept apart
            // for the table.
            m_order.push_back(name);
            found = m_figures.emplace(name, Figures{}).first;
        }
        Figures &f = found->second;
        // The median of the repetitions, where it was worked out, stands for them all.
        if (f.fromMedian)
            continue;
        if (isMedian) {
            // What single runs gathered so far is dropped: after runs of 10, 12 and 11 ms, a
            // median of 11 leaves only 11 in the list.
            f = Figures{};
            f.fromMedian = true;
        }
        f.program.push_back(counter(run, "program_ms"));
        f.raw.push_back(counter(run, "raw_ms"));
        f.ratio.push_back(counter(run, "vs_raw"));
    }
}

void RatioReporter::Finalize()
{
    benchmark::ConsoleReporter::Finalize();
    if (m_order.empty())
        return;
    // Nine is the length of the heading "benchmark"; longer names widen the column.
    size_t width = 9;
    for (const std::string &name : m_order)
        width = std::max(width, name.size());
    std::ostream &out = GetOutputStream();
    char line[512];
    out << "\nThe program against a raw client library client sending the same statements,"
           " each round both in turn (the median of the repetitions' medians; ratio: the median"
           " of their ratios):\n";
    std::snprintf(line, sizeof line, "%-*s %12s %12s %8s\n", int(width), "benchmark",
                  "program ms", "raw ms", "ratio");
    out << line;
    for (const std::string &name : m_order) {
        // The ratio is not the quotient of the two columns before it. Program times 10, 30, 20
        // against raw 10, 10, 20 have medians 20 and 10, yet the ratios 1, 3, 1 give 1.00x.
        const Figures &f = m_figures.at(name);
        std::snprintf(line, sizeof line, "%-*s %12.3f %12.3f %7.2fx\n", int(width),
                      name.c_str(), median(f.program), median(f.raw), median(f.ratio));
        out << line;
    }
    out.flush();
}

} // namespace qeb::bench
