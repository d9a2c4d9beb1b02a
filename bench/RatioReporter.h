// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace qeb::bench {

/// The console table, and after it one line per paired benchmark (see Paired): the program's
/// time and the raw client's on the same statements, each the median over the repetitions of
/// the median round, and the median of the repetitions' ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter();

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    struct Figures
    {
        std::vector<double> program;
        std::vector<double> raw;
        std::vector<double> ratio;
        bool fromMedian = false;
    };
    std::vector<std::string> m_order;
    std::map<std::string, Figures> m_figures;
};

} // namespace qeb::bench
