// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "bench/RawClient.h"
#include "platform/db/StatementLog.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <functional>
#include <type_traits>
#include <vector>

/// Registers a paired benchmark the one way they are read: milliseconds, @p iterations rounds a
/// run, @p repetitions runs, only their aggregates reported.
#define QEB_PAIRED_BENCHMARK(fn, iterations, repetitions)                                          \
    BENCHMARK(fn)                                                                                  \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(iterations)                                                                   \
        ->Repetitions(repetitions)                                                                 \
        ->ReportAggregatesOnly(true)

namespace qeb::bench {

class BenchServer;

/// The middle of @p values (the mean of the two middle ones for an even count); 0 for none.
double median(std::vector<double> values);

/// A benchmark whose every iteration is a round of two halves: the program's path, recorded
/// as it runs (its time is the iteration's), then the very statements it sent, with the same
/// values, sent again by a RawClient (timed apart). Setup the thread sent since the last round
/// goes to the raw client first, untimed, so its database keeps step with the program's.
/// When the object goes it sets the counters program_ms, raw_ms (medians of the rounds),
/// vs_raw (their ratio), which the RatioReporter lists at the end, and program_cpu_ms and
/// raw_cpu_ms, the processor time each client itself spent in a round (median).
///
///   bench::Paired paired(state, *g_server);
///   paired.rounds([&] { return takeReceipt(cnn); });
class Paired
{
public:
    /// Where the raw client works: on the twin database, which starts as the program's did
    /// and sees the same writes (the default: neither half reads pages the other just
    /// read), or on the program's own database (a path that writes nothing).
    enum class Target { Twin, Same };
    /// Kept: one session for the whole benchmark, opened before the first round. Fresh: a new
    /// session every round, opened inside its time (a logon).
    enum class Session { Kept, Fresh };

    explicit Paired(benchmark::State &state, const BenchServer &server,
                    Target target = Target::Twin, Session session = Session::Kept);
    ~Paired();
    Paired(const Paired &) = delete;
    Paired &operator=(const Paired &) = delete;

    /// One round: @p path, then its statements by the raw client. The path may return an error
    /// text (empty when it went well) or nothing; an exception is an error as well. False when
    /// either half failed: the benchmark is skipped with the reason, and the caller leaves its
    /// loop.
    template <typename Path>
    bool round(Path &&path)
    {
        return roundOf([&path]() -> QString {
            if constexpr (std::is_void_v<decltype(path())>) {
                path();
                return {};
            } else {
                return path();
            }
        });
    }
    /// Rounds of @p path for as long as the benchmark runs, or until one fails (the
    /// benchmark is then skipped with its reason). A loop that does more than one round per
    /// iteration writes its own loop over round().
    template <typename Path>
    void rounds(Path &&path)
    {
        for (auto _ : m_state) {
            if (!round(path))
                break;
        }
    }
    /// @p action outside both halves' time, sent to the raw client as well (a clean-up after a
    /// round). False as round().
    bool untimed(const std::function<void()> &action);
    /// Sends to the raw client, untimed, what this thread sent since the last round: set-up its
    /// database needs as well. round() does it first by itself; this is for set-up that other
    /// raw clients need before this one's first round. False as round().
    bool catchUp();
    /// The statements of the last round.
    int statements() const { return m_statements; }

private:
    bool roundOf(const std::function<QString()> &path);
    bool fail(const QString &reason);

    benchmark::State &m_state;
    db::StatementLog m_log;
    RawClient m_raw;
    Session m_session;
    std::vector<double> m_program;
    std::vector<double> m_rawTimes;
    std::vector<double> m_programCpu; ///< of this thread: the client's own share
    std::vector<double> m_rawCpu;
    int m_statements = 0;
    bool m_failed = false;
};

} // namespace qeb::bench
